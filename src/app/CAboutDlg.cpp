/*
 * Shows the program's description and the maker's notices from a fixed control table, and opens
 * further modal boxes from its buttons. The constructor hands the template and the event table to
 * fw::Dialog; OnInitDialog then sets fonts, product line and label visibility before it calls the
 * base class. Whether the label is hidden is kept in theApp().m_hideDialogIds, so a switch made
 * here outlasts the box.
 */
#include "app/CAboutDlg.h"

#include "app/CNevAbout.h"
#include "app/CVERIN.h"
#include "app/MakerInfo.h"
#include "state/CQzApp.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "notes/NotesInputHelp.h"

namespace {
using enum fw::ControlKind;
using namespace fw::st;

// The running text is split by hand into one control per line, 9 units apart, so an added line
// means moving the controls below it.
const fw::ControlTemplate kControls[] = {
    {141, Picture, "141", {8, 8, 120, 40}},
    {1855, Static, "Mechanically  Stabilized  Earth  Walls :", {136, 10, 250, 12}},
    {1854, Static, "Program   K O L V  +", {136, 24, 250, 12}},
    {2348, Static, "", {136, 38, 250, 10}},
    {-1, Static, "Program KOLV is a computational tool for the designing mechanically stabilized earth walls ",
     {8, 58, 380, 9}},
    {-1, Static, "reinforced with extensible or inextensible reinforcement.  This tool follows the formulation details ",
     {8, 67, 380, 9}},
    {-1, Static, "presented in AASHTO 1998, AASHTO 2002, and NCMA 1997 (2nd edition), all related to ", {8, 76, 380, 9}},
    {-1, Static, "Allowable Stress Design (ASD).  It also follows the formulation details for AASHTO 2007-2010 ",
     {8, 85, 380, 9}},
    {-1, Static, "and AASHTO 2017-2022, all related to Load Resistance Factor Design (LRFD).  The software is ",
     {8, 94, 380, 9}},
    {-1, Static, "generic, allowing to explore various design calculations, including approaches suggested by  ",
     {8, 103, 380, 9}},
    {-1, Static, "FHWA.  The user may explore beyond current or past design guidelines.", {8, 112, 380, 9}},
    {-1, Static,
     "The scope of program KOLV is limited to the computational element associated with the selected design ",
     {8, 128, 380, 9}},
    {-1, Static, "design method for MSE walls.  For details such as input data, formulation, construction and ",
     {8, 137, 380, 9}},
    {-1, Static, "specifications, the user is referred to the text in various publications including FHWA, AASHTO, ",
     {8, 146, 380, 9}},
    {-1, Static, "and NCMA.", {8, 155, 380, 9}},
    {1841, Static, kMakerNotice1, {8, 172, 380, 12}},
    {1842, Static, kMakerNotice2, {8, 186, 380, 12}},
    {1852, Static, kMakerNotice3, {8, 200, 380, 12}},
    {2138, Button, "VERIN\nEngineering,\nInc.", {8, 218, 80, 30}, Multiline},
    {2139, Button, "DI&SCLAIMER", {96, 226, 70, 14}},
    {fw::IDOK, DefButton, "&OK", {330, 226, 58, 14}},
    {1785, PictureButton, "NV", {376, 252, 12, 9}},
    {2346, Static, "IDD_ABOUTBOX", {8, 252, 80, 8}},
};
const fw::DialogTemplate kTemplate{100, "IDD_ABOUTBOX", "   About   KOLV", {40, 30, 396, 264}, {"Arial", 8},
                                   kControls};

// Must stay equal to the id of the last control in kControls.
constexpr int kLabelId = 2346;
} // namespace

using On = fw::On<CAboutDlg>;
// IDOK has no entry, so the OK button is left to fw::Dialog.
const fw::EventEntry CAboutDlg::kEvents[] = {
    On::Command(2138, &CAboutDlg::OnMakerContact),
    On::Command(2139, &CAboutDlg::OnDisclaimer),
    On::Command(1785, &CAboutDlg::OnToggleResourceNames),
};

CAboutDlg::CAboutDlg() : fw::Dialog(kTemplate, kEvents)
{
    SetBackgroundColor(fw::kWhite);
    SetTextColor(fw::kBlack);
}

// Ties m_productLine to control 2348, whose text in kControls is empty.
void CAboutDlg::DoDataExchange(fw::DataExchange& dx) { fw::DDX_Text(dx, 2348, m_productLine); }

bool CAboutDlg::OnInitDialog()
{
    const fw::FontSpec large{"Arial", 12};
    // Each id must exist in kControls, as the control is used without a null check.
    for (int id : {1841, 1842, 1852, 1855, 1854}) GetDlgItem(id)->SetFont(large);
    // Set before the base call, because this method does not send the text to the control itself.
    m_productLine = "KOLV+    " + theApp().m_updateLabel;
    GetDlgItem(kLabelId)->ShowWindow(theApp().m_hideDialogIds == 1 ? fw::SW_HIDE : fw::SW_SHOW);
    return fw::Dialog::OnInitDialog();
}

void CAboutDlg::OnMakerContact()
{
    CVERIN card;
    card.DoModal();
}

void CAboutDlg::OnDisclaimer()
{
    CDisclaimer disclaimer;
    disclaimer.DoModal();
}

void CAboutDlg::OnToggleResourceNames()
{
    int& hide = theApp().m_hideDialogIds;
    // 1 becomes 0 and any other value becomes 1, which matches OnInitDialog, where only 1 hides
    // the label. The reference makes this change the application's own value.
    hide = hide == 1 ? 0 : 1;
    GetDlgItem(kLabelId)->ShowWindow(hide == 1 ? fw::SW_HIDE : fw::SW_SHOW);
    UpdateData(false);
    // The label is switched first, since DoModal does not return until the version box is closed.
    CNevAbout version;
    version.DoModal();
}
