/*
 * Shows one layer's connection results as a small table of specified against actual values. The
 * opener fills the numeric members, OnInitDialog passes them to internal::ConnectionSummary, and
 * the returned texts go into the string members that DoDataExchange ties to the controls. Which
 * rows appear is also decided by that summary.
 */
#include "results/internal/CFs100Connection.h"

#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Ids.h"
#include "results/tables/ResultTableGrid.h"
#include "state/CQzApp.h"

namespace {

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
// The three result rows sit 15 units apart, at 69, 84 and 99, each with a label, a specified and
// an actual value. The word "Static" in the value cells is filler that the exchanged texts
// replace. Entries with id -1 are frames and fixed headings that the code here never addresses.
const fw::ControlTemplate kControls[] = {
    {1808, Static, "Row#xx    for CERTAIN conditions.", {49, 6, 167, 8}, Center},
    {-1, Frame, "", {7, 22, 251, 98}},
    {-1, Frame, "", {90, 23, 1, 96}},
    {-1, Frame, "", {171, 44, 1, 75}},
    {-1, Frame, "", {91, 43, 166, 1}},
    {-1, Frame, "", {8, 61, 249, 1}},
    {1841, Static, "Fs-overall", {144, 30, 54, 8}, Center},
    {-1, Static, "Mode of failure", {18, 48, 64, 8}},
    {-1, Static, "Specified", {117, 48, 44, 8}},
    {-1, Static, "Actual", {198, 48, 35, 8}},
    {2303, Static, "Connection break", {15, 69, 71, 8}},
    {1809, Static, "Static", {109, 69, 48, 8}, Center},
    {1810, Static, "Static", {190, 69, 50, 8}, Center},
    {2302, Static, "Connection pullout", {15, 84, 71, 8}},
    {1811, Static, "Static", {109, 84, 48, 8}, Center},
    {1812, Static, "Static", {190, 84, 50, 8}, Center},
    {1877, Static, "Geogrid strength", {15, 99, 71, 8}},
    {1813, Static, "Static", {109, 99, 48, 8}, Center},
    {1814, Static, "Static", {190, 99, 50, 8}, Center},
    {fw::IDOK, DefButton, "&OK", {108, 129, 50, 14}},
    {2346, Static, "IDD_FS100_CONNECT", {167, 135, 72, 8}},
};
const fw::DialogTemplate kTemplate{381, "IDD_FS100_CONNECT", "   Fs values at the connection", {0, 0, 265, 150},
                                   {"Arial", 8}, kControls};
} // namespace layout

} // namespace

CFs100Connection::CFs100Connection() : fw::Dialog(layout::kTemplate)
{
    results::tables::SetGreyLook(*this);
}

void CFs100Connection::DoDataExchange(fw::DataExchange& dx)
{
    // Ids and members must stay paired: in each row the lower value id is the specified column and
    // the higher one the actual, for example 1809 and 1810.
    fw::DDX_Text(dx, 1808, m_titleText);
    fw::DDX_Text(dx, 1841, m_valueHeading);
    fw::DDX_Text(dx, 1809, m_breakSpecifiedText);
    fw::DDX_Text(dx, 1810, m_breakActualText);
    fw::DDX_Text(dx, 1811, m_pulloutSpecifiedText);
    fw::DDX_Text(dx, 1812, m_pulloutActualText);
    fw::DDX_Text(dx, 1813, m_strengthSpecifiedText);
    fw::DDX_Text(dx, 1814, m_strengthActualText);
    fw::DDX_Text(dx, 2303, m_breakLabel);
    fw::DDX_Text(dx, 2302, m_pulloutLabel);
    fw::DDX_Text(dx, 1877, m_strengthLabel);
}

bool CFs100Connection::OnInitDialog()
{
    const CQzApp& app = theApp();
    // The numbers are read here once, so the opener has to assign them before the dialog
    // initialises; later changes would not reach the texts.
    internal::ConnectionValues v;
    v.layerNumber = m_layerNumber;
    v.seismicView = m_seismicView;
    v.breakActual = m_breakActual;
    v.breakSpecified = m_breakSpecified;
    v.pulloutActual = m_pulloutActual;
    v.pulloutSpecified = m_pulloutSpecified;
    v.strengthActual = m_strengthActual;
    v.strengthSpecified = m_strengthSpecified;
    const internal::ConnectionTexts t = internal::ConnectionSummary(app, v);
    SetWindowText(t.caption);
    m_valueHeading = t.valueHeading;
    m_titleText = t.title;
    m_breakActualText = t.breakActual;
    m_breakSpecifiedText = t.breakSpecified;
    m_pulloutActualText = t.pulloutActual;
    m_pulloutSpecifiedText = t.pulloutSpecified;
    m_strengthActualText = t.strengthActual;
    m_strengthSpecifiedText = t.strengthSpecified;
    m_strengthLabel = t.strengthLabel;
    m_breakLabel = t.breakLabel;
    m_pulloutLabel = t.pulloutLabel;
    // A row is hidden as a whole, its label together with both values; the frames around it stay.
    for (int id : {1877, 1813, 1814}) GetDlgItem(id)->ShowWindow(t.strengthRowShown ? fw::SW_SHOW : fw::SW_HIDE);
    for (int id : {2302, 1811, 1812}) GetDlgItem(id)->ShowWindow(t.pulloutRowShown ? fw::SW_SHOW : fw::SW_HIDE);
    results::tables::HideDialogIdIfAsked(*this, app, 2346);
    // The base call comes last, after the texts and row visibility are settled, so a data transfer
    // made there finds finished strings. Nothing in this routine calls UpdateData itself.
    return fw::Dialog::OnInitDialog();
}
