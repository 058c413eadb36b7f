// An ANALYSIS run given values no wall has, as a damaged or hand-made
// project brings them in: every run ends, its pullout integrations take a
// bounded number of steps, and it stores no number that is not finite.
//
// Before the integration was bounded a layer of 1e6 m took 3.4 s, one of
// 1e7 m 19 s, and 1e14 m, NaN, an infinite length or phi NaN never ended:
// a project saved with 1e14 m layers opened and froze the window on Run.

#include "manager/run/RunFixture.h"

#include "projectfile/ProjectFileSchema.h"

#include <cmath>
#include <functional>
#include <limits>

namespace kolv::test {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The stored numbers of the state in file order, with the pullout results
// of a run, which the file does not keep.
class Numbers {
public:
    void Item(kolv::file::FieldName name, const double& value) { m_values.push_back({name.base, value}); }
    void Item(kolv::file::FieldName, const int&) {}
    void Item(kolv::file::FieldName, const std::string&) {}
    template <class T>
    void Item(kolv::file::FieldName name, const T&, const T& into)
    {
        Item(name, into);
    }
    void Version(const int&) {}
    template <class T>
    void Spare(int, T)
    {
    }
    bool Holds(int) const { return true; }

    struct Value {
        const char* field;
        double value;
    };
    std::vector<Value> m_values;
};

std::vector<Numbers::Value> NumbersOf(const CQzApp& app)
{
    Numbers n;
    kolv::file::VisitProjectFile(app, n);
    for (const double* results : {app.m_pulloutPrStatic, app.m_pulloutPrSeismic, app.m_pulloutCdrStaticAnalysis,
                                  app.m_pulloutCdrSeismicAnalysis})
        for (int i = 0; i < 100; ++i) n.m_values.push_back({"pullout results", results[i]});
    return n.m_values;
}

struct HostileCase {
    const char* what;
    std::function<void(CQzApp&)> set;
    const char* says = nullptr; // what the run's first message says; none: the run goes through
    bool held = false;          // the value is held to what its dialog takes, named, and the run goes on
};

class HostileInputRunTest : public RunTest {};

// The quiet wall (Hd = 6 m, five layers of 4.5 m): the layer length bound
// is 50 x 6 = 300 m. Each case's run ends: as it is, the wall runs through
// with its integrations within the steps of two per layer at the most one
// integration takes; every hostile value is refused before any
// integration, or held to what its dialog takes and named (a NaN phi); and
// every number that was finite before the run is finite after it.
TEST_F(HostileInputRunTest, EveryRunEndsAndStoresNothingNonFinite)
{
    auto length = [](double L) { return [L](CQzApp& a) { a.m_geoLayerLengthAnl[2] = L; }; };
    auto seismic = [](double A) {
        return [A](CQzApp& a) {
            a.m_seismicNotApplicable = 0;
            a.m_seismicA = A;
        };
    };
    // Each refused as the dialog that shows the value refuses it, where it
    // has a range; a number it cannot show at all by the run's own check.
    const HostileCase cases[] = {
        {"the wall as it is", [](CQzApp&) {}},
        {"layer 3 of 1e6 m", length(1e6), "Enter a number between 0 and 300.00 (50 x Hd) for the length of layer #3."},
        {"layer 3 of 1e14 m", length(1e14), "Enter a number between 0 and 300.00 (50 x Hd) for the length of layer #3."},
        {"layer 3 of NaN m", length(kNaN), "Enter a number for the length of layer #3."},
        {"layer 3 of infinite length", length(kInf), "Enter a number for the length of layer #3."},
        {"gamma infinite", [](CQzApp& a) { a.m_gammaReinforced = kInf; }, "should not be greater than 100"},
        {"gamma 1e308", [](CQzApp& a) { a.m_gammaReinforced = 1e308; }, "should not be greater than 100"},
        {"surcharge infinite", [](CQzApp& a) { a.m_deadSurcharge = kInf; }, "finite numbers between -1e+15 and 1e+15"},
        {"surcharge 1e308", [](CQzApp& a) { a.m_deadSurcharge = 1e308; }, "finite numbers between -1e+15 and 1e+15"},
        {"A infinite", seismic(kInf), "Enter a number between 0.001 and 1.45."},
        {"A 1e308", seismic(1e308), "Enter a number between 0.001 and 1.45."},
        {"phi NaN", [](CQzApp& a) { a.m_phiReinforced = kNaN; }, "Friction angle of the reinforced soil", true},
    };
    for (const HostileCase& c : cases) {
        SCOPED_TRACE(c.what);
        app.ResetToDefaults();
        UseQuietWall(MODE_ANALYSIS);
        c.set(app);
        std::vector<bool> finiteBefore;
        for (const Numbers::Value& v : NumbersOf(app)) finiteBefore.push_back(std::isfinite(v.value));
        S().ClearRecord();
        S().AllowUnscripted(true); // every message answered by default, as in a batch run
        const long long stepsBefore = run.m_integrationSteps;
        m_screens.clear();
        run.OnRun();
        S().AllowUnscripted(false);
        const long long steps = run.m_integrationSteps - stepsBefore;
        EXPECT_LE(steps, 2LL * 5 * CStartEngine::kMaxIntegrationSteps);
        if (c.says) {
            ASSERT_FALSE(S().Record().empty());
            EXPECT_NE(S().Record().front().text.find(c.says), std::string::npos) << S().Record().front().text;
        } else {
            EXPECT_TRUE(S().Record().empty());
        }
        if (!c.says || c.held) {
            EXPECT_EQ(m_screens.size(), 1u); // the run went through
            EXPECT_GT(steps, 0);
        } else {
            EXPECT_TRUE(m_screens.empty()); // refused before any computation
            EXPECT_EQ(steps, 0);
        }
        const std::vector<Numbers::Value> after = NumbersOf(app);
        ASSERT_EQ(after.size(), finiteBefore.size());
        for (std::size_t k = 0; k < after.size(); ++k)
            if (finiteBefore[k]) {
                EXPECT_TRUE(std::isfinite(after[k].value)) << after[k].field << " = " << after[k].value;
            }
    }
}

} // namespace
} // namespace kolv::test
