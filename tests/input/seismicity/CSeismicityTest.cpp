// The allowable-stress seismicity twins driven as a user would: the live
// coefficient and captions, the warnings on A, the static-only switch,
// the radios that open the acceleration and wedge dialogs, the Enter
// chains, what OK stores, and the painted panel of the analysis twin.

#include "input/seismicity/CSeismicity.h"

#include "framework/gfx/RecordingDC.h"
#include "framework/ui/Ids.h"
#include "input/seismicity/SeismicityTestSupport.h"

#include <string>
#include <vector>

namespace {

using namespace seismicity_test;

class Seismicity : public SeismicityDialogTest {
protected:
    void SetUp() override
    {
        SeismicityDialogTest::SetUp();
        App().m_seismicNotApplicable = 0;
        App().m_reinforcementKind = REINF_GEOGRID;
    }
    // Runs the design twin (or the analysis twin) with the script.
    int Run(bool analysis, std::function<void(Driver&)> script)
    {
        S().OnDialog(analysis ? "IDD_SEISMICITY_ANALYSIS" : "IDD_SEISMICITY", std::move(script));
        if (analysis) {
            CSeismicityAnalysis dlg;
            return dlg.DoModal();
        }
        CSeismicity dlg;
        return dlg.DoModal();
    }
};

// A = 0.1: Am = 1.35 x 0.1 = 0.135. Kh_d with d = 100 mm: AASHTO form
// 1.66 x 0.1 x 0.001^0.25 = 0.0295; FHWA form on Am 1.66 x 0.135 x 0.00135^0.25 = 0.0430.
TEST_F(Seismicity, CoefficientAndCaptionsOfBothForms)
{
    struct Case {
        bool analysis;
        int form;
        const char* caption1085;
        const char* caption1086;
    };
    const Case cases[] = {
        {false, DISPLACEMENT_AASHTO, "Same as in Internal Stability  (Kh = 0.135));",
         "Displacement-based (empirically): ( Kh_d = 0.030));"},
        {false, DISPLACEMENT_FHWA_NHI_00_043, "Same as in Internal Stability  (Kh = 0.135));",
         "Displacement-based (empirically): ( Kh_d = 0.043));"},
        {true, DISPLACEMENT_FHWA_NHI_00_043, "Same as in Internal Stability  (Kh = 0.135)",
         "Displacement-based (empirically): ( Kh_d = 0.043)"},
    };
    for (const Case& c : cases) {
        App().m_displacementFormula = c.form;
        Run(c.analysis, [&](Driver& d) {
            EXPECT_EQ(d.Text(2432), "0.135");
            EXPECT_EQ(d.Text(1085), c.caption1085);
            EXPECT_EQ(d.Text(1086), c.caption1086);
            EXPECT_EQ(d.Text(1879), "Seismic soil-geogrid friction coefficient ,  F *,  is");
            d.Click(fw::IDCANCEL);
        });
    }
    EXPECT_FALSE(Modified());
}

TEST_F(Seismicity, WarningFromA029AndNoteAbove045)
{
    // 0.2899 passes without a warning and is stored.
    Run(false, [](Driver& d) {
        d.Type(1240, "0.2899");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    EXPECT_DOUBLE_EQ(App().m_seismicA, 0.2899);
    EXPECT_EQ(S().DialogNames(), (std::vector<std::string>{"IDD_SEISMICITY"}));

    // 0.29 warns; "&Cancel" returns to A with nothing stored, "Contin&ue" stores.
    S().OnDialog("IDD_ALPHA_ZERO", [](Driver& d) { d.Click(fw::IDCANCEL); });
    S().OnDialog("IDD_ALPHA_ZERO", [](Driver& d) { d.Click(fw::IDOK); });
    Run(false, [](Driver& d) {
        d.Type(1240, "0.29");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.FocusId(), 1240);
        EXPECT_DOUBLE_EQ(theApp().m_seismicA, 0.2899);
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    EXPECT_DOUBLE_EQ(App().m_seismicA, 0.29);

    // Leaving A at 0.46 shows Am = A and the note; 0.45 shows no note.
    S().ClearRecord();
    S().OnDialog("IDD_ALPHA_045", [](Driver& d) { d.Click(fw::IDOK); });
    Run(false, [](Driver& d) {
        d.Type(1240, "0.45");
        d.SetFocus(1241);
        EXPECT_EQ(d.Text(2432), "0.45");
        d.Type(1240, "0.46");
        d.SetFocus(1241);
        EXPECT_EQ(d.Text(2432), "0.46");
        EXPECT_EQ(d.Text(1085), "Same as in Internal Stability  (Kh = 0.460));");
        d.Click(fw::IDCANCEL);
    });
    EXPECT_EQ(S().DialogNames(), (std::vector<std::string>{"IDD_SEISMICITY", "IDD_ALPHA_045"}));

    // With the static-only box checked no A warns.
    App().m_seismicNotApplicable = 1;
    Run(false, [](Driver& d) {
        EXPECT_FALSE(d.IsEnabled(1240));
        EXPECT_FALSE(d.IsEnabled(1395));
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
}

TEST_F(Seismicity, StaticOnlyStoresEveryValueShown)
{
    Run(false, [](Driver& d) {
        d.Type(1241, "60");
        d.Type(1243, "40");
        d.Click(1107);
        EXPECT_FALSE(d.IsEnabled(1241));
        EXPECT_FALSE(d.IsEnabled(1168));
        EXPECT_FALSE(d.IsEnabled(1085));
        EXPECT_TRUE(d.IsEnabled(1170)); // the Kae radios keep their state
        EXPECT_EQ(d.Text(1241), "60");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    EXPECT_EQ(App().m_seismicNotApplicable, 1);
    EXPECT_DOUBLE_EQ(App().m_seismicFsSlidingPercent, 60.0);
    EXPECT_DOUBLE_EQ(App().m_seismicFsPulloutPercent, 40.0);
    EXPECT_TRUE(Modified());
}

TEST_F(Seismicity, RadiosKeepWhatWasTyped)
{
    S().OnDialog("IDD_SEISMIC_EXTERN", [](Driver& d) { d.Click(fw::IDCANCEL); });
    S().OnDialog("IDD_M_O_EXTERNAL", [](Driver& d) { d.Click(fw::IDCANCEL); });
    Run(false, [](Driver& d) {
        d.Type(1241, "61");
        d.Click(1168);
        EXPECT_EQ(d.Text(1241), "61");
        // Empirical radio, acceleration dialog cancelled: the choice stays.
        d.Type(1488, "0.2");
        d.Click(1086);
        EXPECT_EQ(d.Text(1488), "0.2");
        EXPECT_EQ(d.IsChecked(1086), 1);
        EXPECT_FALSE(d.IsEnabled(1170));
        EXPECT_FALSE(d.IsEnabled(1171));
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    EXPECT_EQ(App().m_externalKhOption, EXT_KH_DISPLACEMENT);
    EXPECT_EQ(App().m_globalSeismicCoefChoice, GLOBAL_KH_FULL_A);
    EXPECT_DOUBLE_EQ(App().m_seismicFsSlidingPercent, 61.0);
    EXPECT_DOUBLE_EQ(App().m_seismicEoLSliding, 0.2);

    // The wedge radio, wedge dialog cancelled: Kae method 1 stays.
    App().m_externalKhOption = EXT_KH_SAME_AS_INTERNAL;
    Run(false, [](Driver& d) {
        d.Click(1171);
        EXPECT_EQ(d.IsChecked(1171), 1);
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    EXPECT_EQ(App().m_kaeMethod, KAE_MO_CONSTRAINED_WEDGE);
}

// After the acceleration dialog closes, even by Cancel, the caption of 1086
// follows the displacement that dialog last read: FHWA form, A 0.1, d 25 mm:
// 1.66 x 0.135 x (0.135 / 25)^0.25 = 0.2241 x 0.271081 = 0.0607.
TEST_F(Seismicity, EmpiricalCaptionFollowsTheAccelerationDialog)
{
    App().m_displacementFormula = DISPLACEMENT_FHWA_NHI_00_043;
    S().OnDialog("IDD_SEISMIC_EXTERN", [](Driver& d) {
        d.Type(2433, "25");
        d.Click(2452);
        EXPECT_EQ(d.Text(2435), " Kh_d = Am(Ext.) = 0.061");
        d.Click(fw::IDCANCEL);
    });
    Run(false, [](Driver& d) {
        EXPECT_EQ(d.Text(1086), "Displacement-based (empirically): ( Kh_d = 0.043));");
        d.Click(1086);
        EXPECT_EQ(d.Text(1086), "Displacement-based (empirically): ( Kh_d = 0.061));");
        d.Click(fw::IDCANCEL);
    });
    EXPECT_DOUBLE_EQ(App().m_allowDisplacementFhwa, 100.0);
}

TEST_F(Seismicity, EnterChainsOfTheTwins)
{
    // Design twin: along all eight edits to the box, then back to A; Enter
    // stores nothing and marks nothing.
    Run(false, [&](Driver& d) {
        d.SetFocus(1240);
        const int chain[] = {1241, 1488, 1245, 1490, 1242, 1243, 1244, 1107, 1240};
        for (int next : chain) {
            d.PressEnter();
            EXPECT_EQ(d.FocusId(), next);
        }
        EXPECT_FALSE(Modified());
        d.Click(fw::IDCANCEL);
    });
    // Analysis twin: the panel edits keep the focus.
    Run(true, [](Driver& d) {
        d.SetFocus(1241);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), 1241);
        d.SetFocus(1240);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), 1242);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), 1107);
        d.Click(fw::IDCANCEL);
    });
}

// Under NCMA the analysis twin shows F* as choosing NCMA holds it (whole,
// 100 %) and keeps it from the user; its OK corrects nothing: a value the
// project holds otherwise stays as it is (Open derives and names it).
TEST_F(Seismicity, AnalysisTwinUnderNcmaShowsFstarAsNcmaHoldsIt)
{
    App().m_ncmaActive = 1;
    App().m_reinforcementKind = 0;
    for (const double held : {100.0, 80.0}) {
        App().m_seismicFstarPercent = held;
        Run(true, [&](Driver& d) {
            EXPECT_FALSE(d.IsEnabled(1242));
            EXPECT_EQ(d.Text(1242), held == 100.0 ? "100" : "80");
            EXPECT_EQ(d.Text(1877), "     The reduction of Fs-overall pertains to reinf. strength");
            EXPECT_EQ(d.Text(1879), "Seismic soil-reint. friction coefficient ,  F *,  is");
            d.SetFocus(fw::IDOK);
            d.Click(fw::IDOK);
        });
        EXPECT_DOUBLE_EQ(App().m_seismicFstarPercent, held);
    }
}

TEST_F(Seismicity, DefaultLeavesTheCoefficientUntilTheNextRefresh)
{
    App().m_foundationMaterial = FOUNDATION_ROCK;
    App().m_eLLimitRock = 0.375;
    Run(false, [](Driver& d) {
        EXPECT_EQ(d.Text(1491), "( Specified max static eccentricity is 0.3750 )");
        // A 0.3: Am = 1.15 x 0.3 = 0.345.
        d.Type(1240, "0.3");
        d.SetFocus(1241);
        EXPECT_EQ(d.Text(2432), "0.345");
        d.Click(1013);
        EXPECT_EQ(d.Text(1240), "0.1");
        EXPECT_EQ(d.Text(2432), "0.345");
        d.Click(1395);
        EXPECT_EQ(d.Text(2432), "0.135");
        d.Click(fw::IDCANCEL);
    });
}

// A project file holding A = 2.0 (its range is 0.001 to 1.45) with
// "Seismicity is NOT applicable" ticked: A is greyed, so OK closes and
// keeps it, and unticking the box acts. Then A is the user's to correct:
// OK refuses it, and 0.2 typed is stored.
TEST_F(Seismicity, AGreyedAOutOfRangeBlocksNeitherOkNorTheBox)
{
    App().m_seismicA = 2.0;
    App().m_seismicNotApplicable = 1;
    EXPECT_EQ(Run(true, [](Driver& d) {
                  EXPECT_FALSE(d.IsEnabled(1240));
                  d.SetFocus(fw::IDOK);
                  d.Click(fw::IDOK);
              }),
              fw::IDOK);
    EXPECT_EQ(S().Record().size(), 1u); // no message
    EXPECT_DOUBLE_EQ(App().m_seismicA, 2.0);
    EXPECT_EQ(App().m_seismicNotApplicable, 1);

    S().OnMessageBox("Enter a number between 0.001 and 1.45.", fw::IDOK);
    EXPECT_EQ(Run(true, [](Driver& d) {
                  d.Click(1107);
                  EXPECT_EQ(d.IsChecked(1107), fw::BST_UNCHECKED);
                  EXPECT_TRUE(d.IsEnabled(1240));
                  EXPECT_EQ(d.Text(1240), "2");
                  d.SetFocus(fw::IDOK);
                  d.Click(fw::IDOK);
                  EXPECT_TRUE(d.IsOpen());
                  EXPECT_EQ(d.FocusId(), 1240);
                  d.Type(1240, "0.2");
                  d.SetFocus(fw::IDOK);
                  d.Click(fw::IDOK);
              }),
              fw::IDOK);
    EXPECT_DOUBLE_EQ(App().m_seismicA, 0.2);
    EXPECT_EQ(App().m_seismicNotApplicable, 0);
}

// The panel of the analysis twin in a client area of 780 x 650 pixels.
TEST_F(Seismicity, AnalysisTwinPaintsTheLimitPanel)
{
    Run(true, [](Driver& d) {
        const fw::Size size = d.Window().GetClientSize();
        ASSERT_EQ(size.cx, 780); // 520 x 400 dialog units at 6 x 13 base units
        ASSERT_EQ(size.cy, 650);
        fw::RecordingDC dc({.width = size.cx, .height = size.cy});
        d.Window().Invalidate();
        d.Window().Paint(dc);
        // Fill: x = 780 x 7/350 = 15.6, y = 650 x 145/320 = 294.5, width 780 x 338/350 = 753.3,
        // height 650 x 148/320 = 300.6.
        ASSERT_EQ(dc.Count(fw::ItemKind::FillRect), 1);
        const fw::RecordedItem& fill = dc.Items().front();
        EXPECT_EQ(fill.rect, (fw::Rect{15, 294, 15 + 753, 294 + 300}));
        EXPECT_EQ(fill.brush.color, fw::RGB(192, 230, 192));
        // Title at (0.3942857 x 780, 0.4228571 x 650) = (307.5, 274.9), 10 point, green on grey.
        const fw::RecordedItem* title = dc.FindText("Desired Limit Values");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->points.at(0), (fw::Point{307, 274}));
        EXPECT_EQ(title->textColor, fw::kTextGreen);
        EXPECT_EQ(title->bkColor, fw::RGB(192, 192, 192));
        EXPECT_EQ(title->bkMode, fw::BkMode::Opaque);
        // Three frames from x 0.0429 x 780 = 33.5 to 0.9571 x 780 = 746.5; the first
        // from 0.478125 x 650 = 310.8 to 0.571875 x 650 = 371.7.
        ASSERT_EQ(dc.Count(fw::ItemKind::Rectangle), 3);
        for (const fw::RecordedItem& item : dc.Items())
            if (item.kind == fw::ItemKind::Rectangle) {
                EXPECT_EQ(item.pen.color, fw::RGB(0, 189, 0));
                EXPECT_EQ(item.brush.style, fw::BrushStyle::Null);
            }
        const auto first = std::find_if(dc.Items().begin(), dc.Items().end(),
                                         [](const fw::RecordedItem& i) { return i.kind == fw::ItemKind::Rectangle; });
        EXPECT_EQ(first->rect, (fw::Rect{33, 310, 746, 371}));
        // The label of the pullout factor at (0.0742857 x 780, 0.74375 x 650) = (57.9, 483.4).
        const fw::RecordedItem* pullout = dc.FindText("Seismic factor of safety against pullout ,  FSpo ,  is");
        ASSERT_NE(pullout, nullptr);
        EXPECT_EQ(pullout->points.at(0), (fw::Point{57, 483}));
        EXPECT_EQ(pullout->bkColor, fw::RGB(192, 230, 192));
        EXPECT_EQ(dc.Texts().size(), 1u + 3u + 10u);
        // The template's own labels of the area are hidden; the edits stand on the panel.
        EXPECT_FALSE(d.IsVisible(3104));
        EXPECT_FALSE(d.IsVisible(1777));
        EXPECT_TRUE(d.IsVisible(1241));
        d.Click(fw::IDCANCEL);
    });
    // The design twin paints nothing of its own.
    Run(false, [](Driver& d) {
        fw::RecordingDC dc;
        d.Window().Invalidate();
        d.Window().Paint(dc);
        EXPECT_TRUE(dc.Items().empty());
        EXPECT_TRUE(d.IsVisible(3104));
        d.Click(fw::IDCANCEL);
    });
}

} // namespace
