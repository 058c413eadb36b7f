#include "framework/qt/QtSession.h"

#include "framework/qt/RecordedDrawing.h"

#include "framework/qt/LabelNeighbours.h"
#include "framework/qt/LinesThroughTexts.h"

#include "framework/gfx/RecordingDC.h"
#include "framework/qt/DrawnLineChecks.h"
#include "framework/qt/GridView.h"
#include "framework/qt/LabelClearance.h"
#include "framework/qt/PictureChecks.h"
#include "framework/qt/QtWindows.h"
#include "framework/grid/Grid.h"
#include "framework/ui/Control.h"
#include "framework/ui/Dialog.h"
#include "support/DrawingLabels.h"

#include <QApplication>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <QTableWidget>
#include <QWindow>
#include <QGuiApplication>

#include <QtTest/qtestspontaneevent.h>

#include <gtest/gtest.h>

namespace kolv::test {

namespace {

// One QApplication for the test program, on the offscreen platform unless
// the caller chose another.
class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        m_app = new QApplication(m_argc, m_argv);
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void TearDown() override
    {
        delete m_app;
        m_app = nullptr;
    }

private:
    int m_argc = 1;
    char m_name[16] = "fw_qt_tests";
    char* m_argv[2] = {m_name, nullptr};
    QApplication* m_app = nullptr;
};

[[maybe_unused]] const ::testing::Environment* const g_environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

// Ends what nobody scripted, so that a failing test does not hang.
void CloseUnscripted(QWidget& widget, fw::Window* model)
{
    if (auto* dlg = dynamic_cast<fw::Dialog*>(model)) {
        dlg->EndDialog(dlg->GetDefaultAnswer());
    } else if (auto* box = qobject_cast<QMessageBox*>(&widget)) {
        if (QAbstractButton* b = box->defaultButton() ? static_cast<QAbstractButton*>(box->defaultButton()) : box->buttons().value(0)) b->click();
    } else if (auto* dialog = qobject_cast<QDialog*>(&widget)) {
        dialog->QDialog::reject();
    }
}

} // namespace

QtSession::QtSession()
{
    Backend().SetShowHook([this](QWidget& widget, fw::Window* model) { Dispatch(widget, model); });
}

QtSession::~QtSession()
{
    Backend().SetShowHook({});
    for (const Script& s : m_scripts)
        if (!s.used) ADD_FAILURE() << "the script for " << s.key << " was never used";
    ProcessEvents();
}

void QtSession::OnDialog(std::string resourceName, DialogScript script)
{
    m_scripts.push_back({std::move(resourceName), [script](QWidget& w, fw::Window* m) { script(w, *dynamic_cast<fw::Dialog*>(m)); }});
}

void QtSession::OnMessage(int number, DialogScript script)
{
    m_scripts.push_back({"message " + std::to_string(number), [script](QWidget& w, fw::Window* m) { script(w, *dynamic_cast<fw::Dialog*>(m)); }});
}

void QtSession::OnMessageBox(std::function<void(QMessageBox&)> script)
{
    m_scripts.push_back({"box", [script](QWidget& w, fw::Window*) { script(*qobject_cast<QMessageBox*>(&w)); }});
}

void QtSession::OnFileDialog(std::function<void(QFileDialog&)> script)
{
    m_scripts.push_back({"file", [script](QWidget& w, fw::Window*) { script(*qobject_cast<QFileDialog*>(&w)); }});
}

void QtSession::OnOtherWindow(std::function<void(QWidget&)> script)
{
    m_scripts.push_back({"window", [script](QWidget& w, fw::Window*) { script(w); }});
}

void QtSession::Dispatch(QWidget& widget, fw::Window* model)
{
    std::string key, record;
    // A numbered message by its number first, then (a note that has one)
    // by its name.
    std::string byName;
    auto* dlg = dynamic_cast<fw::Dialog*>(model);
    if (dlg && dlg->GetMessageNumber() != 0) {
        key = "message " + std::to_string(dlg->GetMessageNumber());
        record = key;
        byName = dlg->DebugName();
    } else if (dlg) {
        key = dlg->DebugName();
        record = key;
    } else if (auto* box = qobject_cast<QMessageBox*>(&widget)) {
        key = "box";
        record = "box: " + box->text().toStdString();
    } else if (qobject_cast<QFileDialog*>(&widget)) {
        key = "file";
        record = "file: " + widget.windowTitle().toStdString();
    } else {
        key = "window";
        record = widget.windowTitle().toStdString();
    }
    m_shown.push_back(record);
    ProcessEvents(); // the window's activation and first paint
    const auto scripted = [&](const std::string& k) {
        return std::ranges::any_of(m_scripts, [&k](const Script& s) { return !s.used && s.key == k; });
    };
    if (!byName.empty() && !scripted(key) && scripted(byName)) key = byName;
    for (Script& s : m_scripts)
        if (!s.used && s.key == key) {
            s.used = true;
            auto run = s.run; // a script may add scripts
            QPointer<QWidget> guard(&widget);
            run(widget, model);
            // A window its script left open would hold the test for ever.
            const bool open = dlg ? !dlg->HasEnded() && guard : guard && guard->isVisible();
            if (open) {
                ADD_FAILURE() << record << " is still open after its script; closed";
                CloseUnscripted(*guard, model);
            }
            return;
        }
    ADD_FAILURE() << "unscripted " << record;
    CloseUnscripted(widget, model);
}

// --- what shows ---

