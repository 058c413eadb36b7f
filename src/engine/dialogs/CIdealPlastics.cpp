// Dialogs 573 and 575: ideal values of geosynthetic reinforcement and their note.

#include "engine/dialogs/CIdealPlastics.h"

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
// The two ideal::kSum fields are Custom controls without text; the DrawItem entries of kEvents
// paint them. The one-unit Frame between them is the fraction bar of E. Radio 1528 opens a group
// that 1529 shares, and the Group style on 2384 closes it, so keep these entries in this order or
// the two views stop excluding each other.
const fw::ControlTemplate kControls[] = {
    {-1, Static, "Efficiency with respect to utilization of reinforcement strength is defined as : E =", {7, 9, 259, 8}},
    {ideal::kSumRequired, Custom, "", {269, 2, 63, 10}},
    {-1, Frame, "", {269, 13, 63, 1}},
    {ideal::kSumAllowable, Custom, "", {269, 16, 63, 10}},
    {-1, Static, "where  i  varies from reinforcement layer  1  to layer  n", {18, 20, 188, 8}},
    {-1, Static, "Calculated values :", {7, 31, 69, 8}},
    {-1, Static, "E1 (strength considered at slip surface) =", {15, 42, 135, 8}},
    {2040, Static, "", {157, 42, 37, 8}},
    {-1, Static, "E2  (strength considered at connection) =", {15, 54, 140, 8}},
    {2041, Static, "", {157, 54, 37, 8}},
    {-1, Static, "E = max ( E1, E2 ) =", {87, 67, 68, 8}},
    {2104, Static, "", {157, 67, 37, 8}},
    {2050, Static, "", {205, 42, 193, 8}},
    {2051, Static, "", {205, 54, 193, 8}},
    {2166, Button, "&Efficiency (explanation)", {85, 79, 109, 20}},
    {2043, Button, "Ideal values for installation\n(click to see NOTE)", {279, 75, 107, 24}, Multiline},
    {2375, GridControl, "", {7, 101, 391, 156}},
    {1528, Radio, "Sta&tic values", {162, 261, 65, 15}, Group | TabStop | Auto},
    {1529, Radio, "Seis&mic values", {92, 261, 65, 15}, Auto},
    {2384, PictureButton, "PRINT_TABLE", {249, 261, 12, 10}, Group},
    {2383, PictureButton, "EXCEL", {271, 261, 12, 10}},
    {2346, Static, "IDD_IDEAL_PLASTICS", {7, 268, 72, 8}},
    {fw::IDOK, DefButton, "&RETURN", {326, 261, 50, 15}},
};
const fw::DialogTemplate kTemplate{573, "IDD_IDEAL_PLASTICS", "  Ideal values", {0, 0, 405, 283},
                                   {"MS Sans Serif", 8}, kControls};
} // namespace layout

// Must agree with the seven Column entries and the column count passed in BuildGrid, and with the
// cell columns 1 to 7 that ShowStatic and ShowSeismic fill.
constexpr int kColumns = 7;

// A type number of a layout; anything but 1-4 counts as type 5. Gives the slot.
int TypeSlot(int type) { return type >= 1 && type <= 4 ? type - 1 : 4; }

} // namespace

using On = fw::On<CIdealPlastics>;
// OnEfficiency, OnExcel and the two OnDrawSum handlers are not declared in this class; they come
// from ideal::Dialog. The other four are its own.
const fw::EventEntry CIdealPlastics::kEvents[] = {
    On::Command(1528, &CIdealPlastics::OnStaticValues), On::Command(1529, &CIdealPlastics::OnSeismicValues),
    On::Command(2043, &CIdealPlastics::OnIdealNote),    On::Command(2166, &CIdealPlastics::OnEfficiency),
    On::Command(2383, &CIdealPlastics::OnExcel),        On::Command(2384, &CIdealPlastics::OnPrintTable),
    On::DrawItem(ideal::kSumRequired, &CIdealPlastics::OnDrawSumRequired),
    On::DrawItem(ideal::kSumAllowable, &CIdealPlastics::OnDrawSumAllowable),
};

CIdealPlastics::CIdealPlastics() : ideal::Dialog(layout::kTemplate, kEvents) {}

