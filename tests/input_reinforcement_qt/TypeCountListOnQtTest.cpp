// The list of the number of reinforcement types (ANALYSIS, geosynthetic
// and metal) has the keyboard when its dialog opens, and shows it from the
// start, clear of its text, as a list reached with Tab does.

#include "input/reinforcement/CGeogridHowMany.h"
#include "input/reinforcement/CMetalHowMany.h"

#include "framework/qt/FocusCue.h"
#include "framework/qt/QtSession.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"
#include "support/TestEnv.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace {

using kolv::test::QtSession;

template <class Dlg>
void ExpectTheListShowsTheKeyboardAtTheStart(const char* resource, int list, const std::string& png)
{
    SCOPED_TRACE(resource);
    ResetAppForTesting();
    QtSession s;
    s.OnDialog(resource, [&](QWidget& w, fw::Dialog& d) {
        kolv::test::ProcessEvents();
        EXPECT_TRUE(w.grab().toImage().save(QString::fromStdString(kolv::test::OutputPicture("input/reinforcement", png))));
        EXPECT_TRUE(kolv::test::IsAClearCue(kolv::test::FocusCueAtTheStart(s.Backend(), d, list)));
        d.EndDialog(fw::IDCANCEL);
    });
    Dlg dlg;
    dlg.DoModal();
}

TEST(TypeCountListOnQt, TheListShowsTheKeyboardFromTheStart)
{
    ExpectTheListShowsTheKeyboardAtTheStart<CGeogridHowManyA>("IDD_GEOGRID_HOWMANY_A", CGeogridHowMany::IDC_COUNT,
                                                              "geogrid_howmany_a_list_at_start.png");
    ExpectTheListShowsTheKeyboardAtTheStart<CMetalHowManyA>("IDD_METAL_HOWMANY_A", 3601, "metal_howmany_a_list_at_start.png");
    ResetAppForTesting();
}

} // namespace
