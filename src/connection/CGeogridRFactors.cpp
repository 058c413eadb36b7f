/*
 * Runs the forms that edit connection factors for up to five reinforcement types, one class per
 * set of factors and method. Each constructor copies values from the shared CQzApp state into the
 * form's own arrays and binds those arrays to control ids. Arrange then fits the visible controls
 * to facing, method and units, Defaults refills the arrays, and Store copies them back.
 * CGeogridRFactors and CGeogridRFactorsD_LRFD work on the same DESIGN fields, so what one stores
 * the other opens with.
 */
#include "connection/CGeogridRFactors.h"

#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "state/CQzApp.h"
#include "state/Units.h"

#include <algorithm>

namespace {

using namespace connection::formid;
using connection::FactorFormLook;

constexpr const char* kCaption = "  Reduction factors at connection";
constexpr const char* kGeogridHeading = "Geogrid\ntype\nNumber";
constexpr const char* kGeotextileHeading = "Geotextile\ntype\nNumber";
constexpr const char* kRFdHeading = "Durability\nRF d";
constexpr const char* kRFcHeading = "Creep\nRF c";
constexpr const char* kPanelNote = "NOTE:  CRu = reduction factor of ultimate strength of geogrid due to \n"
                                   "                     its connection to the panel\n"
                                   "           Tult-c = ultimate connection strength (break)";

FactorFormLook LookRFactors()
{
    FactorFormLook l;
    l.group1 = "STRENGTH  Reduction Factors";
    l.group2 = "AT  THE  FACE :";
    // Pullout Fs and CRu share the last value, 3. Arrange shows one of the two and hides the
    // other, so they don't collide; a change to one of those conditions has to be made in both.
    l.columns = {{kRFd, kRFdHeading, 0},
                 {kRFc, kRFcHeading, 1},
                 {kFsBreak, "BREAK\nOverall  Fs", 2},
                 {kFsPullout, "PULLOUT\n( peak  value )\nOverall\nFs", 3},
                 {kCRu, "CRu =\nTult-c / Tult", 3}};
    l.seismic = true;
    l.seismicBefore = "In a seismic analysis (if applicable),  reduce  Tc-pullout to";
    l.seismicAfter = "percent of its static value ";
    l.note = kPanelNote;
    return l;
}

FactorFormLook LookRFactorsA()
{
    FactorFormLook l;
    l.columns = {{kRFd, kRFdHeading, 0}, {kRFc, kRFcHeading, 1}, {kCRu, "CRu =\nTult-c / Tult", 2}};
    l.seismic = true;
    l.seismicBefore = "In a seismic analysis (if applicable),  reduce  CRs to";
    l.seismicAfter = "percent of its static value ";
    l.note = kPanelNote;
    // The two targets bring in the break and pullout panels, which Arrange switches on and off by
    // method and facing.
    l.breakTarget = true;
    l.pulloutTarget = true;
    return l;
}

FactorFormLook LookRFactorsD_LRFD()
{
    FactorFormLook l;
    l.group1 = "STRENGTH  Reduction Factors";
    l.group2 = "AT  THE  FACE :";
    l.columns = {{kRFd, kRFdHeading, 0}, {kRFc, kRFcHeading, 1}, {kCRu, "CRu =\nTc-ult / T-ult", 2}};
    l.note = kPanelNote;
    return l;
}

FactorFormLook LookRFactorsA_2020()
{
    // No creep column here: the user's T-lot stands in its place, together with the option that
    // decides whether T-lot applies.
    FactorFormLook l;
    l.columns = {{kRFd, "Connection Strength is reduced for aging by RFd", 0},
                 {kTlot, "User's specified T-lot", 1},
                 {kCRu, "CRu =\nTc-ult / T-ult", 2}};
    l.tlotOption = true;
    l.radioCaption = "Connection RUPTURE strength, Tult-conn or Tc-ult, is related to:";
    l.note = "NOTE:  CRu = reduction factor of ultimate strength of geogrid at its \n"
             "connection to the panel.\nTc-ult = ultimate connection strength (break)";
    l.breakTarget = true;
    return l;
}

// The four templates are built during static initialization, so a form must not be constructed
// from another file's static initializer, where the order isn't guaranteed.
const fw::DialogTemplate kTemplateRFactors =
    connection::MakeFactorFormTemplate(346, "IDD_GEOGRID_R_FACTORS", kCaption, LookRFactors());
const fw::DialogTemplate kTemplateRFactorsA =
    connection::MakeFactorFormTemplate(350, "IDD_GEOGRID_R_FACTORS_A", kCaption, LookRFactorsA());
const fw::DialogTemplate kTemplateRFactorsD_LRFD =
    connection::MakeFactorFormTemplate(970, "IDD_GEOGRID_R_FACTORS_D_LRFD", kCaption, LookRFactorsD_LRFD());
const fw::DialogTemplate kTemplateRFactorsA_2020 =
    connection::MakeFactorFormTemplate(1082, "IDD_GEOGRID_R_FACTORS_A_2020", kCaption, LookRFactorsA_2020());

// The destination comes first, the reverse of std::copy. Both pointers must lead to at least five
// doubles.
void Copy5(double* to, const double* from) { std::copy(from, from + 5, to); }
void Fill5(double* to, double value) { std::fill(to, to + 5, value); }

// Lists the control ids row by row, so the cycle crosses a row before it goes down.
// RowCycle({kRFd, kRFc}, kSeismic) gives kRFd, kRFc, kRFd+1, kRFc+1 and so on to kRFc+4, then
// kSeismic: 11 ids. This relies on the five cells of a column having consecutive ids. A `single`
// of 0 adds nothing.
std::vector<int> RowCycle(std::initializer_list<int> columns, int single)
{
    std::vector<int> ids;
    for (int k = 0; k < 5; ++k)
        for (int c : columns) ids.push_back(c + k);
    if (single) ids.push_back(single);
    return ids;
}

} // namespace

