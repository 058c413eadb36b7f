// A connection curve as a file may hold it that its dialog would not keep
// (a ratio or a Tult-conn that falls as the stress grows, a point at a
// repeated normal load): the dialog, read unseen as Open and every run
// read it, holds each such number to what it shows, and the run computes
// with the curve the dialog shows.

#include "manager/run/DesignedWallFixture.h"

#include "connection/CGeogridCRultCRcr.h"
#include "connection/CGeogridCRultCRcr_2020.h"
#include "connection/ConnectionDialogs.h"
#include "connection/ConnectionFactorForms.h"
#include "connection/PointTable.h"
#include "framework/ui/DialogProbe.h"
#include "framework/ui/DialogRegistry.h"
#include "manager/ManagerDialogs.h"

#include <algorithm>
#include <string>
#include <vector>

namespace kolv::test {
namespace {

constexpr double m = connection::kPointNotGiven;

// The refusal of a probe for a number of the design state; null: none.
const fw::FieldRefusal* RefusalOf(const fw::DialogProbe& p, const double* field)
{
    for (const fw::FieldRefusal& r : p.refusals)
        if (r.bound && r.bound->field == field) return &r;
    return nullptr;
}

class FallingCurvesHeld : public DesignedWallTest {
protected:
    void SetUp() override
    {
        DesignedWallTest::SetUp();
        // The navigator, from which the reading finds the facing's dialogs.
        RegisterManagerDialogs();
        RegisterConnectionDialogs();
        RegisterConnectionFactorForms();
    }
    fw::DialogProbe Probe(const char* className)
    {
        fw::DialogArgs args;
        return fw::ProbeDialog(className, args);
    }
    // DESIGN, geogrid, modular blocks, one type, T-lot 100 kN/m, Wu 0.5 m.
    void BlockWall()
    {
        app.m_mode = MODE_DESIGN;
        app.m_reinforcementKind = REINF_GEOGRID;
        app.m_facingType = FACING_MODULAR_BLOCKS;
        app.m_blockDepthWu = 0.5;
        app.m_geoLastType = app.m_connTableLastType = 0;
        for (int t = 0; t < 5; ++t) {
            app.m_geosynTult[t] = 100.0;
            app.m_geosynRFc[t] = 2.0;
        }
    }
    std::string NoteShown() const
    {
        for (const fw::headless::Shown& s : S().Record())
            if (s.number == 2008) return s.text;
        return {};
    }
};

// AASHTO 2002, CRcr 0.9 at Sigma 0 and 0.6 at 50 kPa, then 0.95 at 100:
// the dialog shows 0.90 in row 2, so the reading holds that ratio to 0.9
// (it takes 0.9 to 1.00 there), and only that one.
TEST_F(FallingCurvesHeld, FallingRatioIsHeldToTheRaisedOne)
{
    BlockWall();
    const double sigma[5] = {0, 50, 100, m, m}, ratio[5] = {0.9, 0.6, 0.95, 0.95, 0.95};
    std::copy_n(sigma, 5, app.m_connCRcrSigma[0]);
    std::copy_n(ratio, 5, app.m_connCRcrValue[0]);
    const fw::DialogProbe p = Probe("CGeogridCRultCRcr");
    ASSERT_TRUE(p.opened);
    ASSERT_EQ(p.refusals.size(), 1u);
    const fw::FieldRefusal* r = RefusalOf(p, &app.m_connCRcrValue[0][1]);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->bound->least, 0.9);
    EXPECT_EQ(r->bound->most, 1.0);
    EXPECT_EQ(r->bound->shownOutside, 0.9);
    EXPECT_EQ(app.m_connCRcrValue[0][1], 0.6); // the reading's to change, not the probe's
}

// AASHTO 2017-2020, N 10, 10, 80, 120 kN/m with Tult-conn 20, 31.1, 66, 60:
// the curve keeps the second point at 10 kN/m (Tult-conn 31.1), and 60
// shows raised to 66. Both numbers are held so, within T-lot 100 kN/m. In
// Imperial units, held as the reading holds them (the number shown over
// the unit factor: 31.1 x 68.519 / 68.519 = 31.099999999999998), a second
// reading finds nothing more to hold.
TEST_F(FallingCurvesHeld, TultConnIsHeldToTheCurveShown)
{
    for (int units : {UNITS_SI, UNITS_IMPERIAL}) {
        SCOPED_TRACE(units);
        app.ResetToDefaults();
        BlockWall();
        app.m_unitSystem = units;
        const double f = units == UNITS_SI ? 1.0 : 68.519;
        const double n[5] = {10, 10, 80, 120, m}, t[5] = {20, 31.1, 66, 60, 60};
        std::copy_n(n, 5, app.m_connSigma2020[0]);
        std::copy_n(t, 5, app.m_connSigma2020[5]);
        const fw::DialogProbe p = Probe("CGeogridCRultCRcr_2020");
        ASSERT_EQ(p.refusals.size(), 2u);
        const fw::FieldRefusal* dropped = RefusalOf(p, &app.m_connSigma2020[5][0]);
        const fw::FieldRefusal* falling = RefusalOf(p, &app.m_connSigma2020[5][3]);
        ASSERT_TRUE(dropped && falling);
        EXPECT_DOUBLE_EQ(*dropped->bound->shownOutside, 31.1 * f);
        EXPECT_DOUBLE_EQ(*falling->bound->shownOutside, 66.0 * f);
        EXPECT_DOUBLE_EQ(falling->bound->most, 100.0 * f);
        EXPECT_EQ(falling->bound->unit, units == UNITS_SI ? "kN/m" : "lb/ft");
        for (const fw::FieldRefusal* r : {dropped, falling}) *r->bound->field = *r->bound->shownOutside / f;
        EXPECT_TRUE(Probe("CGeogridCRultCRcr_2020").refusals.empty());
    }
}

// examples/geogrid_wall.ZIRk with modular blocks and its CRcr curve 0.9 at
// Sigma 0 and 0.6 at 50 kPa: the run names the CRcr of point 2 held from
// 0.600 to 0.900 and computes every connection result as the same wall
// holding 0.9 there from the start; the project keeps 0.9.
TEST_F(FallingCurvesHeld, RunComputesTheCurveTheDialogShows)
{
    const auto wall = [this](double second) {
        LoadSample("geogrid_wall.ZIRk");
        app.m_facingType = app.m_facingTypeAnl = FACING_MODULAR_BLOCKS;
        app.m_useConnectionCRultCRcr = 1;
        const double sigma[5] = {0, 50, m, m, m}, ratio[5] = {0.9, second, second, second, second};
        for (int t = 0; t < 5; ++t) {
            std::copy_n(sigma, 5, app.m_connCRcrSigma[t]);
            std::copy_n(ratio, 5, app.m_connCRcrValue[t]);
        }
        SaveAndOpen();
    };
    wall(0.9);
    ASSERT_TRUE(RunInManager());
    EXPECT_EQ(NoteShown(), "");
    const std::vector<double> shown = ConnectionCdrs();
    ASSERT_FALSE(shown.empty());

    wall(0.6);
    ASSERT_TRUE(RunInManager());
    EXPECT_NE(NoteShown().find("0.6  -->  0.9  (the dialog takes 0.9 to 1)"), std::string::npos) << NoteShown();
    EXPECT_EQ(app.m_connCRcrValue[0][1], 0.9);
    EXPECT_EQ(ConnectionCdrs(), shown);
}

} // namespace
} // namespace kolv::test
