// The repairs of stored values when the program manager opens: older
// files lack fields or store them in an older encoding, and some values
// may lie outside what the input dialogs accept. A value already in range
// is left alone, so a repaired project is not changed again at the next
// opening (R28, R29 and R31 are presets and apply every time).

#include "manager/CStart.h"

#include "engine/dialogs/LeastFactors.h"
#include "manager/StartRules.h"
#include "messages/CPolicingLarge.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include <algorithm>
#include <utility>

void CStart::RepairR1()
{
    CQzApp& app = App();
    if (app.m_ncmaActive == 1 && app.m_designMethod == METHOD_AASHTO_98) {
        app.m_designMethod = METHOD_NCMA_1997;
        m_methodChoice = METHOD_NCMA_1997;
    }
    // The stiffness method does not design: a file that holds it in DESIGN
    // mode opens as the DESIGN button leaves it, under AASHTO 2017-2020.
    if (app.m_mode == MODE_DESIGN && app.m_designMethod == METHOD_STIFFNESS_2020) {
        app.m_designMethod = METHOD_AASHTO_2017;
        m_methodChoice = METHOD_AASHTO_2017;
    }
}

void CStart::RepairR2toR5()
{
    CQzApp& app = App();
    if (app.m_pga2020 < 0.0001 && app.m_fpga2020 < 0.0001) {
        app.m_pga2020 = 0.1;
        app.m_fpga2020 = 1.0;
    }
    if (app.m_pga2008 < 0.0001 && app.m_fpga2008 < 0.0001) {
        app.m_pga2008 = 0.1;
        app.m_fpga2008 = 1.0;
    }
    // The factors' dialog takes no such factor: the note at Open names the
    // repair (the derivations of R29 follow it).
    m_derivedAtOpen.clear();
    for (const auto& [factor, field] : {std::pair{&app.m_lfLsSeismic, "m_lfLsSeismic"},
                                        std::pair{&app.m_lfEsSeismic, "m_lfEsSeismic"}})
        if (lrfd::SeismicSurchargeFactorUnset(*factor)) {
            m_derivedAtOpen.push_back({field, *factor, lrfd::kUnsetSeismicSurchargeFactor});
            *factor = lrfd::kUnsetSeismicSurchargeFactor;
        }
}

void CStart::RepairR6toR18()
{
    CQzApp& app = App();
    // R6: once per project, and only for a file that stored the profiles
    // as steps; later openings keep what the user has edited since.
    if (m_rebuildLegacyProfiles) {
        RebuildKrKaProfiles(app);
        m_rebuildLegacyProfiles = false;
    }
    for (int t = 0; t < 5; ++t) {
        if (app.m_geosynFStarCoef[t] > 1.0) app.m_geosynFStarCoef[t] = 1.0;
        if (app.m_geosynFStarCoefAnl[t] > 1.0) app.m_geosynFStarCoefAnl[t] = 1.0;
    }
    for (auto& row : app.m_strapFStarCi)
        for (double& ci : row)
            if (ci <= 0) ci = 1.0;
    if (app.m_steelStripSurface == 2) app.m_steelStripSurface = STEEL_STRIP_RIBBED;
    for (auto& z : app.m_strapDepthZ) {
        if (z[0] > 99.9) z[0] = 3.0 / 3.28084;
        if (z[1] > 99.9) z[1] = 7.5 / 3.28084;
    }
    if (app.m_gammaImpact <= 0) app.m_gammaImpact = 1.35;
    if (app.m_gammaAbutmentFill <= 0.001) app.m_gammaAbutmentFill = app.m_gammaReinforced;
    if (app.m_phiAbutmentFill <= 0.0001) app.m_phiAbutmentFill = app.m_phiReinforced;
    if (app.m_abutDSw >= 100 && app.m_abutEf >= 100) {
        app.m_abutDSw = 1.0;
        app.m_abutEf = 0.1;
    }
    if (app.m_runDepthOffset >= 99.99) app.m_runDepthOffset = 0;
    if (app.m_rfPulloutMetalStatic < 0.001) {
        app.m_rfPulloutMetalStatic = 1.0;
        app.m_rfPulloutMetalSeismic = 1.0;
    }
    const auto unset = [](double f) { return f >= 100; };
    const int unsetFactors = static_cast<int>(std::count_if(std::begin(app.m_barrierResistFactors),
                                                            std::end(app.m_barrierResistFactors), unset) +
                                              std::count_if(std::begin(app.m_flexPostResistFactors),
                                                            std::end(app.m_flexPostResistFactors), unset));
    if (unsetFactors > 10) {
        static constexpr double kDefaults[7] = {1.2, 0.85, 1.0, 1.2, 0.85, 1.0, 1.0};
        std::copy(std::begin(kDefaults), std::end(kDefaults), app.m_barrierResistFactors);
        std::copy(std::begin(kDefaults), std::end(kDefaults), app.m_flexPostResistFactors);
    }
    if (app.m_moWedgeMaxD <= 0.0001) app.m_moWedgeMaxD = 1.0;
}