// The steps depend on each other: the run data first, then the table, then the factors of each
// layer, then the static view that reads those factors. A later switch of view repeats only the
// last step, from what was prepared here.
bool CIdealPlastics::OnInitDialog()
{
    ReadRun();
    BuildGrid();
    // Fills the per-layer arrays that both views multiply and divide by. Skipping a layer would
    // leave its targets and CRu at zero, and those are divisors. The arrays hold 100 layers.
    for (int i = 0; i < m_layerCount; ++i) SelectParameters(i);
    // The argument true makes this call also fill m_T2, which later static views read back, so the
    // first static view has to be this one.
    ShowStatic(true);
    return FinishOpening(kColumns);
}

// Runs once, at opening. The headings therefore depend on the run (material, units, method,
// seismic or not) and not on the view selected later.
void CIdealPlastics::BuildGrid()
{
    const CQzApp& app = theApp();
    const bool geogrid = app.m_reinforcementKind == REINF_GEOGRID;
    const bool imperial = m_unitSystem == UNITS_IMPERIAL;
    const std::string ratio = m_lrfd ? "CDR" : "Fs-overall";
    const std::string force = imperial ? "[lb/ft]" : "[kN/m]";
    // Each group gives its first column, the number of columns it spans and its title. The spans
    // 1, 2, 2 and 2 start at 1, 2, 4 and 6 and so cover the seven columns without a gap; a new
    // column means shifting the groups after it.
    const ideal::Group groups[] = {
        {1, 1, geogrid ? "Geogrid" : "Geotextile"},
        {2, 2, geogrid ? "Geogrid Strength/Connection" : "Geotextile Strength/Connection"},
        {4, 2, m_lrfd ? "Calculated CDR" : "Calculated Fs"},
        {6, 2, "Either / Or"},
    };
    // With NCMA active the fifth column is headed as a failure criterion instead of connection
    // break. The line feeds split the heading, which is given three lines below.
    const std::string connection = app.m_ncmaActive == 1
                                       ? "Failure criterion,\n" + std::string(m_lrfd ? "CDR" : "Fs-Overall")
                                       : "Connection Break,\n" + ratio;
    const ideal::Column columns[] = {
        {"Elevation", imperial ? "[ft.]" : "[m]", 8, 2},
        {app.m_seismicNotApplicable != 0 ? "Required Strength, Tmax" : "Required Strength, Tmax+Tmd", force, 9, 2},
        {"Required Strength at Connection, To", force, 9, 2},
        {"Reinforcement Strength,\n" + ratio, "", 12, 3}, // "Reinforcement" whole on its line
        {connection, "", 10, 3},
        {"Either :  T-ult", force, 10, 2},
        {"Or :  Coverage ratio, Rc", "", 10, 2},
    };
    ideal::BuildTable(m_sheet, 7, groups, columns);
}

