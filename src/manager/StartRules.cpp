#include "manager/StartRules.h"

#include "state/CQzApp.h"
#include "state/Codes.h"

#include <iterator>

void RebuildKrKaProfiles(CQzApp& app)
{
    const int* geoSteps = app.m_mode == MODE_DESIGN ? app.m_krKaStepsGeo : app.m_krKaStepsGeoAnl;
    for (int i = 0; i < 7; ++i) {
        app.m_krKaMetalStrip[i] = 0.5 + 0.05 * app.m_krKaStepsMetalStrip[i];
        app.m_krKaMetalGrid[i] = 0.5 + 0.05 * app.m_krKaStepsMetalGrid[i];
        app.m_krKaGeosynthetic[i] = 0.5 + 0.05 * geoSteps[i];
    }
}

void ApplyCoherentGravityFactorRule(CQzApp& app)
{
    const bool metal = app.m_reinforcementKind == REINF_METAL_MAT || app.m_reinforcementKind == REINF_METAL_STRIP;
    // Option B is one of AASHTO 2017-2020; under another method a project
    // holds it only until it opens (or runs), which names it and takes A.
    if (app.m_internalMethod == INTERNAL_COHERENT_GRAVITY && app.m_cgmOption == CGM_OPTION_B && metal &&
        app.m_designMethod == METHOD_AASHTO_2017) {
        app.m_lfEqInternal = 1.0;
        app.m_lfEvBearingSeismic = 1.0;
        app.m_lfEvBearingStatic = app.m_lfEvInternal;
    }
}

void DeriveSeismicCodes(CQzApp& app)
{
    const int method = app.m_designMethod;
    int& option = app.m_externalKhOption;
    if (method == METHOD_AASHTO_2017 || method == METHOD_STIFFNESS_2020) {
        if (app.m_seismicSpec == SEISMIC_AASHTO_2007 || app.m_seismicSpec == SEISMIC_AASHTO_2008_2010) {
            app.m_seismicSpec = SEISMIC_AASHTO_2017_2020;
            if (method == METHOD_AASHTO_2017) app.m_kaKaeMethod = app.m_kaeMethod;
        }
        if (option == EXT_KH_SAME_AS_INTERNAL) option = EXT_KH_SAME_AS_INTERNAL_2020;
        else if (option == EXT_KH_DISPLACEMENT) option = EXT_KH_DISPLACEMENT_2020;
        return;
    }
    if (app.m_seismicSpec == SEISMIC_AASHTO_2017_2020) {
        if (method == METHOD_AASHTO_2007) {
            app.m_seismicSpec = SEISMIC_AASHTO_2008_2010;
            app.m_kaeMethod = app.m_kaKaeMethod == KAKAE_USER ? KAE_MO_CONSTRAINED_WEDGE : app.m_kaKaeMethod;
        } else if (method != METHOD_FHWA_NHI_10_024) {
            // FHWA-NHI-10-024 keeps the edition: its dialog chooses one
            // when seismicity is applied.
            app.m_seismicSpec = SEISMIC_AASHTO_2007;
        }
    }
    if (option == EXT_KH_SAME_AS_INTERNAL_2020) option = EXT_KH_SAME_AS_INTERNAL;
    else if (option == EXT_KH_DISPLACEMENT_2020) option = EXT_KH_DISPLACEMENT;
}

namespace {

struct DerivedField {
    const char* name;
    int CQzApp::* code = nullptr;
    double CQzApp::* factor = nullptr;
    double Of(const CQzApp& app) const { return code ? app.*code : app.*factor; }
};

// What the rules below may change, in the order of the file.
constexpr DerivedField kDerivedFields[] = {
    {"m_lfEqInternal", nullptr, &CQzApp::m_lfEqInternal},
    {"m_lfEvBearingStatic", nullptr, &CQzApp::m_lfEvBearingStatic},
    {"m_lfEvBearingSeismic", nullptr, &CQzApp::m_lfEvBearingSeismic},
    {"m_externalKhOption", &CQzApp::m_externalKhOption},
    {"m_seismicSpec", &CQzApp::m_seismicSpec},
    {"m_kaeMethod", &CQzApp::m_kaeMethod},
    {"m_kaKaeMethod", &CQzApp::m_kaKaeMethod},
};

} // namespace

std::vector<ValueDerived> DeriveFromChoices(CQzApp& app)
{
    double was[std::size(kDerivedFields)];
    for (std::size_t i = 0; i < std::size(kDerivedFields); ++i) was[i] = kDerivedFields[i].Of(app);
    DeriveSeismicCodes(app);
    ApplyCoherentGravityFactorRule(app);
    std::vector<ValueDerived> changed;
    for (std::size_t i = 0; i < std::size(kDerivedFields); ++i)
        if (const double now = kDerivedFields[i].Of(app); now != was[i])
            changed.push_back({kDerivedFields[i].name, was[i], now});
    return changed;
}
