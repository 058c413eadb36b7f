// The readability check itself: it sees a cut heading (also one cut by
// the pixel its grid line takes), a verdict column out
// of sight, a data cell wider than its column, a picture button without its picture or with a face that does
// not fit it, crowded or faint labels in a drawing and a static text (an
// axis title) over the drawing's labels, a label leaving the picture it is
// drawn in, a static text lower than its font's letters or wrapped onto
// more lines than it holds or against the dialog's border, a fraction
// without its bar, a sentence broken off between two texts (directly under
// each other or across a gap), a picture left blank, an edit lower than its
// font, and finds nothing in the same screen laid out well (where dot
// leaders run out of their label, the words they lead from read).

#include "framework/gfx/RecordingDC.h"
#include "framework/grid/Grid.h"
#include "framework/qt/GridView.h"
#include "framework/qt/QtSession.h"
#include "framework/qt/WindowCapture.h"
#include "framework/ui/Control.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Ids.h"
#include "support/DrawingLabels.h"
#include "support/TestEnv.h"

#include <QPalette>
#include <QPixmap>
#include <QTableView>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using kolv::test::QtSession;

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
const fw::ControlTemplate kControls[] = {
    {1300, GridControl, "", {5, 100, 250, 60}},
    {1301, PictureButton, "NO_SUCH_PICTURE", {5, 165, 16, 14}},
    {1302, Static, "L a y e r   N u m b e r", {5, 80, 80, 8}},
    {1303, PictureButton, "WORDY_FACE", {25, 165, 16, 14}},
    {1304, PictureButton, "BIG_FACE", {45, 165, 16, 14}},
    {1305, Static, "adjoining finished grade", {140, 62, 110, 8}},
    {1306, Static, "Click to change wall embedment", {140, 72, 110, 8}},
    {1307, Edit, "", {140, 82, 40, 12}},
    {fw::IDOK, DefButton, "&OK", {200, 165, 50, 14}},
    {1310, Static, "File :", {7, 190, 20, 8}},
    // A fraction beside its "=", with its bar.
    {1311, Static, "T-allowable =", {7, 210, 50, 8}},
    {1312, Static, "T ult x Rc", {60, 204, 60, 8}, Center},
    {1313, Frame, "", {70, 213, 40, 1}},
    {1314, Static, "Fs", {60, 216, 60, 8}, Center},
    // A sentence in two texts one under the other (the upper one wraps).
    {1315, Static, "", {130, 186, 120, 36}, Multiline},
    {1316, Static, "", {130, 222, 120, 10}, Multiline},
    // A picture the dialog draws, with a label in it.
    {1317, Custom, "", {5, 232, 120, 22}},
    // A fraction whose bar the dialog draws.
    {1318, Static, "E =", {130, 240, 20, 8}},
    {1319, Static, "a + b", {152, 234, 30, 8}, Center},
    {1320, Static, "c", {152, 246, 30, 8}, Center},
    // A picture whose name the program has no picture of.
    {1321, Picture, "", {32, 190, 8, 8}},
    // A paragraph whose box its two lines fill, and a text more than a line
    // below it with nothing between.
    {1322, Static, "", {5, 262, 110, 20}, Multiline},
    {1323, Static, "", {5, 294, 110, 8}},
    // Dot leaders that run out of their label, as the original's did.
    {1324, Static, "Pullout factor . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .", {130, 270, 120, 8}},
};
const fw::DialogTemplate kTemplate{901, "IDD_TEST_READABLE", "Checks", {0, 0, 260, 310}, {}, kControls};
} // namespace layout