// The targets, available strengths and connection factors of layer i, kept
// for both views.
void CIdealPlastics::SelectParameters(int i)
{
    const CQzApp& a = theApp();
    const int facing = m_analysis ? a.m_facingTypeAnl : a.m_facingType;
    const bool blocks = facing == FACING_MODULAR_BLOCKS;
    // The long-term connection data count only for modular blocks; with another facing the option
    // is ignored even when it is set.
    const bool longTerm = a.m_useConnectionCRultCRcr == 1 && blocks;
    double cru = 0.0;
    if (m_analysis) {
        const int t = TypeSlot(a.m_geoLayerTypeAnl[i]);
        m_FsS[i] = a.m_targetFsStrength;
        m_FsC[i] = a.m_targetFsConnection;
        // B1 is the total reduction on T-ult. With m_fF = 1, T-ult = 60 and B1 = 2, the available
        // strength is 30. T1 in the two views goes the opposite way and multiplies by B1.
        m_Tav[i] = m_fF * a.m_geosynTultAnl[t] / a.m_intFactorB1[i];
        cru = blocks ? a.m_layerCRuAnl[t][i] : a.m_connCRuAnl[t];
        // For modular blocks with NCMA active the layer's CRu entry is used as a connection
        // strength in itself, scaled only by m_fF. Otherwise CRu is a ratio of T-ult, and the
        // product is reduced by RFd and RFc of the connection.
        m_Tca[i] = blocks && a.m_ncmaActive == 1 ? m_fF * a.m_layerCRuAnl[t][i]
                                                 : m_fF * a.m_geosynTultAnl[t] * cru / (a.m_connRFdAnl[t] * a.m_connRFcAnl[t]);
        m_RFdc[i] = longTerm ? a.m_connRFdLongTerm[t] : a.m_connRFdAnl[t];
        // The value 1.0 takes this factor out of T2 when the long-term data are used; RFdc then
        // carries the whole reduction.
        m_RFcc[i] = longTerm ? 1.0 : a.m_connRFcAnl[t];
    } else {
        // With a single type in the whole wall the per-layer type numbers are not consulted and
        // slot 0 serves every layer. Otherwise each layer looks up its own slot.
        const bool singleType = a.m_spacingOption == SPACING_EQUAL_SINGLE || a.m_spacingOption == SPACING_OPTIMAL_SINGLE;
        const int t = singleType ? 0 : TypeSlot(a.m_geoLayerType[i]);
        // In LRFD the requirement is a CDR of 1.0, whatever the type. Otherwise it is the factor
        // of safety entered for the layer's type, so two layers may have different targets.
        m_FsS[i] = m_lrfd ? 1.0 : a.m_geosynFs[t];
        m_FsC[i] = m_lrfd ? 1.0 : longTerm ? a.m_connFsLongTerm[t] : a.m_connFsBreak[t];
        // For a single type the reduction is multiplied out from the type's own three factors;
        // with several types it is read per layer from B1.
        m_Tav[i] = singleType ? m_fF * a.m_geosynTult[t] / (a.m_geosynRFd[t] * a.m_geosynRFid[t] * a.m_geosynRFc[t])
                              : m_fF * a.m_geosynTult[t] / a.m_intFactorB1[i];
        cru = blocks ? a.m_layerCRu[t][i] : a.m_connCRu[t];
        m_Tca[i] = m_fF * a.m_geosynTult[t] * cru / (a.m_connRFd[t] * a.m_connRFc[t]);
        m_RFdc[i] = longTerm ? a.m_connRFdLongTerm[t] : a.m_connRFd[t];
        m_RFcc[i] = longTerm ? 1.0 : a.m_connRFc[t];
    }
    // Tca takes CRu as read; the factor of the ideal T-ult is kept off zero.
    m_CRu[i] = ideal::AtLeastMinRatio(cru);
}

void CIdealPlastics::SetTargetTexts(double strength, double connection, const char* connectionLabelLrfd)
{
    // In DESIGN mode the targets belong to each layer's type, so no single number could be shown.
    // The texts are cleared rather than left as they were.
    if (!m_analysis) {
        m_targetStrengthText.clear();
        m_targetConnectionText.clear();
        return;
    }
    // A wrapped face has no connection to check, so its target reads N/A, in line with the N/A
    // cells of the table.
    const bool wrapAnalysis = theApp().m_facingTypeAnl == FACING_WRAP_AROUND;
    m_targetStrengthText = std::string(m_lrfd ? "Target  CDR (reinforcement strength) = "
                                          : "Target  Fs-overall (reinforcement strength) = ") +
                       fw::Format("%.3f", strength);
    m_targetConnectionText = std::string(m_lrfd ? connectionLabelLrfd : "Target  Fs-overall (connection break) = ") +
                         (wrapAnalysis ? std::string("N/A") : fw::Format("%.3f", connection));
}

