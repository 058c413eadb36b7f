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
#include "engine/AnalysisColumns.h"
#include "framework/ui/DialogProbe.h"
#include "framework/grid/Grid.h"
#include "framework/headless/Driver.h"
#include "framework/ui/Control.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"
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

// AASHTO 2017-2020, N 0, 50, 10, 100 kN/m with Tult-conn -20, -5, 30, 40,
// out of order: the dialog shows 0/-20, 10/30, 50/-5, 100/40. Each number
// below 0 it shows is named once: -20 in row 1, where it is stored, by its
// range (0 to 1000000); -5 in row 3, whose number (stored as the 30 of
// point 3) is held to the -5 the row shows, by that hold alone.
TEST_F(FallingCurvesHeld, ATultConnBelowZeroIsNamedOnceHeldOrRefused)
{
    BlockWall();
    const double n[5] = {0, 50, 10, 100, m}, t[5] = {-20, -5, 30, 40, 40};
    std::copy_n(n, 5, app.m_connSigma2020[0]);
    std::copy_n(t, 5, app.m_connSigma2020[5]);
    const fw::DialogProbe p = Probe("CGeogridCRultCRcr_2020");
    const auto named = [&p](const double* field) {
        return std::ranges::count_if(p.refusals, [field](const fw::FieldRefusal& r) { return r.bound && r.bound->field == field; });
    };
    EXPECT_EQ(named(&app.m_connSigma2020[5][0]), 1);
    EXPECT_EQ(named(&app.m_connSigma2020[5][2]), 1);
    const fw::FieldRefusal* first = RefusalOf(p, &app.m_connSigma2020[5][0]);
    const fw::FieldRefusal* moved = RefusalOf(p, &app.m_connSigma2020[5][2]);
    ASSERT_TRUE(first && moved);
    EXPECT_FALSE(first->bound->shownOutside);
    EXPECT_EQ(first->message, "Enter a number between 0 and 1000000 for Tult-conn in row #1.");
    EXPECT_EQ(moved->bound->shownOutside, -5.0);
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

// examples/geogrid_wall.ZIRk with modular blocks and its CRcr curve stored
// with a gap, as the dialog used to store a 0 typed as a Sigma: 0.00 at
// Sigma 0, a point not given, then 0.60 at 50 and 0.90 at 100 kPa. The
// readers end a curve at its first point not given, so the run took CRcr
// 0.00 at every layer. Open and the run hold the points closed up, as the
// dialog shows them, and name them in Note No.2008: the run computes as
// the same wall with 0, 50, 100 from the start, and the project keeps it.
TEST_F(FallingCurvesHeld, AGapInACurveIsClosedAsTheDialogShowsIt)
{
    const auto wall = [this](bool gap) {
        LoadSample("geogrid_wall.ZIRk");
        app.m_facingType = app.m_facingTypeAnl = FACING_MODULAR_BLOCKS;
        app.m_useConnectionCRultCRcr = 1;
        const double whole[5] = {0, 50, 100, m, m}, gapped[5] = {0, m, 50, 100, m};
        const double wholeRatio[5] = {0, 0.6, 0.9, 0.9, 0.9}, gappedRatio[5] = {0, 0, 0.6, 0.9, 0.9};
        for (int t = 0; t < 5; ++t) {
            std::copy_n(gap ? gapped : whole, 5, app.m_connCRcrSigma[t]);
            std::copy_n(gap ? gappedRatio : wholeRatio, 5, app.m_connCRcrValue[t]);
        }
        SaveAndOpen();
    };
    wall(false);
    ASSERT_TRUE(RunInManager());
    EXPECT_EQ(NoteShown(), "");
    const std::vector<double> shown = ConnectionCdrs();
    ASSERT_FALSE(shown.empty());

    wall(true);
    ASSERT_TRUE(RunInManager());
    const std::string note = NoteShown();
    // As the table shows them: a point not given is an empty row, named
    // so, never by the number that marks it; a number held to the one
    // value its cell shows says no range of one value; a row shown empty
    // before and after is not named.
    EXPECT_NE(note.find("point #2 of the CRcr curve, type #1 (dialog \"  Available  Connection  Strength\"):  empty  "
                        "-->  50 kPa\n"),
              std::string::npos)
        << note;
    EXPECT_NE(note.find("point #4 of the CRcr curve, type #1 (dialog \"  Available  Connection  Strength\"):  100 kPa  "
                        "-->  empty\n"),
              std::string::npos)
        << note;
    EXPECT_NE(note.find("0.6  -->  0.9\n"), std::string::npos) << note;
    for (const char* never : {"10000001", "takes", "point #5"}) EXPECT_EQ(note.find(never), std::string::npos) << never;
    const double sigma[3] = {0, 50, 100}, ratio[5] = {0, 0.6, 0.9, 0.9, 0.9};
    for (int k = 0; k < 3; ++k) EXPECT_EQ(app.m_connCRcrSigma[0][k], sigma[k]) << k;
    for (int k = 3; k < 5; ++k) EXPECT_GT(app.m_connCRcrSigma[0][k], engine::kConnectionPointNotGivenAbove) << k;
    for (int k = 0; k < 5; ++k) EXPECT_EQ(app.m_connCRcrValue[0][k], ratio[k]) << k;
    EXPECT_EQ(ConnectionCdrs(), shown);
}

// AASHTO 2017-2020, N 10, not given, 50, 80 kN/m with Tult-conn 20, 25,
// 30, 40: the dialog shows the points closed up, 10/20, 50/30, 80/40, and
// the reading holds each number to its place (the run ended the curve at
// point 1); read again, nothing more. A first point at N -5 kN/m is
// refused (Error No.616), not held: no normal load below 0 is run.
TEST_F(FallingCurvesHeld, A2020GapIsClosedAndANegativeLoadRefused)
{
    BlockWall();
    const double n[5] = {10, m, 50, 80, m}, t[5] = {20, 25, 30, 40, 40};
    std::copy_n(n, 5, app.m_connSigma2020[0]);
    std::copy_n(t, 5, app.m_connSigma2020[5]);
    const fw::DialogProbe p = Probe("CGeogridCRultCRcr_2020");
    ASSERT_TRUE(p.opened);
    for (const fw::FieldRefusal& r : p.refusals) *r.bound->field = *r.bound->shownOutside / r.bound->factor;
    const double n2[3] = {10, 50, 80}, t2[5] = {20, 30, 40, 40, 40};
    for (int k = 0; k < 3; ++k) EXPECT_EQ(app.m_connSigma2020[0][k], n2[k]) << k;
    for (int k = 3; k < 5; ++k) EXPECT_GT(app.m_connSigma2020[0][k], connection::kNormalLoadNotGivenAbove) << k;
    for (int k = 0; k < 5; ++k) EXPECT_EQ(app.m_connSigma2020[5][k], t2[k]) << k;
    EXPECT_TRUE(Probe("CGeogridCRultCRcr_2020").refusals.empty());

    app.m_connSigma2020[0][0] = -5.0;
    const fw::DialogProbe negative = Probe("CGeogridCRultCRcr_2020");
    const fw::FieldRefusal* r = RefusalOf(negative, &app.m_connSigma2020[0][0]);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->number, 616);
    EXPECT_FALSE(r->bound->shownOutside);
    EXPECT_LT(r->bound->least, -5.0);
}

