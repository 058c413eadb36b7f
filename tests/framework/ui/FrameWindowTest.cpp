// The main window model: menus, commands with their predicates,
// accelerators, modeless windows it owns; the wait cursor and the
// document's modified flag.

#include "framework/gfx/DC.h"
#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Control.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Document.h"
#include "framework/ui/FrameWindow.h"
#include "framework/ui/WaitCursor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using fw::headless::Driver;
using fw::headless::Session;

// One id ties a command together: the same number keys its handler, its accelerator and its menu
// item.
constexpr int ID_FILE_SAVE = 57603;
constexpr int ID_RUN = 32771;
constexpr int ID_VIEW_SKETCH = 32772;

TEST(FrameWindow, CommandsRunOnlyWhenTheirPredicateAllows)
{
    // Locals are destroyed in reverse order, so the session, declared first, outlives the frame
    // and the document.
    Session s;
    fw::FrameWindow frame;
    fw::Document doc;
    frame.SetActiveDocument(&doc);
    int saves = 0;
    // The handler clears the very flag its predicate reads, so one save disables the command until
    // the document is modified again.
    frame.Commands().Add(ID_FILE_SAVE, [&] {
        ++saves;
        doc.SetModifiedFlag(false);
    }, [&] { return doc.IsModified(); });
    frame.Accelerators().Add('S', fw::ModCtrl, ID_FILE_SAVE);

    EXPECT_FALSE(frame.IsCommandEnabled(ID_FILE_SAVE));
    EXPECT_TRUE(frame.InputAccelerator('S', fw::ModCtrl)); // the key is taken, the command does not run
    EXPECT_EQ(saves, 0);
    // Set through the frame's pointer, read by the predicate through doc: both must be the same
    // document for the command to become enabled.
    frame.GetActiveDocument()->SetModifiedFlag();
    EXPECT_TRUE(frame.IsCommandEnabled(ID_FILE_SAVE));
    EXPECT_TRUE(frame.InputAccelerator('S', fw::ModCtrl));
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(doc.IsModified());
    // The result says whether the key matched an entry, not whether the command ran: Ctrl+S gives
    // true even while disabled, S alone gives false.
    EXPECT_FALSE(frame.InputAccelerator('S', 0));
    EXPECT_FALSE(frame.IsCommandEnabled(ID_RUN)); // unknown
}

TEST(FrameWindow, MenuFindsCommandsThroughItsPopups)
{
    fw::Menu bar;
    // The reference is used after more is appended to the bar, and its address is compared below,
    // so a popup must stay where it is as the bar grows.
    fw::Menu& file = bar.AppendPopup("&File");
    file.AppendItem(ID_FILE_SAVE, "&Save", "Ctrl+S");
    file.AppendSeparator();
    bar.AppendPopup("&Run").AppendItem(ID_RUN, "R&un && check");
    ASSERT_NE(bar.FindCommand(ID_RUN), nullptr);
    // A single ampersand marks the mnemonic and is dropped, a doubled one stands for itself: "R&un
    // && check" reads "Run & check".
    EXPECT_EQ(fw::Menu::PlainText(bar.FindCommand(ID_RUN)->text), "Run & check");
    EXPECT_EQ(bar.FindCommand(ID_FILE_SAVE)->accelerator, "Ctrl+S");
    EXPECT_EQ(bar.FindPopup("File"), &file);
    EXPECT_TRUE(bar.RemoveCommand(ID_RUN));
    EXPECT_EQ(bar.FindCommand(ID_RUN), nullptr);
    // The separator counts as an item beside Save; removing Run from the other popup leaves this
    // one alone.
    EXPECT_EQ(file.Items().size(), 2u);
}

// A drawn window of the main window, like the wall sketch beside the input.
class SketchWindow : public fw::Window {
public:
    SketchWindow();
    std::string m_readout;
    // One entry per paint, so the size counts the paints and each entry tells how much was to be
    // redrawn.
    std::vector<fw::Rect> m_updates;

private:
    static const fw::EventEntry kEvents[];
    void OnPaint(fw::DC& dc)
    {
        m_updates.push_back(GetUpdateRect());
        dc.TextOut(0, 0, "Wall");
    }
    void OnMouseMove(unsigned, fw::Point p)
    {
        m_readout = "x = " + std::to_string(p.x) + ", y = " + std::to_string(p.y);
        // Only this strip is asked for, which is why the second entry of m_updates is smaller than
        // the window.
        InvalidateRect({0, 0, 100, 20});
    }
};
using OnSketch = fw::On<SketchWindow>;
const fw::EventEntry SketchWindow::kEvents[] = {
    OnSketch::Paint(&SketchWindow::OnPaint),
    OnSketch::MouseMove(&SketchWindow::OnMouseMove),
};
SketchWindow::SketchWindow() : fw::Window(kEvents) {}