// Rebuilds every row and the four sums from the design state and the arrays of SelectParameters.
// The argument opening is true only for the call in OnInitDialog; it decides whether m_T2 is
// computed or read back.
void CIdealPlastics::ShowStatic(bool opening)
{
    const CQzApp& a = theApp();
    // The sums are shared by both views and only added to in the loop. Without this reset, each
    // switch of view would pile its layers on those of the view before.
    m_S1 = m_S2 = m_S3 = m_S4 = 0.0;
    for (int i = 0; i < m_layerCount; ++i) {
        const double Tmax = m_fF * a.m_tmaxDesign[i];
        const double To = m_fF * (m_analysis ? a.m_connForceAnalysis[i] : a.m_connForceDesign[i]);
        const double Rc = a.m_layerRc[i];
        const double B1 = a.m_intFactorB1[i];
        // The calculated ratio is a divisor in Rc1, and the one below in Rc2, so both are held to
        // a minimum first. The table shows the bounded value too.
        const double FsA = ideal::AtLeastMinRatio(a.m_intRatioStatic[i]);
        const double FcA = ideal::AtLeastMinRatio(m_analysis ? a.m_connCdrBreakStatic[i] : a.m_dsnConnCdrBreakStatic[i]);
        // The T-ult that gives exactly the target on strength. With B1 = 2, Tmax = 15, a target of
        // 1.5 and Rc = 1 it is 45; at Rc = 0.5 the same load needs 90.
        const double T1 = B1 * Tmax * m_FsS[i] / Rc;
        // The T-ult for the connection: To = 10, RFdc = 1.2, RFcc = 1.5, a target of 1.5, CRu =
        // 0.9 and Rc = 1 give 30. It is kept in m_T2 and reused when the user comes back to this
        // view; ShowSeismic has its own T2 and leaves this one alone.
        if (opening) m_T2[i] = To * m_RFdc[i] * m_RFcc[i] * m_FsC[i] / m_CRu[i] / Rc;
        const double T2 = m_T2[i];
        // Both requirements have to be met, so the larger governs: 45 on strength and 30 on
        // connection give 45. A wrapped face has only the first.
        const double idealT = m_wrapAround ? T1 : std::max(T1, T2);
        // The ratio grows in proportion to the coverage, so Rc is scaled by target over actual. Rc
        // = 0.8 with a target of 1.5 and an actual 2.0 gives 0.6; an actual value below the target
        // gives a larger Rc.
        const double Rc1 = Rc * m_FsS[i] / FsA;
        const double Rc2 = Rc * m_FsC[i] / FcA;
        const double idealRc = m_wrapAround ? Rc1 : std::max(Rc1, Rc2);
        m_S1 += Tmax;
        m_S2 += To;
        // S1 and S3 are required and allowable force on strength, S2 and S4 the same on
        // connection. The available force is divided by the target layer by layer, because targets
        // can differ between layers.
        m_S3 += m_Tav[i] * Rc / m_FsS[i];
        m_S4 += m_Tca[i] * Rc / m_FsC[i];

        const int row = i + 1;
        ideal::SetCell(m_sheet, 1, row, ideal::Number("%.2f", m_elevation[i]));
        ideal::SetCell(m_sheet, 2, row, ideal::Number("%.2f", Tmax));
        ideal::SetCell(m_sheet, 3, row, m_wrapAround ? "N/A" : ideal::Number("%.2f", To));
        ideal::SetCell(m_sheet, 4, row, ideal::Number("%.3f", FsA));
        ideal::SetCell(m_sheet, 5, row, m_wrapAround ? "N/A" : ideal::Number("%.3f", FcA));
        ideal::SetCell(m_sheet, 6, row, ideal::Number("%.2f", idealT));
        ideal::SetCell(m_sheet, 7, row, ideal::Number("%.2f", idealRc));
    }
    // Comes after the loop because it needs the complete sums.
    ShowEfficiency();
    SetTargetTexts(a.m_targetFsStrength, a.m_targetFsConnection,
                   opening ? "Target  CDR (connection break) = " : "Target  CDR  (connection break) = ");
}

