// OK in a wall geometry dialog whose fields the user only passed through
// stores nothing new: every stored number comes back to the last bit, in
// SI and in Imperial units, with values a unit conversion changes.

#include "input/geometry/CEmbedment.h"
#include "input/geometry/CEmbedment_2020.h"
#include "input/geometry/CFoundationSoil.h"
#include "input/geometry/CGeometry.h"
#include "input/geometry/CModifyWater.h"

#include "input/geometry/InputFixture.h"
#include "projectfile/ProjectFileTestSupport.h"
#include "state/Codes.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace inputtest;

std::string ChangedFields(const std::vector<kolv::test::file::StoredItem>& was,
                          const std::vector<kolv::test::file::StoredItem>& is)
{
    std::string out;
    for (std::size_t k = 0; k < std::min(was.size(), is.size()); ++k)
        if (was[k].value != is[k].value) out += was[k].field + "\n";
    return out;
}

// A simple wall with numbers that do not survive x * f / f in Imperial
// units, and surcharges of 5 and 5 kPa: a live share of 50 %, which the
// Imperial fields (104.423 and 104.423 lb/ft²) give as 100 x 104.423 /
// 208.846 = 49.99999... %.
void WallWithAwkwardNumbers(CQzApp& app)
{
    app.m_wallHeight = 4.7;
    app.m_batter = 3.3;
    app.m_backslope = 20.0;
    app.m_backslopeRise = 0.3;
    app.m_deadSurcharge = 5.0;
    app.m_liveSurcharge = 5.0;
    app.m_livePercent = 50;
    app.m_embedment = 0.7;
    app.m_frontSlopeHs = 1.3;
    app.m_frontBenchBs = 0.6;
    app.m_embedmentE1 = 0.3;
    app.m_phiReinforced = 34.0;
    app.m_phiRetained = 30.0;
    app.m_phiFoundation = 28.0;
    app.m_gammaReinforced = 19.3;
    app.m_gammaRetained = 18.7;
    app.m_gammaFoundation = 20.3;
    app.m_cFoundation = 7.3;
    app.m_gammaAbutmentFill = 19.3;
    app.m_phiAbutmentFill = 33.3;
    app.m_waterExists = 1;
    app.m_waterHw1 = 0.3;
    app.m_waterHw2 = 1.7;
}

class UntouchedGeometry : public InputFixture {};

struct GeometryDialog {
    const char* resource;
    std::function<std::unique_ptr<fw::Dialog>()> make;
};

template <class Dlg>
GeometryDialog Make(const char* resource)
{
    return {resource, [] { return std::make_unique<Dlg>(); }};
}

TEST_F(UntouchedGeometry, OkAfterTabbingThroughEveryFieldStoresNothingNew)
{
    const GeometryDialog dialogs[] = {
        Make<CGeometry>("IDD_GEOMETRY"),           Make<CEmbedment>("IDD_EMBEDMENT"),
        Make<CEmbedment_2020>("IDD_EMBEDMENT_2020"), Make<CFoundationSoil>("IDD_FOUNDATION_SOIL"),
        Make<CFoundSoilBridge>("IDD_FOUND_SOIL_BRIDGE"), Make<CModifyWater>("IDD_MODIFY_WATER"),
    };
    for (const GeometryDialog& dialog : dialogs)
        for (int units : {UNITS_SI, UNITS_IMPERIAL}) {
            SCOPED_TRACE(std::string(dialog.resource) + (units == UNITS_IMPERIAL ? " Imperial" : " SI"));
            ResetAppForTesting();
            CQzApp& app = theApp(); // the state anew: the fixture's reference is gone
            WallWithAwkwardNumbers(app);
            app.m_unitSystem = units;
            const auto before = kolv::test::file::StoredItems(app, true);
            S().OnDialog(dialog.resource, [](Driver& d) {
                for (int i = 0; i < 40; ++i) d.PressTab();
                d.SetFocus(fw::IDOK);
                d.Click(fw::IDOK);
            });
            std::unique_ptr<fw::Dialog> dlg = dialog.make();
            EXPECT_EQ(dlg->DoModal(), fw::IDOK);
            EXPECT_EQ(ChangedFields(before, kolv::test::file::StoredItems(app, true)), "");
            EXPECT_TRUE(S().MessageTexts().empty());
        }
}

} // namespace
