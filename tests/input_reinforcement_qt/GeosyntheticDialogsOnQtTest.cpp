// Every geosynthetic reinforcement dialog on the real widgets of the Qt
// backend (offscreen platform): no text of a static, button, check box,
// radio button or group box is cut off and no control lies outside its
// dialog. A picture of each is kept in test-output/input/reinforcement/
// for a person to look at.

#include "input/reinforcement/CCalculator_J.h"
#include "input/reinforcement/CFiveTypeGeogrid.h"
#include "input/reinforcement/CFiveTypeGeogridA_Stifness.h"
#include "input/reinforcement/CGeogrid.h"
#include "input/reinforcement/CGeogridA.h"
#include "input/reinforcement/CGeogridHowMany.h"
#include "input/reinforcement/CGeogridSpace.h"
#include "input/reinforcement/COptimalSpacing.h"
#include "input/reinforcement/CUVSpacing.h"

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

// Each row drives one pass of the test: the app is reset, `state` changes the global app, and
// `show` opens the dialog modally in a fresh Qt session. The show hook runs inside that modal
// call, where it looks at the widgets, saves the picture and ends the dialog, so `show` returns
// without a user.
struct Row {
    // Names the picture and the trace: "CGeogrid" gives CGeogrid.png. Two rows with one name would
    // overwrite each other's picture.
    const char* file;
    std::function<void(CQzApp&)> state;
    std::function<void()> show;
};

template <class T>
std::function<void()> Modal()
{
    // The dialog is built when the returned function is called, not when the table is, so its
    // constructor already sees the row's state.
    return [] {
        T dlg;
        dlg.DoModal();
    };
}

// For rows that keep the state the reset leaves. An empty std::function here would throw when
// called.
void Nothing(CQzApp&) {}

TEST(GeosyntheticDialogsOnQt, EveryDialogShowsItsTextsWhole)
{
    const std::string folder = kolv::test::OutputDir() + "/input/reinforcement";
    // mkpath also succeeds when the folder already exists.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
    const Row rows[] = {
        {"CGeogrid", [](CQzApp& a) { a.m_spacingOption = SPACING_MULTIPLE; a.m_lengthOption = LENGTH_UNIFORM; }, Modal<CGeogrid>()},
        {"CGeotextile", [](CQzApp& a) { a.m_unitSystem = UNITS_IMPERIAL; }, Modal<CGeotextile>()},
        {"CGeogridA", Nothing, Modal<CGeogridA>()},
        {"CGeotextileA", Nothing, Modal<CGeotextileA>()},
        {"CGeogridHowMany", [](CQzApp& a) { a.m_designMethod = METHOD_AASHTO_2017; a.m_geoLastType = 2; }, Modal<CGeogridHowMany>()},
        {"CGeogridHowManyA", Nothing, Modal<CGeogridHowManyA>()},
        {"CUVSpacing", Nothing, Modal<CUVSpacing>()},
        {"COptimalSpacing", Nothing, [] { COptimalSpacing d; d.Run(); }},
        {"CGeogridSpace", [](CQzApp& a) { a.m_reinfProductName[0] = "Uniaxial 55"; }, Modal<CGeogridSpace>()},
        {"CGeogridSpace_LRFD", Nothing, Modal<CGeogridSpace_LRFD>()},
        {"CFiveTypeGeogrid", [](CQzApp& a) { a.m_geoLastType = 2; a.m_reinforcementKind = REINF_GEOGRID; }, Modal<CFiveTypeGeogrid>()},
        {"CFiveTypeGeogridLRFD", [](CQzApp& a) { a.m_geoLastType = 4; a.m_unitSystem = UNITS_IMPERIAL; a.m_reinforcementKind = REINF_GEOTEXTILE; }, Modal<CFiveTypeGeogridLRFD>()},
        {"CFiveTypeGeogridA", [](CQzApp& a) { a.m_geoLastTypeAnl = 1; a.m_reinforcementKind = REINF_GEOGRID; }, Modal<CFiveTypeGeogridA>()},
        {"CFiveTypeGeogridA_LRFD", [](CQzApp& a) { a.m_geoLastTypeAnl = 2; a.m_designMethod = METHOD_AASHTO_2017; a.m_reinforcementKind = REINF_GEOGRID; }, Modal<CFiveTypeGeogridA_LRFD>()},
        {"CFiveTypeGeogridA_Stifness", [](CQzApp& a) { a.m_geoLastTypeAnl = 2; a.m_designMethod = METHOD_STIFFNESS_2020; a.m_reinforcementKind = REINF_GEOGRID; }, Modal<CFiveTypeGeogridA_Stifness>()},
        {"CCalculator_J", Nothing, Modal<CCalculator_J>()},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.file);
        // Keeps one row's settings out of the next: the imperial units of CGeotextile must not
        // reach CGeogridA.
        ResetAppForTesting();
        r.state(theApp());
        QtSession s;
        faces::InstallButtonFaces(s.Backend());
        int shown = 0;
        // Has to be set before `show`, which blocks until the dialog ends.
        s.Backend().SetShowHook([&](QWidget& w, fw::Window* model) {
            kolv::test::ProcessEvents();
            // Null for a window that is no dialog; its texts are still checked, but it is neither
            // pictured nor ended here.
            auto* dlg = dynamic_cast<fw::Dialog*>(model);
            ++shown;
            for (const std::string& fault : kolv::test::UnreadableTexts(w)) ADD_FAILURE() << fault;
            // A second dialog in the same row would otherwise replace the picture of the first.
            if (dlg && shown == 1) {
                EXPECT_TRUE(w.grab().save(QString::fromStdString(folder + "/" + r.file + ".png")));
            }
            if (dlg) dlg->EndDialog(fw::IDCANCEL);
        });
        r.show();
        // With 0 the hook never ran and nothing was checked; 2 or more means another window came
        // up too.
        EXPECT_EQ(shown, 1);
    }
    ResetAppForTesting();
}

} // namespace