namespace {

std::string Fault(const char* what, int needed, int has, const QString& text)
{
    return std::string(what) + " cut off (" + std::to_string(needed) + " > " + std::to_string(has) + "): " + text.left(60).toStdString();
}

// A button's text laid out in its contents area as it is painted: on its
// lines, wrapped at word breaks where a line is too long. The last line's
// letters must show; its descenders may touch the frame.
void CheckButtonText(QAbstractButton& b, std::vector<std::string>& faults)
{
    QStyleOptionButton opt;
    opt.initFrom(&b);
    opt.text = b.text();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    int align = Qt::AlignCenter;
    if (qobject_cast<QCheckBox*>(&b)) {
        contents = QStyle::SE_CheckBoxContents;
        align = Qt::AlignLeft | Qt::AlignVCenter;
    } else if (qobject_cast<QRadioButton*>(&b)) {
        contents = QStyle::SE_RadioButtonContents;
        align = Qt::AlignLeft | Qt::AlignVCenter;
    }
    const QRect area = b.style()->subElementRect(contents, &opt, &b);
    const QFontMetrics fm(b.font());
    const QRect needed = fm.boundingRect(area, align | Qt::TextWordWrap | Qt::TextShowMnemonic, b.text());
    if (needed.width() > area.width()) faults.push_back(Fault("button text too wide", needed.width(), area.width(), b.text()));
    // Every wrapped line, placed as painted, with its descenders: they may
    // reach into the margins of the text's area, not over a push button's
    // frame nor past the edge of a check box or radio button.
    const QRect room = contents == QStyle::SE_PushButtonContents ? b.rect().adjusted(0, 1, 0, -1) : b.rect();
    if (needed.top() < room.top() || needed.bottom() > room.bottom())
        faults.push_back(Fault("button text", needed.height(), room.height(), b.text()));
}

// An edit draws one line of its font in the middle of its text area and
// clips it there: a box lower than the font cuts the tops and tails of
// what the engineer types.
void CheckEditHeight(QLineEdit& e, std::vector<std::string>& faults)
{
    QStyleOptionFrame panel;
    panel.initFrom(&e);
    panel.lineWidth = e.hasFrame() ? e.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, &e) : 0;
    panel.midLineWidth = 0;
    panel.state |= QStyle::State_Sunken;
    const QRect area = e.style()->subElementRect(QStyle::SE_LineEditContents, &panel, &e).marginsRemoved(e.textMargins());
    const int needed = QFontMetrics(e.font()).height();
    if (needed > area.height()) faults.push_back(Fault("edit text", needed, area.height(), e.text().isEmpty() ? QString("edit") : e.text()));
}


// A control that the engineer reads or works: an edit, a button of any kind,
// a combo, a list or grid, or a static text that has text. Group boxes and
// frames surround others by design, and a picture holds no text.
bool TakesPlace(QWidget& w)
{
    if (qobject_cast<QGroupBox*>(&w) || w.property("fwFrame").toBool()) return false;
    if (auto* l = qobject_cast<QLabel*>(&w)) return !l->text().trimmed().isEmpty();
    return qobject_cast<QLineEdit*>(&w) || qobject_cast<QAbstractButton*>(&w) || qobject_cast<QComboBox*>(&w) ||
           qobject_cast<QAbstractScrollArea*>(&w);
}

// A control named as the engineer sees it: its text, else its class and id.
std::string ControlName(QWidget& w)
{
    QString text;
    if (auto* l = qobject_cast<QLabel*>(&w)) text = l->text();
    else if (auto* g = qobject_cast<QGroupBox*>(&w)) text = g->title();
    else if (auto* b = qobject_cast<QAbstractButton*>(&w)) text = b->text();
    text.remove('&');
    text.replace('\n', ' ');
    if (!text.isEmpty()) return "\"" + text.left(40).toStdString() + "\"";
    std::string name = w.metaObject()->className();
    if (name == "QAbstractButton") name = "picture button"; // ours, drawn from its bitmap
    const QVariant id = w.property("fwControlId");
    if (id.isValid()) name += " " + std::to_string(id.toInt());
    return name;
}

// Where a cell's text is painted: its span, less the margins the cells
// keep; null for a cell under the span of another.
QRect TextArea(const fw::qt::GridView& view, int r, int c)
{
    const int modelRow = view.ModelRow(r);
    const fw::CellSpan* span = view.Model().SpanAt(c, modelRow);
    if (span && (span->col != c || span->row != modelRow)) return {};
    const int cols = span ? span->cols : 1, rows = span ? span->rows : 1;
    int w = 0, h = 0;
    for (int k = c; k < c + cols && k < view.columnCount(); ++k)
        if (!view.isColumnHidden(k)) w += view.columnWidth(k);
    for (int k = r; k < r + rows && k < view.rowCount(); ++k) h += view.rowHeight(k);
    return QRect(0, 0, w, h).adjusted(fw::qt::kCellMarginX / 2, fw::qt::kCellMarginY / 2, -fw::qt::kCellMarginX / 2, -fw::qt::kCellMarginY / 2);
}

// Where the cell paints its text: its area less the grid lines on its
// right and at its bottom.
QRect PaintedArea(const fw::qt::GridView& view, const QRect& area)
{
    const int line = view.showGrid() ? 1 : 0;
    return area.adjusted(0, 0, -line, -line);
}

// How wide a text is painted in a cell (the painter lays it out a little
// wider than its advance).
qreal PaintedWidth(const QFont& font, const QString& text)
{
    return QFontMetricsF(font).boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::AlignLeft, text).width();
}

