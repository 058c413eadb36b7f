/*
 * Presents three variants of one form for the reduction factors of connections whose long-term
 * strength is known from testing, and carries the edited values back to the application state.
 * Each constructor works on copies of the application's values and registers the fields its
 * template lays out. Arrange then fits those copies and the visible controls to the current mode
 * and units, so it has to run before the values are shown. Only Store writes to the application
 * state: the shared base part saves what the variants have in common, and each variant adds its
 * own values.
 */
#include "connection/CGeogridRFactNew.h"

#include "connection/CGeogridRFactors.h"
#include "framework/ui/DataExchange.h"
#include "state/CQzApp.h"
#include "state/Units.h"

#include <algorithm>

namespace {

using namespace connection::formid;
using connection::FactorFormLook;

constexpr const char* kCaption = "  Reduction factors at connection";
constexpr const char* kBox = "Long term connection strength is known based on testing\n( Appendix A.3  --  AASHTO 2002 )";
constexpr const char* kRFdHeading = "Connection Strength is reduced for long term environmental aging by RFd :";
constexpr const char* kRsBefore =
    "In a seismic analysis (if applicable),  reduce the long term strength to resist seismic loads by :   Rs  =";
constexpr const char* kQuote =
    "---------------------------------------------------------------\n"
    "(\" Where the long-term connection strength is partially or fully dependent on friction between the facing "
    "blocks and reinforcement, and connection pullout is the controlling failure mode, the long-term connection "
    "strength to resist seismic loads shall be reduced to Rs=80% of its static value\")";

// With fsColumn false the Fs column is left out, as the LRFD form needs. The columns listed here
// have to match the AddColumn calls in the constructor that uses the template.
FactorFormLook LookNew(bool fsColumn)
{
    FactorFormLook l;
    l.boxHeading = kBox;
    l.columns = {{kRFd, kRFdHeading, 0, 2}};
    if (fsColumn) l.columns.push_back({kFsLongTerm, "CONNECTION\nFs Overall", 2});
    l.seismic = true;
    l.seismicBefore = kRsBefore;
    l.seismicAfter = "percent.";
    l.quote = kQuote;
    l.breakTarget = true;
    l.breakLabel = "For Connection Strength :";
    l.truncate = false;
    return l;
}

// The T-lot column and the option above it go together: the constructor registers a radio and a
// second column for them, and ApplyTlotOption links the two.
FactorFormLook LookNew2020()
{
    FactorFormLook l;
    l.boxHeading = "Notes: \n1. Tult is usually taken as T-MARV in Design.\n"
                   "2. T-lot is used in interpreting results of connection test data.\n3. T-lot > T-MARV.\n"
                   "4. For normalization and denormalization of connection experimental strength data, KOLV+ allows "
                   "you to select either T-lot = T-ult or to specifiy T-lot.";
    l.columns = {{kRFd, kRFdHeading, 0, 2}, {kTlot, "User's specified T-lot", 2}};
    l.boxHeight = 60;
    l.seismic = true;
    l.seismicBefore = "In a seismic analysis (if applicable),  reduce frictional strength to resist \n"
                      "seismic loads by :   Rs  =";
    l.seismicAfter = "percent.";
    l.tlotOption = true;
    l.radioCaption = "Connection strength is related to :";
    l.breakTarget = true;
    l.breakLabel = "For Connection Strength :";
    l.truncate = false;
    return l;
}

// The three templates are built once at program start from constexpr texts, which are ready by
// then, and the constructors pass them on by reference.
const fw::DialogTemplate kTemplateNew =
    connection::MakeFactorFormTemplate(815, "IDD_GEOGRID_R_FACT_NEW", kCaption, LookNew(true));
const fw::DialogTemplate kTemplateNewLrfd =
    connection::MakeFactorFormTemplate(967, "IDD_GEOGRID_R_FACT_NEW_LRFD", kCaption, LookNew(false));
const fw::DialogTemplate kTemplateNew2020 =
    connection::MakeFactorFormTemplate(1080, "IDD_GEOGRID_R_FACT_NEW_2020", kCaption, LookNew2020());

void Fill5(double* to, double value) { std::fill(to, to + 5, value); }

std::vector<int> RowCycle(std::initializer_list<int> columns)
{
    std::vector<int> ids;
    // Goes row by row, not column by column, and relies on the five ids of a column being
    // consecutive. For {kRFd, kTlot} the list is kRFd, kTlot, kRFd+1, kTlot+1 and so on to
    // kTlot+4, then kSeismic: 11 ids.
    for (int k = 0; k < 5; ++k)
        for (int c : columns) ids.push_back(c + k);
    ids.push_back(kSeismic);
    return ids;
}

} // namespace

