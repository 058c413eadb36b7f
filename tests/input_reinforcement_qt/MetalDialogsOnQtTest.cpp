// Every metal reinforcement dialog on the real widgets of the Qt backend
// (offscreen platform): no text is cut off and no control lies outside its
// dialog. A picture of each is kept in test-output/input/reinforcement/
// (metal_*.png) for a person to look at.

#include "input/reinforcement/CFiveTypeMetals.h"
#include "input/reinforcement/CMetalDesignArea.h"
#include "input/reinforcement/CMetalEqualSpacing.h"
#include "input/reinforcement/CMetalGrid_KrKa.h"
#include "input/reinforcement/CMetalHowMany.h"
#include "input/reinforcement/CMetalMats.h"
#include "input/reinforcement/CMetalMatsA.h"
#include "input/reinforcement/CMetalMatsData.h"
#include "input/reinforcement/CMetalNoteMats.h"
#include "input/reinforcement/CMetalOptimalData.h"
#include "input/reinforcement/CMetalOptimalSpacing.h"
#include "input/reinforcement/CMetalStripData.h"

#include "framework/qt/QtSession.h"
#include "framework/ui/Dialog.h"
#include "state/CQzApp.h"
#include "support/TestEnv.h"
#include "faces/InstallButtonFaces.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using kolv::test::QtSession;

// One dialog to show. For each row the test resets the application state, runs `state`, opens a Qt
// session and then calls `show`, which comes back once the show hook has ended the dialog.
struct Row {
    // Picture name without folder or extension, also the trace label of a failure. It must differ
    // from row to row, or a later picture overwrites an earlier one.
    const char* file;
    // Runs on freshly reset state, so it sets just what the dialog needs to differ from that.
    std::function<void(CQzApp&)> state;
    std::function<void()> show;
};

// Returns a callable and builds nothing yet. T is constructed when the row's `show` runs, so its
// constructor already finds the row's state and the session in place.
template <class T>
std::function<void()> Modal()
{
    return [] {
        T dlg;
        dlg.DoModal();
    };
}

// Mats and Strips have the signature of Row::state, so a row can name them directly or call them
// as the first step of a longer lambda.
void Mats(CQzApp& a) { a.m_reinforcementKind = REINF_METAL_MAT; }
void Strips(CQzApp& a) { a.m_reinforcementKind = REINF_METAL_STRIP; }

