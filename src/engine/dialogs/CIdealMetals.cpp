// Dialogs 577 and 578: ideal values of metal reinforcement and their note.

#include "engine/dialogs/CIdealMetals.h"

#include "state/CQzApp.h"
#include "engine/dialogs/IdealValuesTable.h"
#include "framework/ui/GridTableOutput.h"
#include "framework/core/Format.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"

#include <algorithm>

namespace {

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
// The two custom controls and the one-unit-high frame between them form the fraction that defines
// E: required sum above, allowable sum below. Radio 1528 opens the group and 1529 follows, which
// matches the 0 and 1 their handlers put in m_view, although the seismic button stands to the left
// on screen.
const fw::ControlTemplate kControls[] = {
    {-1, Static, "Efficiency with respect to utilization of reinforcement strength is defined as : E =", {7, 9, 259, 8}},
    {ideal::kSumRequired, Custom, "", {269, 2, 63, 10}},
    {-1, Frame, "", {269, 13, 63, 1}},
    {ideal::kSumAllowable, Custom, "", {269, 16, 63, 10}},
    {-1, Static, "where  i  varies from reinforcement layer  1  to layer  n", {18, 20, 188, 8}},
    {-1, Static, "Calculated values :", {7, 31, 82, 8}},
    {-1, Static, "E1 (strength considered at slip surface) =", {15, 42, 135, 8}},
    {2040, Static, "", {157, 42, 37, 8}},
    {-1, Static, "E2  (strength considered at connection) =", {15, 59, 140, 8}},
    {2041, Static, "", {157, 59, 37, 8}},
    {-1, Static, "E = max ( E1, E2 ) =", {85, 72, 70, 8}},
    {2104, Static, "", {157, 72, 37, 8}},
    {2050, Static, "", {208, 42, 137, 16}, Multiline},
    {2051, Static, "", {208, 59, 137, 16}, Multiline},
    {2166, Button, "Efficiency (explanation)", {85, 84, 109, 20}},
    {2043, Button, "Ideal values for installation\n(click to see NOTE)", {221, 84, 103, 20}, Multiline},
    {2375, GridControl, "", {7, 107, 339, 136}},
    {1528, Radio, "Sta&tic  values", {144, 247, 60, 15}, Group | TabStop | Auto},
    {1529, Radio, "Seis&mic values", {75, 247, 65, 15}, Auto},
    {2384, PictureButton, "PRINT_TABLE", {219, 247, 12, 10}, Group},
    {2383, PictureButton, "EXCEL", {241, 247, 12, 10}},
    {2346, Static, "IDD_IDEAL_METALS", {7, 254, 66, 8}},
    {fw::IDOK, DefButton, "&RETURN", {261, 247, 50, 15}},
};
const fw::DialogTemplate kTemplate{577, "IDD_IDEAL_METALS", "  Ideal values", {0, 0, 353, 269},
                                   {"MS Sans Serif", 8}, kControls};
} // namespace layout

// Has to agree with the column list in BuildGrid and with the cells ShowView fills, numbered 1 to
// 5.
constexpr int kColumns = 5;

} // namespace

using On = fw::On<CIdealMetals>;
const fw::EventEntry CIdealMetals::kEvents[] = {
    On::Command(1528, &CIdealMetals::OnStaticValues), On::Command(1529, &CIdealMetals::OnSeismicValues),
    On::Command(2043, &CIdealMetals::OnIdealNote),    On::Command(2166, &CIdealMetals::OnEfficiency),
    On::Command(2383, &CIdealMetals::OnExcel),        On::Command(2384, &CIdealMetals::OnPrintTable),
    On::DrawItem(ideal::kSumRequired, &CIdealMetals::OnDrawSumRequired),
    On::DrawItem(ideal::kSumAllowable, &CIdealMetals::OnDrawSumAllowable),
};

CIdealMetals::CIdealMetals() : ideal::Dialog(layout::kTemplate, kEvents) {}