void CIdealPlastics::ShowSeismic()
{
    const CQzApp& a = theApp();
    m_S1 = m_S2 = m_S3 = m_S4 = 0.0;
    for (int i = 0; i < m_layerCount; ++i) {
        // In ANALYSIS mode the static part is the same Tmax as in the static view; in DESIGN mode
        // the seismic run has its own.
        const double Tmax = m_fF * (m_analysis ? a.m_tmaxDesign[i] : a.m_tmaxDesignSeis[i]);
        const double Tmd = m_fF * (m_analysis ? a.m_tmdAnalysis[i] : a.m_tmdDesign[i]);
        const double To = m_fF * (m_analysis ? a.m_connForceAnalysisSeis[i] : a.m_tTotalSeismicB[i] * a.m_connRatioDesign[i]);
        const double CF = m_analysis ? a.m_connRatioAnalysis[i] : a.m_connRatioDesign[i];
        const double FsA = ideal::AtLeastMinRatio(m_analysis ? a.m_strengthCdrSeismicAnalysis[i]
                                                             : a.m_strengthCdrSeismicDesign[i]);
        const double FcA = ideal::AtLeastMinRatio(m_analysis ? a.m_connCdrBreakSeismic[i] : a.m_dsnConnCdrBreakSeismic[i]);
        // In DESIGN mode the seismic target is m_P percent of the static one: 1.5 at 75 percent
        // becomes 1.125. ANALYSIS mode has separate seismic targets and does not use m_P.
        const double targetS = m_analysis ? a.m_targetFsStrengthSeismic : m_FsS[i] * m_P / 100.0;
        const double targetC = m_analysis ? a.m_targetFsConnectionSeismic : m_FsC[i] * m_P / 100.0;
        const double Rc = a.m_layerRc[i];
        const double B1 = a.m_intFactorB1[i];
        const double B2 = a.m_intFactorB2[i];
        // The note writes this as RFd, RFid and (RFc Tmax + Tmd): Tmax takes all of B1, while Tmd
        // takes B1 / B2, without RFc. With B1 = 3, B2 = 2, Tmax = 10, Tmd = 4, a target of 1.1 and
        // Rc = 1 it gives (30 + 6) x 1.1 = 39.6.
        const double T1 = (B1 * Tmax + (B1 / B2) * Tmd) * targetS / Rc;
        // Here too only Tmax is raised by RFcc. Tmd = 4, RFcc = 1.5, Tmax = 10, RFdc = 1.2, CF =
        // 1, a target of 1.1, CRu = 0.8 and Rc = 1 give 19 x 1.2 x 1.1 / 0.8 = 31.35.
        const double T2 = (Tmd + m_RFcc[i] * Tmax) * m_RFdc[i] * CF * targetC / (Rc * m_CRu[i]);
        const double idealT = m_wrapAround ? T1 : std::max(T1, T2);
        const double Rc1 = Rc * targetS / FsA;
        const double Rc2 = Rc * targetC / FcA;
        const double idealRc = m_wrapAround ? Rc1 : std::max(Rc1, Rc2);
        m_S1 += Tmax + Tmd;
        m_S2 += To;
        // The available strengths are those of the static view; only the target they are divided
        // by changes.
        m_S3 += m_Tav[i] * Rc / targetS;
        m_S4 += m_Tca[i] * Rc / targetC;

        const int row = i + 1;
        ideal::SetCell(m_sheet, 1, row, ideal::Number("%.2f", m_elevation[i]));
        ideal::SetCell(m_sheet, 2, row, ideal::Number("%.2f", Tmax + Tmd));
        ideal::SetCell(m_sheet, 3, row, m_wrapAround ? "N/A" : ideal::Number("%.2f", To));
        ideal::SetCell(m_sheet, 4, row, ideal::Number("%.3f", FsA));
        ideal::SetCell(m_sheet, 5, row, m_wrapAround ? "N/A" : ideal::Number("%.3f", FcA));
        ideal::SetCell(m_sheet, 6, row, ideal::Number("%.2f", idealT));
        ideal::SetCell(m_sheet, 7, row, ideal::Number("%.2f", idealRc));
    }
    ShowEfficiency();
    SetTargetTexts(a.m_targetFsStrengthSeismic, a.m_targetFsConnectionSeismic, "Target  CDR (connection break) = ");
}

void CIdealPlastics::OnStaticValues()
{
    // The view number and the texts set by ShowStatic are members, so UpdateData(false) has to
    // come last to bring them to the controls.
    m_view = 0;
    ShowStatic(false);
    UpdateData(false);
}

void CIdealPlastics::OnSeismicValues()
{
    m_view = 1;
    ShowSeismic();
    UpdateData(false);
}

void CIdealPlastics::OnIdealNote()
{
    CIdealNotePlastics note;
    note.m_variant = m_noteVariant;
    note.DoModal();
}

void CIdealPlastics::OnPrintTable() { fw::PrintGridTable(m_sheet, "Ideal Values", theApp().m_documentPath); }

// ---- the note

