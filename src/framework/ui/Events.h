#pragma once
// Event tables: each window class binds its handlers in a constant table
// in its .cpp, in the manner of a message map. The handler types are
// checked when the table is compiled.
//
//   // CGeometry.h
//   class CGeometry : public fw::Dialog {
//   public:
//       CGeometry();
//   private:
//       static const fw::EventEntry kEvents[];
//       void OnDefault();
//       void OnKillfocusHeight();
//       void OnPaint(fw::DC& dc);
//       void OnMouseMove(unsigned flags, fw::Point point);
//   };
//
//   // CGeometry.cpp (after the template table)
//   using On = fw::On<CGeometry>;
//   const fw::EventEntry CGeometry::kEvents[] = {
//       On::Defaults(1013, &CGeometry::OnDefault),
//       On::KillFocus(1022, &CGeometry::OnKillfocusHeight),
//       On::Paint(&CGeometry::OnPaint),
//       On::MouseMove(&CGeometry::OnMouseMove),
//   };
//   CGeometry::CGeometry() : fw::Dialog(kTemplate, kEvents) {}
//
// The table is a static member so that it may name private handlers. The
// first entry that matches an event handles it. Commands IDOK and IDCANCEL
// without an entry go to the virtual OnOK and OnCancel.

#include "framework/gfx/Geometry.h"

#include <concepts>

namespace fw {

class DC;
class Window;

enum class EventKind : unsigned char {
    Command,      // a button was clicked, a menu command chosen (control or command id)
    CommandRange, // the same for a range of ids; the handler gets the id
    Change,       // the text of an edit or editable combo box was changed by the user
    SelChange,    // the selection of a combo or list box was changed by the user
    DoubleClick,  // a list box item or a button was double-clicked
    KillFocus,    // the control is losing the focus
    SetFocus,     // the control has received the focus
    DrawItem,     // a custom-drawn control needs painting; gets the DC and its rectangle
    Paint,        // the client area needs painting
    MouseMove,
    LButtonDown,
    LButtonUp,
    LButtonDblClk,
    RButtonDown,
    RButtonUp,
    Timer,        // the handler gets the timer id
    Help,         // F1
    Size,         // the client area was resized; the handler gets its width and height
    Close,        // the close box of a window (dialogs without one treat it as Cancel)
    Destroy,      // the window is being destroyed
    CloseUp,      // the drop-down list of a combo box has closed
};

struct EventEntry {
    using Plain = void (Window::*)();
    using WithId = void (Window::*)(int);
    using PaintFn = void (Window::*)(DC&);
    using DrawFn = void (Window::*)(DC&, const Rect&);
    using MouseFn = void (Window::*)(unsigned, Point);
    using SizeFn = void (Window::*)(int, int);

    union Handler {
        Plain plain;
        WithId withId;
        PaintFn paint;
        DrawFn draw;
        MouseFn mouse;
        SizeFn size;
        constexpr Handler(Plain f) : plain(f) {}
        constexpr Handler(WithId f) : withId(f) {}
        constexpr Handler(PaintFn f) : paint(f) {}
        constexpr Handler(DrawFn f) : draw(f) {}
        constexpr Handler(MouseFn f) : mouse(f) {}
        constexpr Handler(SizeFn f) : size(f) {}
    };

    EventKind kind;
    int first; // control or command id; 0 for events of the window itself
    int last;
    Handler handler;
    // A command that puts its defaults into the fields (On::Defaults).
    bool defaults = false;
    // A command that opens a window of the program's input (On::Opens):
    // the only kind a reading of the dialogs (WalkDialogs) sends.
    bool opens = false;

    constexpr bool Matches(EventKind k, int id) const { return kind == k && id >= first && id <= last; }
};

// The entries of the table of class T; each checks the handler's type.
template <class T>
struct On {
    using Plain = void (T::*)();
    using WithId = void (T::*)(int);

