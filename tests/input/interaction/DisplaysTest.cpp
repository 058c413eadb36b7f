// The read-only displays of the interaction parameters: formats, "N/A"
// beyond the types of the set, NCMA's blank α, the metal sets by kind and
// the depth texts by unit system.

#include "input/interaction/CInterParmMetalShow.h"
#include "input/interaction/CInterParmShow.h"

#include "input/interaction/InteractionTestSupport.h"
#include "state/Codes.h"

namespace {

using namespace interactiontest;
using G = CInterParmShow;
using M = CInterParmMetalShow;

class Displays : public InteractionTest {};

// ρ 21.33, Ci 0.8, α 0.67 read 21.33, 0.800 and 0.7; with two types rows
// #3 to #5 read "N/A"; RETURN changes nothing.
TEST_F(Displays, GeosyntheticFormatsAndNotApplicableRows)
{
    app.m_reinforcementKind = REINF_GEOTEXTILE;
    app.m_geoLastType = 1;
    app.m_geosynAlpha[0] = 0.67;
    S().OnDialog("IDD_INTER_PARM_SHOW", [](Driver& d) {
        EXPECT_EQ(d.Text(G::RhoId(0)), "21.33");
        EXPECT_EQ(d.Text(G::CiId(0)), "0.800");
        EXPECT_EQ(d.Text(G::AlphaId(0)), "0.7");
        EXPECT_EQ(d.Text(G::RhoId(1)), "21.33");
        for (int k = 2; k < 5; ++k) {
            EXPECT_EQ(d.Text(G::RhoId(k)), "N/A");
            EXPECT_EQ(d.Text(G::CiId(k)), "N/A");
            EXPECT_EQ(d.Text(G::AlphaId(k)), "N/A");
        }
        EXPECT_EQ(d.Text(G::kTypeHeading), "Geotextile\ntype");
        d.PressEnter();
    });
    G dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_DOUBLE_EQ(app.m_geosynAlpha[0], 0.67);
}

// The ANALYSIS display under NCMA 1997: the α column blank in every row.
TEST_F(Displays, AnalysisUnderNcmaBlanksAlpha)
{
    app.m_ncmaActive = 1;
    S().OnDialog("IDD_INTER_PARM_SHOW_A", [](Driver& d) {
        EXPECT_EQ(d.Dialog().GetWindowText(), "Reinforcement-reinforced soil interaction parameters -- Analysis");
        for (int k = 0; k < 5; ++k) EXPECT_EQ(d.Text(G::AlphaId(k)), " ");
        EXPECT_EQ(d.Text(G::RhoId(1)), "N/A");
        d.Click(fw::IDOK);
    });
    CInterParmShowA dlg;
    dlg.DoModal();
}

// DESIGN metal display by kind (the third strip kind lists the ribbed set
// with no title); the ANALYSIS one follows its own count and lists the
// ANALYSIS set of the kind, which the run read, not the general copy the
// dialog once wrote; Imperial changes only the depth texts.
TEST_F(Displays, MetalSetsByKindAndUnits)
{
    struct Case {
        int kind, surface;
        const char* title;
        const char* fTop;
    } cases[] = {{REINF_METAL_MAT, STEEL_STRIP_RIBBED, "", "0.667"},
                 {REINF_METAL_STRIP, STEEL_STRIP_SMOOTH, "SMOOTH  STEEL  STRIPS", "0.312"},
                 {REINF_METAL_STRIP, STEEL_STRIP_RIBBED, "RIBBED  STEEL  STRIPS", "1.802"},
                 {REINF_METAL_STRIP, STEEL_STRIP_BREVICK, "", "1.802"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fTop);
        app.m_reinforcementKind = c.kind;
        app.m_steelStripSurface = c.surface;
        S().OnDialog("IDD_INTER_PARM_METAL_SHOW", [&](Driver& d) {
            EXPECT_EQ(d.Text(M::kTitle), c.title);
            EXPECT_EQ(d.Text(M::FStarTopId(0)), c.fTop);
            EXPECT_EQ(d.Text(M::FStarTopId(1)), "N/A");
            EXPECT_EQ(d.Text(M::kDepthLabelRho), "6 m   and\nbelow");
            d.Click(fw::IDOK);
        });
        M dlg;
        dlg.DoModal();
    }
    app.m_unitSystem = UNITS_IMPERIAL;
    app.m_metalLastTypeAnl = 1;
    app.m_metalRhoTopRibbedAnl[1] = 33.666; // the third strip kind: the ribbed set
    app.m_metalRhoTopAnl[1] = 12.0;         // a general copy nothing reads
    app.m_metalRho6mRibbedAnl[1] = 31.5;
    S().OnDialog("IDD_INTER_PARM_METAL_SHOW_A", [](Driver& d) {
        EXPECT_EQ(d.Text(M::RhoTopId(1)), "33.67");
        EXPECT_EQ(d.Text(M::Rho6mId(1)), "31.50");
        EXPECT_EQ(d.Text(M::AlphaId(1)), "1.0");
        EXPECT_EQ(d.Text(M::RhoTopId(2)), "N/A");
        EXPECT_EQ(d.Text(M::kDepthLabelFStar), "19.7 ft  and\nbelow");
        EXPECT_EQ(d.Text(M::kDepthNote), "\nNOTE:   At depths between 0 and  19.7 ft, F* is linearly interpolated.");
        d.Click(fw::IDOK);
    });
    CInterParmMetalShowA dlg;
    dlg.DoModal();
}

} // namespace
