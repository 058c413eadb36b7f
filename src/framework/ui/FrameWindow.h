#pragma once
// The main window as a model: its menu, commands, accelerators, status
// text, active document and the modeless windows it owns.

#include "framework/ui/Menu.h"
#include "framework/ui/Window.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fw {

class Document;
class RecentFileList;

// A toolbar button: the command it sends, its tooltip and the bitmap name
// of its picture. Command 0 is a separator.
struct ToolbarButton {
    int id = 0;
    std::string tooltip;
    std::string bitmap;
};

class FrameWindow : public Window {
public:
    explicit FrameWindow(std::span<const EventEntry> events = {});
    ~FrameWindow() override;

    void SetMenu(Menu menu);
    Menu& GetMenu() { return m_menu; }
    const Menu& GetMenu() const { return m_menu; }
    void MenuChanged(); // after the menu was edited in place
    CommandTable& Commands() { return m_commands; }
    AcceleratorTable& Accelerators() { return m_accelerators; }

    // Whether a menu command is available: its predicate, or an entry of
    // the event table.
    bool IsCommandEnabled(int id) const;
    bool IsCommandChecked(int id) const;
    // A command from the menu or a toolbar: the command table first, then
    // the event table.
    void SendCommand(int id) override;
    // A key the backend did not use; returns whether an accelerator took it.
    bool InputAccelerator(int key, unsigned modifiers);

    void SetStatusText(std::string text);
    const std::string& GetStatusText() const { return m_status; }

    // The toolbar, shown under the menu by a backend.
    void SetToolbar(std::vector<ToolbarButton> buttons);
    const std::vector<ToolbarButton>& Toolbar() const { return m_toolbar; }

    // The recent-file list the menu shows in place of its first recent-file
    // command (ID_FILE_MRU_FILE1 and on); null: none. The caller keeps it.
    void SetRecentFileList(const RecentFileList* list) { m_recent = list; }
    const RecentFileList* GetRecentFileList() const { return m_recent; }

    // Files dropped on the window by the user, in the order given.
    using DropFilesHandler = std::function<void(const std::vector<std::string>& paths)>;
    void SetDropFilesHandler(DropFilesHandler handler) { m_onDropFiles = std::move(handler); }
    bool AcceptsDroppedFiles() const { return static_cast<bool>(m_onDropFiles); }
    void InputDropFiles(const std::vector<std::string>& paths);

    void SetActiveDocument(Document* doc) { m_document = doc; }
    Document* GetActiveDocument() const { return m_document; }

    // Modeless windows owned by the frame. A destroyed one stays until
    // PurgeDestroyed (called by the backend between events) or the frame's end.
    template <class W>
    W* Adopt(std::unique_ptr<W> window)
    {
        W* raw = window.get();
        m_owned.push_back(std::move(window));
        return raw;
    }
    const std::vector<std::unique_ptr<Window>>& Owned() const { return m_owned; }
    void PurgeDestroyed();

private:
    Menu m_menu;
    CommandTable m_commands;
    AcceleratorTable m_accelerators;
    std::string m_status;
    std::vector<ToolbarButton> m_toolbar;
    const RecentFileList* m_recent = nullptr;
    DropFilesHandler m_onDropFiles;
    Document* m_document = nullptr;
    std::vector<std::unique_ptr<Window>> m_owned;
};

// The first of the recent-file commands of the menu.
inline constexpr int ID_FILE_MRU_FILE1 = 57616;

// The program's main window (null before it exists): the owner of dialogs
// created without a parent.
FrameWindow* GetMainWindow();
void SetMainWindow(FrameWindow* frame);

} // namespace fw
