// Dialog 1023: the required facing resistance.

#include "results/tables/CRequiredFacingResist.h"

#include "results/tables/ResultTableGrid.h"
#include "state/CQzApp.h"
#include "state/Units.h"
#include "framework/core/Format.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Ids.h"

#include <algorithm>

namespace {

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
// Controls with an id are reached from code: 2502 and 2503 through DoDataExchange, 1323 as the
// grid. The -1 texts are fixed wording that no code looks up. Notes (1) to (3) explain how to read
// a zero or a positive Rf_r, so they depend on the table clipping negative values to zero.
const fw::ControlTemplate kControls[] = {
    {2502, Static, "", {10, 8, 200, 8}},
    {2503, Static, "", {10, 19, 200, 8}},
    {1323, GridControl, "", {10, 32, 357, 160}},
    {-1, Static, "NOTES:", {10, 198, 40, 8}},
    {-1, Static, "(1)", {10, 208, 12, 8}},
    {-1, Static,
     "\u201cRequired Facing Resistance, Rf_r\u201d means that availability of such Rf_r will produce the target "
     "performance criterion (CDR or Fs); if Rf_r=0, the target is exceeded. ",
     {24, 208, 343, 16}, Multiline},
    {-1, Static, "(2)", {10, 226, 12, 8}},
    {-1, Static,
     "If Rf_r>0, the user should verify whether the available horizontal facing resistance, Rf_a, at each elevation "
     "exceeds the respective Rf_r. If not, sliding could be a problem and lengthening of the reinforcement length "
     "might help. ",
     {24, 226, 343, 24}, Multiline},
    {-1, Static, "(3)", {10, 252, 12, 8}},
    {-1, Static,
     "Mechanics implies that the available facing resistance, Rf_a, is a function of facing weight and interface "
     "strength parameters. If needed, use sound geotechnical engineering to conservatively assess Rf_a.",
     {24, 252, 343, 16}, Multiline},
    {2346, Static, "IDD_REQUIRED_FACING_RESIST", {10, 282, 110, 8}},
    {fw::IDOK, DefButton, "&OK", {317, 278, 50, 15}},
};
const fw::DialogTemplate kTemplate{1023, "IDD_REQUIRED_FACING_RESIST", " Required Facing Resistance",
                                   {0, 0, 377, 300}, {"Arial", 8}, kControls};
} // namespace layout

using namespace results::tables;

} // namespace

// Works from the stored sliding forces of the app and returns values in kN/m, unrounded and with
// their sign. Conversion to display units and clipping at zero are left to the dialog, so other
// callers get the raw surplus or deficit.
RequiredFacingResistance ComputeRequiredFacingResistance(const CQzApp& app)
{
    RequiredFacingResistance r;
    // LRFD methods use one target CDR for both cases. The other methods reduce the static safety
    // factor by a percentage for earthquake: Fs 1.5 at 75 percent gives 1.5 * 75 / 100 = 1.125.
    if (IsLrfdMethod(app.m_designMethod)) {
        r.targetStatic = r.targetSeismic = app.m_cdrSliding;
    } else {
        r.targetStatic = app.m_fsSliding;
        r.targetSeismic = app.m_fsSliding * app.m_seismicFsSlidingPercent / 100.0;
    }
    // The result arrays hold 101 entries, level 0 plus at most 100 layers, so the count is limited
    // before it serves as an index.
    r.n = std::clamp(app.m_layoutLayerCount, 0, 100);
    // The bound is inclusive: level 0, the foundation interface, is computed even when there are
    // no layers.
    for (int k = 0; k <= r.n; ++k) {
        // With a target of 1.5, a drive of 40 and a resistance of 50, Rf_r is 1.5 * 40 - 50 = 10
        // kN/m. With a resistance of 70 it is -10, which is kept as it is.
        r.rfStatic[k] = r.targetStatic * app.m_slidingDriveStatic[k] - app.m_slidingResistStatic[k];
        r.rfSeismic[k] = r.targetSeismic * app.m_slidingDriveSeismic[k] - app.m_slidingResistSeismic[k];
    }
    return r;
}

CRequiredFacingResist::CRequiredFacingResist() : fw::Dialog(layout::kTemplate) { SetGreyLook(*this); }

// The only link between the two target strings and their controls; OnInitDialog just fills the
// strings.
void CRequiredFacingResist::DoDataExchange(fw::DataExchange& dx)
{
    fw::DDX_Text(dx, 2502, m_targetStaticText);
    fw::DDX_Text(dx, 2503, m_targetSeismicText);
}