void CStart::RepairR19toR24()
{
    CQzApp& app = App();
    // The modified Demo 82 search is withdrawn; Bishop takes its place.
    if (app.m_globalMethod == GLOBAL_METHOD_DEMO82_MODIFIED) app.m_globalMethod = GLOBAL_METHOD_BISHOP;
    for (double* d : {&app.m_allowDisplacementFhwa, &app.m_allowDisplacementAashto, &app.m_allowDisplacement2007})
        if (*d < 25 || *d > 200) *d = 100;
    if (app.m_connSeismicRsPercent < 0.1) app.m_connSeismicRsPercent = 80;
    if (app.m_lfEsStatic <= 0) app.m_lfEsStatic = 1.5;
    // The allowable-strength input is withdrawn: such a project opens with
    // no mode, so the user chooses one again (and sees its limit values).
    if (app.m_allowableStrengthInputAny == 1 || (app.m_mode == MODE_DESIGN && app.m_allowableStrengthInput == 1) ||
        (app.m_mode == MODE_ANALYSIS && app.m_allowableStrengthInputAnl == 1)) {
        CPolicingLarge note(this);
        note.SetNote2005();
        note.DoModal();
        app.m_allowableStrengthInputAny = 0;
        app.m_allowableStrengthInput = 0;
        app.m_allowableStrengthInputAnl = 0;
        app.m_mode = MODE_NONE;
        m_modeChoice = -1;
    }
    // The other mode's flag goes too: nothing but an Open that finds it in
    // force reads it, and no window shows it.
    app.m_allowableStrengthInput = 0;
    app.m_allowableStrengthInputAnl = 0;
    if (app.m_allowDisplacement2020 <= 0.01) app.m_allowDisplacement2020 = 25.4;
}

void CStart::RepairR25toR27()
{
    CQzApp& app = App();
    if (app.m_allowDisplacement2008 < 0.01) app.m_allowDisplacement2008 = 25.4;
    if (app.m_gammaWater <= 0.00001) app.m_gammaWater = 9.81;
    if (m_methodChoice == METHOD_AASHTO_98 && app.m_useConnectionCRultCRcr == 1) {
        m_methodChoice = METHOD_AASHTO_2002;
        app.m_designMethod = METHOD_AASHTO_2002;
    }
}

void CStart::RepairR28() { App().m_waterInRun = 0; }

void CStart::RepairR29toR31()
{
    CQzApp& app = App();
    if (m_methodChoice == METHOD_AASHTO_2017 || m_methodChoice == METHOD_STIFFNESS_2020) {
        app.m_lfEqExternal = 1.0;
        app.m_lfEhSeismic = 1.0;
    }
    for (double& tlot : app.m_typeTlot)
        if (tlot <= 0.001) tlot = 1000;
    for (const ValueDerived& d : Derive()) m_derivedAtOpen.push_back(d);
}
