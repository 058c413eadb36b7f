// The DESIGN results screens on the real widgets of the Qt backend
// (offscreen platform): every text readable in its control, RETURN pressed
// with the mouse, and a picture of each kept in test-output/results/ for a
// person to look at.

#include "results/ResultsDialogs.h"
#include "results/ResultsPictures.h"
#include "results/tables/ResultTablePictures.h"
#include "results/design/CRequiredDesignV.h"

#include "framework/qt/QtSession.h"
#include "framework/qt/WindowCapture.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace {

using kolv::test::LeftClick;
using kolv::test::QtSession;

// Opens four results dialogs on real Qt widgets over made-up DESIGN results and closes each with a
// mouse click. The fixture writes those results into theApp() before a test and resets it
// afterwards, because the dialogs are opened by class name and are handed no data. ShowAndKeep
// does the work for the four tests: it gives the backend a bitmap provider, hooks the dialog by
// its resource name and only then opens it, so the checks and the click run while OpenDialog is
// still waiting.
std::string Picture(const std::string& name) { return kolv::test::OutputPicture("results", name); }

class ResultsScreensOnQt : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Resetting first keeps values left by an earlier test in the same process out of the
        // pictures.
        ResetAppForTesting();
        RegisterResultsDialogs();
        // A DESIGN run's results of a four-layer geogrid wall with blocks.
        CQzApp& app = theApp();
        app.m_mode = MODE_DESIGN;
        app.m_designMethod = METHOD_AASHTO_2002;
        app.m_reinforcementKind = REINF_GEOGRID;
        app.m_facingType = FACING_MODULAR_BLOCKS;
        app.m_spacingOption = SPACING_EQUAL_SINGLE;
        app.m_seismicNotApplicable = 0;
        app.m_liveSurcharge = 12.0;
        app.m_layoutLayerCount = 4;
        for (int i = 0; i < 4; ++i) {
            // The four layers stand at 0.3, 0.9, 1.5 and 2.1.
            app.m_layoutElevation[i] = 0.3 + 0.6 * i;
            for (int r = 0; r < 7; ++r) {
                // Row 6 is the one row of the seven with numbers of its own; the others hold 1.5
                // static and 1.125 seismic, which is 75% of 1.5.
                app.m_requiredValueStatic[r][i] = r == 6 ? 0.1667 : 1.5;
                app.m_requiredValueSeismic[r][i] = r == 6 ? 0.33 : 1.125;
            }
        }
        // The second entry differs from the first in each array, for example strength 20.5 after
        // 24.5, so swapped entries can be told apart in the picture.
        for (int k = 0; k < 2; ++k) {
            app.m_barrierTStrength[k] = 24.5 - 4 * k;
            app.m_barrierTConnection[k] = 21.0 - 3 * k;
            app.m_barrierTPullout[k] = 26.0 - 5 * k;
            app.m_barrierCdrStrength[k] = 1.32 + 0.1 * k;
            app.m_barrierCdrConnection[k] = 1.08 + 0.1 * k;
            app.m_barrierCdrPullout[k] = 2.41 + 0.1 * k;
        }
        app.m_barrierRuptureAtConnection = 1;
    }
    void TearDown() override
    {
        // These are the four names the tests below open; a test for a further class needs its name
        // added here.
        for (const char* name : {"CStartResults", "CIntermResults", "CRequiredDesignV", "CResultsBarrier"})
            fw::RegisterDialog(name, {});
        ResetAppForTesting();
    }

    // Opens the class, checks its texts, keeps its picture, leaves by RETURN.
    void ShowAndKeep(const char* className, const char* resourceName, const std::string& png)
    {
        // The hook below captures this session and local variables by reference, so it is meant to
        // run only during this call.
        QtSession s;
        // The button faces as the program draws them.
        s.Backend().SetBitmapProvider([](std::string_view name) -> fw::Bitmap {
            // A width of 0 means that the first picture set does not know the name, so the second
            // is asked; if neither knows it, an empty bitmap goes back.
            fw::Size size = results::ResultsPictureSize(name);
            if (size.cx == 0) size = results::tables::ResultTablePictureSize(name);
            if (size.cx == 0) return {};
            return fw::qt::RenderBitmap(size, [&](fw::DC& dc) {
                const fw::Rect r{0, 0, size.cx, size.cy};
                if (!results::DrawResultsPicture(name, dc, r)) results::tables::DrawResultTablePicture(name, dc, r);
            });
        });
        // Stays false if no dialog with this resource name appears, so a hook that never ran
        // cannot pass unnoticed.
        bool shown = false;
        s.OnDialog(resourceName, [&](QWidget& w, fw::Dialog& d) {
            shown = true;
            // Comparing with an empty list, rather than testing for emptiness, makes a failure
            // print the texts themselves.
            EXPECT_EQ(kolv::test::UnreadableTexts(w), std::vector<std::string>{});
            kolv::test::ProcessEvents();
            const QImage image = w.grab().toImage();
            EXPECT_TRUE(image.save(QString::fromStdString(Picture(png))));
            // This click ends the dialog; without it OpenDialog would go on waiting.
            LeftClick(s.Backend().ControlWidget(d, fw::IDOK));
        });
        EXPECT_EQ(fw::OpenDialog(className), fw::IDOK);
        EXPECT_TRUE(shown);
    }
};

TEST_F(ResultsScreensOnQt, DesignResultsDialog)
{
    ShowAndKeep("CStartResults", "IDD_START_RESULTS", "start_results.png");
    // The fixture does not assign this field itself; the test pins the value it holds once the
    // dialog has closed.
    EXPECT_EQ(theApp().m_outsideRun, 1);
}

TEST_F(ResultsScreensOnQt, IntermediateResultsNavigator)
{
    ShowAndKeep("CIntermResults", "IDD_INTERM_RESULTS", "interm_results.png");
}

TEST_F(ResultsScreensOnQt, TargetDesignValues)
{
    ShowAndKeep("CRequiredDesignV", "IDD_REQUIRED_DESIGN_V", "required_design_values.png");
}

TEST_F(ResultsScreensOnQt, BarrierResults)
{
    ShowAndKeep("CResultsBarrier", "IDD_RESULTS_BARRIER", "results_barrier.png");
}

} // namespace