// A result screen in miniature: a title band over a bar and two labels,
// and a table whose last column is the verdict. `broken` lays it out badly.
class Screen : public fw::Dialog {
public:
    explicit Screen(bool broken);
    bool OnInitDialog() override
    {
        fw::Grid& g = *GetDlgItem(1300)->GetGrid();
        g.SetColHeaderRows(2);
        g.SetMaxCols(3);
        g.SetMaxRows(3);
        g.SetVisibleRows(3);
        g.SetCellText(1, g.HeaderRow(0), "Minimum Prescribed");
        g.SetCellText(2, g.HeaderRow(0), "Total Required, L");
        g.SetCellText(3, g.HeaderRow(0), "STATUS");
        g.AddCellSpan(3, g.HeaderRow(0), 1, 2);
        g.AddCellSpan(1, g.HeaderRow(0), 1, 2);
        g.SetColWidth(0, 3);
        g.SetColWidth(1, 12);
        g.SetColWidth(2, 18);
        // Four characters: the grid widens the column to "STATUS".
        g.SetColWidth(3, 4);
        g.SetCellText(2, g.HeaderRow(1), m_broken ? "" : "[m]");
        // A value of one word: whole in its column, or wider than it (broken).
        g.SetCellText(1, 1, "1234567.890");
        if (!m_broken) GetDlgItem(1301)->ShowWindow(fw::SW_HIDE);
        // Broken: the sentence goes on in the text below, after a line
        // with room left; whole: in one text.
        const std::string head = "With metallic reinforcement, the concept of wrap around is ";
        const std::string tail = "likely to be hypothetical.";
        SetDlgItemText(1315, m_broken ? head : head + tail);
        SetDlgItemText(1316, m_broken ? tail : "");
        if (m_broken) GetDlgItem(1313)->ShowWindow(fw::SW_HIDE);
        // A symbol shows as its text; a resource number shows nothing.
        SetDlgItemText(1321, m_broken ? "2510" : "\u03b4");
        // Broken: the sentence goes on across the gap; whole: a new one begins there.
        SetDlgItemText(1322, "Old files may not be read; trying to retrieve");
        SetDlgItemText(1323, m_broken ? "such a file will fail." : "Create a new file instead.");
        return fw::Dialog::OnInitDialog();
    }

private:
    static const fw::EventEntry kEvents[];
    void OnPaint(fw::DC& dc)
    {
        dc.FillSolidRect(fw::Rect{0, 0, 390, 160}, fw::RGB(200, 220, 240));
        dc.FillSolidRect(fw::Rect{150, 2, 380, 22}, fw::RGB(128, 128, 128));
        dc.SetBkMode(fw::BkMode::Transparent);
        dc.SetTextColor(fw::kWhite);
        dc.TextOut(160, 4, "Results");
        // A bar of the chart: from the axis at 140 up to 30 (broken: into the band).
        dc.FillSolidRect(fw::Rect{300, m_broken ? 10 : 30, 320, 140}, fw::RGB(0, 0, 160));
        dc.SetTextColor(m_broken ? fw::RGB(255, 255, 0) : fw::kBlack);
        dc.TextOut(70, 60, "Fq = 21.7 kN/m");
        dc.TextOut(m_broken ? 80 : 70, m_broken ? 64 : 90, "Strip load");
        if (m_broken) dc.TextOut(370, 120, "3.25 m");
        // The numbers of an axis: under its title (broken: on it).
        const fw::Rect title = GetControlRect(1302);
        const int y = m_broken ? title.top : title.bottom + 4;
        for (int k = 1; k <= 4; ++k) dc.TextOut(title.left + 15 * k, y, std::to_string(k));
        const fw::Rect over = GetControlRect(1319), under = GetControlRect(1320);
        dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::kBlack});
        dc.MoveTo(over.left + 4, (over.bottom + under.top) / 2);
        dc.LineTo(over.right - 4, (over.bottom + under.top) / 2);
    }
    // Its label near the top (broken: over the bottom edge).
    void OnDrawPicture(fw::DC& dc, const fw::Rect& r)
    {
        dc.FillSolidRect(r, fw::RGB(200, 230, 250));
        dc.SetBkMode(fw::BkMode::Transparent);
        dc.SetTextColor(fw::kBlack);
        dc.TextOut(r.left + 4, m_broken ? r.bottom - 6 : r.top + 2, "ror = 1");
    }
    bool m_broken;
};
const fw::EventEntry Screen::kEvents[] = {fw::On<Screen>::Paint(&Screen::OnPaint),
                                          fw::On<Screen>::DrawItem(1317, &Screen::OnDrawPicture)};
Screen::Screen(bool broken) : fw::Dialog(layout::kTemplate, kEvents), m_broken(broken) {}

