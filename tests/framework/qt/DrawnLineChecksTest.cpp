// The readability check on what it sees beyond texts cut by their boxes:
// a line or dot of a drawing through a label, a tick or an arrowhead on
// one, a note that runs out of the box drawn for it, a button cell's
// picture cut at its foot, a greyed push button too faint to read; and
// nothing in the same dialog laid out well.

#include "framework/qt/DrawnLineChecks.h"
#include "framework/qt/LabelClearance.h"

#include "framework/gfx/RecordingDC.h"
#include "framework/grid/Grid.h"
#include "framework/qt/GridView.h"
#include "framework/qt/QtSession.h"
#include "framework/ui/Control.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Ids.h"
#include "support/DrawingLabels.h"
#include "support/TestEnv.h"

#include <QPalette>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using kolv::test::QtSession;

namespace sketch {
using enum fw::ControlKind;
using namespace fw::st;
const fw::ControlTemplate kControls[] = {
    {1401, Custom, "", {5, 5, 150, 80}},
    {1402, GridControl, "", {160, 5, 95, 40}},
    {1403, Button, "WATER", {160, 50, 60, 14}, Disabled},
    {1404, CheckBox, "FACIA", {160, 68, 60, 14}, PushLike | Auto | Disabled},
    {fw::IDOK, DefButton, "&OK", {225, 68, 30, 14}},
};
const fw::DialogTemplate kTemplate{903, "IDD_TEST_LINES", "Lines", {0, 0, 260, 90}, {}, kControls};
} // namespace sketch

// A search grid in miniature: a dashed grid, its dots and the label of one
// centre; a table with a status picture. `broken` puts the label over the
// grid's border and a dot, as the first sketch of the grid did.
class Sketch : public fw::Dialog {
public:
    explicit Sketch(bool broken);
    bool OnInitDialog() override
    {
        fw::Grid& g = *GetDlgItem(1402)->GetGrid();
        g.SetMaxCols(1);
        g.SetMaxRows(1);
        g.SetVisibleRows(1);
        g.SetColWidth(0, 0);
        g.SetColWidth(1, 24);
        g.SetCol(1);
        g.SetRow(1);
        g.SetCellType(fw::CellType::Button);
        g.SetButtonPicture({"Within specified search grid", fw::RGB(0, 128, 0), fw::RGB(192, 192, 192)});
        return fw::Dialog::OnInitDialog();
    }

private:
    static const fw::EventEntry kEvents[];
    void OnDrawPicture(fw::DC& dc, const fw::Rect& r)
    {
        dc.FillSolidRect(r, fw::RGB(200, 230, 250));
        dc.SetBkMode(fw::BkMode::Transparent);
        dc.SelectFont(dc.PointFont(75, "Arial"));
        dc.SelectPen(fw::Pen{fw::PenStyle::Dot, 1, fw::RGB(0, 0, 160)});
        dc.SelectBrush(fw::Brush::Hollow());
        const fw::Rect grid{r.left + 20, r.top + 20, r.left + 100, r.top + 80};
        dc.Rectangle(grid.left, grid.top, grid.right, grid.bottom);
        dc.SelectBrush(fw::Brush::SolidBrush(fw::RGB(0, 0, 160)));
        dc.Ellipse(grid.left + 64, grid.top + 28, grid.left + 69, grid.top + 33);
        dc.SetTextColor(fw::RGB(200, 0, 0));
        dc.SetTextAlign(fw::TA_LEFT | fw::TA_TOP);
        // Broken: inside the grid, running over a dot and out across its
        // right border; sound: beside the grid, clear of both.
        if (m_broken) dc.TextOut(grid.left + 62, grid.top + 24, "Xi,Yj");
        else dc.TextOut(grid.right + 6, grid.top + 24, "Xi,Yj");
        // A label on a line under its baseline reads: a dimension line.
        dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::kBlack});
        dc.MoveTo(r.left + 10, r.bottom - 6);
        dc.LineTo(r.left + 140, r.bottom - 6);
        dc.SetTextAlign(fw::TA_CENTER | fw::TA_BOTTOM);
        dc.SetTextColor(fw::kBlack);
        dc.TextOut(r.left + 75, r.bottom - 7, "L");
    }
    bool m_broken;
};
const fw::EventEntry Sketch::kEvents[] = {fw::On<Sketch>::DrawItem(1401, &Sketch::OnDrawPicture)};
Sketch::Sketch(bool broken) : fw::Dialog(sketch::kTemplate, kEvents), m_broken(broken) {}

