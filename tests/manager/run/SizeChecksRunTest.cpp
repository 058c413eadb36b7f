// A run refuses every size and angle the dialogs refuse, as a file written
// by hand or by an older version, or code that sets the design state,
// brings them in: each state of the table is set by code and, again,
// written to a project file and read back; both runs show the dialog's own
// numbered message naming the size, compute nothing and store no result.
// Each wall as it stands runs through, so the refusals are the sizes' alone.

#include "manager/run/RunFixture.h"

#include "projectfile/ProjectFile.h"

#include <cmath>
#include <functional>

namespace kolv::test {
namespace {

struct SizeCase {
    const char* what;
    std::function<void(CQzApp&)> set;
    std::vector<int> shown; // the messages of the refusal; none: the run goes through
    const char* words;      // what the first message says of the size
    bool computes = false;  // the messages only tell, and the run goes on
};

class SizeChecksRunTest : public RunTest {
protected:
    // Back-to-back walls 10 m apart with layers of L = 5 m, H 4.5 m.
    void UseBackToBack(int mode)
    {
        UseQuietWall(mode);
        app.m_geometryKind = GEOMETRY_COMPLEX;
        app.m_structureKind = STRUCTURE_BACK_TO_BACK;
    }
    // Superimposed walls at their defaults: H1 and H2 over a 0.5 m offset.
    void UseSuperimposed()
    {
        UseQuietWall(MODE_DESIGN);
        app.m_geometryKind = GEOMETRY_COMPLEX;
        app.m_structureKind = STRUCTURE_SUPERIMPOSED;
    }
    // A bridge abutment on its default spread footing.
    void UseAbutment(int mode)
    {
        UseQuietWall(mode);
        app.m_geometryKind = GEOMETRY_COMPLEX;
        app.m_structureKind = STRUCTURE_BRIDGE_ABUTMENT;
    }

    // One run with the messages answered as a user answers them; what it
    // showed, and whether it computed and opened its results.
    struct Outcome {
        std::vector<int> shown; // told, then named in the one stop
        std::size_t told = 0;
        std::string text;
        bool computed = false;
    };
    Outcome RunNow()
    {
        S().ClearRecord();
        S().AllowUnscripted(true);
        app.m_resultsAvailable = 0;
        const long long steps = run.m_integrationSteps;
        RunAsChosen();
        S().AllowUnscripted(false);
        Outcome out;
        out.shown = MessageNumbers();
        out.told = out.shown.size();
        for (int named : NamedInTheStop()) out.shown.push_back(named);
        if (!S().Record().empty()) out.text = S().Record().front().text;
        out.computed = !m_screens.empty() || app.m_resultsAvailable != 0 || run.m_integrationSteps != steps;
        return out;
    }

    void Expect(const SizeCase& c, const Outcome& out)
    {
        if (c.shown.empty()) {
            EXPECT_TRUE(out.shown.empty());
            EXPECT_TRUE(out.computed);
            return;
        }
        EXPECT_EQ(out.shown, c.shown);
        EXPECT_NE(out.text.find(c.words), std::string::npos) << out.text;
        if (c.computes) {
            EXPECT_TRUE(out.computed);
            return;
        }
        EXPECT_FALSE(out.computed) << "a refused run computes nothing";
        EXPECT_EQ(out.told, 1u) << "one stop names every refusal";
        EXPECT_TRUE(m_screens.empty());
        EXPECT_EQ(app.m_resultsAvailable, 0);
    }