std::vector<std::string> Check(bool broken)
{
    QtSession s;
    // Of the program's pictures only two faces: one drawn at its button's
    // size (broken: words wider than the button), one a bitmap (broken:
    // larger than its button, which would squeeze it).
    s.Backend().SetBitmapProvider([broken](std::string_view name) {
        if (name != "BIG_FACEU") return fw::Bitmap{};
        const fw::Size size = broken ? fw::Size{60, 40} : fw::Size{16, 14};
        return fw::qt::RenderBitmap(size, [&](fw::DC& dc) { dc.FillSolidRect(fw::Rect{0, 0, size.cx, size.cy}, fw::RGB(192, 192, 192)); });
    });
    s.Backend().SetPictureDrawer([broken](std::string_view name, fw::DC& dc, const fw::Rect& r) {
        if (name != "WORDY_FACEU") return false;
        dc.FillSolidRect(r, fw::RGB(192, 192, 192));
        dc.SetBkMode(fw::BkMode::Transparent);
        dc.SetTextAlign(fw::TA_CENTER | fw::TA_TOP);
        dc.TextOut(r.left + r.Width() / 2, r.top + 2, broken ? "Load & Resist. factors" : "OK");
        return true;
    });
    Screen dlg(broken);
    std::vector<std::string> faults;
    s.OnDialog("IDD_TEST_READABLE", [&](QWidget& w, fw::Dialog& d) {
        if (broken) {
            // The grid widens a column to its heading's longest word and heightens
            // the header rows to their texts: cut them back by hand.
            auto* view = dynamic_cast<fw::qt::GridView*>(s.Backend().ControlWidget(d, 1300));
            ASSERT_NE(view, nullptr);
            view->setColumnWidth(1, 40);
            view->setColumnWidth(2, 60);
            view->setRowHeight(0, 16);
            view->setRowHeight(1, 16);
            view->setColumnWidth(3, 400); // STATUS past the right edge
            // A line a pixel or two lower than its font: the tails of g and j
            // go; a text that wraps onto two lines in a row of one; an edit
            // lower than what is typed into it.
            QWidget* label = s.Backend().ControlWidget(d, 1305);
            label->resize(label->width(), label->height() - 2);
            QWidget* wrapped = s.Backend().ControlWidget(d, 1306);
            wrapped->resize(wrapped->width() / 2, wrapped->height());
            QWidget* edit = s.Backend().ControlWidget(d, 1307);
            edit->resize(edit->width(), edit->height() / 2);
            // A label at the very left of the dialog.
            QWidget* file = s.Backend().ControlWidget(d, 1310);
            file->move(0, file->y());
        }
        faults = kolv::test::UnreadableTexts(w);
        d.EndDialog(fw::IDOK);
    });
    dlg.DoModal();
    return faults;
}

bool Has(const std::vector<std::string>& faults, const std::string& start, const std::string& part)
{
    return std::any_of(faults.begin(), faults.end(), [&](const std::string& f) { return f.rfind(start, 0) == 0 && f.find(part) != std::string::npos; });
}