std::vector<std::string> Check(bool broken)
{
    QtSession s;
    Sketch dlg(broken);
    dlg.SetBackgroundColor(fw::RGB(192, 192, 192));
    std::vector<std::string> faults;
    s.OnDialog("IDD_TEST_LINES", [&](QWidget& w, fw::Dialog& d) {
        kolv::test::ProcessEvents();
        if (broken) {
            // A column narrower than any picture can use: even at 6 points
            // the words take lines that the row has no room for.
            auto* view = dynamic_cast<fw::qt::GridView*>(s.Backend().ControlWidget(d, 1402));
            ASSERT_NE(view, nullptr);
            view->setColumnWidth(1, 60);
            // Greyed as the style greys a caption: a shade darker than the button's face.
            QWidget* water = s.Backend().ControlWidget(d, 1403);
            QPalette pal = water->palette();
            pal.setColor(QPalette::Disabled, QPalette::ButtonText, pal.color(QPalette::Disabled, QPalette::Button).darker(110));
            water->setPalette(pal);
            s.Backend().ControlWidget(d, 1404)->setStyleSheet("QPushButton:disabled { color: #d8d8d8; }");
        }
        faults = kolv::test::UnreadableTexts(w);
        w.grab().save(QString::fromStdString(kolv::test::OutputPicture("framework", broken ? "lines_broken.png" : "lines_sound.png")));
        d.EndDialog(fw::IDOK);
    });
    dlg.DoModal();
    return faults;
}

bool Has(const std::vector<std::string>& faults, const std::string& part)
{
    return std::any_of(faults.begin(), faults.end(), [&](const std::string& f) { return f.find(part) != std::string::npos; });
}

TEST(ReadabilityCheck, SeesLinesThroughLabelsCutPictureCellsAndFaintGreyedButtons)
{
    const std::vector<std::string> faults = Check(true);
    const std::string all = ::testing::PrintToString(faults);
    EXPECT_TRUE(Has(faults, "drawing: outline through a label: \"Xi,Yj\"")) << all;
    EXPECT_TRUE(Has(faults, "picture of a button cell cut at its top or bottom")) << all;
    EXPECT_TRUE(Has(faults, "greyed button too faint: WATER")) << all;
    EXPECT_TRUE(Has(faults, "greyed button too faint: FACIA")) << all;
    EXPECT_FALSE(Has(faults, "\"L\"")) << all;
}