// The header rows of a grid as they are painted: each cell's text wrapped
// on whole words inside its cell (its span) at the rows' heights. A word
// wider than its cell is split or cut; lines below the cell are lost, the
// last one's descenders too.
// The verdict columns (STATUS, the CDR and Fs ratios) must show without
// scrolling at the grid's own size.
void CheckGrid(fw::qt::GridView& view, std::vector<std::string>& faults)
{
    const fw::Grid& grid = view.Model();
    const QFontMetrics fm(view.font());
    std::vector<int> left(static_cast<size_t>(view.columnCount()), 0);
    for (int c = 0, x = 0; c < view.columnCount(); ++c) {
        left[static_cast<size_t>(c)] = x;
        if (!view.isColumnHidden(c)) x += view.columnWidth(c);
    }
    static const QRegularExpression verdict("\\b(STATUS|Status|CDR|Fs|FS)\\b");
    const int headers = std::min(grid.ColHeaderRows(), view.rowCount());
    for (int r = 0; r < headers; ++r) {
        for (int c = 0; c < view.columnCount(); ++c) {
            if (view.isColumnHidden(c)) continue;
            const QTableWidgetItem* it = view.item(r, c);
            const QString text = it ? it->text() : QString();
            const QRect area = TextArea(view, r, c);
            if (text.trimmed().isEmpty() || area.isNull()) continue;
            const int w = area.width() + fw::qt::kCellMarginX;
            const QString shown = QString(text).replace('\n', ' ');
            for (const QString& word : text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
                if (fm.horizontalAdvance(word) > area.width()) {
                    faults.push_back(Fault("heading split inside a word", fm.horizontalAdvance(word), area.width(), word + " in " + shown));
                    break;
                }
            const int needed = fm.boundingRect(area, Qt::AlignCenter | Qt::TextWordWrap, text).height();
            if (needed > area.height()) faults.push_back(Fault("heading lost below its row", needed, area.height(), shown));
            // As the cell paints it: the grid lines take the last pixel of its
            // width and height, and a text that does not fit is cut with "...".
            else if (const QString painted = fw::qt::ShownCellText(text, view.font(), PaintedArea(view, area)); painted != text)
                faults.push_back("heading cut to \"" + painted.toStdString() + "\": " + shown.toStdString());
            if (c > 0 && verdict.match(text).hasMatch()) {
                const int right = left[static_cast<size_t>(c)] + w;
                if (right > view.viewport()->width())
                    faults.push_back(Fault("verdict column out of sight", right, view.viewport()->width(), shown));
            }
        }
    }
    // The data cells, a line high: a text wrapped onto more lines than its
    // row holds shows the cut halves of two lines (a product name of 38
    // characters in its column of 20); a word wider than its cell is split
    // or cut at the cell's edges however the cell shows it ("N/A" in a
    // column narrower than it).
    for (int r = headers; r < view.rowCount(); ++r) {
        if (view.isRowHidden(r)) continue;
        const int modelRow = view.ModelRow(r);
        for (int c = 0; c < view.columnCount(); ++c) {
            if (view.isColumnHidden(c)) continue;
            const fw::CellStyle style = grid.StyleAt(c, modelRow);
            if (style.type == fw::CellType::Button && style.picture) continue; // a picture, drawn to fit
            const QTableWidgetItem* it = view.item(r, c);
            const QString text = it ? it->text() : QString();
            const QRect area = TextArea(view, r, c);
            if (text.trimmed().isEmpty() || area.isNull()) continue;
            // The grid line on the cell's right takes a pixel of its column.
            const int room = area.width() - (view.showGrid() ? 1 : 0);
            const QStringList words = text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
            const auto wide = std::find_if(words.begin(), words.end(),
                                           [&](const QString& w) { return PaintedWidth(view.font(), w) > room; });
            if (wide != words.end()) {
                faults.push_back(Fault("cell text wider than its column", static_cast<int>(std::ceil(PaintedWidth(view.font(), *wide))),
                                       room, text));
                continue;
            }
            const QString shown = fw::qt::ShownCellText(text, view.font(), area);
            const int lines = fw::qt::CellTextLines(shown, view.font(), area.width());
            const int needed = lines * fm.height() + (lines - 1) * std::max(0, fm.leading());
            if (needed > area.height())
                faults.push_back(Fault(("cell text wrapped onto " + std::to_string(lines) + " lines,").c_str(), needed, area.height(), text));
            // A name cut with "..." reads as any other name that begins the same.
            else if (shown != text && !(it && it->toolTip().contains(text)))
                faults.push_back("cell text cut to \"" + shown.toStdString() + "\": " + text.toStdString());
        }
    }
}

} // namespace

// What a window's drawing shows, recorded by painting it once more into a
// recording device of the canvas's size; null when nothing shows.
std::unique_ptr<fw::RecordingDC> RecordDrawing(fw::qt::Surface& surface)
{
    fw::Window* model = surface.Model();
    QWidget& canvas = surface.Canvas();
    if (!model || !canvas.isVisible() || canvas.size().isEmpty()) return nullptr;
    fw::RecordingDC::DeviceInfo info;
    info.width = canvas.width();
    info.height = canvas.height();
    auto dc = std::make_unique<fw::RecordingDC>(info);
    {
        fw::qt::QtBackend::Suppress quiet(surface.Backend().SuppressCounter());
        model->InvalidateRect(fw::Rect{0, 0, info.width, info.height});
    }
    model->PaintOnly(*dc);
    return dc;
}

// The drawings of a window and of the windows inside it.
std::vector<fw::qt::Surface*> Surfaces(QWidget& window)
{
    std::vector<fw::qt::Surface*> all;
    if (auto* s = dynamic_cast<fw::qt::Surface*>(&window)) all.push_back(s);
    for (QWidget* w : window.findChildren<QWidget*>())
        if (auto* s = dynamic_cast<fw::qt::Surface*>(w); s && w->isVisible()) all.push_back(s);
    return all;
}

namespace {

// A label's text as it lays it out: the width of each line (wrapped at
// its width where it wraps) and where the first line begins in the label.
struct LaidOutText {
    std::vector<qreal> widths;
    int top = 0;
};

LaidOutText LayOut(const QLabel& l)
{
    const QRect area = l.contentsRect();
    LaidOutText out;
    for (const QString& paragraph : l.text().split('\n')) {
        QTextLayout layout(paragraph, l.font());
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(l.wordWrap() ? area.width() : 1e6);
            out.widths.push_back(line.naturalTextWidth());
        }
        layout.endLayout();
    }
    const int height = static_cast<int>(out.widths.size()) * QFontMetrics(l.font()).lineSpacing();
    out.top = area.top();
    if (l.alignment() & Qt::AlignVCenter) out.top += (area.height() - height) / 2;
    else if (l.alignment() & Qt::AlignBottom) out.top = area.bottom() + 1 - height;
    return out;
}