bool SingleTypeSpacing(int spacingOption)
{
    return spacingOption == SPACING_EQUAL_SINGLE || spacingOption == SPACING_OPTIMAL_SINGLE;
}

// The result is an index, so 0 means one type and 4 means five. ANALYSIS has its own count and
// ignores the spacing option.
int OfferedConnectionTypes(const CQzApp& app, bool designForm)
{
    if (!designForm) return app.m_geoLastTypeAnl;
    return SingleTypeSpacing(app.m_spacingOption) ? 0 : app.m_geoLastType;
}

// --- CGeogridRFactors ---

CGeogridRFactors::CGeogridRFactors(fw::Window* parent) : CGeogridFactorForm(kTemplateRFactors, parent)
{
    const CQzApp& app = theApp();
    Copy5(m_rfd, app.m_connRFd);
    Copy5(m_rfc, app.m_connRFc);
    Copy5(m_fsBreak, app.m_connFsBreak);
    Copy5(m_fsPullout, app.m_connFsPullout);
    Copy5(m_cru, app.m_connCRu);
    m_seismicPercent = app.m_connSeismicPulloutPercent;
    m_lastTypeIndex = OfferedConnectionTypes(app, true);
    // The arrays are bound by address, so they have to be members that live as long as the form.
    // RFd, RFc and both Fs columns are given 1 to 1000, the seismic percentage 50 to 100, and CRu,
    // a strength ratio, 0 to 1.
    AddColumn(kRFd, m_rfd, 1, 1000, true);
    AddColumn(kRFc, m_rfc, 1, 1000, true);
    AddColumn(kFsBreak, m_fsBreak, 1, 1000, false);
    AddColumn(kFsPullout, m_fsPullout, 1, 1000, false);
    AddInteger(kSeismic, m_seismicPercent, 50, 100);
    AddColumn(kCRu, m_cru, 0, 1, true);
    SetCycle(RowCycle({kRFd, kRFc, kFsBreak, kFsPullout, kCRu}, kSeismic));
}

