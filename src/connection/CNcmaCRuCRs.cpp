/*
 * Edits two five-point curves of connection strength against weight of blocks for five
 * reinforcement types, plus one factor of safety. The constructor copies the stored numbers,
 * OnInitDialog scales them to display units, and from then on m_ult and m_serv hold all the types
 * while the two grids show the one numbered m_curType. Whatever is typed lives in the grids alone
 * until ReadGrid takes it into the arrays, so a change of type or OK must read the shown type
 * first. OnOK is the one place that writes the application state, after its checks have passed.
 */
#include "connection/CNcmaCRuCRs.h"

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
using D = CNcmaCRuCRs;

// The five radio buttons need consecutive ids from kFirstType, because the event range and OnType
// both work with the distance from that id. Group stands on the first alone, which makes the five
// one set.
const fw::ControlTemplate kControls[] = {
    {0, Static, "Weight of blocks = Confining stress, Sigma  x  Depth of block, Wu", {7, 4, 250, 8}},
    // Tall enough for the five header rows and all five points.
    {D::kFailureGrid, GridControl, "", {7, 16, 132, 116}},
    {D::kServiceGrid, GridControl, "", {145, 16, 132, 116}},
    {0, Static, "Click on button to delete a row\n(except for row number 1)", {7, 136, 150, 16}, Multiline},
    {D::kNote, Static, "", {7, 154, 340, 8}},
    {D::kKindLabel, Static, "GEOGRID :", {285, 16, 66, 8}},
    {D::kFirstType, Radio, "Type #1", {283, 28, 72, 10}, Group | Auto},
    {D::kFirstType + 1, Radio, "Type #2", {283, 40, 72, 10}, Auto},
    {D::kFirstType + 2, Radio, "Type #3", {283, 52, 72, 10}, Auto},
    {D::kFirstType + 3, Radio, "Type #4", {283, 64, 72, 10}, Auto},
    {D::kFirstType + 4, Radio, "Type #5", {283, 76, 72, 10}, Auto},
    {0, Static, "Factor of Safety against Shear (Bulging)", {160, 138, 140, 8}},
    {D::kFsBulging, Edit, "", {302, 136, 40, 12}},
    {D::kDefault, Button, "&Default", {285, 92, 50, 14}},
    {D::kCalculator, PictureButton, "CALCULATOR", {300, 222, 56, 14}},
    {D::kTip, PictureButton, "YELLOW_ARROW", {300, 240, 56, 14}},
    {input::kDialogIdLabel, Static, "IDD_NCMA_CRuCRs", {290, 262, 66, 8}},
    {fw::IDOK, DefButton, "&OK", {246, 307, 50, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {302, 307, 50, 14}},
};
// The plot takes the lower half: high enough for the tables, the lines
// under them and the note line above it.
const fw::DialogTemplate kTemplate{831, "IDD_NCMA_CRuCRs", "NCMA --  Available  Connection  Strength",
                                   {0, 0, 357, 340}, {}, kControls};

using On = fw::On<D>;
const fw::EventEntry kEvents[] = {
    On::CommandRange(D::kFirstType, D::kFirstType + 4, &D::OnType),
    On::Defaults(D::kDefault, &D::OnDefault),
    On::Command(D::kCalculator, &D::OnCalculator),
    On::Command(D::kTip, &D::OnTip),
    On::Paint(&D::OnPaint),
};

} // namespace

CNcmaCRuCRs::CNcmaCRuCRs(fw::Window* parent) : CNcmaCurveDialog(kTemplate, kEvents, parent)
{
    // These are still the stored units; the conversion waits for OnInitDialog.
    const CQzApp& app = theApp();
    for (int t = 0; t < 5; ++t)
        for (int k = 0; k < 5; ++k) {
            m_ult[t].weight[k] = app.m_ncmaUltBlockWeight[t][k];
            m_ult[t].value[k] = app.m_ncmaUltConnStrength[t][k];
            m_serv[t].weight[k] = app.m_ncmaServBlockWeight[t][k];
            m_serv[t].value[k] = app.m_ncmaServConnStrength[t][k];
        }
    m_fsBulging = app.m_ncmaFsBulging;
}