// Each line of a label's text as the label lays it out (wrapped at its
// width, aligned in it), in the label's coordinates, a line of its font high.
std::vector<QRect> LineBoxes(const QLabel& l)
{
    const QRect area = l.contentsRect();
    const QFontMetrics fm(l.font());
    const LaidOutText laid = LayOut(l);
    const Qt::Alignment align = l.alignment();
    std::vector<QRect> lines;
    for (size_t k = 0; k < laid.widths.size(); ++k) {
        const int w = static_cast<int>(std::ceil(laid.widths[k]));
        int left = area.left();
        if (align & Qt::AlignHCenter) left += (area.width() - w) / 2;
        else if (align & Qt::AlignRight) left = area.right() + 1 - w;
        lines.emplace_back(left, laid.top + static_cast<int>(k) * fm.lineSpacing(), w, fm.height());
    }
    return lines;
}

// The static texts a window shows over its drawing, each line's box in
// the coordinates of the canvas the drawing is painted on.
std::vector<ShownText> StaticTexts(fw::qt::Surface& surface)
{
    std::vector<ShownText> texts;
    QWidget& canvas = surface.Canvas();
    for (QLabel* l : surface.Widget().findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (!l->isVisible() || l->text().trimmed().isEmpty()) continue;
        ShownText shown{l->text().toStdString(), {}};
        for (const QRect& line : LineBoxes(*l)) {
            const QPoint at = canvas.mapFrom(canvas.window(), l->mapTo(l->window(), line.topLeft()));
            shown.lines.push_back(fw::Rect{at.x(), at.y(), at.x() + line.width(), at.y() + line.height()});
        }
        texts.push_back(std::move(shown));
    }
    return texts;
}

// The read-outs of a drawing: texts the window writes as the pointer moves
// over the drawing ("X = 14.28 m."), empty or short until then. The pointer
// goes to the corners, the middles of the edges and the middle of each
// drawing (where no control lies over it); each text that changed is laid
// out against the other texts of the window and in its own box.
void CheckReadOuts(QWidget& dialog, std::vector<std::string>& faults)
{
    // Once for each read-out and each text it covers, as first seen.
    std::set<std::pair<const QLabel*, const QLabel*>> told;
    auto tell = [&](const QLabel* readOut, const QLabel* other, const std::string& fault) {
        if (told.emplace(readOut, other).second) faults.push_back(fault);
    };
    for (fw::qt::Surface* surface : Surfaces(dialog)) {
        QWidget& canvas = surface->Canvas();
        if (!canvas.isVisible() || canvas.width() < 8 || canvas.height() < 8) continue;
        const QList<QLabel*> labels = surface->Widget().findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
        std::map<const QLabel*, QString> before;
        for (const QLabel* l : labels) before[l] = l->text();
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                const QPoint at(2 + (canvas.width() - 5) * i / 2, 2 + (canvas.height() - 5) * j / 2);
                if (canvas.childAt(at)) continue;
                MouseMoveTo(&canvas, at.x(), at.y());
                ProcessEvents();
                for (const QLabel* readOut : labels) {
                    if (!readOut->isVisible() || readOut->text() == before[readOut] || readOut->text().trimmed().isEmpty()) continue;
                    const std::string name = "\"" + readOut->text().toStdString() + "\"";
                    const QFontMetrics fm(readOut->font());
                    const int flags = static_cast<int>(readOut->alignment()) | (readOut->wordWrap() ? Qt::TextWordWrap : 0);
                    const QRect block = fm.boundingRect(readOut->contentsRect(), flags, readOut->text());
                    if (block.top() < 0 || block.bottom() >= readOut->height() || block.width() > readOut->contentsRect().width())
                        tell(readOut, readOut, "read-out cut off: " + name);
                    for (const QLabel* other : labels) {
                        if (other == readOut || !other->isVisible() || other->text().trimmed().isEmpty() ||
                            other->text() != before[other])
                            continue;
                        bool over = false;
                        for (QRect a : LineBoxes(*readOut))
                            for (QRect b : LineBoxes(*other)) {
                                a.translate(readOut->pos());
                                b.translate(other->pos());
                                const QRect both = a.intersected(b);
                                over = over || (both.width() > 1 && both.height() > 1);
                            }
                        if (over) tell(readOut, other, "read-out over a text: " + name + " on \"" + other->text().left(40).toStdString() + "\"");
                    }
                }
            }
    }
}

// A picture button shows a picture, never its resource name in place of a
// picture the program lacks. Only where the test gave the program's
// pictures: without them every button shows its name.
// The face fits its button: a face drawn at the button's size keeps its
// words inside it (recorded, they must not leave it nor run into each
// other), and a bitmap is not larger than the button it would be
// squeezed into.
void CheckPictureButton(QWidget& w, fw::qt::Surface& surface, std::vector<std::string>& faults)
{
    auto* dlg = dynamic_cast<fw::Dialog*>(surface.Model());
    const QVariant id = w.property("fwControlId");
    fw::qt::QtBackend& backend = surface.Backend();
    if (!dlg || !id.isValid() || !backend.HasPictures()) return;
    fw::Control* c = dlg->GetDlgItem(id.toInt());
    if (!c || c->Kind() != fw::ControlKind::PictureButton) return;
    const std::string face = c->FaceName(fw::ButtonFace::Up);
    if (!backend.HasPicture(face)) {
        faults.push_back("picture button shows its resource name: " + c->PictureName());
        return;
    }
    const fw::Rect rect{0, 0, w.width(), w.height()};
    if (const auto& draw = backend.GetPictureDrawer()) {
        fw::RecordingDC::DeviceInfo info;
        info.width = rect.right;
        info.height = rect.bottom;
        fw::RecordingDC dc(info);
        if (draw(face, dc, rect)) {
            for (const std::string& f : UnreadableLabels(dc, rect)) faults.push_back("picture button " + face + ": " + f);
            return;
        }
    }
    const fw::Bitmap bmp = backend.FindBitmap(face);
    if (!bmp.IsNull() && (bmp.width > rect.right || bmp.height > rect.bottom))
        faults.push_back("picture button face larger than its button (" + std::to_string(bmp.width) + " x " + std::to_string(bmp.height) +
                         " > " + std::to_string(rect.right) + " x " + std::to_string(rect.bottom) + "): " + face);
}

