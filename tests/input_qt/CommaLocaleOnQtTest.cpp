// A desktop set to a decimal comma (German, French, Czech): QApplication
// hands its locale to the C library, whose printf then wrote "1,50" where
// the program reads "1.50" back with '.' only. Seen under de_DE.UTF-8:
// fw::Format("%.2f", 1.5) gave "1,50", a number cell of a grid "1,50", and
// the embedment dialog's Default for a 5.5 m wall showed E = "0" and its OK
// stored 0 m instead of 0.29 m. Numbers are shown, read and written with
// '.' whatever the locale.

#include "input/geometry/CEmbedment.h"

#include "framework/core/Format.h"
#include "framework/grid/CSpread_7065.h"
#include "framework/grid/Grid.h"
#include "framework/qt/QtSession.h"
#include "framework/ui/Control.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "support/CommaLocale.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using kolv::test::QtSession;

TEST(CommaLocaleOnQt, NumbersShownReadAndWrittenWithAPoint)
{
    ResetAppForTesting();
    QtSession s; // the QApplication exists, as in the program
    kolv::test::CommaLocale comma;
    if (comma.Name().empty())
        GTEST_SKIP() << "no decimal-comma locale is installed (de_DE, fr_FR, cs_CZ) and localedef could not build "
                        "de_DE.UTF-8: the locale test cannot run here";
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.2f", 1.5);
    ASSERT_STREQ(probe, "1,50") << comma.Name() << " is in force";

    // Formatted and read back with '.'.
    EXPECT_EQ(fw::Format("%.2f", 1.5), "1.50");
    EXPECT_EQ(fw::Format("%.3f / %d", -0.25, 7), "-0.250 / 7");
    double v = 0.0;
    EXPECT_TRUE(fw::ParseNumber("1.50", v));
    EXPECT_EQ(v, 1.5);
    EXPECT_FALSE(fw::ParseNumber("1,50", v));
    // A number cell of a grid shows its decimals (it kept "1.5" before).
    CSpread_7065 sheet;
    sheet.SetProp203(1);
    sheet.SetProp68(1);
    sheet.SetCol(1);
    sheet.SetRow(1);
    sheet.SetCellType(13);
    sheet.SetTypeNumberDecPlaces(2);
    sheet.SetValue("1.5");
    EXPECT_EQ(sheet.Grid().DisplayText(1, 1), "1.50");

    // The embedment dialog of a 5.5 m wall with level ground in front:
    // Default proposes E = H / 19 = 0.289 m, shown "0.29", and OK stores
    // what it shows. Before, "0,29" could not be read back: E became 0.
    theApp().m_frontSlopeKind = FRONT_HORIZONTAL_WALL;
    CEmbedment dlg;
    dlg.m_height = 5.5;
    std::string shown;
    s.OnDialog("IDD_EMBEDMENT", [&](QWidget&, fw::Dialog& d) {
        kolv::test::LeftClick(s.Backend().ControlWidget(d, 1013));
        kolv::test::ProcessEvents();
        shown = d.GetDlgItem(1236)->GetWindowText();
        kolv::test::LeftClick(s.Backend().ControlWidget(d, fw::IDOK));
        kolv::test::ProcessEvents();
        if (!d.HasEnded()) d.EndDialog(fw::IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(shown, "0.29");
    EXPECT_DOUBLE_EQ(theApp().m_embedment, 0.29);
    EXPECT_EQ(s.Shown(), std::vector<std::string>{"IDD_EMBEDMENT"}); // no "Enter a number."
}

} // namespace
