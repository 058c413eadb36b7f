// The wall geometry dialogs' own numbered checks, met with the keyboard
// alone on the real widgets: after the message, closed with Enter, the
// next key goes into the field the check is about (before, the keys
// stayed on OK and a digit typed went nowhere). Pictures in
// test-output/input/refusals/.

#include "input/geometry/CFoundationSoil.h"
#include "input/geometry/CGeometry.h"

#include "faces/InstallButtonFaces.h"
#include "input_qt/NumberedRefusalKeys.h"
#include "state/CQzApp.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

using kolv::test::NumberedRefusal;
using kolv::test::QtSession;

std::string Picture(const char* name) { return kolv::test::OutputPicture("input/refusals", name); }

// Types `text` into the field, as a click into it and the keys do.
std::function<void(QtSession&, fw::Dialog&)> Typed(std::vector<std::pair<int, const char*>> fields)
{
    return [fields](QtSession& s, fw::Dialog& d) {
        for (const auto& [id, text] : fields) kolv::test::TypeInto(s.Backend().ControlWidget(d, id), text);
    };
}

// A simple wall with a backslope of 20 degrees under soils of 34 degrees:
// no warning comes before the checks.
std::function<void()> Geometry()
{
    return [] {
        ResetAppForTesting();
        CQzApp& app = theApp();
        app.m_backslope = 20.0;
        app.m_backslopeRise = 2.0;
        app.m_phiReinforced = app.m_phiRetained = 34.0;
        CGeometry dlg;
        dlg.DoModal();
    };
}

class NumberedRefusalsOnQt : public ::testing::Test {
protected:
    void SetUp() override { ResetAppForTesting(); }
    void TearDown() override { ResetAppForTesting(); }
};

TEST_F(NumberedRefusalsOnQt, TheKeysGoIntoTheFieldTheCheckIsAbout)
{
    const std::vector<NumberedRefusal> cases = {
        {"Backslope rise, S below 0", "IDD_GEOMETRY", Geometry(), Typed({{1050, "-1"}}), 669, 1050, 0, 0,
         Picture("geometry_669.png")},
        {"Dead load surcharge below 0", "IDD_GEOMETRY", Geometry(), Typed({{1052, "-3"}}), 671, 1052},
        {"Live load surcharge below 0", "IDD_GEOMETRY", Geometry(), Typed({{1786, "-3"}}), 671, 1786},
        // The message names S and beta: S, which a slope needs.
        {"A slope without a rise", "IDD_GEOMETRY", Geometry(), Typed({{1050, "0"}}), 672, 1050},
        // A foundation without c and phi: its phi.
        {"Foundation soil without strength", "IDD_FOUNDATION_SOIL",
         [] {
             ResetAppForTesting();
             CFoundationSoil dlg;
             dlg.DoModal();
         },
         Typed({{1360, "0"}, {1361, "0"}}), 130, 1360, 0, 0, Picture("foundation_soil_130.png")},
    };
    kolv::test::ExpectTheKeysGoIntoTheRefusedField(cases,
                                                   [](QtSession& s) { faces::InstallButtonFaces(s.Backend()); });
}

} // namespace