CGeogridRFactNewForm::CGeogridRFactNewForm(const fw::DialogTemplate& t, fw::Window* parent)
    : CConnectionFactorForm(t, parent)
{
    // Opening writes nothing: the rows offered follow the reinforcement's
    // type count, and NEXT stores it for the test tables that follow.
    const CQzApp& app = theApp();
    std::copy(app.m_connRFdLongTerm, app.m_connRFdLongTerm + 5, m_rfd);
    std::copy(app.m_connFsLongTerm, app.m_connFsLongTerm + 5, m_fs);
    std::copy(app.m_typeTlot, app.m_typeTlot + 5, m_tlot);
    m_rs = app.m_connSeismicRsPercent;
    m_tlotOption = app.m_tlotOption;
}

void CGeogridRFactNewForm::Arrange()
{
    const CQzApp& app = theApp();
    SetTypeHeading("Geogrid\ntype\nNumber", "Geotextile\ntype\nNumber");
    // An aged record (type 4 above 30) shows the RFd default; an Rs out of
    // its range shows 100. The design state keeps its values until NEXT.
    if (app.m_connRFdLongTerm[3] > 30.0) Fill5(m_rfd, 2.0);
    // An outside value goes to 100, not to the nearer bound: 45 becomes 100, not 50.
    if (m_rs < 50 || m_rs > 100) m_rs = 100;
    const bool design = app.m_mode == MODE_DESIGN;
    m_lastTypeIndex = OfferedConnectionTypes(app, design);
    ArrangeMode(design);
    OfferRows(kRFd);
    OfferRows(kFsLongTerm);
    ApplyTlotOption();
}

void CGeogridRFactNewForm::Store()
{
    // One set of factors serves both modes, the type count is the mode's.
    CQzApp& app = theApp();
    (app.m_mode == MODE_DESIGN ? app.m_connTableLastType : app.m_connTableLastTypeAnl) = m_lastTypeIndex;
    // Fs and T-lot are not saved here, because not every variant shows them; a variant that does
    // copies them back in its own Store.
    std::copy(m_rfd, m_rfd + 5, app.m_connRFdLongTerm);
    app.m_connSeismicRsPercent = m_rs;
}

// --- CGeogridRFactNew ---

CGeogridRFactNew::CGeogridRFactNew(fw::Window* parent) : CGeogridRFactNewForm(kTemplateNew, parent)
{
    // The base constructor leaves the target alone, since the variants keep it in different
    // application fields: this one as a required Fs, the other two as a required CDR.
    m_target = theApp().m_reqFsConnBreak;
    AddColumn(kRFd, m_rfd, 1, 1000, false);
    AddColumn(kFsLongTerm, m_fs, 1, 1000, false);
    // The bounds match the range Arrange tests, so the two have to change together.
    AddInteger(kSeismic, m_rs, 50, 100);
    AddNumber(kBreakTarget, m_target);
    SetCycle(RowCycle({kRFd, kFsLongTerm}));
}

void CGeogridRFactNew::ArrangeMode(bool design)
{
    // The Fs column belongs to design and the break target to analysis, so one of the two is
    // always hidden.
    ShowColumn(kFsLongTerm, design);
    for (int id : {kBreakPanel, kBreakLabel, kBreakTarget}) ShowControl(id, !design);
    ShowControl(kBreakPanelCdr, false);
}

// Resets both m_fs and m_target whatever the mode, so a following Store also saves the default of
// the one that is hidden.
void CGeogridRFactNew::Defaults()
{
    Fill5(m_rfd, 2.0);
    Fill5(m_fs, 1.5);
    m_rs = 80;
    m_target = 1.5;
}