void CGeogridRFactors::Arrange()
{
    SetTypeHeading(kGeogridHeading, kGeotextileHeading);
    // Full-height and segmental panels show CRu and its note; blocks show the pullout Fs and the
    // seismic percentage instead.
    const bool panels = PanelsLayout();
    for (int id : {kSeismic, kSeismicBefore, kSeismicAfter}) ShowControl(id, !panels);
    ShowColumn(kCRu, panels);
    ShowColumn(kFsPullout, !panels);
    ShowControl(kNote, panels);
    for (int c : {kRFd, kRFc, kFsBreak, kFsPullout, kCRu}) OfferRows(c);
}

// Changes only the form's members; the application state stays as it was until Store. Columns
// hidden by the current layout are reset too, and Store writes them along with the visible ones.
void CGeogridRFactors::Defaults()
{
    Fill5(m_rfd, 2.0);
    Fill5(m_rfc, 5.0);
    Fill5(m_fsBreak, 1.5);
    Fill5(m_fsPullout, 1.5);
    Fill5(m_cru, 0.9);
    m_seismicPercent = 80;
}

void CGeogridRFactors::Store()
{
    CQzApp& app = theApp();
    // The last type index is stored apart from the factors. All five rows are copied whatever that
    // index is, so rows beyond it keep their values for a later, larger count.
    app.m_connTableLastType = m_lastTypeIndex;
    Copy5(app.m_connRFd, m_rfd);
    Copy5(app.m_connRFc, m_rfc);
    Copy5(app.m_connFsBreak, m_fsBreak);
    Copy5(app.m_connFsPullout, m_fsPullout);
    Copy5(app.m_connCRu, m_cru);
    app.m_connSeismicPulloutPercent = m_seismicPercent;
}

// --- CGeogridRFactorsA ---

CGeogridRFactorsA::CGeogridRFactorsA(fw::Window* parent) : CGeogridFactorForm(kTemplateRFactorsA, parent)
{
    // Reads the ANALYSIS copies of the factors, so editing here leaves the DESIGN factors alone.
    // The break target isn't loaded yet: its source depends on the design method, and Arrange
    // picks it.
    const CQzApp& app = theApp();
    Copy5(m_rfd, app.m_connRFdAnl);
    Copy5(m_rfc, app.m_connRFcAnl);
    Copy5(m_cru, app.m_connCRuAnl);
    m_seismicPercent = app.m_connSeismicPulloutPercentAnl;
    m_pulloutTarget = app.m_reqFsConnPullout;
    m_lastTypeIndex = OfferedConnectionTypes(app, false);
    AddColumn(kRFd, m_rfd, 1, 1000, true);
    AddColumn(kRFc, m_rfc, 1, 1000, true);
    AddInteger(kSeismic, m_seismicPercent, 50, 100);
    AddColumn(kCRu, m_cru, 0, 1, true);
    AddNumber(kPulloutTarget, m_pulloutTarget);
    AddNumber(kBreakTarget, m_breakTarget);
    SetCycle(RowCycle({kRFd, kRFc, kCRu}, kSeismic));
}

void CGeogridRFactorsA::Arrange()
{
    const CQzApp& app = theApp();
    SetTypeHeading(kGeogridHeading, kGeotextileHeading);
    // LRFD methods compare against a capacity-demand ratio, the others against a safety factor,
    // and each has its own stored field and panel. Store repeats this test to choose the field it
    // writes, so the two must stay in step or a CDR would land in the Fs field.
    const bool cdr = IsLrfdMethod(app.m_designMethod);
    m_breakTarget = cdr ? app.m_reqCdrConnBreak : app.m_reqFsConnBreak;
    ShowControl(kBreakPanel, !cdr);
    ShowControl(kBreakPanelCdr, cdr);
    const bool panels = PanelsLayout();
    for (int id : {kSeismic, kSeismicBefore, kSeismicAfter}) ShowControl(id, !panels);
    // Hides the five cells one by one instead of the whole column, which leaves the heading
    // control in place.
    for (int k = 0; k < 5; ++k) ShowControl(kCRu + k, panels);
    // The blocks layout keeps an empty heading over the hidden column.
    if (!panels) SetDlgItemText(kCRu + kHeadingOffset, "");
    for (int id : {kPulloutPanel, kPulloutLabel, kPulloutTarget}) ShowControl(id, !panels);
    ShowControl(kNote, panels);
    for (int c : {kRFd, kRFc, kCRu}) OfferRows(c);
}