TEST(ReadabilityCheck, FindsCutHeadingsHiddenVerdictsMissingPicturesAndCrowdedLabels)
{
    const std::vector<std::string> faults = Check(true);
    const std::string all = ::testing::PrintToString(faults);
    EXPECT_TRUE(Has(faults, "heading split inside a word", "Prescribed")) << all;
    EXPECT_TRUE(Has(faults, "heading lost below its row", "Total Required, L")) << all;
    EXPECT_TRUE(Has(faults, "verdict column out of sight", "STATUS")) << all;
    EXPECT_TRUE(Has(faults, "text cut off", "adjoining finished grade")) << all;
    EXPECT_TRUE(Has(faults, "text cut off", "Click to change wall embedment")) << all;
    EXPECT_TRUE(Has(faults, "edit text cut off", "edit")) << all;
    EXPECT_TRUE(Has(faults, "picture button shows its resource name", "NO_SUCH_PICTURE")) << all;
    EXPECT_TRUE(Has(faults, "picture button WORDY_FACEU: label leaves the drawing's frame", "Load & Resist. factors")) << all;
    EXPECT_TRUE(Has(faults, "picture button face larger than its button (60 x 40 >", "BIG_FACEU")) << all;
    EXPECT_TRUE(Has(faults, "drawing: labels overlap", "\"Fq = 21.7 kN/m\" and \"Strip load\"")) << all;
    EXPECT_TRUE(Has(faults, "drawing: label leaves the drawing's frame", "3.25 m")) << all;
    EXPECT_TRUE(Has(faults, "drawing: a shape reaches into the title band", "")) << all;
    EXPECT_TRUE(Has(faults, "drawing: label too faint", "Fq = 21.7 kN/m")) << all;
    EXPECT_TRUE(Has(faults, "drawing: text over a label of the drawing", "\"L a y e r   N u m b e r\" and \"2\"")) << all;
    EXPECT_TRUE(Has(faults, "drawing: label leaves its picture", "ror = 1")) << all;
    EXPECT_TRUE(Has(faults, "text touches the dialog's border", "File :")) << all;
    EXPECT_TRUE(Has(faults, "fraction without a bar", "\"T ult x Rc\" over \"Fs\"")) << all;
    EXPECT_TRUE(Has(faults, "sentence broken off between two texts", "wrap around is\" and \"likely to be")) << all;
    EXPECT_TRUE(Has(faults, "picture left blank", "2510")) << all;
    EXPECT_TRUE(Has(faults, "cell text wider than its column", "1234567.890")) << all;
    EXPECT_TRUE(Has(faults, "sentence broken off between two texts", "to retrieve\" and \"such a file")) << all;
}