void CGeogridRFactNew::Store()
{
    // The base part has to be called, or the type count, RFd and Rs would not be saved.
    CGeogridRFactNewForm::Store();
    CQzApp& app = theApp();
    std::copy(m_fs, m_fs + 5, app.m_connFsLongTerm);
    app.m_reqFsConnBreak = m_target;
}

// --- CGeogridRFactNew_LRFD ---

CGeogridRFactNew_LRFD::CGeogridRFactNew_LRFD(fw::Window* parent) : CGeogridRFactNewForm(kTemplateNewLrfd, parent)
{
    m_target = theApp().m_reqCdrConnBreak;
    AddColumn(kRFd, m_rfd, 1, 1000, false);
    AddInteger(kSeismic, m_rs, 50, 100);
    AddNumber(kBreakTarget, m_target);
    SetCycle(RowCycle({kRFd}));
}

void CGeogridRFactNew_LRFD::ArrangeMode(bool design)
{
    ShowControl(kBreakPanel, false);
    for (int id : {kBreakPanelCdr, kBreakLabel, kBreakTarget}) ShowControl(id, !design);
}

void CGeogridRFactNew_LRFD::Defaults()
{
    Fill5(m_rfd, 2.0);
    // 100 percent leaves the strength unreduced for seismic loads, where the non-LRFD form starts
    // from 80.
    m_rs = 100;
    m_target = 1.0;
}

void CGeogridRFactNew_LRFD::Store()
{
    CGeogridRFactNewForm::Store();
    theApp().m_reqCdrConnBreak = m_target;
}

// --- CGeogridRFactNew_2020 ---

CGeogridRFactNew_2020::CGeogridRFactNew_2020(fw::Window* parent) : CGeogridRFactNewForm(kTemplateNew2020, parent)
{
    m_target = theApp().m_reqCdrConnBreak;
    AddColumn(kRFd, m_rfd, 1, 1000, false);
    AddInteger(kSeismic, m_rs, 50, 100);
    AddNumber(kBreakTarget, m_target);
    AddRadio(kTlotEqualsTult, m_tlotOption);
    AddColumn(kTlot, m_tlot, 1, 10000000, false);
    SetCycle(RowCycle({kRFd, kTlot}));
}

// The mode is ignored: the CDR panel is shown in design and analysis alike.
void CGeogridRFactNew_2020::ArrangeMode(bool)
{
    const CQzApp& app = theApp();
    m_forceFactor = UnitFactorsFor(app.m_unitSystem).forcePerLength;
    // Scales in place from stored to display units, so it may run only once per opening; a second
    // pass would apply the factor twice.
    for (double& t : m_tlot) t *= m_forceFactor;
    SetDlgItemText(kUnitLabel, app.m_unitSystem == UNITS_IMPERIAL ? "[lb/ft]" : "[kN/m]");
    ShowControl(kBreakPanel, false);
    ShowControl(kBreakPanelCdr, true);
}

// Arrange calls this last, so the T-lot column follows the stored option from the opening on.
void CGeogridRFactNew_2020::ApplyTlotOption() { ApplyTlotColumn(m_tlotOption); }

void CGeogridRFactNew_2020::Defaults()
{
    Fill5(m_rfd, 2.0);
    m_tlotOption = TLOT_EQUALS_TULT;
    // The default is 1000 in stored units, so it needs the factor that ArrangeMode sets first.
    Fill5(m_tlot, 1000.0 * m_forceFactor);
    m_rs = 100;
    m_target = 1.0;
}

void CGeogridRFactNew_2020::Store()
{
    CGeogridRFactNewForm::Store();
    CQzApp& app = theApp();
    app.m_reqCdrConnBreak = m_target;
    app.m_tlotOption = m_tlotOption;
    // m_tlot is in display units, so a plain copy as for RFd would store scaled numbers.
    for (int k = 0; k < 5; ++k) app.m_typeTlot[k] = fw::StoredValue(m_tlot[k], m_forceFactor, app.m_typeTlot[k]);
}