    // The case set by code, then written to a project file and read back
    // into File New's state.
    void Check(const std::function<void()>& wall, const SizeCase& c)
    {
        app.ResetToDefaults();
        wall();
        c.set(app);
        const std::string bytes = kolv::file::WriteProjectBytes(app);
        {
            SCOPED_TRACE("set by code");
            Expect(c, RunNow());
        }
        app.ResetToDefaults();
        const kolv::file::LoadResult read = kolv::file::LoadProjectBytes(app, bytes);
        ASSERT_TRUE(read.ok()) << read.message;
        {
            SCOPED_TRACE("read from a saved file");
            Expect(c, RunNow());
        }
    }
};

TEST_F(SizeChecksRunTest, SimpleWall)
{
    const SizeCase design[] = {
        {"the wall as it is", [](CQzApp&) {}, {}, ""},
        // examples/geogrid_wall.ZIRk with a height of 0 designed 1 layer of
        // 2.50 m with a bearing Fs of 41.4, without a word.
        // The terrain's first stratum, laid under the wall's height, is
        // refused with it (No.316).
        {"H = 0", [](CQzApp& a) { a.m_wallHeight = 0.0; }, {201, 316}, "Height"},
        {"H = 0.27 m", [](CQzApp& a) { a.m_wallHeight = 0.27; }, {201}, "at least 0.27432 m"},
        {"H = 0.3 m", [](CQzApp& a) { a.m_wallHeight = 0.3; }, {}, ""},
        // 0.9 ft = 0.27432 m, the least height in either unit system: the
        // wall that runs under Imperial runs under SI as well (Error 201
        // refused it under SI, whose bound was 0.3 m).
        {"H = 0.9 ft", [](CQzApp& a) {
             a.m_unitSystem = UNITS_IMPERIAL;
             a.m_wallHeight = 0.9 / 3.28084;
         }, {}, ""},
        {"H = 0.9 ft under SI", [](CQzApp& a) { a.m_wallHeight = 0.9 / 3.28084; }, {}, ""},
        {"H = 0.27432 m", [](CQzApp& a) { a.m_wallHeight = 0.27432; }, {}, ""},
        {"H = 0.89 ft", [](CQzApp& a) {
             a.m_unitSystem = UNITS_IMPERIAL;
             a.m_wallHeight = 0.89 / 3.28084;
         }, {201}, "0.9 ft"},
        {"backslope rise -1 m", [](CQzApp& a) { a.m_backslopeRise = -1.0; }, {669}, "Backrise"},
        // The angles, which the dialog tests as their edits are left: a
        // batter of 0 to 20 degrees, a backslope of 0 to 45 degrees. A batter
        // of 80 or a backslope of 60 degrees once ran to results.
        {"batter 20 degrees", [](CQzApp& a) { a.m_batter = 20.0; }, {}, ""},
        {"batter 80 degrees", [](CQzApp& a) { a.m_batter = 80.0; }, {202}, "batter angle exceeds"},
        {"batter -1 degree", [](CQzApp& a) { a.m_batter = -1.0; }, {202}, "batter angle exceeds"},
        {"backslope 60 degrees", [](CQzApp& a) {
             a.m_backslope = 60.0;
             a.m_backslopeRise = 1.0;
         }, {204}, "Beta should not exceed 45"},
        {"backslope -5 degrees", [](CQzApp& a) { a.m_backslope = -5.0; }, {204}, "Beta should be greater than 0"},
    };
    for (const SizeCase& c : design) {
        SCOPED_TRACE(testing::Message() << "DESIGN, " << c.what);
        Check([&] { UseQuietWall(MODE_DESIGN); }, c);
    }
    // The given layers up to 2.3 m stand above a wall of no height as well.
    const SizeCase analysis[] = {
        {"the wall as it is", [](CQzApp&) {}, {}, ""},
        {"H = 0", [](CQzApp& a) { a.m_wallHeight = 0.0; }, {201, 116, 165}, "Height"},
        {"backslope rise -1 m", [](CQzApp& a) { a.m_backslopeRise = -1.0; }, {669}, "Backrise"},
    };
    for (const SizeCase& c : analysis) {
        SCOPED_TRACE(testing::Message() << "ANALYSIS, " << c.what);
        Check([&] { UseQuietWall(MODE_ANALYSIS); }, c);
    }
}

TEST_F(SizeChecksRunTest, BackToBackWalls)
{
    const SizeCase analysis[] = {
        {"the walls as they are", [](CQzApp&) {}, {}, ""},
        // examples/back_to_back.ZIRk with L = 60 m ran and showed every
        // check met (bearing Fs 83.6 on a 60 m base); with L = -5 m every
        // layer printed -5.000 m.
        {"L = 60 m", [](CQzApp& a) { a.m_b2bReinfLength = 60.0; }, {542}, "Reinforcement length"},
        {"L = -5 m", [](CQzApp& a) { a.m_b2bReinfLength = -5.0; }, {541}, "Reinforcement length"},
        {"L = 0", [](CQzApp& a) { a.m_b2bReinfLength = 0.0; }, {541}, "Reinforcement length"},
        // W/2 + 0.001 = 5.001 m, as the dialog measures.
        {"L = 5.0009 m", [](CQzApp& a) { a.m_b2bReinfLength = 5.0009; }, {}, ""},
        {"L = 5.002 m", [](CQzApp& a) { a.m_b2bReinfLength = 5.002; }, {542}, "Reinforcement length"},
        // The given layers up to 2.3 m stand above walls of no height as well.
        {"H = 0", [](CQzApp& a) { a.m_b2bH = 0.0; }, {201, 116, 165}, "Height"},
        // The layers' length is then more than half the distance (No.542).
        {"W = 0", [](CQzApp& a) { a.m_b2bDistanceW = 0.0; }, {552, 542}, "Distance between walls"},
        // A strip load 6 m from the face stands under the other wall.
        {"strip load beyond W/2", [](CQzApp& a) {
             a.m_b2bHasStripLoad = 1;
             a.m_stripD[0] = 6.0;
         }, {549}, "Strip-load #1"},
    };
    for (const SizeCase& c : analysis) {
        SCOPED_TRACE(testing::Message() << "ANALYSIS, " << c.what);
        Check([&] { UseBackToBack(MODE_ANALYSIS); }, c);
    }
    // DESIGN neither shows nor uses L: a stored 0 keeps no design from running.
    const SizeCase design[] = {
        {"L = 0", [](CQzApp& a) { a.m_b2bReinfLength = 0.0; }, {}, ""},
        {"H = 0.2 m", [](CQzApp& a) { a.m_b2bH = 0.2; }, {201}, "Height"},
    };
    for (const SizeCase& c : design) {
        SCOPED_TRACE(testing::Message() << "DESIGN, " << c.what);
        Check([&] { UseBackToBack(MODE_DESIGN); }, c);
    }
}

TEST_F(SizeChecksRunTest, TrapezoidalWalls)
{
    const SizeCase cases[] = {
        {"the wall as it is", [](CQzApp&) {}, {}, ""},
        // examples/trapezoidal.ZIRk with a height of 0 designed 1 layer of
        // 1.106 m, without a word.
        // Every zone is then higher than the wall, and the terrain refused.
        {"H = 0", [](CQzApp& a) { a.m_trapH = 0.0; }, {677, 673, 679, 316}, "Height should be"},
        {"H = 31 m", [](CQzApp& a) { a.m_trapH = 31.0; }, {677}, "Height should be"},
        // 100 ft runs under Imperial, so 30.48 m runs under SI.
        {"H = 30.48 m, 100 ft", [](CQzApp& a) { a.m_trapH = 30.48; }, {}, ""},
        // A file holds 0 to 4 clusters; the dialog takes 1 to 3.
        {"no cluster", [](CQzApp& a) { a.m_trapClusterCount = 0; }, {676}, "Number of clusters"},
        {"4 clusters", [](CQzApp& a) { a.m_trapClusterCount = 4; }, {676}, "Number of clusters"},
        {"the top cluster's bottom above the wall", [](CQzApp& a) { a.m_trapClusterBottom[0] = 4.6; }, {673},
         "Height of any zone"},
        {"the middle cluster's bottom above the top one's", [](CQzApp& a) { a.m_trapClusterBottom[1] = 3.6; }, {674, 680},
         "HEIGHT PROBLEM"},
        // Only the clusters in use count; the last reaches the base whatever
        // bottoms an earlier count left: the sample's bottoms 3.5 and 1.5
        // with one cluster on a 3.0 m wall were refused (673), a stale
        // second bottom of 3.0 under two clusters as well (674).
        {"1 cluster, H = 3 m, stale bottoms 3.5 and 1.5", [](CQzApp& a) {
             a.m_trapClusterCount = 1;
             a.m_trapH = 3.0;
             a.m_trapClusterBottom[0] = 3.5;
             a.m_trapClusterBottom[1] = 1.5;
         }, {}, ""},
        {"2 clusters, bottom 2.5, a stale second bottom of 3.0", [](CQzApp& a) {
             a.m_trapClusterCount = 2;
             a.m_trapClusterBottom[0] = 2.5;
             a.m_trapClusterBottom[1] = 3.0;
         }, {}, ""},
        {"2 clusters, the top cluster's bottom above the wall", [](CQzApp& a) {
             a.m_trapClusterCount = 2;
             a.m_trapClusterBottom[0] = 4.6;
         }, {673}, "Height of any zone"},
        // The third cluster reaches the base: its bottom is greyed and 0; one
        // a file left is brought back and named, and the run goes on.
        {"3 clusters, a stale third bottom above the second", [](CQzApp& a) {
             a.m_trapClusterCount = 3;
             a.m_trapClusterBottom[2] = 2.0;
         }, {2008}, "bottom height of cluster #3", true},
        {"the middle cluster longer than the top one", [](CQzApp& a) { a.m_trapClusterMinLength[1] = 0.8; }, {675, 681},
         "Width of any zone"},
        // The backslope within phi of the retained soil (30 degrees), less
        // the seismic angle where seismicity applies: with A = 0.2,
        // Am = 0.2 x (1.45 - 0.2) = 0.25, theta = atan 0.25 = 14.04 degrees,
        // beta_max = 30 - 14.04 = 15.96 degrees.
        {"backslope 60 degrees", [](CQzApp& a) { a.m_trapBackslope = 60.0; }, {678}, "should not exceed 30.00"},
        {"backslope -1 degree", [](CQzApp& a) { a.m_trapBackslope = -1.0; }, {678}, "Beta exceeds the limits"},
        {"backslope 20 degrees at A = 0.2", [](CQzApp& a) {
             a.m_seismicNotApplicable = 0;
             a.m_seismicA = 0.2;
         }, {678}, "should not exceed 15.96"},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.what);
        Check([&] { UseTrapezoidalWall(); }, c);
    }
}

TEST_F(SizeChecksRunTest, SuperimposedWalls)
{
    // The heights with the total the dialog shows with them (S2 = 0).
    const auto heights = [](CQzApp& a, double h1, double h2) {
        a.m_superH1 = h1;
        a.m_superH2 = h2;
        a.m_superHTotal = h1 + h2;
    };
    const SizeCase cases[] = {
        {"the walls as they are", [](CQzApp&) {}, {}, ""},
        {"H1 = 0", [&](CQzApp& a) { heights(a, 0.0, a.m_superH2); }, {201}, "Height H1"},
        {"H2 = 0.2 m", [&](CQzApp& a) { heights(a, a.m_superH1, 0.2); }, {201}, "Height H2"},
        // examples/superimposed.ZIRk's H1 of 0.9 ft ran under Imperial and
        // was refused under SI.
        {"H1 = 0.9 ft under SI", [&](CQzApp& a) { heights(a, 0.9 / 3.28084, a.m_superH2); }, {}, ""},
        {"H1 = 0.9 ft under Imperial", [&](CQzApp& a) {
             a.m_unitSystem = UNITS_IMPERIAL;
             heights(a, 0.9 / 3.28084, a.m_superH2);
         }, {}, ""},
        // A total the dialog would not show with H1 and H2 (the wall window
        // drew it) is brought back and named; the run goes on.
        {"total height 30 m", [](CQzApp& a) { a.m_superHTotal = 30.0; }, {2008}, "H = Total height", true},
        // A rise of its own with the slope's angle kept (No.672).
        {"backslope rise S1 = -1 m", [](CQzApp& a) { a.m_superBackslopeRise1 = -1.0; }, {403, 672}, "Backrise"},
        {"offset -1 m", [](CQzApp& a) { a.m_superOffset = -1.0; }, {404}, "Offset"},
        // Backslopes of 0 to 34 degrees. The batter, which no dialog lets the
        // user change, is brought back to 0 and named (Error No.401 refused
        // the run, and no dialog could mend it).
        {"batter 25 degrees", [](CQzApp& a) { a.m_superBatter = 25.0; }, {2008}, "Batter", true},
        {"upper backslope 34 degrees", [](CQzApp& a) { a.m_superBackslope1 = 34.0; }, {}, ""},
        {"upper backslope 60 degrees", [](CQzApp& a) { a.m_superBackslope1 = 60.0; }, {402}, "Angle betta"},
        // The total the dialog shows with it: S2* = 0.5 x tan(-1 deg) = -0.0087275 m.
        {"lower backslope -1 degree", [](CQzApp& a) {
             a.m_superBackslope2 = -1.0;
             a.m_superHTotal += -0.0087275;
         }, {402, 400}, "Angle betta"},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.what);
        Check([&] { UseSuperimposed(); }, c);
    }
}