bool CIdealMetals::OnInitDialog()
{
    ReadRun();
    // Inches per foot or millimetres per metre: b is worked out in the long unit and shown in the
    // short one. It must be set before ShowView, which multiplies by it, just as the table must be
    // built before its cells are filled. The dialog opens on the static view.
    m_k = m_unitSystem == UNITS_IMPERIAL ? 12.0 : 1000.0;

    BuildGrid();
    ShowView(false);
    return FinishOpening(kColumns);
}

void CIdealMetals::BuildGrid()
{
    const bool imperial = m_unitSystem == UNITS_IMPERIAL;
    const std::string ratio = m_lrfd ? "CDR" : "Fs-overall";
    // Each group gives its first column, the number of columns it spans and its heading: column 1,
    // columns 2 and 3, columns 4 and 5. Adding a column means moving these spans as well.
    const ideal::Group groups[] = {
        {1, 1, theApp().m_reinforcementKind == REINF_METAL_MAT ? "Metal Mat" : "Metal Strip"},
        {2, 2, m_lrfd ? "Calculated CDR" : "Calculated Fs"},
        {4, 2, "Either / Or"},
    };
    const ideal::Column columns[] = {
        {"Elevation", imperial ? "[ft.]" : "[m]", 10, 2},
        {"Reinforcement Strength,\n" + ratio, "", 11, 3},
        {"Connection Break,\n" + ratio, "", 11, 3},
        {"Either :  b", imperial ? "[inch]" : "[mm.]", 12, 2},
        {"Or :  Coverage ratio, Rc", "", 12, 2},
    };
    ideal::BuildTable(m_sheet, 5, groups, columns);
}

void CIdealMetals::SetTargetTexts(double strength, double connection)
{
    // In DESIGN mode each layer is measured against its own specified minimum, so there is no
    // single target to print and both texts stay blank.
    if (!m_analysis) {
        m_targetStrengthText.clear();
        m_targetConnectionText.clear();
        return;
    }
    const std::string head = m_lrfd ? "Target  CDR" : "Target  Fs-overall";
    m_targetStrengthText = head + "\n      (reinforcement strength) = " + fw::Format("%.3f", strength);
    m_targetConnectionText = head + "\n      (connection break) = " +
                             (theApp().m_facingTypeAnl == FACING_WRAP_AROUND ? std::string("N/A")
                                                                              : fw::Format("%.3f", connection));
}