TEST(ReadabilityCheck, FindsNothingWhereEverythingReads)
{
    const std::vector<std::string> faults = Check(false);
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

namespace heading {
using enum fw::ControlKind;
const fw::ControlTemplate kControls[] = {
    {1501, GridControl, "", {5, 5, 200, 90}},
    {fw::IDOK, DefButton, "&OK", {150, 100, 50, 14}},
};
const fw::DialogTemplate kTemplate{903, "IDD_TEST_HEADING", "Heading", {0, 0, 210, 120}, {}, kControls};
const char* const kText = "Factored T md, Excludes Face Inertia";

// A table with one heading over its two header rows.
class Table : public fw::Dialog {
public:
    Table() : fw::Dialog(kTemplate, {}) {}
    bool OnInitDialog() override
    {
        fw::Grid& g = *GetDlgItem(1501)->GetGrid();
        g.SetColHeaderRows(2);
        g.SetMaxCols(2);
        g.SetMaxRows(2);
        g.SetCellText(1, g.HeaderRow(0), kText);
        g.AddCellSpan(1, g.HeaderRow(0), 1, 2);
        return fw::Dialog::OnInitDialog();
    }
};
} // namespace heading

// A heading over two header rows, in a column a pixel narrower than its
// text needs where the cell paints it (inside the grid lines): the cell
// cuts it to "Factored T..." although, measured over the whole column, it
// wraps into the rows. A pixel wider it reads whole.
TEST(ReadabilityCheck, SeesAHeadingCutWhereItsCellPaintsIt)
{
    const QString text = QString::fromUtf8(heading::kText);
    for (bool cut : {true, false}) {
        SCOPED_TRACE(cut ? "cut" : "whole");
        QtSession s;
        heading::Table dlg;
        std::vector<std::string> faults;
        QString shown;
        s.OnDialog("IDD_TEST_HEADING", [&](QWidget& w, fw::Dialog& d) {
            kolv::test::ProcessEvents();
            auto* view = dynamic_cast<fw::qt::GridView*>(s.Backend().ControlWidget(d, 1501));
            ASSERT_NE(view, nullptr);
            ASSERT_TRUE(view->showGrid());
            // The narrowest text width at which the text takes one line less
            // than a pixel narrower; the rows hold those lines and no more.
            const QFontMetrics fm(view->font());
            int inside = fm.horizontalAdvance(QStringLiteral("Excludes"));
            while (fw::qt::CellTextLines(text, view->font(), inside) == fw::qt::CellTextLines(text, view->font(), inside - 1)) ++inside;
            const int lines = fw::qt::CellTextLines(text, view->font(), inside);
            const int painted = lines * fm.height() + (lines - 1) * std::max(0, fm.leading());
            const int spaced = fm.boundingRect(QRect(0, 0, inside, 100000), Qt::AlignCenter | Qt::TextWordWrap, text).height();
            const int high = std::max(painted, spaced) + fw::qt::kCellMarginY + 1;
            // Cut: the column as wide as the text's width plus its margins,
            // so the grid line takes the pixel the text needs.
            // The table and the heading it keeps fixed over its top alike.
            for (QTableView* t : std::vector<QTableView*>{view, view->findChild<QTableView*>()}) {
                ASSERT_NE(t, nullptr);
                t->setColumnWidth(1, inside + fw::qt::kCellMarginX + (cut ? 0 : 1));
                t->setRowHeight(0, high / 2);
                t->setRowHeight(1, high - high / 2);
            }
            kolv::test::ProcessEvents();
            const QRect cell = view->visualRect(view->model()->index(0, 1));
            shown = fw::qt::ShownCellText(text, view->font(),
                                          cell.adjusted(fw::qt::kCellMarginX / 2, fw::qt::kCellMarginY / 2,
                                                        -fw::qt::kCellMarginX / 2, -fw::qt::kCellMarginY / 2));
            w.grab().save(QString::fromStdString(kolv::test::OutputPicture("framework", cut ? "heading_cut.png" : "heading_whole.png")));
            faults = kolv::test::UnreadableTexts(w);
            d.EndDialog(fw::IDOK);
        });
        dlg.DoModal();
        if (cut) {
            ASSERT_NE(shown, text) << "the cell paints the heading cut";
            EXPECT_EQ(faults, (std::vector<std::string>{"heading cut to \"" + shown.toStdString() + "\": " + text.toStdString()}));
        } else {
            EXPECT_EQ(shown, text);
            EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
        }
    }
}

namespace greyed {
using enum fw::ControlKind;
using namespace fw::st;
const fw::ControlTemplate kControls[] = {
    {1401, Radio, "Use default value", {10, 10, 90, 10}, Group | Auto | Disabled},
    {1402, Static, "as required in 1998 through 2010", {102, 11, 130, 8}, Disabled},
    {1403, Radio, "User specified value", {10, 26, 90, 10}, Auto},
    {fw::IDOK, DefButton, "&OK", {180, 40, 50, 14}},
};
const fw::DialogTemplate kTemplate{902, "IDD_TEST_GREYED", "Greyed", {0, 0, 240, 60}, {}, kControls};
} // namespace greyed

// A dialog on the grey of 192 with an option that is not available: its
// greyed text still reads there. Greyed as the style greys a text (190,
// the dialog's own grey within 2) it is too faint.
TEST(ReadabilityCheck, AGreyedOptionReadsOnTheDialogsGrey)
{
    for (bool styleGrey : {false, true}) {
        SCOPED_TRACE(styleGrey ? "the style's grey" : "the dialogs' grey for greyed texts");
        QtSession s;
        fw::Dialog dlg(greyed::kTemplate, {});
        dlg.SetBackgroundColor(fw::RGB(192, 192, 192));
        std::vector<std::string> faults;
        s.OnDialog("IDD_TEST_GREYED", [&](QWidget& w, fw::Dialog& d) {
            if (styleGrey)
                for (int id : {1401, 1402}) {
                    QWidget* c = s.Backend().ControlWidget(d, id);
                    QPalette pal = c->palette();
                    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(190, 190, 190));
                    c->setPalette(pal);
                }
            faults = kolv::test::UnreadableTexts(w);
            if (!styleGrey) w.grab().save(QString::fromStdString(kolv::test::OutputPicture("framework", "greyed_option.png")));
            d.EndDialog(fw::IDOK);
        });
        dlg.DoModal();
        if (styleGrey)
            EXPECT_EQ(faults, (std::vector<std::string>{"greyed text too faint: Use default value",
                                                        "greyed text too faint: as required in 1998 through 2010"}));
        else
            EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
    }
}

namespace inked {
using enum fw::ControlKind;
using namespace fw::st;
const fw::ControlTemplate kControls[] = {
    {1501, Radio, "&Barrier on top", {10, 10, 90, 10}, Group | Auto | Disabled},
    {1502, CheckBox, "&Rupture surface", {10, 24, 90, 10}, Auto | Disabled},
    {1503, Radio, "&Sloping backfill", {10, 38, 90, 10}, Group | Auto},
    {fw::IDOK, DefButton, "&OK", {180, 40, 50, 14}},
};
const fw::DialogTemplate kTemplate{903, "IDD_TEST_INKED", "Inked", {0, 0, 240, 60}, {}, kControls};
} // namespace inked