TEST_F(SizeChecksRunTest, AbutmentFooting)
{
    const SizeCase cases[] = {
        {"the footing as it is", [](CQzApp&) {}, {}, ""},
        {"bf = 0", [](CQzApp& a) { a.m_abutBf = 0.0; }, {413}, "Bf should be at least 0.10 m"},
        {"h' = 0.05 m", [](CQzApp& a) { a.m_abutHPrime = 0.05; }, {411}, "abutment height"},
        {"t + fh = 0", [](CQzApp& a) { a.m_abutT = a.m_abutFh = 0.0; }, {421}, "'t'+'fh'"},
        {"bf = 0.2 ft", [](CQzApp& a) {
             a.m_unitSystem = UNITS_IMPERIAL;
             a.m_abutBf = 0.2 / 3.28084;
         }, {414}, "Bf should be at least 0.3 ft"},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.what);
        Check([&] { UseAbutment(MODE_DESIGN); }, c);
    }
}

// The strip and isolated loads of a wall, as their dialogs bound them.
TEST_F(SizeChecksRunTest, Loads)
{
    const auto strip = [](CQzApp& a) {
        a.m_hasStripLoad = 1;
        a.m_stripPvDead[0] = a.m_stripPvLive[0] = 10.0;
    };
    const auto isolated = [](CQzApp& a) {
        a.m_hasIsolatedLoad = 1;
        a.m_isoPvDead[0] = a.m_isoPvLive[0] = 10.0;
    };
    const SizeCase cases[] = {
        {"a strip load 1 m wide, 1 m from the face", strip, {}, ""},
        {"a strip of no width", [&](CQzApp& a) {
             strip(a);
             a.m_stripB[0] = 0.0;
         }, {409}, "width should be greater than zero"},
        // A footing 3 m wide centred 1 m from the face reaches 0.5 m in front of it.
        {"a strip footing in front of the face", [&](CQzApp& a) {
             strip(a);
             a.m_stripB[0] = 3.0;
         }, {406}, "strip  #1"},
        {"a strip load above the ground", [&](CQzApp& a) {
             strip(a);
             a.m_stripY[1] = -0.5;
         }, {407}, "Depth"},
        {"an isolated load 1 m wide, 1 m from the face", isolated, {}, ""},
        {"an isolated footing in front of the face", [&](CQzApp& a) {
             isolated(a);
             a.m_isoB[2] = 3.0;
         }, {319}, "in the air"},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.what);
        Check([&] { UseQuietWall(MODE_DESIGN); }, c);
    }
}

