// The water dialog: Errors 174 to 176 in their order, the Enter chain
// between the two heights, what OK stores, the project marked modified on
// a stored change, Default and TRUNCATE.

#include "input/geometry/CModifyWater.h"
#include "input/geometry/InputFixture.h"

#include "framework/ui/Ids.h"

namespace {

using namespace inputtest;

class Water : public InputFixture {
protected:
    void SetUp() override
    {
        InputFixture::SetUp();
        app.m_wallHeight = 4.5;
        app.m_embedment = 0.5; // design height 5 m
    }
};

TEST_F(Water, HeightChecksInOrder)
{
    struct Case {
        int units;
        bool exists;
        const char* hw1;
        const char* hw2;
        int message; // 0: stored
        int focus;   // the height refused
    };
    // The bound of hw2 is H + E = 5 m, or 5 x 3.28084 = 16.4042 ft. Without
    // water the heights are hidden: what they hold is never refused.
    const Case cases[] = {
        {UNITS_SI, true, "1", "5", 0, 0},            {UNITS_SI, true, "1", "5.01", 174, 2569},
        {UNITS_SI, true, "-0.5", "1", 175, 2568},    {UNITS_SI, true, "1", "-0.5", 175, 2569},
        {UNITS_SI, false, "-0.5", "6", 0, 0},        {UNITS_SI, true, "2", "1", 176, 2569},
        {UNITS_SI, true, "2", "2", 0, 0},            {UNITS_IMPERIAL, true, "1", "16.4042", 0, 0},
        {UNITS_IMPERIAL, true, "1", "16.41", 174, 2569}, {UNITS_SI, true, "-1", "6", 174, 2569},
    };
    for (const Case& c : cases) {
        app.m_unitSystem = c.units;
        app.m_waterExists = c.exists ? 1 : 0;
        app.m_waterHw1 = app.m_waterHw2 = 0.0;
        int shown = 0;
        if (c.message) S().OnMessage(c.message, [&](Driver& d) {
                ++shown;
                d.Click(fw::IDOK);
            });
        S().OnDialog("IDD_MODIFY_WATER", [&](Driver& d) {
            // The heights are hidden with the box cleared; the program still reads them.
            d.Dialog().SetDlgItemText(2568, c.hw1);
            d.Dialog().SetDlgItemText(2569, c.hw2);
            d.SetFocus(fw::IDOK);
            d.Click(fw::IDOK);
            if (c.message) {
                EXPECT_EQ(d.FocusId(), c.focus);
                d.Click(fw::IDCANCEL);
            }
        });
        CModifyWater dlg;
        EXPECT_EQ(dlg.DoModal(), c.message ? fw::IDCANCEL : fw::IDOK) << c.hw1 << " " << c.hw2;
        EXPECT_EQ(shown, c.message ? 1 : 0) << c.hw1 << " " << c.hw2;
        // Stored heights are a change; hidden ones are kept as they were.
        EXPECT_EQ(Modified(), c.message == 0 && c.exists);
        if (!c.exists) {
            EXPECT_EQ(app.m_waterHw1 + app.m_waterHw2, 0.0) << "a hidden height kept as it was";
        }
        ClearModified();
    }
}

TEST_F(Water, EnterMovesBetweenTheHeightsAndRepaintsTheWall)
{
    app.m_waterExists = 1;
    S().OnDialog("IDD_MODIFY_WATER", [&](Driver& d) {
        d.SetFocus(2568);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), 2569);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), 2568);
        EXPECT_TRUE(d.IsOpen());
        d.Click(fw::IDCANCEL);
    });
    CModifyWater dlg;
    dlg.DoModal();
    EXPECT_EQ(wallRepaints, 2);
    EXPECT_FALSE(Modified());
}

TEST_F(Water, ClearingTheBoxHidesTheHeightsAndStoresThemAsTheyStand)
{
    app.m_waterExists = 1;
    app.m_waterHw1 = 1.0;
    app.m_waterHw2 = 2.0;
    S().OnDialog("IDD_MODIFY_WATER", [&](Driver& d) {
        EXPECT_EQ(d.Text(2570), "[ m ]");
        d.Click(2567);
        EXPECT_FALSE(d.IsVisible(2568));
        EXPECT_FALSE(d.IsVisible(1395));
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    CModifyWater dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(app.m_waterExists, 0);
    EXPECT_DOUBLE_EQ(app.m_waterHw2, 2.0);
}

TEST_F(Water, DefaultAndTruncate)
{
    app.m_waterExists = 1;
    app.m_waterHw1 = 1.0;
    S().OnDialog("IDD_MODIFY_WATER", [&](Driver& d) {
        d.Type(2568, "1.2344");
        d.Type(2569, "1.2346");
        d.Click(2098);
        EXPECT_EQ(d.Text(2568), "1.234");
        EXPECT_EQ(d.Text(2569), "1.235");
        d.Click(1013);
        EXPECT_EQ(d.Text(2568), "0");
        EXPECT_EQ(d.Text(2569), "0");
        EXPECT_EQ(d.IsChecked(2567), fw::BST_CHECKED);
        d.Click(fw::IDCANCEL);
    });
    CModifyWater dlg;
    dlg.DoModal();
    EXPECT_DOUBLE_EQ(app.m_waterHw1, 1.0);
}

} // namespace