// A picture of a dialog (a control its dialog draws) keeps its labels
// inside it: a window system clips such a control's drawing to it, and a
// label that runs past its edge is cut there.
void CheckPictures(fw::qt::Surface& surface, std::vector<std::string>& faults)
{
    auto* dlg = dynamic_cast<fw::Dialog*>(surface.Model());
    QWidget& canvas = surface.Canvas();
    if (!dlg || !canvas.isVisible() || canvas.size().isEmpty()) return;
    for (const auto& c : dlg->Controls()) {
        if (c->Kind() != fw::ControlKind::Custom || !c->IsWindowVisible()) continue;
        const fw::Rect rect = dlg->GetControlRect(c->GetDlgCtrlID());
        fw::RecordingDC::DeviceInfo info;
        info.width = canvas.width();
        info.height = canvas.height();
        fw::RecordingDC dc(info);
        if (!dlg->DrawControl(c->GetDlgCtrlID(), dc, rect)) continue;
        for (const std::string& text : LabelsLeaving(dc, rect)) faults.push_back("drawing: label leaves its picture: " + text);
        for (const std::string& f : ShapesOverLabels(dc)) faults.push_back("drawing: picture: " + f);
    }
}

bool Centred(const QLabel& l) { return (l.alignment() & Qt::AlignHCenter) != 0; }
bool LeftAligned(const QLabel& l) { return !(l.alignment() & (Qt::AlignHCenter | Qt::AlignRight)); }

// A fraction set as two centred texts, one over the other, beside a text
// that ends in "=" (T-available = T ult over RFd x RFid x RFc) has its bar
// between them: a thin frame of the dialog or a line of its drawing.
// Without one the two read as two lines of text.
void CheckFractions(QWidget& dialog, const std::vector<QLabel*>& labels, std::vector<std::string>& faults)
{
    std::unique_ptr<fw::RecordingDC> drawing; // recorded when a fraction needs it
    bool recorded = false;
    auto hasBar = [&](const QRect& over, const QRect& under) {
        const int top = over.center().y(), bottom = under.center().y();
        const int left = std::min(over.left(), under.left()), right = std::max(over.right(), under.right());
        for (QWidget* w : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const QRect g = w->geometry();
            if (w->isVisible() && w->property("fwFrame").toBool() && g.height() <= 4 && g.center().y() > top &&
                g.center().y() < bottom && g.left() < right && g.right() > left)
                return true;
        }
        auto* surface = dynamic_cast<fw::qt::Surface*>(&dialog);
        if (!surface) return false;
        if (!recorded) {
            drawing = RecordDrawing(*surface);
            recorded = true;
        }
        if (!drawing) return false;
        for (const fw::RecordedItem& it : drawing->Items()) {
            if (it.kind != fw::ItemKind::Line && it.kind != fw::ItemKind::Polyline) continue;
            for (size_t k = 1; k < it.points.size(); ++k) {
                const QPoint a = surface->Canvas().mapTo(&dialog, QPoint(it.points[k - 1].x, it.points[k - 1].y));
                const QPoint b = surface->Canvas().mapTo(&dialog, QPoint(it.points[k].x, it.points[k].y));
                if (a.y() == b.y() && a.y() > top && a.y() < bottom && std::min(a.x(), b.x()) < right &&
                    std::max(a.x(), b.x()) > left)
                    return true;
            }
        }
        return false;
    };
    for (QLabel* over : labels) {
        if (!Centred(*over) || over->text().contains('\n')) continue;
        const QRect o = over->geometry();
        const int line = QFontMetrics(over->font()).lineSpacing();
        for (QLabel* under : labels) {
            if (under == over || !Centred(*under) || under->text().contains('\n')) continue;
            const QRect u = under->geometry();
            if (std::abs(o.center().x() - u.center().x()) > 3 || u.top() < o.bottom() || u.top() > o.bottom() + line) continue;
            const bool besideEquals = std::any_of(labels.begin(), labels.end(), [&](QLabel* e) {
                const QRect g = e->geometry();
                const int stackLeft = std::min(o.left(), u.left());
                return e->text().trimmed().endsWith('=') && g.right() <= stackLeft + 2 && stackLeft - g.right() < 4 * line &&
                       g.center().y() > o.center().y() && g.center().y() < u.center().y();
            });
            if (besideEquals && !hasBar(o, u))
                faults.push_back("fraction without a bar: \"" + over->text().trimmed().toStdString() + "\" over \"" +
                                 under->text().trimmed().toStdString() + "\"");
        }
    }
}

