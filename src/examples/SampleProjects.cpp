#include "examples/SampleProjects.h"
#include "engine/ValuesBeyondReach.h"

#include "state/CQzApp.h"
#include "state/Codes.h"

namespace examples {
namespace {

// The method as the program manager's button for it sets it on File New's
// defaults: the connection tables of every method after AASHTO 98, depths
// from the roadway, and for the 2017-2020 family its seismic edition, its
// external kh option and load factors of 1.0 on EH and EQ under seismic
// conditions. The NCMA button sets none of these; it takes the seismic F*
// whole.
void ChooseMethod(CQzApp& a, int method)
{
    a.m_designMethod = method;
    if (method == METHOD_NCMA_1997) {
        a.m_seismicFstarPercent = 100.0;
        return;
    }
    a.m_useConnectionCRultCRcr = method == METHOD_AASHTO_98 ? 0 : 1;
    a.m_depthFromRoadway = 1;
    if (method == METHOD_AASHTO_2017 || method == METHOD_STIFFNESS_2020) {
        a.m_seismicSpec = SEISMIC_AASHTO_2017_2020;
        a.m_externalKhOption = EXT_KH_SAME_AS_INTERNAL_2020;
        a.m_lfEhSeismic = 1.0;
        a.m_lfEqExternal = 1.0;
    }
}

// The products of every sample, type #1 of both modes (the reduction
// factors of geosynthetics: creep, durability, installation damage):
// - geogrid: uniaxial polyester, Tult 110 kN/m, 1.6 x 1.1 x 1.2, so a
//   long-term strength of 110 / 2.112 = 52.1 kN/m; J = 600 kN/m at 2 %
//   strain (12 kN/m);
// - geotextile: woven polyester, Tult 90 kN/m, 1.6 x 1.1 x 1.4: 36.5 kN/m;
// - steel strips: ribbed, 50 x 4 mm, Fy 450 MPa, one every 0.75 m; 125 mm2
//   of the 200 mm2 are left after the corrosion of the design life;
// - bar mats: four longitudinal wires of 9.5 mm over 450 mm, Fy 450 MPa,
//   one mat every 1.0 m; 200 mm2 left after corrosion.
void Products(CQzApp& a)
{
    const bool geotextile = a.m_reinforcementKind == REINF_GEOTEXTILE;
    a.m_geosynPolymer[0] = a.m_geosynPolymerAnl[0] = "Polyester";
    a.m_geosynTult[0] = a.m_geosynTultAnl[0] = geotextile ? 90.0 : 110.0;
    a.m_geosynRFc[0] = a.m_geosynRFcAnl[0] = 1.6;
    a.m_geosynRFd[0] = a.m_geosynRFdAnl[0] = 1.1;
    a.m_geosynRFid[0] = a.m_geosynRFidAnl[0] = geotextile ? 1.4 : 1.2;
    a.m_geosynJ2[0] = 600.0;
    a.m_metalWidthBStrips = a.m_metalTypeWidthB[1][0] = a.m_metalTypeWidthBAnl[1][0] = 50.0;
    a.m_metalAcStrips = a.m_metalTypeAc[1][0] = a.m_metalTypeAcAnl[1][0] = 125.0;
    a.m_metalShStrips = 0.75;
    a.m_metalWidthBMats = a.m_metalTypeWidthB[0][0] = a.m_metalTypeWidthBAnl[0][0] = 450.0;
    a.m_metalAcMats = a.m_metalTypeAc[0][0] = a.m_metalTypeAcAnl[0][0] = 200.0;
    a.m_metalShMats = 1.0;
    if (a.m_reinforcementKind == REINF_METAL_MAT) a.m_metalAc = a.m_metalAcMats;
    if (a.m_reinforcementKind == REINF_METAL_STRIP) a.m_metalAc = a.m_metalAcStrips;
}

// The ANALYSIS layout: n layers of type #1, `length` long, from `bottom`
// at `spacing` (m).
void AnalysisLayout(CQzApp& a, int n, double bottom, double spacing, double length)
{
    a.m_geoLayerCountAnl = a.m_metalLayerCountAnl = n;
    for (int i = 0; i < 100; ++i) {
        const bool used = i < n;
        a.m_geoLayerElevationAnl[i] = a.m_metalLayerElevationAnl[i] = used ? bottom + i * spacing : kUnusedElevation;
        a.m_geoLayerLengthAnl[i] = a.m_metalLayerLengthAnl[i] = used ? length : 0.0;
        a.m_geoLayerTypeAnl[i] = a.m_metalLayerTypeAnl[i] = used ? 1 : 0;
    }
}

// Every sample starts from one wall: H = 5.5 m on E = 0.5 m, level backfill
// without surcharge, phi 34 degrees reinforced and 30 retained, 28 below;
// DESIGN with one uniform length at equal spacing (0.6 m from 0.2 m for
// geosynthetics, the strips' 0.75 m from 0.375 m); the ANALYSIS layout
// eight layers 4.5 m long (0.75 H) from 0.3 m at 0.7 m.
void BaseWall(CQzApp& a, int mode, int method, int reinforcement)
{
    a.m_mode = mode;
    ChooseMethod(a, method);
    a.m_reinforcementKind = reinforcement;
    a.m_geometryKind = GEOMETRY_SIMPLE;
    a.m_wallHeight = 5.5;
    a.m_embedment = 0.5;
    a.m_backslope = a.m_backslopeRise = a.m_batter = 0.0;
    a.m_hasStripLoad = a.m_hasIsolatedLoad = a.m_hasPointLoad = a.m_hasHorizontalLoad = 0;
    a.m_phiRetained = 30.0;
    a.m_phiReinforced = 34.0;
    // Metal reinforcement behind segmental precast panels, geosynthetics
    // wrapped around at the face.
    const bool metal = reinforcement == REINF_METAL_STRIP || reinforcement == REINF_METAL_MAT;
    a.m_facingType = a.m_facingTypeAnl = metal ? FACING_SEGMENTAL_PANELS : FACING_WRAP_AROUND;
    Products(a);
    a.m_lengthOption = LENGTH_UNIFORM;
    a.m_spacingOption = SPACING_EQUAL_SINGLE;
    a.m_uniformSpacingBy = UNIFORM_BY_SPACING;
    a.m_uniformBottomHeight = 0.2;
    a.m_uniformSpacing = 0.6;
    a.m_metalSvStrips = 0.75;
    a.m_metalD1Strips = 0.375;
    a.m_seismicNotApplicable = 1;
    a.m_externalDelta = 15.0;
    AnalysisLayout(a, 8, 0.3, 0.7, 4.5);
    // The terrain's first stratum of the foundation soil, as its editor's
    // Default gives it: the terrain's OK refuses a stratum without
    // strength (c 0 and phi 0, as File New leaves it).
    a.m_stratum1Gamma = a.m_gammaFoundation;
    a.m_stratum1Cohesion = a.m_cFoundation;
    a.m_stratum1Phi = a.m_phiFoundation;
}

void Seismic(CQzApp& a, double A)
{
    a.m_seismicNotApplicable = 0;
    a.m_seismicA = A;
}

void Structure(CQzApp& a, int kind)
{
    a.m_geometryKind = GEOMETRY_COMPLEX;
    a.m_structureKind = kind;
    a.m_embedmentE1 = 0.0;
}

void GeogridWall(CQzApp& a) { BaseWall(a, MODE_DESIGN, METHOD_AASHTO_2002, REINF_GEOGRID); }
void GeotextileWall(CQzApp& a) { BaseWall(a, MODE_ANALYSIS, METHOD_AASHTO_2002, REINF_GEOTEXTILE); }
void SteelStripWall(CQzApp& a)
{
    BaseWall(a, MODE_ANALYSIS, METHOD_AASHTO_2007, REINF_METAL_STRIP);
    a.m_unitSystem = UNITS_IMPERIAL;
}
void BarMatWall(CQzApp& a) { BaseWall(a, MODE_DESIGN, METHOD_AASHTO_2002, REINF_METAL_MAT); }

void BridgeAbutment(CQzApp& a)
{
    BaseWall(a, MODE_DESIGN, METHOD_AASHTO_2002, REINF_GEOGRID);
    Structure(a, STRUCTURE_BRIDGE_ABUTMENT);
    // The footing's ef as the abutment dialog derives and stores it.
    sizes::DeriveAbutmentEccentricity(a);
}
void BackToBack(CQzApp& a)
{
    BaseWall(a, MODE_ANALYSIS, METHOD_AASHTO_2002, REINF_GEOGRID);
    Structure(a, STRUCTURE_BACK_TO_BACK);
    a.m_b2bH = 5.5;
    a.m_b2bReinfLength = 4.5;
}
void Superimposed(CQzApp& a)
{
    BaseWall(a, MODE_DESIGN, METHOD_AASHTO_2002, REINF_GEOGRID);
    Structure(a, STRUCTURE_SUPERIMPOSED);
    a.m_superBackslope1 = 20.0;
}
void Trapezoidal(CQzApp& a)
{
    BaseWall(a, MODE_DESIGN, METHOD_AASHTO_2002, REINF_GEOGRID);
    Structure(a, STRUCTURE_TRAPEZOIDAL);
    a.m_trapBackslope = 20.0;
}

void SeismicAsd(CQzApp& a)
{
    BaseWall(a, MODE_ANALYSIS, METHOD_AASHTO_2002, REINF_GEOGRID);
    Seismic(a, 0.2);
    a.m_unitSystem = UNITS_IMPERIAL;
    AnalysisLayout(a, 8, 0.3, 0.7, 6.0);
}
void SeismicLrfd(CQzApp& a)
{
    BaseWall(a, MODE_DESIGN, METHOD_AASHTO_2007, REINF_METAL_STRIP);
    Seismic(a, 0.2);
}
// The 2017-2020 methods take A as PGA x Fpga (site factor 1.0).
void Seismic2017(CQzApp& a)
{
    BaseWall(a, MODE_ANALYSIS, METHOD_AASHTO_2017, REINF_GEOGRID);
    Seismic(a, 0.2);
    a.m_pga2020 = 0.2;
}
void SeismicStiffness(CQzApp& a)
{
    BaseWall(a, MODE_ANALYSIS, METHOD_STIFFNESS_2020, REINF_GEOGRID);
    Seismic(a, 0.2);
    a.m_pga2020 = 0.2;
}

// Blocks 0.2 m high and 0.3 m deep: the layers lie on the course joints,
// every third one (0.6 m, twice the depth of a block), 4.5 m long. The
// test curves give the connection and the shear between blocks against
// the weight of the blocks above (kN/m); the bottom connection carries
// 24 x 0.3 x 5.6 = 40.3 kN/m of blocks.
void NcmaWall(CQzApp& a)
{
    BaseWall(a, MODE_ANALYSIS, METHOD_NCMA_1997, REINF_GEOGRID);
    a.m_ncmaActive = 1;
    a.m_facingType = a.m_facingTypeAnl = FACING_MODULAR_BLOCKS;
    for (int t = 0; t < 5; ++t) a.m_geosynRcAnl[t] = 1.0;
    AnalysisLayout(a, 9, 0.4, 0.6, 4.5);
    const double weight[5] = {5.0, 20.0, 40.0, 60.0, kAbsentTestPoint};
    const double ultimate[5] = {21.0, 29.5, 41.0, 52.5, 52.5};
    const double service[5] = {17.5, 23.0, 30.0, 37.0, 37.0};
    for (int r = 0; r < 5; ++r) {
        a.m_ncmaUltBlockWeight[0][r] = a.m_ncmaServBlockWeight[0][r] = weight[r];
        a.m_ncmaUltConnStrength[0][r] = ultimate[r];
        a.m_ncmaServConnStrength[0][r] = service[r];
    }
    const double normal[5] = {0.0, 25.0, 50.0, 100.0, kAbsentTestPoint};
    const double shearUltimate[5] = {20.0, 39.5, 59.0, 98.0, 98.0};
    const double shearService[5] = {6.0, 20.0, 33.5, 61.0, 61.0};
    for (int r = 0; r < 5; ++r) {
        a.m_ncmaBulgUltNormalLoad[r] = a.m_ncmaBulgServNormalLoad[r] = normal[r];
        a.m_ncmaBulgUltShear[r] = shearUltimate[r];
        a.m_ncmaBulgServShear[r] = shearService[r];
    }
}

// Sand over clay, the water table 2 m below the toe: stratum 1 (sand, phi
// 30 degrees) from the surface, stratum 2 (clay, c 20 kPa, phi 20 degrees)
// from 5 m below it.
void GlobalStrataWater(CQzApp& a)
{
    BaseWall(a, MODE_ANALYSIS, METHOD_AASHTO_2002, REINF_GEOGRID);
    a.m_terrainLastLayer = 1;
    a.m_stratum1Gamma = 19.0;
    a.m_stratum1Phi = 30.0;
    a.m_stratum1Cohesion = 0.0;
    a.m_stratum2Gamma = 18.0;
    a.m_stratum2Phi = 20.0;
    a.m_stratum2Cohesion = 20.0;
    a.m_phreaticSpecified = 1;
    for (int i = 0; i < 11; ++i) a.m_waterLineY[i] = -2.0;
}

} // namespace

// Titles of at most 40 characters, as the project identification takes them.
const std::vector<SampleProject>& SampleProjects()
{
    static const std::vector<SampleProject> samples = {
        {"geogrid_wall.ZIRk", "Geogrid wall, 5.5 m",
         "DESIGN of a 5.5 m geogrid wall with a wrap-around facing, AASHTO 2002, SI.", false, GeogridWall},
        {"geotextile_wall.ZIRk", "Geotextile wall, 5.5 m",
         "ANALYSIS of a geotextile wall of eight layers 4.5 m long, AASHTO 2002, SI.", false, GeotextileWall},
        {"steel_strip_wall_imperial.ZIRk", "Steel-strip wall, 18 ft",
         "ANALYSIS of a steel-strip wall behind segmental precast panels, AASHTO 2007 (LRFD), Imperial units.", false,
         SteelStripWall},
        {"bar_mat_wall.ZIRk", "Bar-mat wall, 5.5 m",
         "DESIGN of a wall on bar mats behind segmental precast panels, AASHTO 2002, SI.", false, BarMatWall},
        {"bridge_abutment.ZIRk", "Bridge abutment on a geogrid wall",
         "DESIGN of a bridge abutment on a spread footing over a geogrid wall, AASHTO 2002.", false, BridgeAbutment},
        {"back_to_back.ZIRk", "Back-to-back geogrid walls",
         "ANALYSIS of two geogrid walls built back to back, 10 m apart.", false, BackToBack},
        {"superimposed.ZIRk", "Superimposed geogrid walls",
         "DESIGN of two superimposed geogrid walls, the upper set back 0.5 m.", false, Superimposed},
        {"trapezoidal.ZIRk", "Trapezoidal geogrid wall",
         "DESIGN of a trapezoidal geogrid wall with three clusters of reinforcement.", false, Trapezoidal},
        {"seismic_asd_imperial.ZIRk", "Geogrid wall, earthquake (ASD)",
         "ANALYSIS of a geogrid wall under an earthquake, A = 0.2, its layers as long as the wall is high, "
         "AASHTO 2002 (ASD), Imperial units.", false,
         SeismicAsd},
        {"seismic_lrfd.ZIRk", "Steel-strip wall, earthquake (LRFD)",
         "DESIGN of a steel-strip wall under an earthquake, A = 0.2, AASHTO 2007 (LRFD).", false, SeismicLrfd},
        {"seismic_aashto_2017.ZIRk", "Geogrid wall, earthquake (2017-2020)",
         "ANALYSIS of a geogrid wall under an earthquake, A = 0.2, AASHTO 2017-2020.", false, Seismic2017},
        {"seismic_stiffness.ZIRk", "Geogrid wall, earthquake (Stiffness)",
         "ANALYSIS of a geogrid wall under an earthquake, A = 0.2, by the Stiffness Method.", false,
         SeismicStiffness},
        {"ncma_wall.ZIRk", "Modular-block wall (NCMA)",
         "ANALYSIS of a modular-block geogrid wall by the NCMA procedure, with the connection and "
         "block-shear test curves of its blocks.", false, NcmaWall},
        {"global_strata_water.ZIRk", "Geogrid wall on two strata, water table",
         "ANALYSIS of a geogrid wall on sand over clay with a water table, for the global stability search.", true,
         GlobalStrataWater},
    };
    return samples;
}

void BuildSample(const SampleProject& sample, CQzApp& app)
{
    app.ResetToDefaults();
    sample.build(app);
    app.m_projectTitle = sample.title;
    app.m_projectDesigner = "KOLV samples";
    app.m_projectDescription = sample.description;
}

std::string SampleReadme()
{
    std::string text = "# Sample projects\n\n"
                       "Walls to open in KOLV (File > Open), run (Run in the program manager) and read. "
                       "Each is written by the program itself (`kolv-make-examples`), so it opens as it stands, "
                       "and each meets every check the program makes of it in its mode, static and seismic.\n\n"
                       "The geosynthetic walls are reinforced with a polyester geogrid of Tult 110 kN/m (the "
                       "geotextile wall with a woven polyester geotextile of 90 kN/m), the metal walls with ribbed "
                       "steel strips of 50 x 4 mm or with bar mats of four 9.5 mm wires.\n\n";
    for (const SampleProject& s : SampleProjects()) {
        text += "- `";
        text += s.file;
        text += "`: ";
        text += s.description;
        if (s.globalSearch) text += " After its run, start the global stability search from the results.";
        text += "\n";
    }
    return text;
}

} // namespace examples