    static constexpr EventEntry Command(int id, Plain f) { return Make(EventKind::Command, id, id, f); }
    // The command of a Default button: it replaces what the fields hold,
    // so its click, like Cancel's, checks nothing of the control the user
    // leaves for it (Dialog::InputClick).
    static constexpr EventEntry Defaults(int id, Plain f)
    {
        EventEntry e = Make(EventKind::Command, id, id, f);
        e.defaults = true;
        return e;
    }
    // A command that leads the user to a window of the program's input: a
    // dialog whose fields a run or a search uses, or one that leads on to
    // such a dialog (a radio re-chosen, a button). The unseen reading of
    // the dialogs at Open and at a run (WalkDialogs) presses these and
    // nothing else: every other command may round, write, print or start
    // what only the user means.
    static constexpr EventEntry Opens(int id, Plain f)
    {
        EventEntry e = Make(EventKind::Command, id, id, f);
        e.opens = true;
        return e;
    }
    static constexpr EventEntry CommandRange(int first, int last, WithId f)
    {
        return Make(EventKind::CommandRange, first, last, f);
    }
    static constexpr EventEntry OpensRange(int first, int last, WithId f)
    {
        EventEntry e = Make(EventKind::CommandRange, first, last, f);
        e.opens = true;
        return e;
    }
    static constexpr EventEntry Change(int id, Plain f) { return Make(EventKind::Change, id, id, f); }
    static constexpr EventEntry SelChange(int id, Plain f) { return Make(EventKind::SelChange, id, id, f); }
    static constexpr EventEntry CloseUp(int id, Plain f) { return Make(EventKind::CloseUp, id, id, f); }
    static constexpr EventEntry DoubleClick(int id, Plain f) { return Make(EventKind::DoubleClick, id, id, f); }
    static constexpr EventEntry KillFocus(int id, Plain f) { return Make(EventKind::KillFocus, id, id, f); }
    static constexpr EventEntry SetFocus(int id, Plain f) { return Make(EventKind::SetFocus, id, id, f); }
    static constexpr EventEntry DrawItem(int id, void (T::*f)(DC&, const Rect&))
    {
        return Make(EventKind::DrawItem, id, id, f);
    }
    static constexpr EventEntry Paint(void (T::*f)(DC&)) { return Make(EventKind::Paint, 0, 0, f); }
    static constexpr EventEntry MouseMove(void (T::*f)(unsigned, Point)) { return Mouse(EventKind::MouseMove, f); }
    static constexpr EventEntry LButtonDown(void (T::*f)(unsigned, Point)) { return Mouse(EventKind::LButtonDown, f); }
    static constexpr EventEntry LButtonUp(void (T::*f)(unsigned, Point)) { return Mouse(EventKind::LButtonUp, f); }
    static constexpr EventEntry LButtonDblClk(void (T::*f)(unsigned, Point)) { return Mouse(EventKind::LButtonDblClk, f); }
    static constexpr EventEntry RButtonDown(void (T::*f)(unsigned, Point)) { return Mouse(EventKind::RButtonDown, f); }
    static constexpr EventEntry RButtonUp(void (T::*f)(unsigned, Point)) { return Mouse(EventKind::RButtonUp, f); }
    static constexpr EventEntry Timer(WithId f) { return Make(EventKind::Timer, 0, 0, f); }
    static constexpr EventEntry Help(Plain f) { return Make(EventKind::Help, 0, 0, f); }
    static constexpr EventEntry Size(void (T::*f)(int, int)) { return Make(EventKind::Size, 0, 0, f); }
    static constexpr EventEntry Close(Plain f) { return Make(EventKind::Close, 0, 0, f); }
    static constexpr EventEntry Destroy(Plain f) { return Make(EventKind::Destroy, 0, 0, f); }

private:
    template <class R, class... A>
    static constexpr EventEntry Make(EventKind kind, int first, int last, R (T::*f)(A...))
    {
        static_assert(std::derived_from<T, Window>, "event tables belong to windows");
        return EventEntry{kind, first, last, static_cast<R (Window::*)(A...)>(f)};
    }
    static constexpr EventEntry Mouse(EventKind kind, void (T::*f)(unsigned, Point)) { return Make(kind, 0, 0, f); }
};

} // namespace fw