void CGeogridRFactorsA::Defaults()
{
    Fill5(m_rfd, 2.0);
    Fill5(m_rfc, 5.0);
    Fill5(m_cru, 0.9);
    m_seismicPercent = 80;
    // The neutral target is 1.0 as a CDR under LRFD and 1.5 as a safety factor otherwise.
    m_breakTarget = IsLrfdMethod(theApp().m_designMethod) ? 1.0 : 1.5;
}

void CGeogridRFactorsA::Store()
{
    CQzApp& app = theApp();
    app.m_connTableLastTypeAnl = m_lastTypeIndex;
    Copy5(app.m_connRFdAnl, m_rfd);
    Copy5(app.m_connRFcAnl, m_rfc);
    Copy5(app.m_connCRuAnl, m_cru);
    app.m_connSeismicPulloutPercentAnl = m_seismicPercent;
    app.m_reqFsConnPullout = m_pulloutTarget;
    (IsLrfdMethod(app.m_designMethod) ? app.m_reqCdrConnBreak : app.m_reqFsConnBreak) = m_breakTarget;
}

// --- CGeogridRFactorsD_LRFD ---

CGeogridRFactorsD_LRFD::CGeogridRFactorsD_LRFD(fw::Window* parent)
    : CGeogridFactorForm(kTemplateRFactorsD_LRFD, parent)
{
    // Opens with the DESIGN factors but leaves out both Fs columns and the seismic percentage, so
    // Store doesn't touch those fields.
    const CQzApp& app = theApp();
    Copy5(m_rfd, app.m_connRFd);
    Copy5(m_rfc, app.m_connRFc);
    Copy5(m_cru, app.m_connCRu);
    m_lastTypeIndex = OfferedConnectionTypes(app, true);
    AddColumn(kRFd, m_rfd, 1, 1000, true);
    AddColumn(kRFc, m_rfc, 1, 1000, true);
    AddColumn(kCRu, m_cru, 0, 1, true);
    // The 0 means no extra control follows the 15 table cells.
    SetCycle(RowCycle({kRFd, kRFc, kCRu}, 0));
}

void CGeogridRFactorsD_LRFD::Arrange()
{
    SetTypeHeading(kGeogridHeading, kGeotextileHeading);
    for (int c : {kRFd, kRFc, kCRu}) OfferRows(c);
}

void CGeogridRFactorsD_LRFD::Defaults()
{
    Fill5(m_rfd, 2.0);
    Fill5(m_rfc, 5.0);
    // CRu starts lower here than the 0.9 of the two forms that also carry a seismic percentage.
    Fill5(m_cru, 0.75);
}

void CGeogridRFactorsD_LRFD::Store()
{
    CQzApp& app = theApp();
    app.m_connTableLastType = m_lastTypeIndex;
    Copy5(app.m_connRFd, m_rfd);
    Copy5(app.m_connRFc, m_rfc);
    Copy5(app.m_connCRu, m_cru);
}

// --- CGeogridRFactorsA_2020 ---