void CNcmaCRuCRs::DoDataExchange(fw::DataExchange& dx)
{
    CNcmaCurveDialog::DoDataExchange(dx);
    fw::DDX_Text(dx, kFsBulging, m_fsBulging);
    // The range check follows the transfer, so on the way in it tests the number just read from
    // the edit box.
    fw::DDV_MinMaxDouble(dx, m_fsBulging, 1.0, 1000000.0);
}

// Hands out the address inside the application state, in stored units, not the display value in
// m_ult or m_serv. Table 0 is the ultimate curve, any other number the serviceability curve.
double* CNcmaCRuCRs::StoredValue(int which, int t, int k)
{
    CQzApp& app = theApp();
    return which == 0 ? &app.m_ncmaUltConnStrength[t][k] : &app.m_ncmaServConnStrength[t][k];
}

double* CNcmaCRuCRs::StoredWeight(int which, int t, int k)
{
    CQzApp& app = theApp();
    return which == 0 ? &app.m_ncmaUltBlockWeight[t][k] : &app.m_ncmaServBlockWeight[t][k];
}

// Brings type t on screen from code, where no click has moved the radio button, so the button is
// set here. False means that a cell of the shown type was refused and that type stays. The grids
// are read before ShowType, which changes m_curType and overwrites the cells.
bool CNcmaCRuCRs::ShowTypeOf(int t)
{
    if (t == m_curType) return true;
    if (!PassesShownCells()) return false;
    ReadGrid(0, m_ult[m_curType]);
    ReadGrid(1, m_serv[m_curType]);
    CheckRadioButton(kFirstType, kFirstType + 4, kFirstType + t);
    ShowType(t);
    return true;
}

bool CNcmaCRuCRs::OnInitDialog()
{
    CQzApp& app = theApp();
    m_forceFactor = UnitFactorsFor(app.m_unitSystem).forcePerLength;
    for (int t = 0; t < 5; ++t)
        for (connection::NcmaCurve* c : {&m_ult[t], &m_serv[t]})
            for (int k = 0; k < 5; ++k) {
                // The scaling is done in place, so it may run just once for the numbers the
                // constructor loaded; a second pass would multiply them by the factor again.
                c->weight[k] *= m_forceFactor;
                c->value[k] *= m_forceFactor;
            }
    // The types of the mode shown, as the reduction factors' NEXT stored
    // them; the other set's count is not this dialog's.
    m_lastType = app.m_mode != MODE_DESIGN ? app.m_connTableLastTypeAnl : app.m_connTableLastType;
    // m_lastType is an index, not a count: with 1, types #1 and #2 can be chosen and #3 to #5 are
    // greyed. Their curves are still loaded and stored with the rest.
    for (int k = 0; k < 5; ++k) {
        SetDlgItemText(kFirstType + k, std::to_string(k + 1) + ". " + app.m_reinfProductName[k]);
        EnableControl(kFirstType + k, k <= m_lastType);
    }
    SetDlgItemText(kKindLabel, app.m_reinforcementKind == REINF_GEOTEXTILE ? "GEOTEXTILE:" : "GEOGRID:");
    Look look;
    look.secondHeader[0] = "Tultconn (#1)";
    look.secondHeader[1] = "Tconn@3/4 (#1)";
    look.odd[0] = fw::RGB(119, 255, 119);
    look.even[0] = fw::RGB(183, 255, 183);
    look.odd[1] = fw::RGB(255, 255, 151);
    look.even[1] = fw::RGB(255, 255, 183);
    // The grids must be set up before ShowType writes headers and points into them. The headers
    // given in the look already name type #1, the type shown first.
    SetUpGrids(look);
    CheckRadioButton(kFirstType, kFirstType + 4, kFirstType);
    ShowType(0);
    return CNcmaCurveDialog::OnInitDialog();
}

// Fills both grids from the arrays and takes nothing from the cells, so a caller that wants to
// keep typed numbers calls ReadGrid beforehand. The header number counts from 1: t = 2 gives
// "Tultconn (#3)".
void CNcmaCRuCRs::ShowType(int t)
{
    m_curType = t;
    const std::string n = std::to_string(t + 1);
    connection::SetPointHeader(Sheet(0), 2, "Tultconn (#" + n + ")");
    connection::SetPointHeader(Sheet(1), 2, "Tconn@3/4 (#" + n + ")");
    FillGrid(0, m_ult[t]);
    FillGrid(1, m_serv[t]);
    NoteLeftOut();
    InvalidatePlot(false);
}

