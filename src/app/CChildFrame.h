#pragma once
// The project's child frame: the window of the document type that holds
// the view of the printed report. The user works in the project's three
// modeless windows, so the frame is created out of sight (far off the
// screen, small, never shown) and lives from the project's New or Open to
// its Close.
//
// It also answers a request for help on a command (F1 while a project is
// open): the context given, else the menu command being tracked, else the
// active view's answer, else the help of the main window; a context goes
// to the application's help operation.

#include "framework/ui/Window.h"

#include <cstdint>
#include <functional>
#include <optional>

class CChildFrame : public fw::Window {
public:
    // Where and how large the frame is created; the framework keeps no
    // window positions, so the frame keeps its own and is created hidden.
    struct CreateStruct {
        fw::Point position{};
        fw::Size size{};
        bool visible = true;
    };
    static constexpr fw::Point kPosition{10000, 10000};
    static constexpr fw::Size kSize{100, 100};

    // Help contexts: a command's is its number above this base, a
    // resource's (the main window, 128) above the other.
    static constexpr std::uint32_t kHelpBaseCommand = 0x10000;
    static constexpr std::uint32_t kHelpBaseResource = 0x20000;
    static constexpr std::uint32_t kMainWindowHelp = kHelpBaseResource + 0x80; // 0x20080
    // Menu commands above this one have a help context of their own.
    static constexpr int kIdleMessage = 0xE001;

    CChildFrame();
    ~CChildFrame() override;

    // Places the frame off the screen and keeps it hidden.
    virtual bool PreCreateWindow(CreateStruct& cs);
    // Creates the frame over the main window as PreCreateWindow places it.
    bool CreateFrame(fw::Window* parent);
    fw::Point GetPosition() const { return m_position; }

    // The menu command under the pointer (0: none).
    void SetTrackingCommand(int id) { m_trackingCommand = id; }
    int GetTrackingCommand() const { return m_trackingCommand; }

    // The active view's answer to a help request; unset: the frame has no
    // active view.
    using ViewHelp = std::function<bool(int wParam, std::uint32_t helpContext)>;
    void SetActiveViewHelp(ViewHelp view) { m_viewHelp = std::move(view); }
    // The application's help operation; it receives the context.
    using HelpOperation = std::function<void(std::uint32_t helpContext)>;
    void SetHelpOperation(HelpOperation help) { m_help = std::move(help); }

    // The help context the request resolves to, or no value when the
    // active view answers it.
    std::optional<std::uint32_t> ResolveHelpContext(std::uint32_t helpContext) const;
    // The answer to a request for help on a command: true when help was
    // given (a context went to the help operation, or the view said so).
    bool OnCommandHelp(int wParam, std::uint32_t helpContext);

private:
    fw::Point m_position{};
    int m_trackingCommand = 0;
    ViewHelp m_viewHelp;
    HelpOperation m_help;
};