CGeogridRFactorsA_2020::CGeogridRFactorsA_2020(fw::Window* parent)
    : CGeogridFactorForm(kTemplateRFactorsA_2020, parent)
{
    const CQzApp& app = theApp();
    // One class serves both modes: RFd, CRu and the type count come from the set of the current
    // mode, while T-lot, its option and the break target are shared by both.
    const bool design = app.m_mode == MODE_DESIGN;
    Copy5(m_rfd, design ? app.m_connRFd : app.m_connRFdAnl);
    Copy5(m_cru, design ? app.m_connCRu : app.m_connCRuAnl);
    // These are still in stored units; Arrange converts them for display.
    Copy5(m_tlot, app.m_typeTlot);
    m_tlotOption = app.m_tlotOption;
    m_breakTarget = app.m_reqCdrConnBreak;
    m_lastTypeIndex = OfferedConnectionTypes(app, design);
    AddColumn(kRFd, m_rfd, 1, 1000, true);
    AddRadio(kTlotEqualsTult, m_tlotOption);
    AddColumn(kTlot, m_tlot, 1, 10000000, true);
    AddColumn(kCRu, m_cru, 0, 1, true);
    AddNumber(kBreakTarget, m_breakTarget);
    SetCycle(RowCycle({kRFd, kTlot, kCRu}, 0));
}

void CGeogridRFactorsA_2020::Arrange()
{
    const CQzApp& app = theApp();
    m_forceFactor = UnitFactorsFor(app.m_unitSystem).forcePerLength;
    // Scales in place, so Arrange may run only once per form; a second pass would multiply T-lot
    // by the factor again. Store uses the same m_forceFactor to go back.
    for (double& t : m_tlot) t *= m_forceFactor;
    SetDlgItemText(kUnitLabel, app.m_unitSystem == UNITS_IMPERIAL ? "[lb/ft]" : "[kN/m]");
    ShowControl(kBreakPanel, false);
    ShowControl(kBreakPanelCdr, true);
    SetTypeHeading(kGeogridHeading, kGeotextileHeading);
    // The note names geosynthetic for geotextiles and geogrid for every other kind.
    const bool geotextile = app.m_reinforcementKind == REINF_GEOTEXTILE;
    SetDlgItemText(kNote, std::string(geotextile ? "NOTE:  CRu = reduction factor of ultimate strength of geosynthetic at its "
                                                 : "NOTE:  CRu = reduction factor of ultimate strength of geogrid at its ") +
                              "\nconnection to the panel.\nTc-ult = ultimate connection strength (break)");
    // T-lot is left out of this loop because its column depends on the option as well, and
    // ApplyTlotOption deals with it.
    for (int c : {kRFd, kCRu}) OfferRows(c);
    ApplyTlotOption();
}

// Hands the current option to the shared column code. Arrange calls it for the opening state.
void CGeogridRFactorsA_2020::ApplyTlotOption() { ApplyTlotColumn(m_tlotOption); }

void CGeogridRFactorsA_2020::Defaults()
{
    Fill5(m_rfd, 2.0);
    m_tlotOption = TLOT_EQUALS_TULT;
    // 1000 is meant in stored units. Multiplying by the display factor shows it in the user's
    // units, and Store brings it back to 1000. This needs the factor set by Arrange.
    Fill5(m_tlot, 1000.0 * m_forceFactor);
    Fill5(m_cru, 0.75);
    m_breakTarget = 1.0;
}

void CGeogridRFactorsA_2020::Store()
{
    // The count, RFd and CRu of the mode shown: the other mode's set keeps
    // what its own dialog stored.
    CQzApp& app = theApp();
    const bool design = app.m_mode == MODE_DESIGN;
    (design ? app.m_connTableLastType : app.m_connTableLastTypeAnl) = m_lastTypeIndex;
    Copy5(design ? app.m_connRFd : app.m_connRFdAnl, m_rfd);
    Copy5(design ? app.m_connCRu : app.m_connCRuAnl, m_cru);
    app.m_reqCdrConnBreak = m_breakTarget;
    app.m_tlotOption = m_tlotOption;
    // Besides the display value and the factor, the call gets the number already stored, so each
    // entry has to be passed its own old value before it is overwritten.
    for (int k = 0; k < 5; ++k) app.m_typeTlot[k] = fw::StoredValue(m_tlot[k], m_forceFactor, app.m_typeTlot[k]);
}
