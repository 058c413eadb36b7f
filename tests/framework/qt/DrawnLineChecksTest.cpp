// The readability check on what it sees beyond texts cut by their boxes:
// a line or dot of a drawing through a label, a button cell's picture cut
// at its foot, a greyed push button too faint to read; and nothing in the
// same dialog laid out well.

#include "framework/qt/DrawnLineChecks.h"

#include "framework/gfx/RecordingDC.h"
#include "framework/grid/Grid.h"
#include "framework/qt/GridView.h"
#include "framework/qt/QtSession.h"
#include "framework/ui/Control.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Ids.h"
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

} // namespace
