#pragma once
// The simple wall the slope-program file tests work by hand, and the file
// read back as lines.

#include "state/CQzApp.h"
#include "state/Codes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pelro::test {

// Lines of the file without their CR LF; a line without one fails.
inline std::vector<std::string> Lines(const std::string& file)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < file.size()) {
        const std::size_t end = file.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << "last line without CR LF: " << file.substr(start);
            break;
        }
        lines.push_back(file.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// A number printf wrote from inf or NaN ("inf", "-nan"); the tails
// ("Reinforced") do not count.
inline bool HasNonFinite(const std::string& text)
{
    for (const char* word : {" inf", "-inf", " nan", "-nan"})
        if (text.find(word) != std::string::npos) return true;
    return false;
}

// H = 4.5 m, E = 0.5 m (Ht = 5.0 m), no batter, level backfill, level
// ground in front; two geogrid layers of 4.0 m at 0.5 and 2.5 m, types 1
// and 2; modular blocks; a 10 kPa surcharge and one strip load.
inline void SimpleWall(CQzApp& a)
{
    a.m_unitSystem = UNITS_SI;
    a.m_mode = MODE_ANALYSIS;
    a.m_geometryKind = GEOMETRY_SIMPLE;
    a.m_wallHeight = 4.5;
    a.m_embedment = 0.5;
    a.m_runBatter = 0.0;
    a.m_runBackslopeAngle = 0.0;
    a.m_backslopeRise = 2.0;
    a.m_gammaReinforced = 20.0;
    a.m_phiReinforced = 34.0;
    a.m_gammaRetained = 19.0;
    a.m_phiRetained = 30.0;
    a.m_gammaFoundation = 18.0;
    a.m_phiFoundation = 28.0;
    a.m_cFoundation = 5.0;
    a.m_reinforcementKind = REINF_GEOGRID;
    a.m_geoLastTypeAnl = 1;
    a.m_interactionValueSource = INTERACTION_USER_VALUES;
    a.m_rcPerElevation = 0;
    const double tult[2] = {50.0, 80.0}, rfid[2] = {1.1, 1.0}, rfd[2] = {1.2, 1.0}, rfc[2] = {1.5, 1.0};
    const double rho[2] = {34.0, 30.0};
    const char* names[2] = {"Grid A", "Grid B"};
    for (int t = 0; t < 2; ++t) {
        a.m_geosynTultAnl[t] = tult[t];
        a.m_geosynRFidAnl[t] = rfid[t];
        a.m_geosynRFdAnl[t] = rfd[t];
        a.m_geosynRFcAnl[t] = rfc[t];
        a.m_geosynRcAnl[t] = 1.0;
        a.m_geosynRhoAnl[t] = rho[t];
        a.m_geosynFStarCoefAnl[t] = 0.8;
        a.m_geosynAlphaAnl[t] = 0.8;
        a.m_reinfProductName[t] = names[t];
    }
    a.m_facingTypeAnl = FACING_MODULAR_BLOCKS;
    a.m_useConnectionCRultCRcr = 0;
    a.m_layoutLayerCount = 2;
    const double tb[2] = {30.0, 20.0}, tp[2] = {25.0, 60.0}, ta[2] = {40.0, 50.0};
    for (int i = 0; i < 2; ++i) {
        a.m_layoutElevation[i] = i == 0 ? 0.5 : 2.5;
        a.m_layoutLength[i] = 4.0;
        a.m_geoLayerTypeAnl[i] = i + 1;
        a.m_layerRc[i] = 1.0;
        a.m_connTcBreakStatic[i] = tb[i];
        a.m_connTcPullStatic[i] = tp[i];
        a.m_connTavailStatic[i] = ta[i];
    }
    a.m_seismicNotApplicable = 1;
    a.m_seismicA = 0.1;
    a.m_deadSurcharge = 10.0;
    a.m_hasStripLoad = 1;
    const double d[3] = {1.0, 2.0, 3.0}, pv[3] = {10.0, 0.0, 0.0};
    for (int k = 0; k < 3; ++k) {
        a.m_stripB[k] = 1.0;
        a.m_stripD[k] = d[k];
        a.m_stripPvDead[k] = pv[k];
        a.m_stripQvDead[k] = pv[k];
    }
    a.m_ror = 0.0;
    a.m_globalMethod = GLOBAL_METHOD_BISHOP;
    a.m_projectTitle = "North wall";
    a.m_projectNumber = "P-7";
    a.m_projectNumberSuffix = "A";
    a.m_projectClient = "City";
    a.m_projectStation = "12+50";
    a.m_projectDescription = "Line one\nLine two";
    a.m_ncmaActive = 0;
    a.m_waterExists = 0;
    a.m_waterHw1 = a.m_waterHw2 = 0.0;
}

} // namespace pelro::test