TEST(FrameWindow, OwnsModelessWindowsThatPaintAndTakeTheMouse)
{
    Session s;
    fw::FrameWindow frame;
    // The frame takes ownership; the raw pointer returned is good only as long as the frame keeps
    // the window.
    SketchWindow* sketch = frame.Adopt(std::make_unique<SketchWindow>());
    ASSERT_TRUE(sketch->Create("Wall geometry", {400, 300}, &frame));
    EXPECT_EQ(sketch->GetParent(), &frame);
    s.FlushPaints(); // what the event loop does once the window is up
    Driver d(s, *sketch);
    // No FlushPaints stands between this move and the check of the strip, so the driver's move
    // must also carry out the paint it causes.
    d.MouseMove(120, 45);
    EXPECT_EQ(sketch->m_readout, "x = 120, y = 45");
    // The whole window first (it opened), then the readout strip only.
    EXPECT_EQ(sketch->m_updates, (std::vector<fw::Rect>{{0, 0, 400, 300}, {0, 0, 100, 20}}));
    EXPECT_EQ(s.Paints().back().texts, std::vector<std::string>{"Wall"});

    // Hidden, it does not paint; shown again, it paints once.
    sketch->ShowWindow(fw::SW_HIDE);
    sketch->Invalidate();
    s.FlushPaints();
    EXPECT_EQ(sketch->m_updates.size(), 2u);
    sketch->ShowWindow(fw::SW_SHOW);
    s.FlushPaints();
    EXPECT_EQ(sketch->m_updates.size(), 3u);

    sketch->DestroyWindow();
    // Empties the frame's list of owned windows of the destroyed one; sketch must not be used
    // after this.
    frame.PurgeDestroyed();
    EXPECT_TRUE(frame.Owned().empty());
}

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
// The Sort style of 1201 orders the strings added to it, and the Custom control 1200 is drawn by
// the dialog's own handler.
const fw::ControlTemplate kControls[] = {
    {1200, Custom, "", {10, 10, 100, 50}},
    {1201, ListBox, "", {120, 10, 60, 50}, Sort},
    {2098, PictureButton, "TRUNCATE", {10, 70, 40, 20}},
    {fw::IDCANCEL, Button, "&Close", {60, 70, 50, 14}},
};
const fw::DialogTemplate kTemplate{400, "IDD_TEST_VIEWER", "Viewer", {0, 0, 200, 100}, {}, kControls,
                                   fw::ds::SysMenu};
} // namespace layout

class ViewerDialog : public fw::Dialog {
public:
    ViewerDialog();
    std::vector<fw::Rect> m_drawn;
    // Counts destruction, not hiding, which lets the test tell the two apart.
    int m_closed = 0;

private:
    static const fw::EventEntry kEvents[];
    void OnDrawLegend(fw::DC&, const fw::Rect& r) { m_drawn.push_back(r); }
    void OnDestroy() { ++m_closed; }
};
using OnViewer = fw::On<ViewerDialog>;
const fw::EventEntry ViewerDialog::kEvents[] = {
    OnViewer::DrawItem(1200, &ViewerDialog::OnDrawLegend),
    OnViewer::Destroy(&ViewerDialog::OnDestroy),
};
ViewerDialog::ViewerDialog() : fw::Dialog(layout::kTemplate, kEvents) {}

