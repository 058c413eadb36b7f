#include "manager/StartRules.h"

#include "state/CQzApp.h"
#include "state/Codes.h"

#include <array>

void RebuildKrKaProfiles(CQzApp& app)
{
    const int* geoSteps = app.m_mode == MODE_DESIGN ? app.m_krKaStepsGeo : app.m_krKaStepsGeoAnl;
    for (int i = 0; i < 7; ++i) {
        app.m_krKaMetalStrip[i] = 0.5 + 0.05 * app.m_krKaStepsMetalStrip[i];
        app.m_krKaMetalGrid[i] = 0.5 + 0.05 * app.m_krKaStepsMetalGrid[i];
        app.m_krKaGeosynthetic[i] = 0.5 + 0.05 * geoSteps[i];
    }
}

namespace {

using Choices = QzProjectState::DerivedValues::Choices;
using Kept = QzProjectState::DerivedValues::Kept;
enum Choice { kMode, kMethod, kKind, kInternal, kGeometry };

Choices ChoicesOf(const CQzApp& app)
{
    return {app.m_mode, app.m_designMethod, app.m_reinforcementKind, app.m_internalMethod, app.m_geometryKind};
}

bool Family2020(int method) { return method == METHOD_AASHTO_2017 || method == METHOD_STIFFNESS_2020; }

// Coherent Gravity option B: metal reinforcement, the Coherent Gravity
// method and AASHTO 2017-2020, where option A is no longer offered.
bool OptionB(const Choices& c)
{
    return c[kMethod] == METHOD_AASHTO_2017 && IsMetalReinforcement(c[kKind]) &&
           c[kInternal] == INTERNAL_COHERENT_GRAVITY;
}

// The seismic edition a method takes of the user's: the 2017-2020 one
// under the 2020 methods; under the others the earlier ones, 2008-2010 for
// AASHTO 2007-2010, while FHWA-NHI-10-024 keeps it (its dialog chooses one
// when seismicity applies).
int EditionInForce(int method, int edition)
{
    if (Family2020(method))
        return edition == SEISMIC_AASHTO_2007 || edition == SEISMIC_AASHTO_2008_2010 ? SEISMIC_AASHTO_2017_2020
                                                                                       : edition;
    if (edition != SEISMIC_AASHTO_2017_2020 || method == METHOD_FHWA_NHI_10_024) return edition;
    return method == METHOD_AASHTO_2007 ? SEISMIC_AASHTO_2008_2010 : SEISMIC_AASHTO_2007;
}

// The external Kh code of the method's family: the 2017-2020 pair under
// the 2020 methods, the earlier pair under the others.
int KhOptionInForce(int method, int option)
{
    if (Family2020(method)) {
        if (option == EXT_KH_SAME_AS_INTERNAL) return EXT_KH_SAME_AS_INTERNAL_2020;
        if (option == EXT_KH_DISPLACEMENT) return EXT_KH_DISPLACEMENT_2020;
    } else {
        if (option == EXT_KH_SAME_AS_INTERNAL_2020) return EXT_KH_SAME_AS_INTERNAL;
        if (option == EXT_KH_DISPLACEMENT_2020) return EXT_KH_DISPLACEMENT;
    }
    return option;
}

// The fields the rules derive, in the order of the file.
enum Field {
    kAbutFoundation,
    kFstarPercent,
    kSeismicNotApplicable,
    kUseConnection,
    kEqInternal,
    kEvBearingStatic,
    kEvBearingSeismic,
    kEhSeismic,
    kEqExternal,
    kKhOption,
    kLiveLoadTmax,
    kInternalMethod,
    kSeismicSpec,
    kKaeMethod,
    kDepthFromRoadway,
    kTrafficImpact,
    kWater,
    kKaKaeMethod,
    kCgmOption,
    kRcPerElevation,
    kFieldCount
};
static_assert(kFieldCount <= QzProjectState::DerivedValues::kFields);

// What a rule reads: the choices in force and the user's own values.
struct Derivation {
    const CQzApp& app;
    const Choices& now;
    const std::array<Kept, QzProjectState::DerivedValues::kFields>& kept;
    double User(Field f) const { return kept[f].user; }
    int UserCode(Field f) const { return static_cast<int>(kept[f].user); }
    int Method() const { return now[kMethod]; }
    // Whether the user's value of the field was given under another method
    // than the one in force: what choosing a method presets applies then.
    bool MethodChosenSince(Field f) const { return kept[f].origin[kMethod] != now[kMethod]; }
};

using Rule = double (*)(const Derivation&);

struct DerivedField {
    const char* name;
    int CQzApp::* code;
    double CQzApp::* factor;
    Rule rule;
    double Of(const CQzApp& app) const { return code ? app.*code : app.*factor; }
    void Set(CQzApp& app, double value) const
    {
        if (code) app.*code = static_cast<int>(value);
        else app.*factor = value;
    }
};

constexpr DerivedField Code(const char* name, int CQzApp::* code, Rule rule) { return {name, code, nullptr, rule}; }
constexpr DerivedField Factor(const char* name, double CQzApp::* factor, Rule rule)
{
    return {name, nullptr, factor, rule};
}

// FHWA-NHI-10-024 presets, when it is chosen, the live load on every
// check, the spread footing of an abutment and no seismicity (its
// navigator asks before the seismic input).
double FhwaPreset(const Derivation& d, Field f, double preset)
{
    return d.Method() == METHOD_FHWA_NHI_10_024 && d.MethodChosenSince(f) ? preset : d.User(f);
}

const DerivedField kDerivedFields[kFieldCount] = {
    Code("m_abutFoundation", &CQzApp::m_abutFoundation,
         [](const Derivation& d) { return FhwaPreset(d, kAbutFoundation, ABUT_ON_SPREAD_FOOTING); }),
    // NCMA takes the static F* whole under seismic loading; its dialog
    // shows it so and keeps it from the user.
    Factor("m_seismicFstarPercent", &CQzApp::m_seismicFstarPercent,
           [](const Derivation& d) { return d.Method() == METHOD_NCMA_1997 ? 100.0 : d.User(kFstarPercent); }),
    Code("m_seismicNotApplicable", &CQzApp::m_seismicNotApplicable,
         [](const Derivation& d) { return FhwaPreset(d, kSeismicNotApplicable, 1); }),
    // The CRult/CRcr tables of every method after AASHTO 98; NCMA keeps
    // what it finds (its run takes the older tables).
    Code("m_useConnectionCRultCRcr", &CQzApp::m_useConnectionCRultCRcr,
         [](const Derivation& d) {
             if (!d.MethodChosenSince(kUseConnection) || d.Method() == METHOD_NCMA_1997) return d.User(kUseConnection);
             return d.Method() == METHOD_AASHTO_98 ? 0.0 : 1.0;
         }),
    Factor("m_lfEqInternal", &CQzApp::m_lfEqInternal,
           [](const Derivation& d) { return OptionB(d.now) ? 1.0 : d.User(kEqInternal); }),
    Factor("m_lfEvBearingStatic", &CQzApp::m_lfEvBearingStatic,
           [](const Derivation& d) { return OptionB(d.now) ? d.app.m_lfEvInternal : d.User(kEvBearingStatic); }),
    Factor("m_lfEvBearingSeismic", &CQzApp::m_lfEvBearingSeismic,
           [](const Derivation& d) { return OptionB(d.now) ? 1.0 : d.User(kEvBearingSeismic); }),
    Factor("m_lfEhSeismic", &CQzApp::m_lfEhSeismic,
           [](const Derivation& d) { return Family2020(d.Method()) ? 1.0 : d.User(kEhSeismic); }),
    Factor("m_lfEqExternal", &CQzApp::m_lfEqExternal,
           [](const Derivation& d) { return Family2020(d.Method()) ? 1.0 : d.User(kEqExternal); }),
    Code("m_externalKhOption", &CQzApp::m_externalKhOption,
         [](const Derivation& d) { return double(KhOptionInForce(d.Method(), d.UserCode(kKhOption))); }),
    Code("m_liveLoadTmaxOption", &CQzApp::m_liveLoadTmaxOption,
         [](const Derivation& d) { return FhwaPreset(d, kLiveLoadTmax, LIVE_TMAX_ALL); }),
    // The internal method is a choice of metal reinforcement (the Stiffness
    // Method takes none): the Simplified method with any other.
    Code("m_internalMethod", &CQzApp::m_internalMethod,
         [](const Derivation& d) {
             return IsMetalReinforcement(d.now[kKind]) ? d.User(kInternalMethod) : double(INTERNAL_SIMPLIFIED);
         }),
    Code("m_seismicSpec", &CQzApp::m_seismicSpec,
         [](const Derivation& d) { return double(EditionInForce(d.Method(), d.UserCode(kSeismicSpec))); }),
    // AASHTO 2007-2010 chosen from the 2017-2020 edition takes the user's
    // Ka/Kae method of that edition as its Kae method (a Ka/Kae of the
    // user's own, which has no Kae method there, as the constrained wedge).
    Code("m_kaeMethod", &CQzApp::m_kaeMethod,
         [](const Derivation& d) {
             const int givenUnder = EditionInForce(d.kept[kKaeMethod].origin[kMethod], d.UserCode(kSeismicSpec));
             if (d.Method() != METHOD_AASHTO_2007 || givenUnder != SEISMIC_AASHTO_2017_2020) return d.User(kKaeMethod);
             const int kaKae = d.UserCode(kKaKaeMethod);
             return double(kaKae == KAKAE_USER ? KAE_MO_CONSTRAINED_WEDGE : kaKae);
         }),
    // Z from the roadway under every method but NCMA, where the user's
    // value (the abutment's datum) was given under another method.
    Code("m_depthFromRoadway", &CQzApp::m_depthFromRoadway,
         [](const Derivation& d) {
             if (!d.MethodChosenSince(kDepthFromRoadway)) return d.User(kDepthFromRoadway);
             return d.Method() == METHOD_NCMA_1997 ? 0.0 : 1.0;
         }),
    // The traffic impact is a question of FHWA-NHI-10-024 for a simple wall
    // in ANALYSIS, shown only there.
    Code("m_considerTrafficImpact", &CQzApp::m_considerTrafficImpact,
         [](const Derivation& d) {
             const bool asked = d.Method() == METHOD_FHWA_NHI_10_024 && d.now[kMode] == MODE_ANALYSIS &&
                                d.now[kGeometry] == GEOMETRY_SIMPLE;
             return asked ? d.User(kTrafficImpact) : 0.0;
         }),
    // NCMA and the Stiffness Method take no water, nor does a complex wall;
    // the navigator greys the water out there.
    Code("m_waterExists", &CQzApp::m_waterExists,
         [](const Derivation& d) {
             const bool none = d.Method() == METHOD_NCMA_1997 || d.Method() == METHOD_STIFFNESS_2020 ||
                               d.now[kGeometry] == GEOMETRY_COMPLEX;
             return none ? 0.0 : d.User(kWater);
         }),
    // AASHTO 2017-2020 chosen from an earlier edition takes the user's Kae
    // method of that edition as its Ka/Kae method.
    Code("m_kaKaeMethod", &CQzApp::m_kaKaeMethod,
         [](const Derivation& d) {
             const int givenUnder = EditionInForce(d.kept[kKaKaeMethod].origin[kMethod], d.UserCode(kSeismicSpec));
             if (d.Method() == METHOD_AASHTO_2017 && givenUnder != SEISMIC_AASHTO_2017_2020)
                 return d.User(kKaeMethod);
             return d.User(kKaKaeMethod);
         }),
    Code("m_cgmOption", &CQzApp::m_cgmOption,
         [](const Derivation& d) { return double(OptionB(d.now) ? CGM_OPTION_B : CGM_OPTION_A); }),
    // The coverage ratio per elevation is offered by the ANALYSIS dialog of
    // the geosynthetic types under AASHTO 2007-2010, FHWA-NHI-10-024 and
    // 2017-2020; elsewhere nothing shows it, and the run takes Rc by type.
    Code("m_rcPerElevation", &CQzApp::m_rcPerElevation,
         [](const Derivation& d) {
             const int m = d.Method();
             const bool offered = d.now[kMode] == MODE_ANALYSIS && IsGeosyntheticReinforcement(d.now[kKind]) &&
                                  (m == METHOD_AASHTO_2007 || m == METHOD_FHWA_NHI_10_024 || m == METHOD_AASHTO_2017);
             return offered ? d.User(kRcPerElevation) : 0.0;
         }),
};

} // namespace

