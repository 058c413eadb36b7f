/*
 * Supplies the CRult and CRcr variant of the shared connection-strength dialog, with the on-screen
 * note on when CRult matters. The base class gets kKind and the event table, and the overrides
 * here feed it stored curves, default points, the raw-data converter and the notation window.
 * Load, CurvesOf and Store all go through Curves, which names a single set of arrays, so an edit
 * made in one mode is what the other mode shows next.
 */
#include "connection/CGeogridCRultCRcr.h"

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

// The note on CRult is one sentence split over the statics 2509 and 2510, so the two texts have to
// be edited together. The radio ids must run on from kFirstType, one for each type.
const fw::ControlTemplate kControls[] = {
    {D::kConvert, Button, "Use KOLV to convert raw experimental data -- Type #1", {7, 7, 242, 14}},
    {2509, Static, "NOTE:  CRult is relevant only if pullout is the controlling failure mode and is applied only "
                   "when assessing ", {2, 25, 343, 8}},
    {2510, Static, "resistance to seismic loads.  Set CRult=1.0 if not relevant.", {30, 34, 300, 8}},
    {D::kRaisedNote, Static, " ", {7, 43, 276, 8}},
    {2516, Static, " ", {286, 43, 50, 8}},
    {D::kNotation, Button, "Notation", {288, 52, 50, 18}},
    {D::kTip, PictureButton, "YELLOW_ARROW", {258, 52, 22, 24}},
    {D::kFirstGrid, GridControl, "", {4, 52, 124, 116}},
    {D::kSecondGrid, GridControl, "", {130, 52, 124, 116}},
    {0, Frame, "", {20, 173, 10, 1}},
    {0, Static, " Click on button to delete a row \n(Except for row number 1)", {32, 169, 103, 16}, Center | Multiline},
    {0, Frame, "", {135, 173, 10, 1}},
    {0, GroupBox, "", {255, 77, 83, 79}},
    {D::kKindLabel, Static, "GEOGRID:", {258, 81, 76, 8}},
    {D::kFirstType, Radio, "Type #1", {262, 92, 70, 10}, Auto | Group},
    {D::kFirstType + 1, Radio, "Type #2", {262, 104, 70, 10}, Auto},
    {D::kFirstType + 2, Radio, "Type #3", {262, 116, 70, 10}, Auto},
    {D::kFirstType + 3, Radio, "Type #4", {262, 128, 70, 10}, Auto},
    {D::kFirstType + 4, Radio, "Type #5", {262, 140, 70, 10}, Auto},
    {2384, PictureButton, "PRINT_TABLE", {277, 160, 12, 10}, Hidden | Group},
    {2383, PictureButton, "EXCEL", {299, 160, 12, 10}, Hidden},
    {D::kCalculator, PictureButton, "CALCULATOR", {306, 160, 33, 24}},
    {input::kDialogIdLabel, Static, "IDD_GEOGRID_CRultCRcr", {234, 288, 100, 8}},
    {D::kDefault, Button, "&Default", {7, 299, 50, 14}},
    {fw::IDOK, DefButton, "&OK", {229, 299, 50, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {288, 299, 50, 14}},
};
const fw::DialogTemplate kTemplate{816, "IDD_GEOGRID_CRultCRcr", "  Available  Connection  Strength",
                                   {0, 0, 346, 320}, {"Arial", 8}, kControls};

// Filled by position, so the entries must follow the member order of Kind. The closing true sets a
// member that the CRu/CRs dialog leaves at its default.
const CConnectionStrengthDialog::Kind kKind{
    &kTemplate,
    "CRult",
    "CRcr",
    fw::RGB(150, 213, 213),
    fw::RGB(206, 255, 255),
    fw::RGB(255, 176, 98),
    fw::RGB(255, 220, 185),
    1,
    connection::RatioPlotLayout{0.13, 0.85, 0.7, 0.27, 0, "Confining stress", false},
    fw::RGB(0, 128, 128),
    fw::RGB(230, 74, 0),
    5,
    35,
    true,
};

// One set for both modes.
CConnectionStrengthDialog::StoredCurves Curves(CQzApp& app)
{
    // Stresses before values, CRult before CRcr: the order in which the base class tells the first
    // curve from the second.
    return {app.m_connCRultSigma, app.m_connCRultValue, app.m_connCRcrSigma, app.m_connCRcrValue};
}

} // namespace

CGeogridCRultCRcr::CGeogridCRultCRcr(fw::Window* parent)
    : CConnectionStrengthDialog(kKind, connection::kConnectionStrengthEvents, parent)
{
    const CQzApp& app = theApp();
    // The last type still depends on the mode, although the curves do not: DESIGN and ANALYSIS may
    // use a different number of types from the same set.
    m_lastType = app.m_mode == MODE_DESIGN ? app.m_connTableLastType : app.m_connTableLastTypeAnl;
}

void CGeogridCRultCRcr::Load(TypeData (&points)[5]) const
{
    LoadCurves(Curves(theApp()), points);
}

CConnectionStrengthDialog::StoredCurves CGeogridCRultCRcr::CurvesOf() const { return Curves(theApp()); }

void CGeogridCRultCRcr::Store(const TypeData (&points)[5])
{
    const StoredCurves to = Curves(theApp());
    // All five types are written, whatever m_lastType is.
    for (int t = 0; t < 5; ++t) StoreCurves(points[t], t, to);
}

void CGeogridCRultCRcr::DefaultPoints(TypeData& type) const
{
    const bool imperial = Imperial();
    const double s50 = imperial ? 1000.0 : 50.0, s100 = imperial ? 2000.0 : 100.0;
    const double m = connection::kPointNotGiven;
    const double crultSigma[5] = {s50, s100, m, m, m};
    // CRcr starts with three points where CRult has two: in SI units 0 at 0, 0.6 at 50 and 0.9 at
    // 100. The last two rows hold the marker and are no points.
    const double crcrSigma[5] = {0.0, s50, s100, m, m};
    // Must stay in step with crcrSigma and must not fall from row to row; the unused rows repeat
    // 0.9 for that reason.
    const double crcr[5] = {0.0, 0.6, 0.9, 0.9, 0.9};
    for (int k = 0; k < 5; ++k) {
        type.first.sigma[k] = crultSigma[k];
        // 1.0 is the value the note on the dialog asks for where CRult is not relevant, so the
        // defaults leave it without effect.
        type.first.ratio[k] = 1.0;
        type.second.sigma[k] = crcrSigma[k];
        type.second.ratio[k] = crcr[k];
    }
}

int CGeogridCRultCRcr::Convert(double sigma1[6], double ratio1[5], double sigma2[6], double ratio2[5])
{
    // No header named after this class is included; its declaration comes in through one of the
    // includes above.
    CCalculateCRultCRcr dlg(this);
    return RunConverter(dlg, sigma1, ratio1, sigma2, ratio2);
}

void CGeogridCRultCRcr::OpenNotation()
{
    CNotationGeoConnNew note;
    note.DoModal();
}
