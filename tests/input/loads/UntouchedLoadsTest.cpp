// OK in a load dialog whose fields the user only passed through stores
// nothing new: every stored number comes back to the last bit, in SI and
// in Imperial units, and the project is not marked as changed. The values
// are ones a unit conversion changes (x * f / f != x, or a derived value
// that the rounded Imperial factors would give otherwise).

#include "input/loads/CHelpTrafficSurcharge.h"
#include "input/loads/CHorizontalLoad.h"
#include "input/loads/CHorizontalLoadBridge.h"
#include "input/loads/CIsolatedLoad.h"
#include "input/loads/CPointLoad.h"
#include "input/loads/CStripload.h"
#include "input/loads/CStriploadBridge.h"

#include "input/loads/LoadTestSupport.h"
#include "projectfile/ProjectFileTestSupport.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace loadtest;

// The names of the stored fields that differ, one a line.
std::string ChangedFields(const std::vector<kolv::test::file::StoredItem>& was,
                          const std::vector<kolv::test::file::StoredItem>& is)
{
    std::string out;
    for (std::size_t k = 0; k < std::min(was.size(), is.size()); ++k)
        if (was[k].value != is[k].value) out += was[k].field + "\n";
    return out;
}

// Loads of a project written in SI, with the pressures of the strips the
// loads over the widths as the dialog derived them: 10 kN/m on 1 m is
// 10 kPa, shown in Imperial as 685.19 lb/ft on 3.28084 ft and 208.846
// lb/ft², though 685.19 / 3.28084 = 208.8459... lb/ft².
void LoadsWithAwkwardNumbers(CQzApp& app, int mode)
{
    const double b[3] = {1.0, 0.3, 1.7}, pvDead[3] = {10.0, 7.3, 31.1}, pvLive[3] = {4.0, 0.6, 2.2};
    for (int k = 0; k < 3; ++k) {
        app.m_stripB[k] = b[k];
        app.m_stripD[k] = 0.45 + b[k];
        app.m_stripY[k] = 0.1 * k;
        app.m_stripPvDead[k] = pvDead[k];
        app.m_stripPvLive[k] = pvLive[k];
        app.m_stripQvDead[k] = pvDead[k] / b[k];
        app.m_stripQvLive[k] = pvLive[k] / b[k];
        app.m_isoB[k] = app.m_isoL[k] = 0.3 + k;
        app.m_isoD[k] = 0.7 + k;
        app.m_isoY[k] = 0.1;
        app.m_isoPvDead[k] = 7.3 + k;
        app.m_isoPvLive[k] = 0.6;
    }
    app.m_stripLoadMode = mode;
    app.m_pointD = 0.3;
    app.m_pointPv = 7.3;
    for (int k = 0; k < 2; ++k) {
        app.m_horizZh[k] = 0.3;
        app.m_horizLb[k] = 0.7;
        app.m_horizPh[k] = 7.3;
    }
    app.m_abutPvDead = 31.1;
    app.m_abutPvLive = 7.3;
    app.m_abutPh = 0.6;
    app.m_abutLoadDistance = 1.7;
    app.m_trafficSurcharge = 11.3;
    app.m_gammaImpact = 1.35;
    app.m_barrierRuptureLoad[0] = 33.5;
    app.m_barrierRuptureLoad[1] = 8.8;
    app.m_barrierPulloutLoad[0] = 19.0;
    app.m_barrierPulloutLoad[1] = 8.8;
    app.m_outsideRun = 1;
}

struct LoadDialog {
    const char* resource;
    std::function<std::unique_ptr<fw::Dialog>()> make;
};

template <class Dlg>
LoadDialog Make(const char* resource)
{
    return {resource, [] { return std::make_unique<Dlg>(); }};
}

TEST(UntouchedLoads, OkAfterTabbingThroughEveryFieldStoresNothingNew)
{
    const LoadDialog dialogs[] = {
        Make<CStripload>("IDD_STRIP_LOAD"),
        Make<CIsolatedLoad>("IDD_ISOLATED_LOAD"),
        Make<CPointLoad>("IDD_POINT_LOAD"),
        Make<CHorizontalLoad>("IDD_HORIZONTAL_LOAD"),
        Make<CStriploadBridge>("IDD_STRIP_LOAD_BRIDGE"),
        Make<CHorizontalLoadBridge>("IDD_HORIZ_LOAD_BRIDGE"),
        Make<CHelpTrafficSurcharge>("IDD_HELP_TRAFFIC_SURCHARGE"),
    };
    for (const LoadDialog& dialog : dialogs)
        for (int units : {UNITS_SI, UNITS_IMPERIAL})
            for (int mode : {STRIP_LOAD_ON_FOOTING, STRIP_LOAD_UNIFORM_PRESSURE}) {
                SCOPED_TRACE(std::string(dialog.resource) + (units == UNITS_IMPERIAL ? " Imperial" : " SI") +
                             " mode " + std::to_string(mode));
                ResetAppForTesting();
                ProjectFrame project;
                CQzApp& app = theApp();
                LoadsWithAwkwardNumbers(app, mode);
                app.m_unitSystem = units;
                const auto before = kolv::test::file::StoredItems(app, true);
                S().OnDialog(dialog.resource, [](Driver& d) {
                    // Every field entered and left, as Tab walks the dialog
                    // round, then OK clicked.
                    for (int i = 0; i < 60; ++i) d.PressTab();
                    PressOk(d);
                });
                std::unique_ptr<fw::Dialog> dlg = dialog.make();
                EXPECT_EQ(dlg->DoModal(), fw::IDOK);
                EXPECT_EQ(ChangedFields(before, kolv::test::file::StoredItems(app, true)), "");
                EXPECT_TRUE(Messages().empty());
            }
}

// The modified mark follows what was stored: an untouched OK leaves the
// project as it was, a value typed marks it. (The bridge seat's dialogs
// mark the project at every pass through OK.)
TEST(UntouchedLoads, OnlyAStoredChangeMarksTheProject)
{
    for (bool typed : {false, true}) {
        SCOPED_TRACE(typed ? "typed" : "untouched");
        ResetAppForTesting();
        ProjectFrame project;
        CQzApp& app = theApp();
        LoadsWithAwkwardNumbers(app, STRIP_LOAD_ON_FOOTING);
        app.m_unitSystem = UNITS_IMPERIAL;
        S().OnDialog("IDD_STRIP_LOAD", [typed](Driver& d) {
            if (typed) d.Type(1264, "5");
            PressOk(d);
        });
        CStripload dlg;
        EXPECT_EQ(dlg.DoModal(), fw::IDOK);
        EXPECT_EQ(project.Modified(), typed);
        EXPECT_EQ(app.m_stripQvDead[0], 10.0);
    }
}

} // namespace