// Fills the table and the efficiency sums for one view. It recomputes everything from the
// project's results on each switch and changes only this dialog's members and sheet, so the
// callers that switch views follow it with UpdateData(false) to bring the texts to the screen.
void CIdealMetals::ShowView(bool seismic)
{
    const CQzApp& a = theApp();
    m_targetStrength = seismic ? a.m_targetFsStrengthSeismic : a.m_targetFsStrength;
    m_targetConnection = seismic ? a.m_targetFsConnectionSeismic : a.m_targetFsConnection;
    // The sums build up over the layers, so a switch of view without this reset would add the new
    // view to the previous one.
    m_S1 = m_S2 = m_S3 = m_S4 = 0.0;
    for (int i = 0; i < m_layerCount; ++i) {
        // DESIGN mode: the specified minimum of the layer, in the seismic
        // view the part of it that applies under seismic loading.
        const double spec = a.m_layerSpecCdrStatic[i] * (seismic ? m_P / 100.0 : 1.0);
        // The factor each layer should reach: the dialog-wide target in ANALYSIS mode, the layer's
        // own minimum in DESIGN mode. With a minimum of 1.5 and m_P at 75, the seismic view asks
        // for 1.125.
        const double FsS = m_analysis ? m_targetStrength : spec;
        const double FsC = m_analysis ? m_targetConnection : spec;
        double FsA, FcA;
        if (seismic) {
            FsA = m_analysis ? a.m_strengthCdrSeismicAnalysis[i] : a.m_strengthCdrSeismicDesign[i];
            FcA = m_analysis ? a.m_connCdrBreakSeismic[i] : a.m_dsnConnCdrBreakSeismic[i];
        } else {
            FsA = a.m_intRatioStatic[i];
            FcA = m_analysis ? a.m_connCdrBreakStatic[i] : a.m_dsnConnCdrBreakStatic[i];
        }
        // Both ratios are divisors below, so they pass through AtLeastMinRatio first. The table
        // shows them as they come out of it, not as stored.
        FsA = ideal::AtLeastMinRatio(FsA);
        FcA = ideal::AtLeastMinRatio(FcA);

        const double Rc = a.m_layerRc[i];
        // The present width: coverage ratio times horizontal spacing, brought to inches or
        // millimetres by m_k. With Rc 0.5, a spacing of 0.75 m and m_fL at 1, b is 375 mm.
        const double b = Rc * a.m_layerSh[i] * m_fL * m_k;
        // Width is scaled by wanted over actual ratio, so a layer with strength to spare gets
        // narrower. For b = 50, a target of 1.5 and actual ratios of 2.0 for strength and 1.2 for
        // connection, b1 is 37.5 and b2 is 62.5.
        const double b1 = b * FsS / FsA, b2 = b * FsC / FcA;
        const double Rc1 = Rc * FsS / FsA, Rc2 = Rc * FsC / FcA;
        // The larger width satisfies both criteria, 62.5 in that example. With a wrap-around face
        // the connection does not count: strength alone decides, and its column is left blank
        // below.
        const double idealB = m_wrapAround ? b1 : std::max(b1, b2);
        // Rc is scaled by the same factors as b, but as an alternative to it: applying both
        // changes to one layer would count the correction twice.
        const double idealRc = m_wrapAround ? Rc1 : std::max(Rc1, Rc2);

        // Efficiency: demand (times the target in ANALYSIS mode) over the
        // long-term strength.
        if (!seismic) {
            const double To = m_analysis ? a.m_connForceAnalysis[i] : a.m_connForceDesign[i];
            m_S1 += m_fF * a.m_tmaxDesign[i] * (m_analysis ? m_targetStrength : 1.0);
            m_S2 += m_fF * To * (m_analysis ? m_targetConnection : 1.0);
        } else if (m_analysis) {
            // Seismic demand on strength is the static Tmax plus the layer's dynamic part, both
            // multiplied by the target. DESIGN mode takes its own pair of arrays and no target.
            m_S1 += m_fF * (a.m_tmaxDesign[i] + a.m_tmdAnalysis[i]) * m_targetStrength;
            m_S2 += m_fF * a.m_connForceAnalysisSeis[i] * m_targetConnection;
        } else {
            m_S1 += m_fF * (a.m_tmaxDesignSeis[i] + a.m_tmdDesign[i]);
            // The connection's share of the total seismic force is found here through the layer's
            // connection ratio, whereas ANALYSIS mode reads a connection force directly.
            m_S2 += m_fF * a.m_tTotalSeismicB[i] * a.m_connRatioDesign[i];
        }
        m_S3 += m_fF * a.m_layerLtds[i];
        m_S4 += m_fF * a.m_layerLtds[i];

        const int row = i + 1;
        ideal::SetCell(m_sheet, 1, row, ideal::Number("%.2f", m_elevation[i]));
        ideal::SetCell(m_sheet, 2, row, ideal::Number("%.3f", FsA));
        ideal::SetCell(m_sheet, 3, row, m_wrapAround ? " " : ideal::Number("%.3f", FcA));
        ideal::SetCell(m_sheet, 4, row, ideal::Number("%.2f", idealB));
        ideal::SetCell(m_sheet, 5, row, ideal::Number("%.2f", idealRc));
    }
    // Comes after the loop because it needs the sums of all layers.
    ShowEfficiency();
    SetTargetTexts(m_targetStrength, m_targetConnection);
}

