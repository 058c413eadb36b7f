// The input checks of a run, one table of cases: each case starts from a
// wall that passes every check, changes what one check looks at and
// expects that check's message alone (or, where the conditions of two
// checks cannot part, both), answered as the user would, and the decision.

#include "manager/run/RunFixture.h"

#include "framework/ui/Dialog.h"

#include <cmath>
#include <functional>
#include <limits>

namespace kolv::test {
namespace {

using fw::headless::Driver;

// The answer of a message that asks.
enum Answer { kOk = fw::IDOK, kReturn = fw::IDCANCEL };

struct CheckCase {
    int check;
    const char* what;
    std::function<void(CQzApp&)> before;            // design state, before the wall model and the layers
    std::function<void(CQzApp&, CStartRun&)> after; // after them, before the checks
    std::vector<int> shown;                         // message numbers in order
    bool failed;
    Answer answer = kOk;
};

// A DESIGN layout of explicit layers (multiple spacing), type 1 each.
void DesignLayers(CQzApp& a, std::initializer_list<double> z)
{
    a.m_spacingOption = SPACING_MULTIPLE;
    a.m_geoLayerCount = a.m_metalLayerCount = static_cast<int>(z.size());
    int i = 0;
    for (double e : z) {
        a.m_geoLayerElevation[i] = a.m_metalLayerElevation[i] = e;
        a.m_geoLayerType[i] = a.m_metalLayerType[i] = 1;
        ++i;
    }
    for (; i < 100; ++i) {
        a.m_geoLayerElevation[i] = a.m_metalLayerElevation[i] = kUnusedElevation;
        a.m_geoLayerType[i] = a.m_metalLayerType[i] = -1;
    }
}

void Ncma(CQzApp& a)
{
    a.m_ncmaActive = 1;
    a.m_designMethod = METHOD_NCMA_1997;
    a.m_facingType = a.m_facingTypeAnl = FACING_MODULAR_BLOCKS;
}

// A bench of 1 m rise over the offset of superimposed walls (a slope of
// 30 degrees rises 1 m within 1.73 m of the 2 m offset): with H2 2.0 and
// E 0.5 the upper tier starts at a = 2.5 m, b = 2.5 + 1 - 0.00001 m.
void Superimposed(CQzApp& a)
{
    a.m_geometryKind = GEOMETRY_COMPLEX;
    a.m_structureKind = STRUCTURE_SUPERIMPOSED;
    a.m_superH2 = 2.0;
    a.m_superOffset = 2.0;
    a.m_superBackslope2 = 30.0;
    a.m_superBackslopeRise2 = 1.0;
}

// A batter of 20 degrees above 2/3 x 27 = 18 degrees and above phi
// retained, 18 degrees.
void NcmaBatterAbovePhi(CQzApp& a)
{
    Ncma(a);
    a.m_phiReinforced = 27.0;
    a.m_phiRetained = 18.0;
    a.m_batter = 20.0;
}

void Metal(CQzApp& a) { a.m_reinforcementKind = REINF_METAL_STRIP; }
void Analysis(CQzApp& a) { a.m_mode = MODE_ANALYSIS; }

const std::vector<CheckCase>& Cases()
{
    static const std::vector<CheckCase> cases = {
        // Numbers no project file holds; before every other check.
        {0, "an infinite unit weight", [](CQzApp& a) { a.m_gammaReinforced = std::numeric_limits<double>::infinity(); },
         {}, {160}, true},
        {0, "a surcharge beyond 1e15 kPa", [](CQzApp& a) { a.m_deadSurcharge = 1.1e15; }, {}, {160}, true},
        {0, "a surcharge of 1e15 kPa", [](CQzApp& a) { a.m_deadSurcharge = 1e15; }, {}, {}, false},
        {1, "Coherent Gravity in DESIGN with metal", Metal,
         [](CQzApp&, CStartRun& r) { r.m_internalMethodChoice = INTERNAL_COHERENT_GRAVITY; }, {1126}, true},
        {2, "DESIGN layout with more types than the connection table", [](CQzApp& a) {
             DesignLayers(a, {0.5, 1.5});
             a.m_facingType = FACING_FULL_HEIGHT_PRECAST;
             a.m_geoLastType = 1;
         }, {}, {104}, true},
        {3, "metal twin of 2", [](CQzApp& a) {
             Metal(a);
             DesignLayers(a, {0.5, 1.5});
             a.m_facingType = FACING_FULL_HEIGHT_PRECAST;
             a.m_metalLastType = 1;
         }, {}, {105}, true},
        {4, "one-type layout with a connection table of two", [](CQzApp& a) {
             a.m_facingType = FACING_FULL_HEIGHT_PRECAST;
             a.m_connTableLastType = 1;
         }, {}, {106}, true},
        {5, "metal twin of 4", [](CQzApp& a) {
             Metal(a);
             a.m_facingType = FACING_FULL_HEIGHT_PRECAST;
             a.m_metalConnLastType = 1;
         }, {}, {107}, true},
        {6, "ANALYSIS types and connection table differ", [](CQzApp& a) {
             Analysis(a);
             a.m_facingTypeAnl = FACING_FULL_HEIGHT_PRECAST;
             a.m_geoLastTypeAnl = 1;
         }, {}, {108}, true},
        {7, "no facing chosen", [](CQzApp& a) { a.m_facingType = FACING_NONE; }, {}, {109}, true},
        {8, "ANALYSIS metal types and connection table differ", [](CQzApp& a) {
             Analysis(a);
             Metal(a);
             a.m_facingTypeAnl = FACING_FULL_HEIGHT_PRECAST;
             a.m_metalLastTypeAnl = 1;
         }, {}, {112}, true},
        {9, "no length option", [](CQzApp& a) { a.m_lengthOption = -1; }, {}, {113}, true},
        {10, "no spacing option", [](CQzApp& a) { a.m_spacingOption = -1; }, {}, {115}, true},
        // Check 10 holds whenever check 11 does.
        {11, "per-layer lengths for an abutment", [](CQzApp& a) {
             a.m_geometryKind = GEOMETRY_COMPLEX;
             a.m_structureKind = STRUCTURE_BRIDGE_ABUTMENT;
             a.m_lengthOption = LENGTH_PER_LAYER;
         }, {}, {115, 120}, true},
        {12, "abutment footing longer than the shortest layer", [](CQzApp& a) {
             Analysis(a);
             a.m_geometryKind = GEOMETRY_COMPLEX;
             a.m_structureKind = STRUCTURE_BRIDGE_ABUTMENT;
             a.m_abutD = 4.6; // layers 4.5 m
         }, {}, {129}, true},
        {12, "abutment footing as long as the shortest layer", [](CQzApp& a) {
             Analysis(a);
             a.m_geometryKind = GEOMETRY_COMPLEX;
             a.m_structureKind = STRUCTURE_BRIDGE_ABUTMENT;
             a.m_abutD = 4.5;
         }, {}, {}, false},
        // No distance between the walls (a state no dialog lets through):
        // refused in both modes before anything is measured against W/2, so
        // message 3545 is not asked (it was, and the DESIGN run went on to
        // give every layer W/2: 0.00 m, or -5.00 m for W = -10).
        {49, "back-to-back walls at no distance", [](CQzApp& a) {
             a.m_geometryKind = GEOMETRY_COMPLEX;
             a.m_structureKind = STRUCTURE_BACK_TO_BACK;
             a.m_b2bDistanceW = 0.0;
         }, {}, {552}, true},
        {49, "back-to-back walls overlapping, ANALYSIS", [](CQzApp& a) {
             Analysis(a);
             a.m_geometryKind = GEOMETRY_COMPLEX;
             a.m_structureKind = STRUCTURE_BACK_TO_BACK;
             a.m_b2bDistanceW = -10.0;
         }, {}, {552}, true},
        // Superimposed walls lower than a simple wall may be (a state no
        // dialog lets through). A run of the superimposed sample with
        // H1 = -1 gave 2 layers of 2.50 m and a bearing Fs of 8.79 without a
        // word; H1 = 0 gave 4 layers.
        {50, "superimposed upper wall of no height", [](CQzApp& a) {
             Superimposed(a);
             a.m_superH1 = 0.0;
         }, {}, {201}, true},
        {50, "superimposed upper wall of -1 m, ANALYSIS", [](CQzApp& a) {
             Analysis(a);
             Superimposed(a);
             a.m_superH1 = -1.0;
         }, {}, {201}, true},
        {50, "superimposed lower wall below 0.9 ft (0.27432 m)", [](CQzApp& a) {
             Superimposed(a);
             a.m_superH2 = 0.27; // a = 0.77 m, b = 1.77 m
             a.m_superOffset = 0.3;
             DesignLayers(a, {0.5, 2.0, 3.0});
         }, {}, {201}, true},
        // 0.9 ft = 0.27432 m, the least height in Imperial units.
        {50, "superimposed upper wall of 0.9 ft", [](CQzApp& a) {
             Superimposed(a);
             a.m_unitSystem = UNITS_IMPERIAL;
             a.m_superH1 = 0.9 / 3.28084;
         }, {}, {}, false},
        // W/2 + 0.001 = 2.001 < L min 2.5.
        {13, "back-to-back walls too close, RETURN", [](CQzApp& a) {
             a.m_geometryKind = GEOMETRY_COMPLEX;
             a.m_structureKind = STRUCTURE_BACK_TO_BACK;
             a.m_b2bDistanceW = 4.0;
         }, {}, {3545}, true, kReturn},
        {13, "back-to-back walls too close, Continue", [](CQzApp& a) {
             a.m_geometryKind = GEOMETRY_COMPLEX;
             a.m_structureKind = STRUCTURE_BACK_TO_BACK;
             a.m_b2bDistanceW = 4.0;
         }, {}, {3545}, false, kOk},
        {14, "a layer at the design height", {},
         [](CQzApp&, CStartRun& r) { r.m_runElevation[r.m_runLayerCount - 1] = r.m_modelHeight; }, {116}, true},
        {14, "a layer just below the design height", {},
         [](CQzApp&, CStartRun& r) { r.m_runElevation[r.m_runLayerCount - 1] = r.m_modelHeight - 0.001; }, {}, false},
        {15, "a layer between a and b", [](CQzApp& a) {
             Superimposed(a);
             DesignLayers(a, {0.5, 1.5, 3.0, 4.0});
         }, {}, {167}, true},
        {15, "layers at a and at b", [](CQzApp& a) {
             Superimposed(a);
             DesignLayers(a, {0.5, 2.5, 3.5 - 0.00001, 4.0});
         }, {}, {}, false},
        // Compared as the layout tables show them, in feet: 10 + 2 ft give
        // the end of the lower tier's facing at 3.6575998829568035 m, and a
        // layer typed at 12 ft lies at 3.657599882956804 m, above it by the
        // last bit. The run stopped with Error No.167 ("no wall facing
        // between 12.00 and 15.28 ft") on a layer the table shows at 12.00.
        {15, "Imperial, a layer typed where the lower facing ends", [](CQzApp& a) {
             Superimposed(a);
             a.m_unitSystem = UNITS_IMPERIAL;
             a.m_superH2 = 10.0 / kFactorLength;
             a.m_embedment = 2.0 / kFactorLength;
             DesignLayers(a, {0.5, 12.0 / kFactorLength, 5.0});
         }, {}, {}, false},
        // 3 + 1.64 ft end the lower facing at 4.640000000000001 ft: the
        // layer typed at 4.64 ft, shorter than the offset, was taken for
        // one of the lower tier (Note No.2166).
        {16, "Imperial ANALYSIS, a short layer typed where the lower facing ends", [](CQzApp& a) {
             Analysis(a);
             Superimposed(a);
             a.m_unitSystem = UNITS_IMPERIAL;
             a.m_superH2 = 3.0 / kFactorLength;
             a.m_embedment = 1.64 / kFactorLength;
             a.m_geoLayerElevationAnl[2] = 4.64 / kFactorLength;
             a.m_geoLayerLengthAnl[2] = 1.0;
             a.m_geoLayerElevationAnl[3] = 2.5;
             a.m_geoLayerElevationAnl[4] = 3.0;
         }, {}, {}, false},
        // A length of 4 mm shows 0.00 m in the layout table, which refuses
        // it as no length at all (Error No.163); the run took it.
        {54, "ANALYSIS, a length shown as 0.00", [](CQzApp& a) {
             Analysis(a);
             a.m_geoLayerLengthAnl[2] = 0.004;
         }, {}, {163}, true},
        {16, "ANALYSIS lower tier shorter than the offset", [](CQzApp& a) {
             Analysis(a);
             Superimposed(a);
             a.m_superBackslopeRise2 = 0.0;
             a.m_superH2 = 4.0;
             a.m_superOffset = 5.0; // layers 4.5 m; 4.5 x tan 56 = 6.67 > 5
         }, {}, {2166}, true},
        {17, "DESIGN layer of a third type with one type", [](CQzApp& a) {
             DesignLayers(a, {0.5, 1.5});
             a.m_geoLayerType[1] = 2;
         }, {}, {171}, true},
        {17, "ANALYSIS layer of the second type with two types", [](CQzApp& a) {
             Analysis(a);
             a.m_geoLastTypeAnl = a.m_connTableLastTypeAnl = 1;
             a.m_geoLayerTypeAnl[3] = 2;
         }, {}, {}, false},
        {18, "metal twin of 17", [](CQzApp& a) {
             Analysis(a);
             Metal(a);
             a.m_metalLayerTypeAnl[3] = 2;
         }, {}, {172}, true},
        // Static: beta lim = min(30, 34) = 30 degrees.
        {19, "backslope above the limit, RETURN", [](CQzApp& a) { a.m_backslope = 30.5; a.m_backslopeRise = 1.0; }, {},
         {3203}, true, kReturn},
        {19, "backslope at the limit", [](CQzApp& a) { a.m_backslope = 30.0; a.m_backslopeRise = 1.0; }, {}, {}, false},
        {20, "backslope above the limit, constrained wedges", [](CQzApp& a) {
             a.m_backslope = 30.5;
             a.m_backslopeRise = 1.0;
             a.m_kaeMethod = KAE_MO_CONSTRAINED_WEDGE;
         }, {}, {3205}, false, kOk},
        {21, "constrained wedges for back-to-back walls", [](CQzApp& a) {
             Analysis(a);
             a.m_geometryKind = GEOMETRY_COMPLEX;
             a.m_structureKind = STRUCTURE_BACK_TO_BACK;
             a.m_kaeMethod = KAE_MO_CONSTRAINED_WEDGE;
         }, {}, {207}, true},
        // 2.5 x tan(56) = 3.71 < 4.
        {22, "DESIGN offset makes two walls", [](CQzApp& a) {
             Superimposed(a);
             a.m_superBackslopeRise2 = 0.0;
             a.m_superOffset = 4.0;
         }, {}, {221}, true},
        {23, "ANALYSIS offset makes two walls", [](CQzApp& a) {
             Analysis(a);
             Superimposed(a);
             a.m_superBackslopeRise2 = 0.0;
             a.m_superOffset = 4.0;
         }, {}, {223}, true},
        {24, "ANALYSIS of a trapezoidal wall", [](CQzApp& a) {
             Analysis(a);
             a.m_geometryKind = GEOMETRY_COMPLEX;
             a.m_structureKind = STRUCTURE_TRAPEZOIDAL;
         }, {}, {222}, true},
        {25, "ANALYSIS metal with modular blocks", [](CQzApp& a) {
             Analysis(a);
             Metal(a);
             a.m_facingTypeAnl = FACING_MODULAR_BLOCKS;
         }, {}, {251}, true},
        {26, "DESIGN metal with modular blocks", [](CQzApp& a) {
             Metal(a);
             a.m_facingType = FACING_MODULAR_BLOCKS;
         }, {}, {252}, true},
        // Checks 27 and 29 share their condition under the ASD methods.
        {27, "delta above phi, ASD", [](CQzApp& a) {
             a.m_externalDeltaUserSpecified = 1;
             a.m_externalDelta = 35.0;
         }, {}, {224, 1093}, true},
        {28, "Coulomb under an LRFD method", [](CQzApp& a) {
             a.m_designMethod = METHOD_AASHTO_2007;
             a.m_kaMethod = KA_COULOMB;
             a.m_facingType = FACING_FULL_HEIGHT_PRECAST;
         }, {}, {1091}, true},
        // 2/3 x 30 = 20 < 21 < 30.
        {30, "delta above two thirds of phi, RETURN", [](CQzApp& a) {
             a.m_designMethod = METHOD_AASHTO_2017;
             a.m_externalDeltaUserSpecified = 1;
             a.m_externalDelta = 21.0;
         }, {}, {1094}, true, kReturn},
        {30, "delta above two thirds of phi, Continue", [](CQzApp& a) {
             a.m_designMethod = METHOD_AASHTO_2017;
             a.m_externalDeltaUserSpecified = 1;
             a.m_externalDelta = 21.0;
         }, {}, {1094}, false, kOk},
        {31, "Coulomb with the facing friction above phi", [](CQzApp& a) {
             a.m_kaMethod = KA_COULOMB;
             a.m_facingType = FACING_FULL_HEIGHT_PRECAST;
             a.m_deltaFacing = 35.0;
         }, {}, {191}, true},
        {32, "Coulomb with a wrap-around facing", [](CQzApp& a) { a.m_kaMethod = KA_COULOMB; }, {}, {192}, true},
        {33, "optimal spacing for superimposed walls", [](CQzApp& a) {
             Superimposed(a);
             a.m_superBackslopeRise2 = 0.0;
         }, [](CQzApp& a, CStartRun&) { a.m_spacingOption = SPACING_OPTIMAL_SINGLE; }, {193}, true},
        {35, "modified Demo 82 with a soil RF below 1", [](CQzApp& a) {
             a.m_globalMethod = GLOBAL_METHOD_DEMO82_MODIFIED;
             a.m_globalSoilRF = 0.5;
         }, {}, {194}, true},
        {35, "a soil RF of 0.005 is corrected to 1.3 first", [](CQzApp& a) {
             a.m_globalMethod = GLOBAL_METHOD_DEMO82_MODIFIED;
             a.m_globalSoilRF = 0.005;
         }, {}, {}, false},
        // 2/3 x 34 = 22.67 < 23 < min(34, 30).
        // Batters the dialog takes (0 to 20 degrees): 19 above 2/3 x 27 = 18
        // degrees of the reinforced soil; 20 above phi retained 18 as well.
        {36, "NCMA batter above two thirds of phi", [](CQzApp& a) {
             Ncma(a);
             a.m_phiReinforced = 27.0;
             a.m_batter = 19.0;
         }, {}, {195}, false},
        {37, "NCMA batter above phi retained", [](CQzApp& a) { NcmaBatterAbovePhi(a); }, {}, {195, 196}, false},
        {38, "NCMA special structure", [](CQzApp& a) {
             Ncma(a);
             a.m_geometryKind = GEOMETRY_COMPLEX;
             a.m_structureKind = STRUCTURE_TRAPEZOIDAL;
         }, {}, {197}, true},
        {39, "NCMA strip load", [](CQzApp& a) { Ncma(a); a.m_hasStripLoad = 1; }, {}, {198}, true},
        {40, "NCMA isolated load", [](CQzApp& a) { Ncma(a); a.m_hasIsolatedLoad = 1; }, {}, {199}, true},
        {41, "NCMA point load", [](CQzApp& a) { Ncma(a); a.m_hasPointLoad = 1; }, {}, {190}, true},
        {42, "NCMA horizontal load", [](CQzApp& a) { Ncma(a); a.m_hasHorizontalLoad = 1; }, {}, {189}, true},
        {43, "stiffness method with 16 % fines", [](CQzApp& a) {
             a.m_designMethod = METHOD_STIFFNESS_2020;
             a.m_finesPercent = 16;
         }, {}, {180}, true},
        {43, "stiffness method with 15 % fines", [](CQzApp& a) {
             a.m_designMethod = METHOD_STIFFNESS_2020;
             a.m_finesPercent = 15;
         }, {}, {}, false},
        // Modular blocks with metal are refused by 26 before.
        {44, "NCMA with metal", [](CQzApp& a) { Ncma(a); Metal(a); }, {}, {252, 188}, true},
        {45, "NCMA without modular blocks", [](CQzApp& a) {
             Ncma(a);
             a.m_facingType = FACING_FULL_HEIGHT_PRECAST;
         }, {}, {187}, true},
        {46, "AASHTO 2007 trapezoidal wall", [](CQzApp& a) {
             a.m_designMethod = METHOD_AASHTO_2007;
             a.m_geometryKind = GEOMETRY_COMPLEX;
             a.m_structureKind = STRUCTURE_TRAPEZOIDAL;
         }, {}, {914}, true},
        {46, "AASHTO 2017 trapezoidal wall", [](CQzApp& a) {
             a.m_designMethod = METHOD_AASHTO_2017;
             a.m_geometryKind = GEOMETRY_COMPLEX;
             a.m_structureKind = STRUCTURE_TRAPEZOIDAL;
         }, {}, {920}, true},
        {46, "stiffness method trapezoidal wall", [](CQzApp& a) {
             a.m_designMethod = METHOD_STIFFNESS_2020;
             a.m_geometryKind = GEOMETRY_COMPLEX;
             a.m_structureKind = STRUCTURE_TRAPEZOIDAL;
         }, {}, {921}, true},
        {47, "traffic impact on a single layer", [](CQzApp& a) {
             Analysis(a);
             a.m_designMethod = METHOD_FHWA_NHI_10_024;
             a.m_considerTrafficImpact = 1;
             a.m_geoLayerCountAnl = 1;
         }, {}, {915}, true},
        // The bound of the length searches, 50 Hd = 300 m: the pullout
        // integration steps along the whole of a given length.
        {48, "a given layer beyond 50 Hd", [](CQzApp& a) {
             Analysis(a);
             a.m_geoLayerLengthAnl[3] = 300.01;
         }, {}, {169}, true},
        {48, "a given layer of 50 Hd", [](CQzApp& a) {
             Analysis(a);
             a.m_geoLayerLengthAnl[3] = 300.0;
         }, {}, {}, false},
        {48, "a given length that is not a number, also no number of a project", [](CQzApp& a) {
             Analysis(a);
             a.m_geoLayerLengthAnl[0] = std::nan("");
         }, {}, {160, 169}, true},
    };
    return cases;
}

class InputChecksTest : public RunTest {
protected:
    // The quiet wall with the case's changes, its wall model and layers,
    // then the checks with every message answered as the case says.
    // `shown`: what was told, then what the one stop named besides;
    // `told`: the windows alone.
    void RunCase(const CheckCase& c, std::vector<int>& shown, int& failed, std::vector<int>* told = nullptr,
                 const std::vector<int>* tells = nullptr)
    {
        app.ResetToDefaults();
        TestRun r(app);
        UseQuietWall(MODE_DESIGN);
        if (c.before) c.before(app);
        r.PrepareWallModel();
        r.SetUpRunLayout();
        ASSERT_TRUE(r.m_layoutRefusal.empty()) << r.m_layoutRefusal;
        if (c.after) c.after(app, r);
        S().ClearRecord();
        // What the one stop names is not told: a failing case tells its
        // first message alone, unless the caller says what is told.
        std::vector<int> toTell = c.shown;
        if (tells) toTell = *tells;
        else if (c.failed && !toTell.empty()) toTell.resize(1);
        for (int number : toTell)
            S().OnMessage(number, [&c](Driver& d) {
                // A message that only tells has its OK alone.
                d.Click(d.Dialog().GetDlgItem(c.answer) ? c.answer : fw::IDOK);
            });
        r.m_inputCheckFailed = 0;
        r.CheckInputBeforeRun();
        failed = r.m_inputCheckFailed;
        shown.clear();
        for (const fw::headless::Shown& s : S().Record()) shown.push_back(s.number);
        if (told) *told = shown;
        for (int named : NamedInTheStop()) shown.push_back(named);
    }
};

TEST_F(InputChecksTest, QuietWallPassesEveryCheckInBothModes)
{
    for (int mode : {MODE_DESIGN, MODE_ANALYSIS}) {
        CheckCase none{0, "none", [mode](CQzApp& a) { a.m_mode = mode; }, {}, {}, false};
        std::vector<int> shown;
        int failed = -1;
        RunCase(none, shown, failed);
        EXPECT_TRUE(shown.empty()) << mode;
        EXPECT_EQ(failed, 0) << mode;
    }
}

// Error 160 names the value as the user meets it, its dialog and label;
// it once read "The input gives m_deadSurcharge the value 1.1e+15".
TEST_F(InputChecksTest, NumberNoProjectHoldsIsNamedAsTheUserSeesIt)
{
    CheckCase c{0, "a surcharge beyond 1e15 kPa", [](CQzApp& a) { a.m_deadSurcharge = 1.1e15; }, {}, {160}, true};
    std::vector<int> shown;
    int failed = -1;
    RunCase(c, shown, failed);
    ASSERT_EQ(shown, std::vector<int>{160});
    const std::string text = S().Record().front().text;
    EXPECT_NE(text.find("Dead load surcharge (dialog \"SIMPLE WALL - Geometry / Surcharge\")"), std::string::npos)
        << text;
    EXPECT_EQ(text.find("m_"), std::string::npos) << text;
}

TEST_F(InputChecksTest, EachCaseShowsItsCheckAndDecides)
{
    for (const CheckCase& c : Cases()) {
        SCOPED_TRACE(testing::Message() << "check " << c.check << ": " << c.what);
        std::vector<int> shown, told;
        int failed = -1;
        RunCase(c, shown, failed, &told);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(failed, c.failed ? 1 : 0);
        // Several refusals are one stop that names them all.
        if (shown.size() > 1 && c.failed) {
            EXPECT_EQ(told.size(), 1u);
        }
    }
}

TEST_F(InputChecksTest, SilentCorrectionsOfTheGlobalInputs)
{
    CheckCase c{34, "corrections", [](CQzApp& a) {
                    a.m_globalMethod = 7;
                    a.m_globalSoilRF = 0.005;
                    a.m_fsCompoundSeismic = 0.9;
                }, {}, {}, false};
    std::vector<int> shown;
    int failed = -1;
    RunCase(c, shown, failed);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(app.m_globalMethod, GLOBAL_METHOD_DEMO82);
    // The soil RF is read as 1.3 where it counts (check 35), not written.
    EXPECT_EQ(app.m_globalSoilRF, 0.005);
    EXPECT_EQ(app.m_fsCompoundSeismic, 1.1);
    // The seismic compound factor is corrected in DESIGN only.
    c.before = [](CQzApp& a) { a.m_mode = MODE_ANALYSIS; a.m_fsCompoundSeismic = 0.9; };
    RunCase(c, shown, failed);
    EXPECT_EQ(app.m_fsCompoundSeismic, 0.9);
}

// The decision only gains failures: a failure found before stays whatever
// the informative messages and the question of No.1094 say, and the
// questions asked only while nothing has failed are not asked after one.
// The first failure is the one stop: what holds after it (a failure, a
// note, No.1094, whose answer could not make the run go on) is named in it,
// not told after it; a question before it is asked as before.
TEST_F(InputChecksTest, DecisionKeepsEarlierFailures)
{
    struct Decision {
        const char* what;
        std::function<void(CQzApp&)> before;
        std::vector<int> told;
        std::vector<int> named;
        std::function<void(CQzApp&, CStartRun&)> after = {};
    };
    const Decision cases[] = {
        {"109 and 113 of a new DESIGN project, in order", [](CQzApp& a) {
             a.m_facingType = FACING_NONE;
             a.m_lengthOption = -1;
         }, {109}, {113}},
        {"1094 after 109", [](CQzApp& a) {
             a.m_facingType = FACING_NONE;
             a.m_designMethod = METHOD_AASHTO_2017;
             a.m_externalDeltaUserSpecified = 1;
             a.m_externalDelta = 21.0;
         }, {109}, {1094}},
        {"195 and 196 after 113", [](CQzApp& a) {
             NcmaBatterAbovePhi(a);
             a.m_lengthOption = -1;
         }, {113}, {195, 196}},
        {"13 is not asked after 109", [](CQzApp& a) {
             a.m_facingType = FACING_NONE;
             a.m_geometryKind = GEOMETRY_COMPLEX;
             a.m_structureKind = STRUCTURE_BACK_TO_BACK;
             a.m_b2bDistanceW = 4.0;
         }, {109}, {}},
        {"19 is not asked after 116", [](CQzApp& a) {
             a.m_backslope = 31.0;
             a.m_backslopeRise = 1.0;
         }, {116}, {}, [](CQzApp&, CStartRun& r) { r.m_runElevation[0] = r.m_modelHeight; }},
        // Asked before any failure; RETURN fails, and the failure after it
        // is a stop of its own.
        {"13 asked before 116", [](CQzApp& a) {
             a.m_geometryKind = GEOMETRY_COMPLEX;
             a.m_structureKind = STRUCTURE_BACK_TO_BACK;
             a.m_b2bDistanceW = 4.0;
         }, {3545, 116}, {}, [](CQzApp&, CStartRun& r) { r.m_runElevation[0] = r.m_modelHeight; }},
    };
    for (const Decision& d : cases) {
        SCOPED_TRACE(d.what);
        std::vector<int> all = d.told;
        all.insert(all.end(), d.named.begin(), d.named.end());
        CheckCase c{0, d.what, d.before, d.after, all, true, kReturn};
        std::vector<int> shown, told;
        int failed = -1;
        RunCase(c, shown, failed, &told, &d.told);
        EXPECT_EQ(told, d.told);
        EXPECT_EQ(shown, all);
        EXPECT_EQ(failed, 1);
    }
}

// The stop names each other refusal by its number and where it is changed
// (the program manager's choice for a check of its own), under its own
// words, though it knows no place of its own: no length option (No.113),
// then modular blocks with metal (No.252).
TEST_F(InputChecksTest, TheOneStopNamesTheOthersAndWhereTheyAreChanged)
{
    app.ResetToDefaults();
    TestRun r(app);
    UseQuietWall(MODE_DESIGN);
    Metal(app);
    app.m_facingType = FACING_MODULAR_BLOCKS;
    app.m_lengthOption = -1;
    r.PrepareWallModel();
    r.SetUpRunLayout();
    S().ClearRecord();
    std::string others, said;
    S().OnMessage(113, [&](Driver& d) {
        others = d.Text(2779);
        said = d.Text(1490);
        d.Click(fw::IDOK);
    });
    r.m_inputCheckFailed = 0;
    r.CheckInputBeforeRun();
    EXPECT_EQ(MessageNumbers(), std::vector<int>{113});
    EXPECT_EQ(others, "This run found 1 more:\n- No.252: \"Facia\" in the PROGRAM MANAGER");
    EXPECT_EQ(said.find("This run found"), std::string::npos) << "its own words stand as they are: " << said;
    EXPECT_EQ(r.m_inputCheckFailed, 1);
}

// The window of the stop shows four others whole; a fifth takes the line
// a count would, a longer list is counted after the fourth.
TEST(OneStopList, NamesFourOfALongListAndCountsTheRest)
{
    const std::vector<std::string> six = {"a", "b", "c", "d", "e", "f"};
    EXPECT_EQ(run::OthersText({}), "");
    EXPECT_EQ(run::OthersText({six.begin(), six.begin() + 5}), "This run found 5 more:\n- a\n- b\n- c\n- d\n- e");
    EXPECT_EQ(run::OthersText(six), "This run found 6 more:\n- a\n- b\n- c\n- d\n- and 2 more.");
}

TEST_F(InputChecksTest, BackToBackLimitsShownInDisplayUnits)
{
    // W 4 m: L min 2.5 m, Le min 1.0 m and W/2 2.0 m go to the message in
    // feet: 8.20, 3.28 and 6.56.
    app.ResetToDefaults();
    UseQuietWall(MODE_DESIGN);
    app.m_unitSystem = UNITS_IMPERIAL;
    app.m_geometryKind = GEOMETRY_COMPLEX;
    app.m_structureKind = STRUCTURE_BACK_TO_BACK;
    app.m_b2bDistanceW = 4.0;
    TestRun r(app);
    r.PrepareWallModel();
    r.SetUpRunLayout();
    std::string text;
    S().OnMessage(3545, [&](Driver& d) {
        text = S().Record().back().text;
        d.Click(fw::IDCANCEL);
    });
    r.CheckInputBeforeRun();
    EXPECT_NE(text.find("8.20"), std::string::npos) << text;
    EXPECT_NE(text.find("3.28"), std::string::npos) << text;
    EXPECT_NE(text.find("6.56"), std::string::npos) << text;
}

} // namespace
} // namespace kolv::test
