// A value refused by a handler's reading, on the real widgets of the Qt
// backend: the handler goes no further (RefusedRead.h). Pictures in
// test-output/input/reinforcement/.

#include "input/reinforcement/CGeogrid.h"
#include "input/reinforcement/CGeogridSpace.h"
#include "input/reinforcement/COptimalSpacing.h"
#include "input/reinforcement/CUVSpacing.h"

#include "framework/qt/RefusedRead.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"
#include "support/TestEnv.h"
#include "faces/InstallButtonFaces.h"

#include <gtest/gtest.h>

#include <functional>
#include <type_traits>
#include <string>

namespace {

using kolv::test::ClickOn;
using kolv::test::QtSession;

std::string Picture(const std::string& name) { return kolv::test::OutputPicture("input/reinforcement", name); }

// Resets the design state, lets `state` set it and shows the dialog.
template <class T>
std::function<void()> Open(std::function<void(CQzApp&)> state)
{
    return [state] {
        ResetAppForTesting();
        state(theApp());
        T dlg;
        if constexpr (std::is_same_v<T, COptimalSpacing>)
            dlg.Run();
        else
            dlg.DoModal();
    };
}

void Faces(QtSession& s) { faces::InstallButtonFaces(s.Backend()); }

void GeogridLengths(CQzApp& a)
{
    a.m_minLe = 1.0;
    a.m_minLNormalized = 0.7;
    a.m_minL = 2.5;
}

// Geogrid -- Design: x in Le, a click on OK, "Enter a number.": the 2
// typed next replaces the x, L/Hd keeps its 0.7, the dialog stays open
// and nothing is stored.
TEST(RefusedValueOnQt, GeogridOkLeavesTheKeysInTheRefusedLe)
{
    using G = CGeogrid;
    kolv::test::ExpectEachRefusalHolds(
        {{"Geogrid -- Design: OK", "IDD_GEOGRID", Open<CGeogrid>(GeogridLengths), G::IDC_LE, ClickOn(fw::IDOK),
          {{G::IDC_L_HD, "0.7"}, {G::IDC_L, "2.5"}}, {}, Picture("geogrid_refused_le.png")},
         {"Geogrid -- Design: OK past a negative Le", "IDD_GEOGRID", Open<CGeogrid>(GeogridLengths), G::IDC_LE,
          ClickOn(fw::IDOK), {{G::IDC_L_HD, "0.7"}, {G::IDC_L, "2.5"}}, {}, Picture("geogrid_refused_negative_le.png"),
          {}, 1, {}, {}, "-1", "Enter a number between 0 and 1000000."}},
        Faces);
    EXPECT_DOUBLE_EQ(theApp().m_minLe, 1.0);
    EXPECT_DOUBLE_EQ(theApp().m_minLNormalized, 0.7);
    ResetAppForTesting();
}

// The other kinds of handler that read the fields first: Enter along a
// chain, a radio, a button that reads and a button that opens another
// dialog after reading, a drop-down list closed on a new pick. The choice
// made past the refusal shows what the dialog still holds.
TEST(RefusedValueOnQt, EveryKindOfHandlerStopsAtTheRefusal)
{
    using G = CGeogrid;
    using U = CUVSpacing;
    using O = COptimalSpacing;
    using P = CGeogridSpace;
    kolv::test::ExpectEachRefusalHolds(
        {
            {"Optimal spacing: Enter in D-max", "IDD_OPTIMAL_SPACING",
             Open<COptimalSpacing>([](CQzApp& a) {
                 a.m_optimalSpacingDmax = 0.6;
                 a.m_optimalSpacingDmin = 0.3;
                 a.m_optimalSpacingD1 = 0.0;
             }),
             O::IDC_DMAX, kolv::test::PressEnter(), {{O::IDC_DMIN, "0.3"}, {O::IDC_D1, "0"}}, {},
             Picture("optimal_spacing_refused_enter.png"), {}, 1, {}, {}, "200", "Enter a number between 0 and 100."},
            {"Uniform spacing: the layer-count radio", "IDD_UVSPACING",
             Open<CUVSpacing>([](CQzApp& a) {
                 a.m_uniformSpacingBy = UNIFORM_BY_SPACING;
                 a.m_uniformSpacing = 0.45;
                 a.m_uniformLayerCount = 10;
             }),
             U::IDC_SPACING, ClickOn(U::IDC_BY_COUNT), {{U::IDC_COUNT, "10"}},
             {{U::IDC_BY_COUNT, false}, {U::IDC_BY_SPACING, true}}, Picture("uvspacing_refused_radio.png")},
            {"Geogrid -- Design: I.P. opens nothing", "IDD_GEOGRID", Open<CGeogrid>(GeogridLengths), G::IDC_LE,
             ClickOn(G::IDC_IP), {{G::IDC_L_HD, "0.7"}}, {}, Picture("geogrid_refused_ip.png")},
            {"Single type: a new polymer picked", "IDD_GEOGRID_SPACING",
             Open<CGeogridSpace>([](CQzApp& a) {
                 a.m_geosynPolymer[0] = "Polyester";
                 a.m_geosynRFc[0] = 2.5;
                 a.m_singleTypeAuxE = 5.0;
             }),
             P::IDC_TULT, kolv::test::PickItemAbove(P::IDC_POLYMER), {{P::IDC_POLYMER, "Polyester"}, {P::IDC_RFC, "2.5"}},
             {}, Picture("geogrid_space_refused_polymer.png")},
        },
        Faces);
    ResetAppForTesting();
}

} // namespace