void CIdealMetals::OnStaticValues()
{
    m_view = 0;
    ShowView(false);
    UpdateData(false);
}

void CIdealMetals::OnSeismicValues()
{
    m_view = 1;
    ShowView(true);
    UpdateData(false);
}

void CIdealMetals::OnIdealNote()
{
    CIdealNoteMetals note;
    note.DoModal();
}

// Prints the sheet as last filled, so the paper shows whichever view, static or seismic, is on
// screen.
void CIdealMetals::OnPrintTable() { fw::PrintGridTable(m_sheet, "Ideal Values for Metal", theApp().m_documentPath); }

// ---- the note

namespace {
using namespace nt;
using enum fw::ControlKind;
// Formula and remark share a line: 210 plus the remark's 95 makes 305, which fits the note's width
// of 323.
constexpr int kFormulaWidth = 210;
// The four cells with ids hold no text here, since their wording depends on the design method;
// OnOpen composes it and DoDataExchange carries it over.
const NoteItem kNoteItems[] = {
    Text("Ideal   'b'   is calculated for each layer by:"),
    Cell(1841, "", kFormulaWidth),
    Beside(Cell(kNoId, "( reinforcement strength )", 95)),
    Cell(1842, "", kFormulaWidth),
    Beside(Cell(kNoId, "( connection break )", 95)),
    Cell(kNoId, "The table shows :", 70),
    Beside(Cell(kNoId, "b = max ( b1 , b2 )", 200)),
    Ctl(Frame, kNoId, "", 0, 1),
    Text("Ideal  coverage ratio, Rc,   is calculated for each layer by:"),
    Cell(1852, "", kFormulaWidth),
    Beside(Cell(kNoId, "( reinforcement strength )", 95)),
    Cell(1855, "", kFormulaWidth),
    Beside(Cell(kNoId, "( connection break )", 95)),
    Cell(kNoId, "The table shows :", 70),
    Beside(Cell(kNoId, "Rc = max ( Rc1 , Rc2 )", 200)),
    Ctl(Frame, kNoId, "", 0, 1),
    Text("Note that either  Ideal  ' b '  or  Ideal  Rc  can be valid for each layer  (i.e. , they cannot be valid "
         "simultaneously for the same reinforcement layer.)",
         fw::st::Border),
    Text("The ideal values for installation may not be practical.  However, they can serve as an indication of "
         "efficiency relative to reinforcement strength/connection at the elevation of each layer."),
};
const NoteItem kNoteButtons[] = {DefaultButton(fw::IDOK, "&RETURN")};
const NoteTemplate kNote({.resourceId = 578, .name = "IDD_IDEAL_NOTE_METALS", .caption = "  NOTE",
                          .items = kNoteItems, .buttons = kNoteButtons, .width = 323});
} // namespace

CIdealNoteMetals::CIdealNoteMetals() : CNoteDialog(kNote) {}

void CIdealNoteMetals::DoDataExchange(fw::DataExchange& dx)
{
    fw::DDX_Text(dx, 1841, m_line1841);
    fw::DDX_Text(dx, 1842, m_line1842);
    fw::DDX_Text(dx, 1852, m_line1852);
    fw::DDX_Text(dx, 1855, m_line1855);
}

void CIdealNoteMetals::OnOpen()
{
    const bool lrfd = IsLrfdMethod(theApp().m_designMethod);
    // One ratio serves all four formulas, the same target over actual that ShowView applies to b
    // and Rc. Only its symbol changes, RoL under an LRFD method and Fs otherwise, so a change to
    // the scaling there has to be repeated in this text.
    const std::string target = lrfd ? "( RoL-target ) / ( RoL-actual )" : "( Fs-target ) / ( Fs-actual )";
    m_line1841 = "b1 = b x " + target;
    m_line1842 = "b2 = b x " + target;
    m_line1852 = "Rc1 = Rc x " + target;
    m_line1855 = "Rc2 = Rc x " + target;
}