// Two texts, one under the other, that are one sentence cut in two: the
// upper one is a paragraph (laid out on two lines or more) and ends
// mid-sentence (on a word, a comma or a closing quote: a formula ends on
// its brackets), the lower one goes on with it (from a small letter), and
// the upper one's last line had room for the lower one's first word, or
// half a line or more lies between them, within the upper text's area or
// across a gap between the two where nothing else stands. The reader
// takes the break for the end of a paragraph. (Texts of one line each are
// items of a list, and a text that begins with a capital is one of its
// own.)
void CheckBrokenSentences(QWidget& dialog, const std::vector<QLabel*>& labels, std::vector<std::string>& faults)
{
    // Whether something stands across the column of `upper` between its
    // bottom and the top of `lower`: a control the engineer reads or works,
    // or the edge of a frame or group box that sets the two apart.
    auto between = [&dialog](const QRect& upper, const QRect& lower) {
        for (QWidget* w : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const QRect g = w->geometry();
            if (!w->isVisible() || g.isEmpty() || g.left() > upper.right() || g.right() < upper.left()) continue;
            if (TakesPlace(*w) && g.top() >= upper.bottom() && g.bottom() <= lower.top()) return true;
            const bool box = qobject_cast<QGroupBox*>(w) || w->property("fwFrame").toBool();
            auto inGap = [&](int y) { return y > upper.bottom() && y < lower.top(); };
            if (box && (inGap(g.top()) || inGap(g.bottom()))) return true;
        }
        return false;
    };
    for (QLabel* upper : labels) {
        if (!LeftAligned(*upper)) continue;
        QString text = upper->text();
        while (text.endsWith(' ')) text.chop(1);
        if (text.isEmpty() || !(text.back().isLetter() || QStringLiteral(",;\"'\u201d\u2019").contains(text.back()))) continue;
        const LaidOutText up = LayOut(*upper);
        if (up.widths.size() < 2) continue;
        const QRect a = upper->geometry();
        const QFontMetrics fm(upper->font());
        for (QLabel* lower : labels) {
            const QRect b = lower->geometry();
            if (lower == upper || !LeftAligned(*lower) || std::abs(a.left() - b.left()) > 2 || b.top() < a.bottom() - 1 ||
                between(a, b))
                continue;
            QString next = lower->text();
            while (next.startsWith(' ')) next.remove(0, 1);
            if (next.isEmpty() || !next.front().isLower()) continue; // a new paragraph, or a text of its own
            const QString word = next.section(QRegularExpression("\\s"), 0, 0);
            const LaidOutText down = LayOut(*lower);
            const qreal room = upper->contentsRect().width() - up.widths.back();
            const int gap = (b.top() + down.top) - (a.top() + up.top + static_cast<int>(up.widths.size()) * fm.lineSpacing());
            if (fm.horizontalAdvance(" " + word) <= room || 2 * gap >= fm.lineSpacing())
                faults.push_back("sentence broken off between two texts: \"..." + text.right(30).toStdString() + "\" and \"" +
                                 next.left(30).toStdString() + "...\"");
        }
    }
}

// A picture control shows its picture or, where the program has no picture
// of that name, the name itself as text (a symbol such as δ). One that
// shows neither leaves a gap where the reader looks for a symbol, a
// formula or an arrow.
void CheckBlankPictures(QWidget& dialog, std::vector<std::string>& faults)
{
    for (QLabel* l : dialog.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        const QVariant name = l->property("fwPicture");
        if (!name.isValid() || !l->isVisible() || l->size().isEmpty()) continue;
        if (l->pixmap().isNull() && l->text().trimmed().isEmpty())
            faults.push_back("picture left blank: " + name.toString().toStdString());
    }
}

} // namespace

std::vector<std::string> UnreadableTexts(QWidget& dialog)
{
    std::vector<std::string> faults;
    for (auto* grid : dialog.findChildren<fw::qt::GridView*>())
        if (grid->isVisible()) CheckGrid(*grid, faults);
    for (const std::string& f : PictureCellsCut(dialog)) faults.push_back(f);
    if (auto* surface = dynamic_cast<fw::qt::Surface*>(&dialog))
        for (QWidget* w : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isVisible() && qobject_cast<QAbstractButton*>(w)) CheckPictureButton(*w, *surface, faults);
    for (fw::qt::Surface* surface : Surfaces(dialog))
        if (const auto dc = RecordDrawing(*surface)) {
            for (const std::string& f : UnreadableLabels(*dc, fw::Rect{0, 0, dc->Info().width, dc->Info().height})) faults.push_back("drawing: " + f);
            for (const std::string& f : SlantedLinesThroughLabels(*dc)) faults.push_back("drawing: " + f);
            for (const std::string& f : LinesThroughLabels(*dc)) faults.push_back("drawing: " + f);
            for (const std::string& f : MarksOnLabels(*dc)) faults.push_back("drawing: " + f);
            for (const std::string& f : LabelsOutOfTheirBoxes(*dc)) faults.push_back("drawing: " + f);
            for (const std::string& f : TextsOverLabels(*dc, StaticTexts(*surface))) faults.push_back("drawing: " + f);
            for (const std::string& f : ShapesOverLabels(*dc)) faults.push_back("drawing: " + f);
            CheckPictures(*surface, faults);
        }
    for (const std::string& f : LinesThroughShownTexts(dialog)) faults.push_back(f);
    const QRect inside = dialog.rect();
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        // A control of no size shows nothing (the first screen's OK that only Enter reaches).
        if (!w->isVisible() || w->parentWidget() != &dialog || w->size().isEmpty()) continue;
        if (!inside.contains(w->geometry())) faults.push_back(std::string("outside the dialog: ") + w->metaObject()->className());
        if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().isEmpty()) {
            const QFontMetrics fm(l->font());
            // Every line as wrapped and placed in the label, the last with its
            // descenders (the tails of g, j, q); the letters of a framed line
            // may touch its frame, the label's edge cuts them.
            // Dots that lead the eye to a field may run out of the label:
            // what they lead from reads whole.
            static const QRegularExpression leader("(\\s*\\.){4,}\\s*$");
            const QString words = QString(l->text()).remove(leader);
            const int flags = static_cast<int>(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
            const QRect block = fm.boundingRect(l->contentsRect(), flags, words.isEmpty() ? l->text() : words);
            const bool wide = !l->wordWrap() && l->sizeHint().width() > l->width();
            if (block.top() < 0 || block.bottom() >= l->height() || wide)
                faults.push_back(Fault("text", block.height(), l->height(), l->text()) + " (one line: " +
                                 std::to_string(fm.horizontalAdvance(l->text())) + " px, has " + std::to_string(l->width()) + ")");
            // Letters against the dialog's border read as cut by it: a text
            // keeps two pixels from every edge.
            const QRect onDialog = block.translated(l->pos());
            if (onDialog.left() < 2 || onDialog.top() < 2 || onDialog.right() > inside.right() - 2 ||
                onDialog.bottom() > inside.bottom() - 2)
                faults.push_back("text touches the dialog's border: " + ControlName(*l));
        }
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty()) CheckButtonText(*b, faults);
        if (auto* e = qobject_cast<QLineEdit*>(w)) CheckEditHeight(*e, faults);
        if (auto* g = qobject_cast<QGroupBox*>(w); g && !g->title().isEmpty()) {
            // The title sits on the frame between its corners.
            QString plain = g->title();
            plain.remove('&');
            const int needed = QFontMetrics(g->font()).horizontalAdvance(plain) + 12;
            if (needed > g->width()) faults.push_back(Fault("group title", needed, g->width(), g->title()));
        }
    }
    std::vector<QLabel*> statics;
    for (QLabel* l : dialog.findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (l->isVisible() && !l->size().isEmpty() && !l->text().trimmed().isEmpty()) statics.push_back(l);
    CheckFractions(dialog, statics, faults);
    CheckBrokenSentences(dialog, statics, faults);
    CheckBlankPictures(dialog, faults);
    // Two controls on the same spot: one hides the other, or its letters run into the other's.
    std::vector<QWidget*> placed;
    for (QWidget* w : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisible() && !w->size().isEmpty() && TakesPlace(*w)) placed.push_back(w);
    for (size_t i = 0; i < placed.size(); ++i)
        for (size_t j = i + 1; j < placed.size(); ++j)
            if (placed[i]->geometry().intersects(placed[j]->geometry()))
                faults.push_back("overlap: " + ControlName(*placed[i]) + " and " + ControlName(*placed[j]));
    // A group box or frame holds a control whole; one that straddles its edge has the line drawn through it.
    for (QWidget* box : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const bool surrounds = qobject_cast<QGroupBox*>(box) || box->property("fwFrame").toBool();
        if (!surrounds || !box->isVisible() || box->width() < 4 || box->height() < 4) continue;
        for (QWidget* w : placed)
            if (box->geometry().intersects(w->geometry()) && !box->geometry().contains(w->geometry()))
                faults.push_back("across the edge of " + ControlName(*box) + ": " + ControlName(*w));
        // A titled box draws its top line under its title, where its
        // contents begin: a control placed higher inside the box has the
        // line through its letters (two pixels of a text's cell lie above
        // its capitals).
        auto* group = qobject_cast<QGroupBox*>(box);
        if (!group || group->title().isEmpty()) continue;
        const int line = group->y() + group->contentsRect().top();
        for (QWidget* w : placed) {
            const QRect g = w->geometry();
            if (w == box || !box->geometry().contains(g)) continue;
            if (g.top() <= line + 2 && g.bottom() >= line)
                faults.push_back("the top line of " + ControlName(*box) + " through " + ControlName(*w));
        }
    }
    for (const std::string& f : PictureAndShapeFaults(dialog)) faults.push_back(f);
    ControlsOverLabels(dialog, faults);
    LabelsRunTogether(dialog, faults);
    CheckBraces(dialog, faults);
    for (const std::string& f : FaintTexts(dialog)) faults.push_back(f);
    CheckReadOuts(dialog, faults); // last: it moves the pointer, the read-outs then show
    return faults;
}