// AASHTO 2017-2020, two types at N 10, 20, 30 kN/m, T-lot 100 kN/m:
// Tult-conn 50, 120, 130 in type #1 and 50, 90, 110 in type #2. The
// reading at Open names the first point above T-lot of each type, the
// number to mend (line 2 of type #1, line 3 of type #2), and OK names the
// first of them with Error No.613, its cell taking the keys: one list for
// both (OK named the last point of the last type, line 3 of type #2).
TEST_F(FallingCurvesHeld, TheReadingAndOkNameOnePointAboveTlot2020)
{
    BlockWall();
    app.m_geoLastType = app.m_connTableLastType = 1;
    const double n[5] = {10, 20, 30, m, m}, t1[5] = {50, 120, 130, 130, 130}, t2[5] = {50, 90, 110, 110, 110};
    for (int t = 0; t < 2; ++t) std::copy_n(n, 5, app.m_connSigma2020[t]);
    std::copy_n(t1, 5, app.m_connSigma2020[5]);
    std::copy_n(t2, 5, app.m_connSigma2020[6]);
    std::vector<const double*> named;
    for (const fw::FieldRefusal& r : Probe("CGeogridCRultCRcr_2020").refusals)
        if (r.number == 613) named.push_back(r.bound->field);
    EXPECT_EQ(named, (std::vector<const double*>{&app.m_connSigma2020[5][1], &app.m_connSigma2020[6][2]}));

    std::string told;
    S().OnMessage(613, [&told](fw::headless::Driver& msg) {
        told = msg.Dialog().GetMessageText();
        msg.Click(fw::IDOK);
    });
    S().OnDialog("IDD_GEOGRID_CRultCRcr_2020", [](fw::headless::Driver& d) {
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.IsChecked(CGeogridCRultCRcr_2020::kFirstType), 1);
        const fw::Grid& g = *d.Control(CGeogridCRultCRcr_2020::kGrid)->GetGrid();
        EXPECT_EQ(g.CurrentCol(), 2);
        EXPECT_EQ(g.CurrentRow(), 2);
        d.Click(fw::IDCANCEL);
    });
    CGeogridCRultCRcr_2020 dlg;
    dlg.DoModal();
    EXPECT_NE(told.find("reinforcement type #1 has a value (in line 2) which is greater than T-lot."),
              std::string::npos)
        << told;
}

} // namespace
} // namespace kolv::test