// Computes once, then builds the target lines, the grid header and one row per layer from that
// single result. The target strings are set before the base class call at the end.
bool CRequiredFacingResist::OnInitDialog()
{
    const CQzApp& app = theApp();
    m_units = app.m_unitSystem;
    const UnitFactors u = UnitFactorsFor(m_units);
    m_fLength = u.length;
    m_fStress = u.pressure;
    m_fLineLoad = u.forcePerLength;
    m_fForce = u.force;
    m_fUnitWeight = u.unitWeight;
    const bool imperial = m_units == UNITS_IMPERIAL;
    const bool seismic = app.m_seismicNotApplicable == 0;
    const RequiredFacingResistance r = ComputeRequiredFacingResistance(app);

    const bool cdr = IsLrfdMethod(app.m_designMethod);
    m_targetStaticText = (cdr ? "Target CDR static = " : "Target Fs static = ") + fw::Format("%.3f", r.targetStatic);
    m_targetSeismicText = (cdr ? "Target CDR seismic = " : "Target Fs seismic = ") + fw::Format("%.3f", r.targetSeismic);
    GetDlgItem(2503)->ShowWindow(seismic ? fw::SW_SHOW : fw::SW_HIDE);

    // A level that already meets its target shows 0.00 rather than a negative number: -10 becomes
    // max(0, -10) = 0. Clipping comes before the unit factor.
    auto shown = [&](double rf) { return fw::Format("%.2f", std::max(0.0, rf) * m_fLineLoad); };

    m_sheet.Attach(*GetDlgItem(1323)->GetGrid());
    m_sheet.SetColHeaderRows(6);
    m_sheet.SetCellType(1);
    // Level 0 appears only here in the title, which is why the row loop below starts at 1.
    std::string title = "Required Facing Resistance at Foundation Interface,\nStatic Rf_r = " + shown(r.rfStatic[0]);
    if (seismic) title += "   Seismic Rf_r = " + shown(r.rfSeismic[0]);
    title += imperial ? " [lb/ft]" : " [kN/m]";
    m_sheet.SetCol(0);
    m_sheet.SetRow(HeaderRow(0));
    m_sheet.SetProp373(0);
    PutHeader(m_sheet, 0, HeaderRow(0), "0");
    // The spans fill the six header rows: the title block takes rows 0 and 1, the column headings
    // rows 2 to 5. A change in one span has to be matched in the others and in SetColHeaderRows.
    m_sheet.AddCellSpan(0, HeaderRow(0), 1, 2);
    m_sheet.SetCol(1);
    m_sheet.SetRow(HeaderRow(0));
    m_sheet.SetProp373(0);
    PutHeader(m_sheet, 1, HeaderRow(0), title);
    m_sheet.AddCellSpan(1, HeaderRow(0), 3, 2);
    m_sheet.SetCol(0);
    m_sheet.SetRow(HeaderRow(2));
    m_sheet.SetProp373(3);
    PutHeader(m_sheet, 0, HeaderRow(2), "LAYER #");
    m_sheet.AddCellSpan(0, HeaderRow(2), 1, 4);
    PutHeader(m_sheet, 1, HeaderRow(2), "Elevation");
    m_sheet.AddCellSpan(1, HeaderRow(2), 1, 3);
    PutHeader(m_sheet, 2, HeaderRow(2), "Required Facing Resistance, Rf_r");
    m_sheet.AddCellSpan(2, HeaderRow(2), 2, 2);
    PutHeader(m_sheet, 2, HeaderRow(4), "Static");
    PutHeader(m_sheet, 3, HeaderRow(4), "Seismic");
    PutHeader(m_sheet, 1, HeaderRow(5), imperial ? "[ft]" : "[m]");
    PutHeader(m_sheet, 2, HeaderRow(5), imperial ? "[lb/ft]" : "[kN/m]");
    PutHeader(m_sheet, 3, HeaderRow(5), imperial ? "[lb/ft]" : "[kN/m]");

    m_sheet.SetColWidth(1, 10);
    // Wide enough that the interface title above keeps to its two lines.
    m_sheet.SetColWidth(2, 18);
    m_sheet.SetColWidth(3, 18);
    m_sheet.SetProp203(3);
    m_sheet.SetProp204(10);
    m_sheet.SetBlockMode(true);
    SetRowColors(m_sheet);
    // Elevations are indexed from 0 by layer but Rf_r from 0 by level, so layer 1 pairs elevation
    // [0] with rfStatic[1]. The seismic column stays in place and reads N/A when seismicity does
    // not apply.
    for (int k = 1; k <= r.n; ++k) {
        PutCell(m_sheet, 1, k, {fw::Format("%.2f", app.m_layoutElevation[k - 1] * m_fLength)});
        PutCell(m_sheet, 2, k, {shown(r.rfStatic[k])});
        PutCell(m_sheet, 3, k, {seismic ? shown(r.rfSeismic[k]) : std::string("N/A")});
    }
    FinishRows(m_sheet, 3, r.n);
    HideDialogIdIfAsked(*this, app);
    return fw::Dialog::OnInitDialog();
}