void CNcmaCRuCRs::OnType(int id)
{
    const int t = id - kFirstType;
    if (t < 0 || t > 4) return;
    // The click has already moved the radio button, so a refusal sets it back to the type whose
    // numbers are still in the grids. Otherwise the button would name one type and the tables show
    // another.
    if (!UpdateData(true) || !PassesShownCells()) {
        CheckRadioButton(kFirstType, kFirstType + 4, kFirstType + m_curType);
        return;
    }
    ReadGrid(0, m_ult[m_curType]);
    ReadGrid(1, m_serv[m_curType]);
    ShowType(t);
}

// Resets both curves of the shown type and leaves the other four types and the factor of safety
// alone. One point remains: weight 700 with value 1300 in lb/ft, or 10 with 20 in kN/m. These are
// display units already, so no factor is applied. ShowType then replaces the cells, and what was
// typed there is dropped.
void CNcmaCRuCRs::OnDefault()
{
    const bool imperial = Imperial();
    for (connection::NcmaCurve* c : {&m_ult[m_curType], &m_serv[m_curType]}) {
        c->weight[0] = imperial ? 700.0 : 10.0;
        for (int k = 1; k < 5; ++k) c->weight[k] = connection::kPointNotGiven;
        for (double& v : c->value) v = imperial ? 1300.0 : 20.0;
    }
    ShowType(m_curType);
}

void CNcmaCRuCRs::OnOK()
{
    if (!UpdateData(true)) return;
    // A call that comes while the focus is on another control, such as Enter in an edit box, ends
    // here and leaves the dialog open with nothing stored.
    if (GetFocusId() != fw::IDOK) return;
    if (!PassesOkChecks()) return;
    // Reading the shown type is enough, since OnType and ShowTypeOf read the others as they were
    // left.
    ReadGrid(0, m_ult[m_curType]);
    ReadGrid(1, m_serv[m_curType]);
    CQzApp& app = theApp();
    // A value shown as it opened goes back to the last bit, in whatever row
    // it now stands.
    const auto store = [this](double (&field)[5], const double (&shown)[5]) {
        // The loop overwrites field as it goes, so the comparison needs a copy of all five old
        // values. If row 2 was deleted, the old third value now stands second; it has to be found
        // among the old values even after its own place is rewritten.
        double opened[5];
        std::copy_n(field, 5, opened);
        for (int k = 0; k < 5; ++k) field[k] = connection::StoredPointValue(shown[k], m_forceFactor, opened);
    };
    for (int t = 0; t < 5; ++t) {
        store(app.m_ncmaUltBlockWeight[t], m_ult[t].weight);
        store(app.m_ncmaUltConnStrength[t], m_ult[t].value);
        store(app.m_ncmaServBlockWeight[t], m_serv[t].weight);
        store(app.m_ncmaServConnStrength[t], m_serv[t].value);
    }
    app.m_ncmaFsBulging = m_fsBulging;
    EndDialog(fw::IDOK);
}

void CNcmaCRuCRs::OnCalculator()
{
    const fw::LaunchResult result = fw::StartCalculator();
    if (!result.ok()) fw::AfxMessageBox(result.message, fw::MB_OK | fw::MB_ICONWARNING);
}

void CNcmaCRuCRs::OnTip()
{
    CQuestion tip;
    tip.DoModal();
}

void CNcmaCRuCRs::DrawPlot(fw::DC& dc, fw::Size client)
{
    // The variant chooses between the plain text "3/4" and the single fraction character in the
    // label of the service curve.
    const bool caretLabels = theApp().m_unitLabelVariant == 1;
    connection::NcmaPlotCurve serv, ult;
    // The points come from the sheets rather than from m_ult and m_serv, so the plot follows
    // numbers that ReadGrid has not yet taken.
    serv.points = connection::PlotPointsOf(Sheet(1));
    serv.color = serv.labelColor = fw::RGB(255, 255, 0);
    serv.label1 = caretLabels ? "Tconn@3/4" : "Tconn@\u00be";
    serv.dy1 = 40;
    ult.points = connection::PlotPointsOf(Sheet(0));
    ult.color = ult.labelColor = fw::RGB(0, 128, 0);
    ult.label1 = "Tultconn";
    ult.dy1 = 5;
    connection::DrawNcmaPlot(dc, client, serv, ult, Imperial() ? "Weight of blocks [ lb/ft ]" : "Weight of blocks [ kN/m ]",
                             0.3);
}
