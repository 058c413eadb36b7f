/*
 * Supplies the CRu and CRs variant of the shared connection-strength dialog: its controls, labels
 * and colours, its default points and the stored curves it edits. The base class is handed kKind
 * and the event table, and the overrides here cover loading, storing, defaults, conversion and
 * notation. Load, CurvesOf and Store each ask SetsOf for the curves of the mode current at that
 * moment, so a mode change between Load and Store would send the edits to the other set.
 */
#include "connection/CGeogridCRuCRs.h"

#include "connection/CCalculateCRuCRs.h"
#include "connection/ConnectionStrengthEvents.h"
#include "connection/PointTable.h"
#include "framework/ui/Ids.h"
#include "notes/NotesReinforcement.h"
#include "state/CQzApp.h"

#include <algorithm>

namespace {

using enum fw::ControlKind;
using namespace fw::st;
using D = CConnectionStrengthDialog;

// Type t (0 to 4) has the radio id kFirstType + t, so the five ids must stay consecutive.
const fw::ControlTemplate kControls[] = {
    {D::kConvert, Button, "Use KOLV to normalize data while inputting raw data -- Type #1", {8, 7, 242, 14}},
    {D::kTip, PictureButton, "YELLOW_ARROW", {254, 11, 22, 32}},
    {D::kNotation, Button, "Notation", {288, 7, 50, 25}},
    {D::kFirstGrid, GridControl, "", {4, 25, 124, 118}},
    {D::kSecondGrid, GridControl, "", {130, 25, 124, 118}},
    {0, Frame, "", {20, 148, 10, 1}},
    {0, Static, "Click on button to delete a row\n(Except for row number 1)", {32, 144, 103, 16}, Center | Multiline},
    {0, Frame, "", {137, 148, 10, 1}},
    {0, GroupBox, "", {255, 47, 83, 79}},
    {D::kKindLabel, Static, "GEOGRID :", {257, 51, 68, 8}},
    {D::kFirstType, Radio, "Type #1", {262, 60, 70, 10}, Auto | Group},
    {D::kFirstType + 1, Radio, "Type #2", {262, 72, 70, 10}, Auto},
    {D::kFirstType + 2, Radio, "Type #3", {262, 85, 70, 10}, Auto},
    {D::kFirstType + 3, Radio, "Type #4", {262, 98, 70, 10}, Auto},
    {D::kFirstType + 4, Radio, "Type #5", {262, 111, 70, 10}, Auto},
    {2384, PictureButton, "PRINT_TABLE", {277, 129, 12, 10}, Hidden | Group},
    {2383, PictureButton, "EXCEL", {299, 129, 12, 10}, Hidden},
    {D::kCalculator, PictureButton, "CALCULATOR", {306, 145, 33, 24}},
    {input::kDialogIdLabel, Static, "IDD_GEOGRID_CRuCRs", {244, 268, 87, 8}},
    {D::kDefault, Button, "&Default", {7, 279, 50, 14}},
    {fw::IDOK, DefButton, "&OK", {229, 279, 50, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {288, 279, 50, 14}},
};
const fw::DialogTemplate kTemplate{376, "IDD_GEOGRID_CRuCRs", "Available  Connection  Strength", {0, 0, 345, 300}, {},
                                   kControls};

// Filled by position: neighbouring colours share one type, so two swapped entries would still
// compile.
const CConnectionStrengthDialog::Kind kKind{
    &kTemplate,
    "CRu",
    "CRs",
    fw::RGB(119, 255, 119),
    fw::RGB(183, 255, 183),
    fw::RGB(255, 255, 151),
    fw::RGB(255, 255, 183),
    0,
    connection::RatioPlotLayout{0.13, 0.85, 0.7, 0.3, 0, "Confining stress", false},
    fw::RGB(0, 128, 0),
    fw::RGB(255, 255, 0),
    10,
    50,
};

CConnectionStrengthDialog::StoredCurves SetsOf(CQzApp& app)
{
    // Any mode other than MODE_DESIGN falls through to the Anl arrays. Stresses come before
    // values, and CRu before CRs.
    if (app.m_mode == MODE_DESIGN) return {app.m_connCRuSigma, app.m_connCRuValue, app.m_connCRsSigma, app.m_connCRsValue};
    return {app.m_connCRuSigmaAnl, app.m_connCRuValueAnl, app.m_connCRsSigmaAnl, app.m_connCRsValueAnl};
}

} // namespace

CGeogridCRuCRs::CGeogridCRuCRs(fw::Window* parent) : CConnectionStrengthDialog(kKind, connection::kConnectionStrengthEvents, parent)
{
    const CQzApp& app = theApp();
    m_lastType = app.m_mode == MODE_DESIGN ? app.m_connTableLastType : app.m_connTableLastTypeAnl;
}

void CGeogridCRuCRs::Load(TypeData (&points)[5]) const
{
    LoadCurves(SetsOf(theApp()), points);
}

CConnectionStrengthDialog::StoredCurves CGeogridCRuCRs::CurvesOf() const { return SetsOf(theApp()); }

void CGeogridCRuCRs::Store(const TypeData (&points)[5])
{
    const StoredCurves s = SetsOf(theApp());
    // Writes all five types, including those past m_lastType.
    for (int t = 0; t < 5; ++t) StoreCurves(points[t], t, s);
}

void CGeogridCRuCRs::DefaultPoints(TypeData& type) const
{
    // Display units: the Imperial stresses are 1000 and 2000 lb/ft².
    const bool imperial = Imperial();
    // Round figures, not conversions: at 20.8846 lb/ft² per kPa, 50 kPa would be 1044.23, so the
    // default points differ slightly between the unit systems.
    const double s50 = imperial ? 1000.0 : 50.0, s100 = imperial ? 2000.0 : 100.0;
    const double m = connection::kPointNotGiven;
    const double cruSigma[5] = {s50, s100, m, m, m};
    const double crsSigma[5] = {0.0, s50, m, m, m};
    // Paired by index with crsSigma: 0 at zero stress, 0.895 at s50. Rows 3 to 5 carry the marker
    // as their stress, so they are no points and their ratios just repeat the last one.
    const double crs[5] = {0.0, 0.895, 0.895, 0.895, 0.895};
    for (int k = 0; k < 5; ++k) {
        type.first.sigma[k] = cruSigma[k];
        type.first.ratio[k] = 0.9;
        type.second.sigma[k] = crsSigma[k];
        type.second.ratio[k] = crs[k];
    }
}

int CGeogridCRuCRs::Convert(double sigma1[6], double ratio1[5], double sigma2[6], double ratio2[5])
{
    CCalculateCRuCRs dlg(this);
    // The converter dialog lives only for this call, so converted points have to leave through the
    // four arrays; the return value is passed on unchanged.
    return RunConverter(dlg, sigma1, ratio1, sigma2, ratio2);
}

void CGeogridCRuCRs::OpenNotation()
{
    CNotationGeogridConn note;
    note.DoModal();
}