std::vector<ValueDerived> DeriveFromChoices(CQzApp& app)
{
    QzProjectState::DerivedValues& memory = app.m_derivedValues;
    Choices now = ChoicesOf(app);
    for (int f = 0; f < kFieldCount; ++f) {
        Kept& kept = memory.kept[f];
        const double value = kDerivedFields[f].Of(app);
        // A value other than the one last derived is the user's own, given
        // under the choices then in force.
        if (!memory.seeded) kept = {value, value, now};
        else if (value != kept.set) kept = {value, value, memory.last};
    }
    memory.seeded = true;
    double inForce[kFieldCount];
    // The internal method in force first: the other rules follow from it.
    inForce[kInternalMethod] = kDerivedFields[kInternalMethod].rule({app, now, memory.kept});
    now[kInternal] = static_cast<int>(inForce[kInternalMethod]);
    memory.last = now;
    const Derivation d{app, now, memory.kept};
    for (int f = 0; f < kFieldCount; ++f)
        if (f != kInternalMethod) inForce[f] = kDerivedFields[f].rule(d);
    std::vector<ValueDerived> changed;
    for (int f = 0; f < kFieldCount; ++f) {
        if (const double was = kDerivedFields[f].Of(app); was != inForce[f]) {
            changed.push_back({kDerivedFields[f].name, was, inForce[f]});
            kDerivedFields[f].Set(app, inForce[f]);
        }
        memory.kept[f].set = inForce[f];
    }
    return changed;
}