// Water in front of the wall (hw1) and inside it (hw2), measured from the
// leveling pad, within the design height Hd = 6 m of the simple wall.
TEST_F(SizeChecksRunTest, Water)
{
    const auto water = [](double hw1, double hw2) {
        return [hw1, hw2](CQzApp& a) {
            a.m_waterExists = 1;
            a.m_waterHw1 = hw1;
            a.m_waterHw2 = hw2;
            // Water under the base too, as its soils dialog must say with water in the wall.
            a.m_foundationWaterOption = FOUNDATION_WATER_AT_BASE;
        };
    };
    const SizeCase cases[] = {
        {"hw1 1 m, hw2 2 m", water(1.0, 2.0), {}, ""},
        {"hw2 above Hd", water(1.0, 6.5), {174}, "design height"},
        {"hw1 below the pad", water(-1.0, 2.0), {175}, "negative"},
        {"hw2 below hw1", water(2.0, 1.0), {176}, "in front of the wall"},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.what);
        Check([&] { UseQuietWall(MODE_DESIGN); }, c);
    }
    // The water acts on a simple wall alone.
    SCOPED_TRACE("superimposed walls");
    Check([&] { UseSuperimposed(); }, {"hw2 above Hd", water(1.0, 20.0), {}, ""});
}

// The layers a user gives in the layout tables.
TEST_F(SizeChecksRunTest, GivenLayers)
{
    const SizeCase cases[] = {
        {"layer 3 of no length", [](CQzApp& a) { a.m_geoLayerLengthAnl[2] = 0.0; }, {163}, "Reinforcement # 3"},
        {"layer 1 below the base", [](CQzApp& a) { a.m_geoLayerElevationAnl[0] = -0.1; }, {168}, "negative"},
        {"metal layer 2 of no horizontal spacing", [](CQzApp& a) {
             a.m_reinforcementKind = REINF_METAL_STRIP;
             a.m_metalLayerShAnl[1] = 0.0;
         }, {162}, "Reinforcement # 2"},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.what);
        Check([&] { UseQuietWall(MODE_ANALYSIS); }, c);
    }
}