TEST(MetalDialogsOnQt, EveryDialogShowsItsTextsWhole)
{
    const std::string folder = kolv::test::OutputDir() + "/input/reinforcement";
    // Fatal, because without the folder no picture could be saved. A folder left by an earlier run
    // is fine: mkpath succeeds on it.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
    const Row rows[] = {
        {"metal_CMetalMats",
         [](CQzApp& a) {
             Mats(a);
             a.m_designMethod = METHOD_AASHTO_2007;
             a.m_lengthOption = LENGTH_UNIFORM;
             a.m_spacingOption = SPACING_MULTIPLE;
         },
         Modal<CMetalMats>()},
        {"metal_CMetalStrip",
         [](CQzApp& a) {
             Strips(a);
             a.m_unitSystem = UNITS_IMPERIAL;
             a.m_geometryKind = GEOMETRY_COMPLEX;
             a.m_structureKind = STRUCTURE_BRIDGE_ABUTMENT;
         },
         Modal<CMetalStrip>()},
        {"metal_CMetalMatsA", [](CQzApp& a) { Mats(a); a.m_designMethod = METHOD_AASHTO_2017; }, Modal<CMetalMatsA>()},
        {"metal_CMetalStripA", Strips, Modal<CMetalStripA>()},
        {"metal_CMetalHowMany", [](CQzApp& a) { a.m_metalLastType = 2; }, Modal<CMetalHowMany>()},
        {"metal_CMetalHowManyA", Mats, Modal<CMetalHowManyA>()},
        {"metal_CMetalMatsData", [](CQzApp& a) { a.m_mode = MODE_ANALYSIS; a.m_metalLastTypeAnl = 2; }, Modal<CMetalMatsData>()},
        {"metal_CMetalStripData", Strips, Modal<CMetalStripData>()},
        {"metal_CMetalGrid_KrKa", [](CQzApp& a) { a.m_designMethod = METHOD_AASHTO_2017; }, Modal<CMetalGrid_KrKa>()},
        {"metal_CMetalDesignArea", Mats, Modal<CMetalDesignArea>()},
        {"metal_CMetalNoteMats", Mats, Modal<CMetalNoteMats>()},
        {"metal_CMetalNoteStrip", Strips, Modal<CMetalNoteStrip>()},
        {"metal_CFiveTypeMetals", [](CQzApp& a) { Mats(a); a.m_metalLastType = 2; a.m_reinfProductName[0] = "Mat W11"; },
         Modal<CFiveTypeMetals>()},
        {"metal_CFiveTypeMetalsD_LRFD",
         [](CQzApp& a) { Strips(a); a.m_metalLastType = 4; a.m_unitSystem = UNITS_IMPERIAL; a.m_designMethod = METHOD_AASHTO_2017; },
         Modal<CFiveTypeMetalsD_LRFD>()},
        {"metal_CFiveTypeMetalA", [](CQzApp& a) { Mats(a); a.m_metalLastTypeAnl = 1; }, Modal<CFiveTypeMetalA>()},
        {"metal_CFiveTypeMetalA_LRFD", [](CQzApp& a) { Strips(a); a.m_metalLastTypeAnl = 3; a.m_designMethod = METHOD_STIFFNESS_2020; },
         Modal<CFiveTypeMetalA_LRFD>()},
        {"metal_CMetalEqualSpacing", Mats, Modal<CMetalEqualSpacing>()},
        {"metal_CMetalEqualSpacing_LRFD", [](CQzApp& a) { Strips(a); a.m_unitSystem = UNITS_IMPERIAL; },
         Modal<CMetalEqualSpacing_LRFD>()},
        {"metal_CMetalOptimalData", Strips, Modal<CMetalOptimalData>()},
        {"metal_CMetalOptimalData_LRFD", Mats, Modal<CMetalOptimalData_LRFD>()},
        {"metal_CMetalOptimalSpacing", Strips, Modal<CMetalOptimalSpacing>()},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.file);
        // The state is shared by all rows. Without this reset the imperial units set for
        // metal_CMetalStrip would still hold when metal_CMetalMatsA is shown.
        ResetAppForTesting();
        r.state(theApp());
        QtSession s;
        faces::InstallButtonFaces(s.Backend());
        // Counts every window the hook sees, so a message box over the dialog makes it 2. Only the
        // first window is pictured, which keeps such a box from replacing the dialog's picture.
        int shown = 0;
        // Called while `r.show()` is still running. Pending events are handled first, so that the
        // texts are measured on a settled widget. Each fault is a non-fatal failure, so one run
        // lists them all, and ending the dialog with IDCANCEL lets DoModal return.
        s.Backend().SetShowHook([&](QWidget& w, fw::Window* model) {
            kolv::test::ProcessEvents();
            auto* dlg = dynamic_cast<fw::Dialog*>(model);
            ++shown;
            for (const std::string& fault : kolv::test::UnreadableTexts(w)) ADD_FAILURE() << fault;
            if (dlg && shown == 1) { EXPECT_TRUE(w.grab().save(QString::fromStdString(folder + "/" + r.file + ".png"))); }
            if (dlg) dlg->EndDialog(fw::IDCANCEL);
        });
        r.show();
        // With 0 the hook never ran and the text checks would have passed unexecuted; with 2 or
        // more the dialog brought up another window.
        EXPECT_EQ(shown, 1);
    }
    // Keeps the last row's strip setting from reaching other tests in the same process.
    ResetAppForTesting();
}

} // namespace
