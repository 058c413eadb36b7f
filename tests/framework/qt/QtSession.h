#pragma once
// The Qt backend for one test, with a user who acts on the real widgets:
// scripts run when a modal dialog, message box or file dialog shows, and
// act through mouse and key events sent to the widgets, as a person would.

#include "framework/qt/QtBackend.h"

#include <QImage>
#include <qnamespace.h>

#include <functional>
#include <string>
#include <vector>

class QFileDialog;
class QMessageBox;
class QWidget;

namespace fw {
class Dialog;
}
namespace fw::qt {
class GridView;
}

namespace kolv::test {

class QtSession {
public:
    using DialogScript = std::function<void(QWidget& widget, fw::Dialog& dialog)>;

    QtSession();
    ~QtSession();
    QtSession(const QtSession&) = delete;
    QtSession& operator=(const QtSession&) = delete;

    fw::qt::QtBackend& Backend() { return m_scope.Backend(); }

    // One-shot scripts, taken in the order they were given.
    void OnDialog(std::string resourceName, DialogScript script);
    void OnMessage(int number, DialogScript script);
    void OnMessageBox(std::function<void(QMessageBox&)> script);
    void OnFileDialog(std::function<void(QFileDialog&)> script);
    void OnOtherWindow(std::function<void(QWidget&)> script);

    // What was shown, in order: resource names, "message N", "box: text",
    // "file: title" or the window title.
    const std::vector<std::string>& Shown() const { return m_shown; }

private:
    struct Script {
        std::string key;
        std::function<void(QWidget&, fw::Window*)> run;
        bool used = false;
    };
    void Dispatch(QWidget& widget, fw::Window* model);
    fw::qt::ScopedQtBackend m_scope;
    std::vector<Script> m_scripts;
    std::vector<std::string> m_shown;
};

// What of a dialog cannot be read: a text cut off by its control (static
// texts, push buttons, check boxes, radio buttons, group boxes): wider
// than it, wrapped onto more lines than it holds, or lower than its font's
// letters with their descenders; a static text against the dialog's border;
// an edit lower than its font; a control that lies outside the dialog, or
// two visible controls that overlap (edits, buttons, combos, lists, grids,
// static texts with text; group boxes and frames surround others and are
// left out). A fraction of two centred texts beside an "=" without a bar
// between them; a sentence broken off between two texts one under the
// other, directly or across a gap where nothing else stands. A picture
// control that shows neither a picture nor its symbol's text. Each fault
// names the text, or the class of a control without one.
//
// Grids: a heading (wrapped on whole words at its cell's width) with a word
// wider than its cell or lines below its rows' height, or cut with "..."
// where its cell paints it (inside the grid lines); a data cell with a
// word wider than its column as the cell paints it, or whose text, as the
// cell shows it, takes more lines than its row holds; a verdict column
// (STATUS, CDR, Fs) that needs scrolling to reach at the grid's own size.
// Picture buttons that show their resource name (where the test gave the
// backend pictures). The window's drawing, recorded: labels that run into
// each other, leave the window or lie over the title band, shapes that
// reach into the title band, labels too faint to read (FaintTexts), static
// texts of the window laid over its labels (an axis title over the tick
// numbers), and labels that leave the picture (a control the dialog draws)
// they are drawn in. Lines, outlines and dots of the drawing through its
// labels, ticks and arrowheads on them, and button cells whose picture its
// cell cuts (DrawnLineChecks.h). A shape painted over a label, and a label
// that runs out of the box drawn for it (LabelClearance.h). Pictures
// over a group box's frame, outlines of the drawing's filled shapes
// through static texts, and labels written as mark-up (K_AE)
// (PictureChecks.h). Beside them (LabelNeighbours.h): controls laid over
// labels of the drawing (a button, a text on its own ground, a group box's
// or frame's edge), labels of a drawing that run together on one line, and
// braces one line high beside the lines they join. Lines and shape edges
// of the drawing through the static texts shown over it
// (LinesThroughTexts.h). Last, the read-outs of the drawings: the pointer
// moves over each drawing, and a text the window writes as it moves
// ("X = 14.28 m.") must not run over another text nor out of its own.
std::vector<std::string> UnreadableTexts(QWidget& dialog);
// Lets the window settle, expects it readable (UnreadableTexts) and saves
// its picture at `path` for people to look at; gives the picture back.
QImage ReadableShot(QWidget& window, const std::string& path);
// Labels of the window's drawing too faint against what lies under them
// (contrast below 3:1), and greyed (disabled) static texts, check boxes and
// radio buttons too faint against the dialog (below 2:1); greyed push
// buttons too faint against their face (DrawnLineChecks.h).
std::vector<std::string> FaintTexts(QWidget& window);

// --- the user's hands: real Qt events sent to the widgets ---
void LeftClick(QWidget* w);
void LeftClickAt(QWidget* w, int x, int y);
void MouseMoveTo(QWidget* w, int x, int y);
void PressKey(QWidget* w, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A key as the keyboard gives it: a shortcut that wants it (a button's
// Alt+letter) takes it first, as the window system's keys reach them;
// otherwise it goes to the widget as PressKey sends it.
void PressKeyAsKeyboard(QWidget* w, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A key as the user presses it: to the window that has the keyboard (the
// focus window, or the open menu), by the window system's way: the
// shortcut check first, then the window hands it to its focus widget.
// Fails when the keyboard is in no window.
void KeyboardPress(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// One half of a key, down or up, to the window that has the keyboard: a
// key held while something else happens (Alt held through the window
// manager's Alt+Tab).
void KeyboardKeyDown(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void KeyboardKeyUp(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A key pressed with Alt held, as a person presses Alt+G: Alt goes down,
// the key goes down and up, Alt comes up, each to the window that has the
// keyboard at that moment (a menu that opens takes the rest).
void KeyboardAltPress(int qtKey);
// Printable characters typed so, key by key.
void KeyboardType(const std::string& text);
// Clicks into the edit, selects all and types the text key by key.
void TypeInto(QWidget* edit, const std::string& text);
// Types the text key by key where the keyboard focus is (a table's cell
// opens its editor on the first key and takes the others).
void TypeKeys(const std::string& text);
// Clicks the cell of a table: its model row (1 the first data row) and column.
void ClickTableCell(fw::qt::GridView& table, int row, int col);
// The widget that has the keyboard focus (where typed keys go).
QWidget* FocusWidget();
// The user goes on in another program (the desktop's window switch): the
// keyboard leaves every window of the program, which becomes inactive.
void SwitchToAnotherProgram();
// Delivers what is queued (paints, queued calls) without waiting for anything.
void ProcessEvents();

} // namespace kolv::test