QImage ReadableShot(QWidget& window, const std::string& path)
{
    ProcessEvents();
    const std::vector<std::string> faults = UnreadableTexts(window);
    EXPECT_TRUE(faults.empty()) << path << ": " << ::testing::PrintToString(faults);
    const QImage image = window.grab().toImage();
    EXPECT_TRUE(image.save(QString::fromStdString(path))) << path;
    return image;
}

std::vector<std::string> FaintTexts(QWidget& window)
{
    std::vector<std::string> faults;
    // A greyed option or label is still read (what is not available here):
    // its text stands out from the dialog, if less than an enabled one; the
    // classic grey letters on the grey of 192 (128, 2.2:1) do.
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (w->isEnabled() || !w->isVisible()) continue;
        const auto* label = qobject_cast<QLabel*>(w);
        const auto* check = qobject_cast<QCheckBox*>(w);
        const auto* radio = qobject_cast<QRadioButton*>(w);
        const QString text = label ? label->text() : check ? check->text() : radio ? radio->text() : QString();
        if (text.trimmed().isEmpty()) continue;
        const QColor ink = w->palette().color(QPalette::Disabled, QPalette::WindowText);
        const QColor paper = w->palette().color(QPalette::Window);
        if (kolv::test::ContrastRatio(fw::RGB(ink.red(), ink.green(), ink.blue()), fw::RGB(paper.red(), paper.green(), paper.blue())) < 2.0)
            faults.push_back("greyed text too faint: " + text.toStdString());
    }
    for (const std::string& f : FaintGreyedButtons(window)) faults.push_back(f);
    for (fw::qt::Surface* surface : Surfaces(window))
        if (const auto dc = RecordDrawing(*surface)) {
            const QColor paper = surface->Canvas().palette().color(QPalette::Window);
            for (const std::string& f : FaintLabels(*dc, fw::RGB(paper.red(), paper.green(), paper.blue()))) faults.push_back("drawing: " + f);
        }
    return faults;
}

// --- events ---

void LeftClickAt(QWidget* w, int x, int y)
{
    ASSERT_NE(w, nullptr);
    // Delivered as the window system's clicks are (spontaneous), so that
    // the application itself gives the focus to the first widget from the
    // one clicked up that takes it by a click, in its own order of events.
    const QPointF at(x, y);
    const QPointF global = w->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QSpontaneKeyEvent::setSpontaneous(&press);
    qApp->notify(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QSpontaneKeyEvent::setSpontaneous(&release);
    qApp->notify(w, &release);
}

void LeftClick(QWidget* w)
{
    ASSERT_NE(w, nullptr);
    LeftClickAt(w, w->width() / 2, w->height() / 2);
}

void MouseMoveTo(QWidget* w, int x, int y)
{
    const QPointF at(x, y);
    QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

namespace {
// The text a key gives: a letter or digit carries its character, with Alt
// too, as the keyboard gives it (Alt+O is an "o" to a field that no
// mnemonic took it from).
QString KeyText(int qtKey, Qt::KeyboardModifiers modifiers)
{
    if (qtKey == Qt::Key_Return) return QStringLiteral("\r");
    if (qtKey == Qt::Key_Escape) return QStringLiteral("\x1b");
    if (qtKey == Qt::Key_Tab) return QStringLiteral("\t");
    if (qtKey == Qt::Key_Space && !(modifiers & (Qt::ControlModifier | Qt::MetaModifier))) return QStringLiteral(" ");
    const bool letter = qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z, digit = qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9;
    if (!(letter || digit) || (modifiers & (Qt::ControlModifier | Qt::MetaModifier))) return {};
    const QChar ch(qtKey);
    return (modifiers & Qt::ShiftModifier) ? QString(ch) : QString(ch.toLower());
}
} // namespace

void PressKey(QWidget* w, int qtKey, Qt::KeyboardModifiers modifiers)
{
    ASSERT_NE(w, nullptr);
    const QString text = KeyText(qtKey, modifiers);
    QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, text);
    QApplication::sendEvent(w, &release);
}

} // namespace kolv::test

