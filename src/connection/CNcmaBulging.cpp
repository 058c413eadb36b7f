/*
 * Edits two curves of block shear resistance against block weight, five points each, one for the
 * peak state and one for the service state. The constructor loads them in stored units,
 * OnInitDialog converts them and fills the two grids, and the plot is drawn from what the grids
 * hold. OnOK checks the input, reads the grids back and converts to stored units before anything
 * reaches CQzApp. Index 0 stands for failure and 1 for service in the grids, the look and the
 * stored-value lookups.
 */
#include "connection/CNcmaBulging.h"

#include "connection/PointTable.h"
#include "framework/core/ProcessLauncher.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "framework/ui/MessageBox.h"
#include "notes/NotesInputWarnings.h"
#include "state/CQzApp.h"

#include <algorithm>

namespace {

using enum fw::ControlKind;
using namespace fw::st;
using D = CNcmaBulging;

const fw::ControlTemplate kControls[] = {
    {0, Static, "Weight of blocks = Confining stress, Sigma  x  Depth of block, Wu", {7, 4, 250, 8}},
    // Tall enough for the five header rows and all five points.
    {D::kFailureGrid, GridControl, "", {7, 16, 122, 116}},
    {D::kServiceGrid, GridControl, "", {135, 16, 122, 116}},
    {0, Static, "Click on button to delete a row\n(except for row number 1)", {7, 136, 150, 16}, Multiline},
    {D::kNote, Static, "", {7, 154, 340, 8}},
    {0, Static, "Target Fs as a Reference", {264, 16, 88, 8}, Center | Border},
    {0, Static, "For Failure State :", {262, 28, 64, 8}},
    {D::kFsFailure, Edit, "", {327, 26, 26, 12}},
    {0, Static, "Target Fs as a Reference", {264, 46, 88, 8}, Center | Border},
    {2368, Static, "For Service State :", {262, 58, 64, 8}},
    {D::kFsService, Edit, "", {327, 56, 26, 12}},
    {0, Static, "Factor of Safety against Crest Toppling", {264, 76, 88, 16}, Multiline},
    {D::kFsCrest, Edit, "", {264, 94, 40, 12}},
    {D::kDefault, Button, "&Default", {264, 112, 50, 14}},
    {D::kCalculator, PictureButton, "CALCULATOR", {300, 222, 56, 14}},
    {D::kTip, PictureButton, "YELLOW_ARROW", {300, 240, 56, 14}},
    {input::kDialogIdLabel, Static, "IDD_NCMA_BULGING", {290, 262, 66, 8}},
    {fw::IDOK, DefButton, "&OK", {246, 307, 50, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {302, 307, 50, 14}},
};
// The plot takes the lower half: high enough for the tables, the lines
// under them and the note line above it.
const fw::DialogTemplate kTemplate{832, "IDD_NCMA_BULGING", "Blocks resistance to shear (bulging)", {0, 0, 357, 341},
                                   {}, kControls};

using On = fw::On<D>;
const fw::EventEntry kEvents[] = {
    On::Defaults(D::kDefault, &D::OnDefault),
    On::Command(D::kCalculator, &D::OnCalculator),
    On::Command(D::kTip, &D::OnTip),
    On::Paint(&D::OnPaint),
};

} // namespace

CNcmaBulging::CNcmaBulging(fw::Window* parent) : CNcmaCurveDialog(kTemplate, kEvents, parent)
{
    const CQzApp& app = theApp();
    std::copy_n(app.m_ncmaBulgUltNormalLoad, 5, m_failure.weight);
    std::copy_n(app.m_ncmaBulgUltShear, 5, m_failure.value);
    std::copy_n(app.m_ncmaBulgServNormalLoad, 5, m_service.weight);
    std::copy_n(app.m_ncmaBulgServShear, 5, m_service.value);
    m_fsCrest = app.m_ncmaFsCrestToppling;
    m_fsFailure = app.m_reqFsBulgFailure;
    m_fsService = app.m_reqFsBulgService;
}

void CNcmaBulging::DoDataExchange(fw::DataExchange& dx)
{
    CNcmaCurveDialog::DoDataExchange(dx);
    fw::DDX_Text(dx, kFsCrest, m_fsCrest);
    // Only the crest toppling factor has limits, 1 to 1000000. The two targets serve as references
    // and are exchanged without a range check.
    fw::DDV_MinMaxDouble(dx, m_fsCrest, 1.0, 1000000.0);
    fw::DDX_Text(dx, kFsFailure, m_fsFailure);
    fw::DDX_Text(dx, kFsService, m_fsService);
}

// Returns the address of the stored value, so the caller reaches the application state itself and
// not a copy. The middle argument is ignored, as each weight has just one shear value here. `k`
// must be 0 to 4.
double* CNcmaBulging::StoredValue(int which, int, int k)
{
    CQzApp& app = theApp();
    return which == 0 ? &app.m_ncmaBulgUltShear[k] : &app.m_ncmaBulgServShear[k];
}

double* CNcmaBulging::StoredWeight(int which, int, int k)
{
    CQzApp& app = theApp();
    return which == 0 ? &app.m_ncmaBulgUltNormalLoad[k] : &app.m_ncmaBulgServNormalLoad[k];
}

bool CNcmaBulging::OnInitDialog()
{
    // The factor is kept because OnOK needs the same one to convert back. The scaling is done in
    // place, so it must happen once and before FillGrid, or the grids would show stored units.
    m_forceFactor = UnitFactorsFor(theApp().m_unitSystem).forcePerLength;
    for (connection::NcmaCurve* c : {&m_failure, &m_service})
        for (int k = 0; k < 5; ++k) {
            c->weight[k] *= m_forceFactor;
            c->value[k] *= m_forceFactor;
        }
    Look look;
    look.secondHeader[0] = "Vu (peak state)";
    look.secondHeader[1] = "Vu' (Service state)";
    // The odd-row colours are the same as the curve colours in DrawPlot, which ties each table to
    // its line; change them together.
    look.odd[0] = fw::RGB(83, 170, 255);
    look.even[0] = fw::RGB(168, 211, 255);
    look.odd[1] = fw::RGB(255, 125, 125);
    look.even[1] = fw::RGB(255, 183, 183);
    SetUpGrids(look);
    FillGrid(0, m_failure);
    FillGrid(1, m_service);
    return CNcmaCurveDialog::OnInitDialog();
}

void CNcmaBulging::OnDefault()
{
    // Picks up what has been typed so far. Without it, UpdateData(false) below would overwrite a
    // newly typed crest toppling factor, which has no default here, with its older value.
    UpdateDataQuietly();
    const bool imperial = Imperial();
    // Marks the fifth weight as missing, so the default curve has four points; the shear beside it
    // just repeats the fourth.
    const double v = connection::kPointNotGiven;
    // The SI and imperial sets are separate round numbers, not conversions of each other, and are
    // already in display units. They must not be multiplied by m_forceFactor. In SI the peak curve
    // runs through (0, 0), (2, 7), (5, 60) and (30, 80).
    const double weightSi[5] = {0, 2, 5, 30, v}, vuSi[5] = {0, 7, 60, 80, 80}, vusSi[5] = {0, 7, 45, 50, 50};
    const double weightIm[5] = {0, 150, 500, 2000, v}, vuIm[5] = {0, 500, 4000, 5000, 5000},
                 vusIm[5] = {0, 500, 3000, 3300, 3300};
    std::copy_n(imperial ? weightIm : weightSi, 5, m_failure.weight);
    std::copy_n(imperial ? weightIm : weightSi, 5, m_service.weight);
    std::copy_n(imperial ? vuIm : vuSi, 5, m_failure.value);
    std::copy_n(imperial ? vusIm : vusSi, 5, m_service.value);
    m_fsFailure = 1.5;
    m_fsService = 1.0;
    // The edit fields and grids are refreshed before the plot is invalidated, because the plot
    // takes its points from the grids.
    UpdateData(false);
    FillGrid(0, m_failure);
    FillGrid(1, m_service);
    NoteLeftOut();
    InvalidatePlot(false);
}

void CNcmaBulging::OnOK()
{
    // The dialog stays open and nothing is stored if a field fails to convert or is out of range.
    if (!UpdateData(true)) return;
    // Pressing Enter while another control has the focus also arrives here; only a press with the
    // focus on OK goes on to close the dialog.
    if (GetFocusId() != fw::IDOK) return;
    if (!PassesOkChecks()) return;
    // The grids are read only after the checks have passed; until then the curve members may lag
    // behind what the user typed.
    ReadGrid(0, m_failure);
    ReadGrid(1, m_service);
    CQzApp& app = theApp();
    // A value shown as it opened goes back to the last bit, in whatever row
    // it now stands.
    const auto store = [this](double (&field)[5], const double (&shown)[5]) {
        // Each lookup needs all five old values, while the loop overwrites the field as it goes.
        // If row 2 was deleted, the old third value now stands second, and it can be matched only
        // against this untouched copy.
        double opened[5];
        std::copy_n(field, 5, opened);
        for (int k = 0; k < 5; ++k) field[k] = connection::StoredPointValue(shown[k], m_forceFactor, opened);
    };
    store(app.m_ncmaBulgUltNormalLoad, m_failure.weight);
    store(app.m_ncmaBulgUltShear, m_failure.value);
    store(app.m_ncmaBulgServNormalLoad, m_service.weight);
    store(app.m_ncmaBulgServShear, m_service.value);
    app.m_ncmaFsCrestToppling = m_fsCrest;
    app.m_reqFsBulgFailure = m_fsFailure;
    app.m_reqFsBulgService = m_fsService;
    EndDialog(fw::IDOK);
}

void CNcmaBulging::OnCalculator()
{
    const fw::LaunchResult result = fw::StartCalculator();
    // A successful start gives no message; a failed one shows the launcher's text as a warning.
    if (!result.ok()) fw::AfxMessageBox(result.message, fw::MB_OK | fw::MB_ICONWARNING);
}

void CNcmaBulging::OnTip()
{
    CQuestion tip;
    tip.DoModal();
}

void CNcmaBulging::DrawPlot(fw::DC& dc, fw::Size client)
{
    connection::NcmaPlotCurve serv, fail;
    // Points come from the live sheets, so edits show in the plot before they are stored.
    serv.points = connection::PlotPointsOf(Sheet(1));
    serv.color = fw::RGB(255, 125, 125);
    serv.labelColor = fw::RGB(255, 10, 10);
    serv.label1 = "Vu',";
    serv.label2 = "service state";
    // The four label lines sit at offsets 2, 15, 37 and 50: 13 apart within a curve, with a wider
    // gap between the two curves, so the labels stay apart even where the curves run close
    // together.
    serv.dy1 = 37;
    serv.dy2 = 50;
    fail.points = connection::PlotPointsOf(Sheet(0));
    fail.color = fw::RGB(83, 170, 255);
    fail.labelColor = fw::RGB(83, 101, 255);
    fail.label1 = "Vu,";
    fail.label2 = "peak state";
    fail.dy1 = 2;
    fail.dy2 = 15;
    connection::DrawNcmaPlot(dc, client, serv, fail, Imperial() ? "Weight of blocks [ lb/ft ]" : "Weight of blocks [ kN/m ]",
                             0.35);
}