TEST(ReadabilityCheck, SeesNothingWhereTheSketchAndButtonsRead)
{
    const std::vector<std::string> faults = Check(false);
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

// The label the cases draw lines about: its cell from y 100 down.
void Xpi(fw::DC& dc)
{
    dc.SelectFont(dc.PointFont(90, "Arial"));
    dc.SetBkMode(fw::BkMode::Transparent);
    dc.SetTextAlign(fw::TA_LEFT | fw::TA_TOP);
    dc.TextOut(100, 100, "Xpi gap");
}

// The drawing alone: a dot on a label, lines across, down and along an
// outline through its letters or its descenders; lines that only pass
// near it, or strokes of a symbol, leave it alone.
TEST(ReadabilityCheck, LinesThroughLabelsOfARecordedDrawing)
{
    struct Case {
        const char* name;
        void (*draw)(fw::DC&);
        const char* fault; // empty: reads
    };
    const Case cases[] = {
        {"a line down through a word",
         [](fw::DC& dc) { Xpi(dc), dc.MoveTo(110, 80), dc.LineTo(110, 130); }, "line through a label: \"Xpi gap\""},
        {"a line across the descenders",
         [](fw::DC& dc) { Xpi(dc), dc.MoveTo(80, 113), dc.LineTo(160, 113); }, "line through a label"},
        {"a dot on a letter",
         [](fw::DC& dc) {
             Xpi(dc);
             dc.SelectBrush(fw::Brush::SolidBrush(fw::kBlack));
             dc.Ellipse(104, 104, 109, 109);
         },
         "dot on a label"},
        {"a polygon's edge through it",
         [](fw::DC& dc) {
             Xpi(dc);
             const fw::Point p[] = {{90, 90}, {112, 90}, {112, 140}, {90, 140}};
             dc.Polygon(p);
         },
         "outline through a label"},
        {"a line above the capitals", [](fw::DC& dc) { Xpi(dc), dc.MoveTo(80, 99), dc.LineTo(160, 99); }, ""},
        {"a line in the gap between the words",
         [](fw::DC& dc) {
             Xpi(dc);
             const int gap = 100 + (dc.GetTextExtent("Xpi").cx + dc.GetTextExtent("Xpi ").cx) / 2;
             dc.MoveTo(gap, 80), dc.LineTo(gap, 130);
         },
         ""},
        {"a short stroke of a symbol", [](fw::DC& dc) { Xpi(dc), dc.MoveTo(104, 106), dc.LineTo(110, 106); }, ""},
        {"a line hidden by an opaque label drawn after it",
         [](fw::DC& dc) {
             dc.MoveTo(110, 80), dc.LineTo(110, 130);
             dc.SelectFont(dc.PointFont(90, "Arial"));
             dc.SetBkMode(fw::BkMode::Opaque);
             dc.TextOut(100, 100, "Xpi gap");
         },
         ""},
        {"a line behind an outlined label",
         [](fw::DC& dc) {
             dc.MoveTo(110, 80), dc.LineTo(110, 130);
             dc.SelectFont(dc.PointFont(90, "Arial"));
             dc.SetBkMode(fw::BkMode::Transparent);
             dc.SetTextColor(fw::kBlack);
             for (int d : {-1, 1}) dc.TextOut(100 + d, 100, "Xpi gap"), dc.TextOut(100, 100 + d, "Xpi gap");
             dc.SetTextColor(fw::RGB(255, 255, 0));
             dc.TextOut(100, 100, "Xpi gap");
         },
         ""},
    };
    for (const Case& c : cases) {
        fw::RecordingDC dc(fw::RecordingDC::DeviceInfo{});
        c.draw(dc);
        const std::vector<std::string> faults = kolv::test::LinesThroughLabels(dc);
        if (*c.fault) EXPECT_TRUE(Has(faults, c.fault)) << c.name << ": " << ::testing::PrintToString(faults);
        else EXPECT_TRUE(faults.empty()) << c.name << ": " << ::testing::PrintToString(faults);
    }
}

// "4.20" of 9 points at (100, 100): its letters from x 100, its baseline
// at y 100 + 0.905 x 12 = 110.9 (Arial's ascent of an em of 12 pixels).
void Dimension(fw::DC& dc, fw::BkMode ground = fw::BkMode::Transparent)
{
    dc.SelectFont(dc.PointFont(90, "Arial"));
    dc.SetBkMode(ground);
    dc.SetTextAlign(fw::TA_LEFT | fw::TA_TOP);
    dc.TextOut(100, 100, "4.20");
}

// Ticks and arrowheads that touch a label, a pixel of paper between them
// at most (a line drawn to x 100 ends with the pixel at 99): the tick of
// "Pae = 162.7 kN/m", the barb at the foot of "2.82", a filled head on the
// last figure. Clear of it by three pixels, or hidden under the label's
// own ground up to its cell or under a fill drawn over it (a note's box,
// a patch of ground), a mark leaves it alone, as the centre-line mark's
// strokes leave its C.
TEST(ReadabilityCheck, TicksAndArrowheadsOnLabelsOfARecordedDrawing)
{
    struct Case {
        const char* name;
        void (*draw)(fw::DC&);
        bool touches;
    };
    const Case cases[] = {
        {"a dimension's tick ending a pixel short of the first figure",
         [](fw::DC& dc) { Dimension(dc), dc.MoveTo(70, 106), dc.LineTo(100, 106); }, true},
        {"an open arrowhead's barb at the foot of the first figure",
         [](fw::DC& dc) { Dimension(dc), dc.MoveTo(92, 112), dc.LineTo(101, 109); }, true},
        {"a filled arrowhead on the last figure",
         [](fw::DC& dc) {
             Dimension(dc);
             const int end = 100 + dc.GetTextExtent("4.20").cx;
             dc.SelectBrush(fw::Brush::SolidBrush(fw::kBlack));
             const fw::Point head[] = {{end - 1, 106}, {end + 10, 102}, {end + 10, 110}};
             dc.Polygon(head);
         },
         true},
        {"a tick three pixels clear", [](fw::DC& dc) { Dimension(dc), dc.MoveTo(70, 106), dc.LineTo(97, 106); }, false},
        {"a dimension line under the figures, hidden by their ground",
         [](fw::DC& dc) { dc.MoveTo(60, 111), dc.LineTo(200, 111), Dimension(dc, fw::BkMode::Opaque); }, false},
        {"a tick ending a pixel short, under a patch of ground drawn before the figures",
         [](fw::DC& dc) {
             dc.MoveTo(70, 106), dc.LineTo(100, 106);
             dc.FillSolidRect(fw::Rect{94, 98, 140, 118}, fw::RGB(204, 153, 51));
             Dimension(dc);
         },
         false},
        {"the same tick drawn after the patch",
         [](fw::DC& dc) {
             dc.FillSolidRect(fw::Rect{94, 98, 140, 118}, fw::RGB(204, 153, 51));
             dc.MoveTo(70, 106), dc.LineTo(100, 106);
             Dimension(dc);
         },
         true},
        {"the centre-line mark",
         [](fw::DC& dc) {
             dc.SelectFont(dc.PointFont(90, "Arial"));
             dc.SetBkMode(fw::BkMode::Transparent);
             dc.TextOut(100, 100, "C");
             dc.MoveTo(104, 102), dc.LineTo(104, 112), dc.LineTo(110, 112);
         },
         false},
    };
    for (const Case& c : cases) {
        fw::RecordingDC dc(fw::RecordingDC::DeviceInfo{});
        c.draw(dc);
        const std::vector<std::string> faults = kolv::test::MarksOnLabels(dc);
        if (c.touches) EXPECT_TRUE(Has(faults, "tick, arrowhead or dash on a label: \"")) << c.name << ": " << ::testing::PrintToString(faults);
        else EXPECT_TRUE(faults.empty()) << c.name << ": " << ::testing::PrintToString(faults);
    }
}

// A note written in a grey box one letter narrower than its line runs out
// of it, as "(see trace of circular arc)." ran past its box; in a box as
// wide as the line, or on the tall ground of a soil block it starts in,
// it does not.
TEST(ReadabilityCheck, NotesOutOfTheirBoxesOfARecordedDrawing)
{
    struct Case {
        const char* name;
        int boxRight, boxBottom; // the box from (95, 95); 0: the end of the note
        const char* fault;
    };
    const Case cases[] = {
        {"a box a letter short", -7, 125, "text runs out of its box: \"see trace of circular arc\""},
        {"a box as wide as the note", 0, 125, ""},
        {"a soil block the note starts in", -7, 500, ""},
    };
    for (const Case& c : cases) {
        fw::RecordingDC dc(fw::RecordingDC::DeviceInfo{});
        dc.SelectFont(dc.PointFont(90, "Arial"));
        const int end = 100 + dc.GetTextExtent("see trace of circular arc").cx;
        dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::RGB(210, 210, 210)});
        dc.SelectBrush(fw::Brush::SolidBrush(fw::RGB(210, 210, 210)));
        dc.Rectangle(95, 95, end + c.boxRight, c.boxBottom);
        dc.SetBkMode(fw::BkMode::Transparent);
        dc.TextOut(100, 100, "see trace of circular arc");
        const std::vector<std::string> faults = kolv::test::LabelsOutOfTheirBoxes(dc);
        if (*c.fault) EXPECT_TRUE(Has(faults, c.fault)) << c.name << ": " << ::testing::PrintToString(faults);
        else EXPECT_TRUE(faults.empty()) << c.name << ": " << ::testing::PrintToString(faults);
    }
}

// The centre-line mark, a C, stands on its dashed centre line (drawn a
// pixel off the vertical where the wall leans); a solid line through it
// crosses it.
TEST(ReadabilityCheck, TheCentreLineMarkStandsOnItsDashedLine)
{
    for (const fw::PenStyle style : {fw::PenStyle::Dash, fw::PenStyle::Solid}) {
        fw::RecordingDC dc(fw::RecordingDC::DeviceInfo{});
        dc.SelectFont(dc.PointFont(90, "Arial"));
        dc.SetBkMode(fw::BkMode::Transparent);
        dc.TextOut(100, 100, "C");
        dc.SelectPen(fw::Pen{style, 1, fw::kBlack});
        dc.MoveTo(104, 60), dc.LineTo(105, 160);
        const std::vector<std::string> faults = kolv::test::SlantedLinesThroughLabels(dc);
        EXPECT_EQ(faults.empty(), style == fw::PenStyle::Dash) << ::testing::PrintToString(faults);
    }
}

} // namespace