TEST(FrameWindow, ModelessDialogDrawsItsCustomControlsAndHidesOnEnd)
{
    Session s;
    fw::FrameWindow frame;
    fw::SetMainWindow(&frame);
    ViewerDialog* viewer = frame.Adopt(std::make_unique<ViewerDialog>());
    ASSERT_TRUE(viewer->Create());
    EXPECT_EQ(viewer->GetParent(), &frame); // no parent given: the main window
    // The face name is the control's text with a letter for the state: TRUNCATE, focused, gives
    // TRUNCATEF.
    EXPECT_EQ(viewer->GetDlgItem(2098)->FaceName(fw::ButtonFace::Focused), "TRUNCATEF");

    fw::Control* list = viewer->GetDlgItem(1201);
    for (const char* item : {"Geogrid", "anchor", "Strip"}) list->AddString(item);
    // Sorting ignores case; by character codes the capitals would put "anchor" last.
    EXPECT_EQ(list->Items(), (std::vector<std::string>{"anchor", "Geogrid", "Strip"}));

    Driver d(s, *viewer);
    // The search ignores case too: "strip" finds "Strip", at index 2 of the sorted list.
    d.SelectString(1201, "strip");
    EXPECT_EQ(d.CurSel(1201), 2);
    list->DeleteString(0);
    EXPECT_EQ(d.CurSel(1201), 1); // the selection follows its item
    // Exactly one draw so far: filling the list, selecting and deleting in it did not redraw the
    // legend.
    EXPECT_EQ(viewer->m_drawn, std::vector<fw::Rect>{viewer->GetControlRect(1200)});

    d.PressEscape(); // a modeless dialog hides on its end
    EXPECT_TRUE(viewer->IsCreated());
    EXPECT_FALSE(viewer->IsWindowVisible());
    viewer->DestroyWindow();
    // A count of one shows that Escape, which only hid the dialog, raised no destroy event.
    EXPECT_EQ(viewer->m_closed, 1);
    // The main window is a global pointer to a local frame, so it is cleared before the frame
    // goes.
    fw::SetMainWindow(nullptr);
}

// Ctrl+S pressed in the program manager, a modeless window of its own,
// did nothing: only the main window's keys reached the accelerators.
TEST(FrameWindow, ModelessWindowPassesTheFramesAcceleratorsOnAModalDialogDoesNot)
{
    Session s;
    fw::FrameWindow frame;
    fw::SetMainWindow(&frame);
    fw::Document doc;
    frame.SetActiveDocument(&doc);
    int saves = 0;
    // Unlike a real save, this handler leaves the flag alone, so the test itself sets and clears
    // what the predicate reads.
    frame.Commands().Add(ID_FILE_SAVE, [&] { ++saves; }, [&] { return doc.IsModified(); });
    frame.Accelerators().Add('S', fw::ModCtrl, ID_FILE_SAVE);
    ViewerDialog* viewer = frame.Adopt(std::make_unique<ViewerDialog>());
    ASSERT_TRUE(viewer->Create());
    Driver d(s, *viewer);
    doc.SetModifiedFlag();
    d.PressKey('S', fw::ModCtrl);
    EXPECT_EQ(saves, 1);
    doc.SetModifiedFlag(false);
    d.PressKey('S', fw::ModCtrl); // disabled: nothing
    EXPECT_EQ(saves, 1);
    d.PressKey('S'); // a plain letter is no accelerator
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(viewer->IsWindowVisible());

    // With the document modified the command is enabled again, so only the modal dialog can keep
    // the count at 1.
    doc.SetModifiedFlag();
    // Registered before DoModal, which returns only once the dialog has ended; the Escape in the
    // script ends it.
    s.OnDialog("IDD_TEST_VIEWER", [](Driver& modal) {
        modal.PressKey('S', fw::ModCtrl);
        modal.PressEscape();
    });
    ViewerDialog modal;
    modal.DoModal();
    EXPECT_EQ(saves, 1);
    viewer->DestroyWindow();
    fw::SetMainWindow(nullptr);
}

TEST(WaitCursor, NestedCursorsShowOnce)
{
    Session s;
    {
        fw::WaitCursor outer;
        {
            fw::WaitCursor inner;
            EXPECT_TRUE(fw::WaitCursor::IsActive());
        }
        // The inner cursor's destructor took the depth from 2 back to 1, so the outer one still
        // holds it.
        EXPECT_EQ(s.WaitCursorDepth(), 1);
    }
    EXPECT_FALSE(fw::WaitCursor::IsActive());
    EXPECT_EQ(s.WaitCursorDepth(), 0);
    // Counts how often the cursor appeared, not how many objects asked for it: two nested ones
    // give 1, and the count stays after the depth is back at 0.
    EXPECT_EQ(s.WaitCursorShown(), 1);
}

} // namespace