namespace {
using namespace nt;
using enum fw::ControlKind;
// Formula and label share a row: 250 plus the label's 95 makes 345, within the note's width of
// 359.
constexpr int kFormulaWidth = 250;
// The cells 2046, 2047, 1841 and 1842 are empty here; OnOpen composes their text and
// DoDataExchange carries it by the same ids. Change an id in both places.
const NoteItem kNoteItems[] = {
    Text("Ideal  T-available  is calculated for each layer by :"),
    Cell(2046, "", kFormulaWidth),
    Beside(Cell(kNoId, "( reinforcement strength )", 95)),
    Cell(2047, "", kFormulaWidth),
    Beside(Cell(kNoId, "( connection break )", 95)),
    Cell(kNoId, "The table shows :", 70),
    Beside(Cell(kNoId, "T-available = max ( T-available1 , T-available2 )", 250)),
    Text("CF = Connection Factor relating the connection force, To and Tod, to Tmax and Tmd.  This factor is included "
         "in the input data for facing as a function of depth.  Its default value, is 1.0.",
         fw::st::Border),
    Ctl(Frame, kNoId, "", 0, 1),
    Text("Ideal  coverage ratio, Rc,   is calculated for each layer as :"),
    Cell(1841, "", kFormulaWidth),
    Beside(Cell(kNoId, "( reinforcement strength )", 95)),
    Cell(1842, "", kFormulaWidth),
    Beside(Cell(kNoId, "( connection break )", 95)),
    Cell(kNoId, "The table shows :", 70),
    Beside(Cell(kNoId, "Rc = max ( Rc1 , Rc2 )", 250)),
    Ctl(Frame, kNoId, "", 0, 1),
    Text("Note that either  Ideal T-available or  Ideal  Rc  can be valid for each layer  (i.e. , they cannot be "
         "valid simultaneously for the same reinforcement layer.)",
         fw::st::Border),
    Text("The ideal values for installation may not be practical.  However, they can serve as an indication of "
         "efficiency relative to reinforcement strength/connection at the elevation of each layer."),
};
const NoteItem kNoteButtons[] = {DefaultButton(fw::IDOK, "&RETURN")};
const NoteTemplate kNote({.resourceId = 575, .name = "IDD_IDEAL_NOTE_PLASTICS", .caption = "  NOTE",
                          .items = kNoteItems, .buttons = kNoteButtons, .width = 359});
} // namespace

CIdealNotePlastics::CIdealNotePlastics() : CNoteDialog(kNote) {}

void CIdealNotePlastics::DoDataExchange(fw::DataExchange& dx)
{
    fw::DDX_Text(dx, 2046, m_line2046);
    fw::DDX_Text(dx, 2047, m_line2047);
    fw::DDX_Text(dx, 1841, m_line1841);
    fw::DDX_Text(dx, 1842, m_line1842);
}

void CIdealNotePlastics::OnOpen()
{
    const CQzApp& app = theApp();
    const bool lrfd = IsLrfdMethod(app.m_designMethod);
    const bool staticOnly = app.m_seismicNotApplicable != 0;
    const bool plain = app.m_unitLabelVariant == UNIT_LABELS_ASIAN_PACIFIC; // no middle dots
    // A run without seismic load gets the formulas of ShowStatic, any other run those of
    // ShowSeismic with Tmd. The choice follows the run, not the view that was open.
    if (staticOnly) {
        m_line2046 = plain ? "T-ult1 = ( Tmax   RFd  RFid  RFc)  CDR-target / Rc"
                           : "T-ult1 = ( Tmax  \u00b7 RFd \u00b7 RFid \u00b7 RFc) \u00b7 CDR-target / Rc";
        m_line2047 = plain ? "T-ult2 =  RFd  RFc  Tmax  CF  CDR-target / ( CRu  Rc )"
                           : "T-ult2 =  RFd \u00b7 RFc \u00b7 Tmax \u00b7 CF \u00b7 CDR-target / ( CRu \u00b7 Rc )";
    } else {
        m_line2046 = plain ? "T-ult1 = RFd  RFid  ( RFc  Tmax + Tmd ) CDR-target / Rc"
                           : "T-ult1 = RFd \u00b7 RFid \u00b7 ( RFc \u00b7 Tmax + Tmd )\u00b7 CDR-target / Rc";
        m_line2047 = plain ? "T-ult2 =  RFd  ( RFc  Tmax + Tmd )  CF x CDR-target / ( CRu  Rc )"
                           : "T-ult2 =  RFd \u00b7 ( RFc \u00b7 Tmax + Tmd ) \u00b7 CF \u00b7 CDR-target / ( CRu \u00b7 Rc )";
    }
    // The lines above are worded for LRFD and reworded here for the other methods, so this must
    // follow them. The 10 is the length of "CDR-target"; each line contains it once, so one search
    // per line is enough.
    if (!lrfd) {
        for (std::string* line : {&m_line2046, &m_line2047}) {
            const std::size_t at = line->find("CDR-target");
            if (at != std::string::npos) line->replace(at, 10, "Fs-target");
        }
    }
    m_line1841 = lrfd ? "Rc1 = Rc x ( CDR-target ) / ( CDR-actual )" : "Rc1 = Rc x ( Fs-target ) / ( Fs-actual )";
    m_line1842 = lrfd ? "Rc2 = Rc x ( CDR-target ) / ( CDR-actual )" : "Rc2 = Rc x ( Fs-target ) / ( Fs-actual )";
}