// A number no project holds (not finite, or beyond 1e15 either way) comes
// only from code (Open and Save refuse it): the run refuses it before it
// computes with it, whatever it sizes.
// A layer at NaN m would otherwise drop out of the wall unseen.
TEST_F(SizeChecksRunTest, NumbersThatAreNotFinite)
{
    const SizeCase cases[] = {
        {"layer 2 at NaN m", [](CQzApp& a) { a.m_geoLayerElevationAnl[1] = std::nan(""); }, {160}, "NaN"},
        {"back-to-back L of NaN m", [](CQzApp& a) {
             a.m_geometryKind = GEOMETRY_COMPLEX;
             a.m_structureKind = STRUCTURE_BACK_TO_BACK;
             a.m_b2bReinfLength = std::nan("");
         }, {160, 541}, "NaN"},
        // Beyond the file's numbers, and refused first by the dialog that
        // shows it, as the user meets it there.
        {"a dead surcharge of -1e16 kPa", [](CQzApp& a) { a.m_deadSurcharge = -1e16; }, {671},
         "Distributed load should not be negative"},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.what);
        app.ResetToDefaults();
        UseQuietWall(MODE_ANALYSIS);
        c.set(app);
        Expect(c, RunNow());
        auto opened = std::make_unique<CQzApp>();
        EXPECT_EQ(kolv::file::LoadProjectBytes(*opened, kolv::file::WriteProjectBytes(app)).status,
                  kolv::file::LoadStatus::BadNumber);
    }
}

} // namespace
} // namespace kolv::test