// A dialog that writes its texts in black (as every input dialog does),
// and a control given black of its own: a radio and a check box that
// cannot be used show their captions greyed, mnemonic and all, as a greyed
// field's; the one that can keeps black. (The black given for the enabled
// look reached the greyed look too.)
TEST(ReadabilityCheck, AGreyedOptionOfADialogInBlackLooksGreyed)
{
    QtSession s;
    fw::Dialog dlg(inked::kTemplate, {});
    dlg.SetBackgroundColor(fw::RGB(192, 192, 192));
    dlg.SetTextColor(fw::kBlack);
    std::map<int, int> darkest;
    s.OnDialog("IDD_TEST_INKED", [&](QWidget& w, fw::Dialog& d) {
        s.Backend().Deliver(d, [&] {
            for (int id : {1502, 1503}) d.GetDlgItem(id)->SetTextColor(fw::kBlack);
        });
        kolv::test::ProcessEvents();
        const QImage shot = w.grab().toImage();
        shot.save(QString::fromStdString(kolv::test::OutputPicture("framework", "greyed_options_of_a_black_dialog.png")));
        for (int id : {1501, 1502, 1503}) {
            QWidget* c = s.Backend().ControlWidget(d, id);
            // The caption, right of the indicator.
            const QRect caption = c->geometry().adjusted(c->height() + 2, 0, 0, 0);
            int least = 255;
            for (int y = caption.top(); y <= caption.bottom(); ++y)
                for (int x = caption.left(); x <= caption.right(); ++x) {
                    const QColor px = shot.pixelColor(x * shot.devicePixelRatio(), y * shot.devicePixelRatio());
                    least = std::min({least, px.red(), px.green(), px.blue()});
                }
            darkest[id] = least;
        }
        d.EndDialog(fw::IDOK);
    });
    dlg.DoModal();
    // The greyed text is 109 (0x6D); black text has pixels near 0.
    EXPECT_GE(darkest[1501], 100) << "the greyed radio's caption is inked black";
    EXPECT_GE(darkest[1502], 100) << "the greyed check box's caption is inked black";
    EXPECT_LT(darkest[1503], 40) << "the enabled radio's caption is no longer black";
}

// Yellow on light blue reads only with its dark outline.
TEST(ReadabilityCheck, AnOutlinedLightLabelReadsOnALightGround)
{
    fw::RecordingDC dc;
    dc.FillSolidRect(fw::Rect{0, 0, 400, 100}, fw::RGB(166, 202, 240));
    dc.SetBkMode(fw::BkMode::Transparent);
    dc.SetTextColor(fw::RGB(255, 255, 0));
    dc.TextOut(10, 10, "Uniform surcharge");
    fw::OutlinedTextOut(dc, 10, 50, "Fq = 21.7 kN/m");
    const std::vector<std::string> faults = kolv::test::FaintLabels(dc);
    ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
    EXPECT_NE(faults[0].find("Uniform surcharge"), std::string::npos);
    EXPECT_TRUE(kolv::test::UnreadableLabels(dc, fw::Rect{0, 0, 400, 100}).empty()) << "the outline is one label with its text";
}

TEST(ReadabilityCheck, ContrastRatioFollowsTheWcagFormula)
{
    // Black on white is (1 + 0.05) / (0 + 0.05) = 21; equal colours 1.
    EXPECT_NEAR(kolv::test::ContrastRatio(fw::kBlack, fw::kWhite), 21.0, 1e-9);
    EXPECT_NEAR(kolv::test::ContrastRatio(fw::RGB(90, 90, 90), fw::RGB(90, 90, 90)), 1.0, 1e-9);
    // Pure yellow: L = 0.2126 + 0.7152 = 0.9278; on white 1.05 / 0.9778 = 1.07.
    EXPECT_NEAR(kolv::test::ContrastRatio(fw::RGB(255, 255, 0), fw::kWhite), 1.05 / 0.9778, 1e-3);
}

} // namespace
