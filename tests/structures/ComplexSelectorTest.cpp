// The selector of the special structure driven as the engineer drives it,
// per design method and kind, with the Kr/Ka origin dialog it asks first
// for an abutment on metal reinforcement.

#include "structures/CBridgeAbut_Kr_Ka_Distrib.h"
#include "structures/CComplex.h"
#include "structures/StructureFixture.h"

#include "framework/ui/Ids.h"

namespace {

using namespace structurestest;

class Selector : public StructureFixture {
protected:
    void SetUp() override
    {
        StructureFixture::SetUp();
        for (const char* name : {"CBridgeAbutm", "CBridgeAbutm_NHI", "CSuperImpos", "CTrapezoidal", "CBackToBack"})
            StandIn(name);
    }
    // The ON lamp of each kind is visible for the selected one only.
    static void ExpectLamps(Driver& d, int kind)
    {
        // Indexed by kind - 1. The order within a pair is not uniform: kind 1 has ON 1983 and OFF
        // 1984, while kind 2 has ON 1986 and OFF 1985, so the ids cannot be computed from the
        // kind.
        const int on[] = {1983, 1986, 1988, 1990}, off[] = {1984, 1985, 1987, 1989};
        for (int k = 1; k <= 4; ++k) {
            // The kind is streamed so that a failure inside the loop names the lamp pair
            // concerned.
            EXPECT_EQ(d.IsVisible(on[k - 1]), k == kind) << k;
            EXPECT_EQ(d.IsVisible(off[k - 1]), k != kind) << k;
        }
    }
};

TEST_F(Selector, NhiWithMetalStripsAsksTheOriginThenOpensTheNhiDialog)
{
    CQzApp& app = theApp();
    app.m_designMethod = METHOD_FHWA_NHI_10_024;
    app.m_reinforcementKind = REINF_METAL_STRIP;
    // NHI refuses this kind, which is why message 4002 appears before the selector has been
    // touched; the click on 1661 then replaces it.
    app.m_structureKind = STRUCTURE_BACK_TO_BACK;
    S().OnMessage(4002, [](Driver& d) { d.Click(fw::IDOK); }); // the stored kind, on appearing
    S().OnDialog("IDD_BRIDGE_ABUT_KR_KA_DISTRIB", [&](Driver& d) {
        EXPECT_TRUE(opened.empty()); // asked before the abutment dialog
        d.Click(1169);               // Z = 0 at the roadway surface
        d.Click(fw::IDOK);
    });
    S().OnDialog("IDD_COMPLEX", [&](Driver& d) {
        d.Click(1661);
        ExpectLamps(d, STRUCTURE_BRIDGE_ABUTMENT);
        d.Click(fw::IDOK);
    });
    CComplex dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    // Comparing the whole vector also proves that the plain CBridgeAbutm was not opened on the
    // way.
    EXPECT_EQ(opened, (std::vector<std::string>{"CBridgeAbutm_NHI"}));
    EXPECT_EQ(app.m_abutKrKaDatum, ABUT_Z0_ROADWAY);
    EXPECT_EQ(app.m_depthFromRoadway, 1);
    EXPECT_EQ(app.m_structureKind, STRUCTURE_BRIDGE_ABUTMENT);
    // An accepted OK repaints both views once; leaving with Esc gives zero in the later test.
    EXPECT_EQ(wallRepaints, 1);
    EXPECT_EQ(terrainRepaints, 1);
}

TEST_F(Selector, GeogridOpensTheAashtoDialogMeasuredFromTheWall)
{
    CQzApp& app = theApp();
    app.m_designMethod = METHOD_FHWA_NHI_10_024;
    app.m_reinforcementKind = 1; // geogrid
    // Starts at 1 so that the 0 expected below must have been written by the selector. No origin
    // dialog is scripted, since geogrid is not metal reinforcement.
    app.m_depthFromRoadway = 1;
    S().OnDialog("IDD_COMPLEX", [](Driver& d) {
        d.Click(1661);
        d.Click(fw::IDOK);
    });
    CComplex dlg;
    dlg.DoModal();
    EXPECT_EQ(opened, (std::vector<std::string>{"CBridgeAbutm"}));
    EXPECT_EQ(app.m_depthFromRoadway, 0);
}

TEST_F(Selector, PilesResetTheRoadwayDatumAndACancelledOriginKeepsTheStoredOne)
{
    struct Case {
        int foundation;
        bool cancelOrigin;
        int depth;
    };
    // The stored datum is the roadway: a cancelled origin dialog keeps it;
    // an abutment on piles measures from the wall whatever was chosen.
    const Case cases[] = {{ABUT_ON_SPREAD_FOOTING, true, 1}, {ABUT_ON_PILES, false, 0}};
    for (const Case& c : cases) {
        CQzApp& app = theApp();
        app.m_designMethod = METHOD_AASHTO_2002;
        app.m_reinforcementKind = REINF_METAL_MAT;
        // Both cases start from the roadway. With a spread footing and a cancelled origin the
        // depth flag ends at 1; with piles and an accepted origin it ends at 0, although the same
        // datum was stored.
        app.m_abutKrKaDatum = ABUT_Z0_ROADWAY;
        app.m_abutFoundation = c.foundation;
        S().OnDialog("IDD_BRIDGE_ABUT_KR_KA_DISTRIB", [&](Driver& d) { d.Click(c.cancelOrigin ? fw::IDCANCEL : fw::IDOK); });
        S().OnDialog("IDD_COMPLEX", [](Driver& d) {
            d.Click(1661);
            // Esc rather than OK shows that the depth flag is set by the click on 1661 and
            // survives cancelling the selector.
            d.PressEscape();
        });
        CComplex dlg;
        EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
        EXPECT_EQ(app.m_depthFromRoadway, c.depth) << c.foundation;
    }
}

TEST_F(Selector, NhiRefusesTheOtherKindsAtTheButton)
{
    CQzApp& app = theApp();
    app.m_designMethod = METHOD_FHWA_NHI_10_024;
    std::string caption;
    S().OnMessage(4002, [&](Driver& d) {
        caption = d.Window().GetWindowText();
        d.Click(fw::IDOK);
    });
    // A kind NHI accepts, so nothing is reported on appearing and message 4002 can come from the
    // click on 1662 alone.
    app.m_structureKind = STRUCTURE_BRIDGE_ABUTMENT;
    S().OnDialog("IDD_COMPLEX", [&](Driver& d) {
        d.Click(1662);
        ExpectLamps(d, STRUCTURE_BRIDGE_ABUTMENT);
        d.Click(fw::IDOK);
    });
    CComplex dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    // The number is the same as for a refusal at OK, but the caption differs: a note at the
    // button, a conflict at OK.
    EXPECT_EQ(caption, "  N O T E");
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(app.m_structureKind, STRUCTURE_BRIDGE_ABUTMENT);
}

TEST_F(Selector, AStoredKindTheMethodRefusesIsToldOnAppearingAndAtEachOk)
{
    struct Case {
        int method;
        int number;           // numbered message, 0: the note 920
        const char* okCaption; // caption of the refusal at OK
    };
    const Case cases[] = {
        {METHOD_FHWA_NHI_10_024, 4002, "Conflict -- before running . . . ."},
        {METHOD_AASHTO_2007, 914, "Possible Conflict -- before running . . . ."},
        {METHOD_AASHTO_2017, 0, ""},
        {METHOD_STIFFNESS_2020, 921, "Possible Conflict -- before running . . . ."},
    };
    for (const Case& c : cases) {
        CQzApp& app = theApp();
        app.m_designMethod = c.method;
        app.m_structureKind = STRUCTURE_TRAPEZOIDAL;
        // Fresh for each method. Entry 0 comes from the dialog appearing, entries 1 and 2 from the
        // two refused OKs.
        std::vector<std::string> captions;
        auto answer = [&](Driver& d) {
            captions.push_back(d.Window().GetWindowText());
            d.Click(fw::IDOK);
        };
        // Times::Always is needed because the same refusal is answered three times within one run
        // of the selector.
        if (c.number) S().OnMessage(c.number, answer, fw::headless::Times::Always);
        else S().OnDialog("IDD_NOTE_920", answer, fw::headless::Times::Always);
        S().OnDialog("IDD_COMPLEX", [&](Driver& d) {
            EXPECT_EQ(captions.size(), 1u) << c.method; // once, before any choice
            d.Click(fw::IDOK);
            d.Click(fw::IDOK);
            EXPECT_TRUE(d.IsOpen());
            EXPECT_EQ(captions.size(), 3u) << c.method;
            d.Click(1661); // the way out
            d.Click(fw::IDOK);
        });
        CComplex dlg;
        EXPECT_EQ(dlg.DoModal(), fw::IDOK) << c.method;
        // ASSERT stops the test here on a wrong count, so captions[1] below is never read out of
        // range.
        ASSERT_EQ(captions.size(), 3u);
        if (c.number) {
            EXPECT_EQ(captions[1], c.okCaption) << c.method;
        }
        EXPECT_EQ(app.m_structureKind, STRUCTURE_BRIDGE_ABUTMENT);
        EXPECT_TRUE(Modified());
        opened.clear();
    }
}

TEST_F(Selector, TrapezoidalOnlyInDesignMode)
{
    CQzApp& app = theApp();
    app.m_designMethod = METHOD_AASHTO_2002;
    app.m_structureKind = STRUCTURE_SUPERIMPOSED;
    app.m_mode = MODE_ANALYSIS;
    // Analysis mode answers the trapezoidal button with this warning, and the lamp stays on the
    // stored superimposed kind.
    S().OnDialog("IDD_WARNING18", [](Driver& d) { d.Click(fw::IDOK); });
    S().OnDialog("IDD_COMPLEX", [](Driver& d) {
        d.Click(1663);
        ExpectLamps(d, STRUCTURE_SUPERIMPOSED);
        d.Click(fw::IDOK);
    });
    CComplex dlg;
    dlg.DoModal();
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(app.m_structureKind, STRUCTURE_SUPERIMPOSED);

    // The second half continues from the state the first one left, so the same click on 1663
    // differs in the mode alone. It now opens the dialog and moves the lamp.
    app.m_mode = MODE_DESIGN;
    S().OnDialog("IDD_COMPLEX", [](Driver& d) {
        d.Click(1663);
        ExpectLamps(d, STRUCTURE_TRAPEZOIDAL);
        d.Click(fw::IDOK);
    });
    CComplex design;
    design.DoModal();
    EXPECT_EQ(opened, (std::vector<std::string>{"CTrapezoidal"}));
    EXPECT_EQ(app.m_structureKind, STRUCTURE_TRAPEZOIDAL);
}

TEST_F(Selector, AnAcceptedButtonStaysAfterEscAndARefusedOk)
{
    // Under AASHTO 2007-2010 SUPERIMPOSED is accepted at the button, refused
    // at OK; Esc keeps the 2 and repaints nothing.
    CQzApp& app = theApp();
    app.m_designMethod = METHOD_AASHTO_2007;
    StandIn("CSuperImpos", fw::IDCANCEL);
    S().OnMessage(914, [](Driver& d) { d.Click(fw::IDOK); });
    S().OnDialog("IDD_COMPLEX", [&](Driver& d) {
        d.Click(1662);
        // Read while the selector is still open, which shows that the button writes the kind at
        // once and does not wait for OK.
        EXPECT_EQ(theApp().m_structureKind, STRUCTURE_SUPERIMPOSED);
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        d.PressEscape();
    });
    CComplex dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
    EXPECT_EQ(app.m_structureKind, STRUCTURE_SUPERIMPOSED);
    EXPECT_EQ(wallRepaints, 0);
    EXPECT_EQ(terrainRepaints, 0);
    // The document counts as modified even though the selector was cancelled, because the button
    // had already changed the stored kind.
    EXPECT_TRUE(Modified());
}

TEST_F(Selector, OriginDefaultByMethod)
{
    struct Case {
        int method;
        int datum;
    };
    const Case cases[] = {{METHOD_FHWA_NHI_10_024, ABUT_Z0_ROADWAY}, {METHOD_AASHTO_2002, ABUT_Z0_BASE_OF_FOOTING},
                          {METHOD_AASHTO_2017, ABUT_Z0_BASE_OF_FOOTING}};
    for (const Case& c : cases) {
        CQzApp& app = theApp();
        app.m_designMethod = c.method;
        // Stores the opposite datum, so the Default button has something to change: where 0 is
        // expected, the dialog starts from 1. Without this, a button that did nothing could pass.
        app.m_abutKrKaDatum = 1 - c.datum;
        S().OnDialog("IDD_BRIDGE_ABUT_KR_KA_DISTRIB", [&](Driver& d) {
            d.Click(1013);
            // Radio 1168 stands for datum 0 and 1169 for the other one; NHI must end on 1169, the
            // two AASHTO methods on 1168.
            EXPECT_EQ(d.IsChecked(c.datum == 0 ? 1168 : 1169), 1) << c.method;
            EXPECT_EQ(app.m_abutKrKaDatum, 1 - c.datum); // nothing written before OK
            d.Click(fw::IDOK);
        });
        CBridgeAbut_Kr_Ka_Distrib dlg;
        dlg.DoModal();
        EXPECT_EQ(app.m_abutKrKaDatum, c.datum) << c.method;
    }
}

} // namespace