// Qt's own: the shortcut check a key from the window system passes (Qt's
// test library calls it the same way).
bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods, const QString& text, bool autorep,
                                  ushort count);
// The window system's key as its platform plugin hands it over: the
// shortcut check, then the key to the window (Qt's test library's way).
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* w, QEvent::Type t, int k, Qt::KeyboardModifiers mods, const QString& text,
                                    bool autorep = false, ushort count = 1);

namespace kolv::test {

namespace {
void KeyToFocusWindow(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text)
{
    ProcessEvents(); // the window system's own news first: which window has the keyboard
    QWindow* window = QGuiApplication::focusWindow();
    ASSERT_NE(window, nullptr) << "the keyboard is in no window";
    qt_handleKeyEvent(window, QEvent::KeyPress, qtKey, modifiers, text);
    // A modifier key let go is no longer held.
    const Qt::KeyboardModifiers after = qtKey == Qt::Key_Alt ? modifiers & ~Qt::AltModifier : modifiers;
    if (QPointer<QWindow> still(window); still) qt_handleKeyEvent(still, QEvent::KeyRelease, qtKey, after, text);
    ProcessEvents();
}
} // namespace

void KeyboardPress(int qtKey, Qt::KeyboardModifiers modifiers) { KeyToFocusWindow(qtKey, modifiers, KeyText(qtKey, modifiers)); }

namespace {
void KeyHalf(QEvent::Type type, int qtKey, Qt::KeyboardModifiers modifiers, const QString& text)
{
    ProcessEvents();
    QWindow* window = QGuiApplication::focusWindow();
    ASSERT_NE(window, nullptr) << "the keyboard is in no window";
    qt_handleKeyEvent(window, type, qtKey, modifiers, text);
    ProcessEvents();
}
} // namespace

void KeyboardKeyDown(int qtKey, Qt::KeyboardModifiers modifiers) { KeyHalf(QEvent::KeyPress, qtKey, modifiers, KeyText(qtKey, modifiers)); }
void KeyboardKeyUp(int qtKey, Qt::KeyboardModifiers modifiers) { KeyHalf(QEvent::KeyRelease, qtKey, modifiers, KeyText(qtKey, modifiers)); }

void KeyboardAltPress(int qtKey)
{
    KeyboardKeyDown(Qt::Key_Alt, Qt::AltModifier);
    KeyboardKeyDown(qtKey, Qt::AltModifier);
    KeyboardKeyUp(qtKey, Qt::AltModifier);
    KeyboardKeyUp(Qt::Key_Alt);
}

void KeyboardType(const std::string& text)
{
    for (char ch : text) {
        const QChar c = QChar::fromLatin1(ch);
        ASSERT_TRUE(c.isPrint()) << "no key for character " << int(ch);
        // Qt's keys of the printable ASCII characters are their codes, a letter's that of its capital.
        KeyToFocusWindow(c.toUpper().unicode(), c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
    }
}

void PressKeyAsKeyboard(QWidget* w, int qtKey, Qt::KeyboardModifiers modifiers)
{
    ASSERT_NE(w, nullptr);
    if (qt_sendShortcutOverrideEvent(w, 0, qtKey, modifiers, KeyText(qtKey, modifiers), false, 1)) return;
    PressKey(w, qtKey, modifiers);
}

namespace {
// One key of a character, pressed and released.
void TypeChar(QWidget* w, char ch)
{
    const QString s(QChar::fromLatin1(ch));
    const int key = QChar::fromLatin1(ch).toUpper().unicode();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, s);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, s);
    QApplication::sendEvent(w, &release);
}
} // namespace

void TypeInto(QWidget* edit, const std::string& text)
{
    ASSERT_NE(edit, nullptr);
    LeftClick(edit);
    PressKey(edit, Qt::Key_A, Qt::ControlModifier);
    for (char ch : text) TypeChar(edit, ch);
}

void TypeKeys(const std::string& text)
{
    for (char ch : text) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        TypeChar(target, ch);
    }
}

void ClickTableCell(fw::qt::GridView& table, int row, int col)
{
    QTableWidgetItem* item = table.item(table.TableRow(row), col);
    ASSERT_NE(item, nullptr);
    table.scrollToItem(item);
    const QRect cell = table.visualItemRect(item);
    LeftClickAt(table.viewport(), cell.center().x(), cell.center().y());
    ProcessEvents();
}

QWidget* FocusWidget() { return QApplication::focusWidget(); }

} // namespace kolv::test

// The window system's news that the keyboard went to a window of another
// program, as its platform plugin hands it over (Qt's platform interface,
// whose header is not installed: only this entry of it is declared).
class Q_GUI_EXPORT QWindowSystemInterface {
public:
    struct SynchronousDelivery {};
    template <typename Delivery>
    static void handleWindowActivated(QWindow* window, Qt::FocusReason reason);
};

namespace kolv::test {

void SwitchToAnotherProgram()
{
    ProcessEvents();
    QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(nullptr, Qt::ActiveWindowFocusReason);
    ProcessEvents();
}

void ProcessEvents()
{
    QApplication::sendPostedEvents();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace kolv::test
