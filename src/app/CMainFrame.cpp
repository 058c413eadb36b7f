/*
 * Builds the main window's menus, toolbar, shortcuts and status texts, and routes commands to the
 * application, the open document or the frame's own handlers. OnCreate creates the window, then
 * binds the commands, and then lets UpdateForProjectState fit the menu, title and recent files to
 * the project state. That state is shared: theApp() holds the flags that the command conditions
 * read, and CQzWinApp supplies the current document. Help requests may pass through the document's
 * child frame before they end in WinHelp.
 */
#include "app/CMainFrame.h"

#include "app/AppHooks.h"
#include "app/AppIds.h"
#include "app/CQzDoc.h"
#include "app/CQzWinApp.h"
#include "app/CSplashWnd.h"
#include "app/ManualFiles.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "framework/core/ProcessLauncher.h"
#include "framework/ui/Ids.h"
#include "framework/ui/MessageBox.h"
#include "notes/NoteSwitch.h"

#include <array>

namespace {

// BindCommands gives all of these the same handler. A new manual needs its id here, an item in
// AppendHelpPopup and, for a status text, an entry in kPrompts.
constexpr std::array<int, 7> kManualCommands = {ID_MANUAL_DEMO_82, ID_MANUAL_00_043, ID_MANUAL_00_044,
                                                 ID_MANUAL_09_087,  ID_MANUAL_10_024, ID_MANUAL_10_025,
                                                 ID_MANUAL_17_004};

// Shared by both menu bars, which differ only in the text of the DEMO-82 item. The popup is
// appended at the current end of the bar, so the place of the call decides its position.
void AppendHelpPopup(fw::Menu& bar, const char* demoText)
{
    fw::Menu& help = bar.AppendPopup("&Help Options");
    help.AppendItem(ID_HELP_FINDER, "&Help Topics");
    help.AppendSeparator();
    help.AppendItem(ID_APP_ABOUT, "&About KOLV...");
    help.AppendItem(ID_MANUAL_DEMO_82, demoText);
    help.AppendItem(ID_MANUAL_00_043, "&FHWA Manual (FHWA-NHI-00-043.pdf) including examples of KOLV runs");
    help.AppendItem(ID_MANUAL_00_044, "&FHWA Manual (FHWA-NHI-00-044.pdf)");
    help.AppendItem(ID_MANUAL_09_087, "FHWA-NHI-09-087");
    help.AppendItem(ID_MANUAL_10_024, "FHWA-NHI-10-024");
    help.AppendItem(ID_MANUAL_10_025, "FHWA-NHI-10-025");
    help.AppendItem(ID_MANUAL_17_004, "FHWA-HIF-17-004");
}

// Prompt and tooltip of each command, divided by '\n'.
struct Prompt {
    int id;
    const char* text;
};
// For ID_FILE_NEW the status bar gets "Start a new project" and the tooltip is "New project". A
// text without '\n', as the manuals have, gives a status text and no tooltip.
constexpr Prompt kPrompts[] = {
    {ID_CALCULATOR, "Use the calculator\n Calculator"},
    {ID_RETRIEVE_BITMAPS_LAYOUT, "Retrieve layout\n Retrieve layout"},
    {ID_RETRIEVE_LOST_WINDOW,
     "Click on tool bar button to retrieve window that was accidentially erased\nRetrieve \"lost\" window"},
    {ID_QUANTITIES, "Calculate quantities and cost\nCalculate quantities and cost"},
    {ID_FILE_PRINT, "Print the active document\nPrint final report"},
    {ID_MANUAL_00_043, "FHWA Manual (FHWA-NHI-00-043.pdf) including examples of KOLV runs."},
    {ID_MANUAL_00_044, "FHWA Manual (FHWA-NHI-00-044.pdf) including examples of KOLV runs."},
    // The standard commands, in our own words.
    {ID_FILE_NEW, "Start a new project\nNew project"},
    {ID_FILE_OPEN, "Open a saved project\nOpen project"},
    {ID_FILE_CLOSE, "Close the open project\nClose project"},
    {ID_FILE_SAVE, "Save the open project\nSave project"},
    {ID_FILE_SAVE_AS, "Save the open project under a new name\nSave As"},
    {ID_FILE_PRINT_PREVIEW, "Show the pages of the report as they will be printed\nPrint Preview"},
    {ID_FILE_PRINT_SETUP, "Choose the printer and its options\nPrint Setup"},
    {ID_SHOW_VIEWING_WINDOWS, "Show again the notes you chose not to see\nShow Viewing windows"},
    {ID_APP_ABOUT, "Show the program's description, version and maker\nAbout"},
    {ID_APP_EXIT, "Leave KOLV; you are asked to save a changed project\nExit"},
    {ID_HELP_FINDER, "Open the help of KOLV\nHelp Topics"},
    {ID_HELP, "Open the help of KOLV\nHelp"},
    {ID_CONTEXT_HELP, "Open the help of KOLV\nHelp"},
    {ID_VIEW_TOOLBAR, "Show or hide the toolbar\nToolbar"},
    {ID_VIEW_STATUS_BAR, "Show or hide the status bar\nStatus Bar"},
    {ID_MANUAL_DEMO_82, "Open the manual FHWA-DEMO-82.pdf"},
    {ID_MANUAL_09_087, "Open the manual FHWA-NHI-09-087.pdf"},
    {ID_MANUAL_10_024, "Open the manual FHWA-NHI-10-024.pdf"},
    {ID_MANUAL_10_025, "Open the manual FHWA-NHI-10-025.pdf"},
    {ID_MANUAL_17_004, "Open the manual FHWA-HIF-17-004.pdf"},
};

const char* PromptOf(int id)
{
    // The whole range of recent files shares one text, so these ids need no entries in kPrompts.
    if (id >= ID_FILE_MRU_FIRST && id <= ID_FILE_MRU_LAST) return "Open this project";
    for (const Prompt& p : kPrompts)
        if (p.id == id) return p.text;
    // An empty text rather than null, because the callers build a std::string from the result.
    return "";
}

CQzApp& App() { return theApp(); }
// ProjectOpen and NoProjectOpen test for exactly 1 and exactly 0, so with any other value of the
// flag both are false.
bool ProjectOpen() { return App().m_documentOpen == 1; }
bool NoProjectOpen() { return App().m_documentOpen == 0; }
// In DESIGN mode with AASHTO 2017-2020 the report is not printed.
bool PrintAllowed() { return App().m_resultsAvailable == 1 && !(App().m_designMethod == METHOD_AASHTO_2017 && App().m_mode == MODE_DESIGN); }

} // namespace

using On = fw::On<CMainFrame>;
// Only the closing of the window arrives through this table; menu, toolbar and keyboard commands
// are bound in BindCommands.
const fw::EventEntry CMainFrame::kEvents[] = {
    On::Close(&CMainFrame::OnClose),
};

// Keeps a reference to the application, which must therefore outlive the frame. The window itself
// does not exist until OnCreate.
CMainFrame::CMainFrame(CQzWinApp& app) : fw::FrameWindow(kEvents), m_app(app) {}

CMainFrame::~CMainFrame() = default;

// The menu bar while no project is open. Each popup is filled before the next one is appended, so
// no reference to an earlier popup is used after the bar has grown.
fw::Menu CMainFrame::BuildMenu128()
{
    fw::Menu bar;
    fw::Menu& file = bar.AppendPopup("&File");
    file.AppendItem(ID_FILE_NEW, "&New", "Ctrl+N");
    file.AppendItem(ID_FILE_OPEN, "&Open...", "Ctrl+O");
    file.AppendSeparator();
    // One item stands for the recent files; UpdateForProjectState hands the frame the list itself.
    file.AppendItem(ID_FILE_MRU_FIRST, "Recent File");
    file.AppendSeparator();
    file.AppendItem(ID_APP_EXIT, "E&xit");
    fw::Menu& view = bar.AppendPopup("&View");
    view.AppendItem(ID_VIEW_TOOLBAR, "&Toolbar");
    view.AppendItem(ID_VIEW_STATUS_BAR, "&Status Bar");
    AppendHelpPopup(bar, "DEMO-82");
    return bar;
}

// The menu bar while a project is open. Quantities and the calculator are in neither bar, so the
// toolbar is where the user finds them.
fw::Menu CMainFrame::BuildMenu129()
{
    fw::Menu bar;
    fw::Menu& file = bar.AppendPopup("&File");
    file.AppendItem(ID_FILE_NEW, "&New", "Ctrl+N");
    file.AppendItem(ID_FILE_OPEN, "&Open...", "Ctrl+O");
    file.AppendItem(ID_FILE_CLOSE, "&Close");
    file.AppendItem(ID_FILE_SAVE, "&Save", "Ctrl+S");
    file.AppendItem(ID_FILE_SAVE_AS, "Save &As...");
    file.AppendSeparator();
    file.AppendItem(ID_FILE_PRINT, "&Print...", "Ctrl+P");
    file.AppendItem(ID_FILE_PRINT_PREVIEW, "Print Pre&view");
    file.AppendItem(ID_FILE_PRINT_SETUP, "P&rint Setup...");
    file.AppendItem(ID_RETRIEVE_BITMAPS_LAYOUT, "Retrieve bitmaps layout");
    file.AppendItem(ID_RETRIEVE_LOST_WINDOW, "Retrieve \"lost\" &window");
    file.AppendSeparator();
    file.AppendItem(ID_FILE_MRU_FIRST, "Recent File");
    file.AppendSeparator();
    file.AppendItem(ID_APP_EXIT, "E&xit");
    fw::Menu& view = bar.AppendPopup("&View");
    view.AppendItem(ID_VIEW_TOOLBAR, "&Toolbar");
    view.AppendItem(ID_VIEW_STATUS_BAR, "&Status Bar");
    view.AppendSeparator();
    view.AppendItem(ID_SHOW_VIEWING_WINDOWS, "Show Viewing windows");
    AppendHelpPopup(bar, "Demo 82");
    fw::Menu& exit = bar.AppendPopup("&Exit");
    exit.AppendItem(ID_APP_EXIT, "E&xit ?");
    return bar;
}

std::vector<fw::ToolbarButton> CMainFrame::BuildToolbar()
{
    // An id of 0 marks a separator, which gets neither tooltip nor picture. The other names must
    // match those in kPictures and DrawToolbarGlyph, or the button has no glyph.
    const std::pair<int, const char*> order[] = {
        {ID_FILE_NEW, "TB_NEW"},
        {ID_FILE_OPEN, "TB_OPEN"},
        {ID_FILE_CLOSE, "TB_CLOSE"},
        {ID_FILE_SAVE, "TB_SAVE"},
        {0, ""},
        {ID_FILE_PRINT, "TB_PRINT"},
        {ID_FILE_PRINT_PREVIEW, "TB_PREVIEW"},
        {ID_RETRIEVE_BITMAPS_LAYOUT, "TB_LAYOUTS"},
        {ID_QUANTITIES, "TB_QUANTITIES"},
        {0, ""},
        {ID_APP_ABOUT, "TB_ABOUT"},
        {0, ""},
        {ID_RETRIEVE_LOST_WINDOW, "TB_RETRIEVE"},
        {0, ""},
        {ID_CALCULATOR, "TB_CALCULATOR"},
        {0, ""},
        {ID_APP_EXIT, "TB_EXIT"},
    };
    std::vector<fw::ToolbarButton> buttons;
    for (const auto& [id, bitmap] : order) buttons.push_back(fw::ToolbarButton{id, id ? GetToolTip(id) : "", bitmap});
    return buttons;
}

std::string CMainFrame::GetMessageString(int id)
{
    const std::string text = PromptOf(id);
    // Without a '\n' find returns npos, and substr then yields the whole text.
    return text.substr(0, text.find('\n'));
}

std::string CMainFrame::GetToolTip(int id)
{
    const std::string text = PromptOf(id);
    const auto nl = text.find('\n');
    // nl + 1 is at most the length of the text, so substr stays in range even when nothing follows
    // the '\n'.
    return nl == std::string::npos ? std::string() : text.substr(nl + 1);
}

// Called with 0 when no command is being tracked. An id without a prompt shows the idle text as
// well, but is still passed to the child frame, where it can decide the help context.
void CMainFrame::ShowPrompt(int id)
{
    const std::string prompt = id ? GetMessageString(id) : std::string();
    SetStatusText(prompt.empty() ? std::string(kIdleText) : prompt);
    // The project's frame helps on the command being tracked.
    if (CQzDoc* d = m_app.Document(); d && d->ChildFrame()) d->ChildFrame()->SetTrackingCommand(id);
}

bool CMainFrame::OnCreate()
{
    // The window has no parent and is created hidden. On failure nothing else is set up and the
    // caller gets false.
    if (!Create("KOLV", kInitialSize, nullptr, false)) return false;
    fw::SetMainWindow(this);
    SetToolbar(BuildToolbar());
    SetStatusText(std::string(kIdleText));
    // The key names in the menus are only text; the keys work through these entries, so a changed
    // shortcut has to be changed in both places.
    Accelerators().Add('N', fw::ModCtrl, ID_FILE_NEW);
    Accelerators().Add('O', fw::ModCtrl, ID_FILE_OPEN);
    Accelerators().Add('S', fw::ModCtrl, ID_FILE_SAVE);
    Accelerators().Add('P', fw::ModCtrl, ID_FILE_PRINT);
    // Plain F1 goes to OnHelp, which asks the child frame first, while Shift+F1 goes straight to
    // WinHelp.
    Accelerators().Add(fw::KeyF1, 0, ID_HELP);
    Accelerators().Add(fw::KeyF1, fw::ModShift, ID_CONTEXT_HELP);
    BindCommands();
    // Only the first of several dropped files is opened, and the list must not be empty.
    SetDropFilesHandler([this](const std::vector<std::string>& paths) { m_app.OpenDocumentFile(paths.front()); });
    // Comes after BindCommands, so that the commands and their conditions exist when the menu is
    // set.
    UpdateForProjectState();
    CSplashWnd::ShowSplash(*this);
    return true;
}

// Gives each command an action and, as the last argument, a condition that tells whether it is
// available. The conditions are functions and not stored values, so they read the state of the
// moment they are asked.
void CMainFrame::BindCommands()
{
    fw::CommandTable& c = Commands();
    // The lambdas outlive this method. Capturing app by reference is still valid, because it
    // refers to the application object itself and not to a local copy.
    CQzWinApp& app = m_app;
    auto always = [] { return true; };
    // Fetches the document anew at each call, since documents come and go after the binding. The
    // lambdas below copy doc, because it is a local that ends with this method.
    auto doc = [&app] { return app.Document(); };

    // New and Open require that no project is open, so the current one has to be closed first.
    c.Add(ID_FILE_NEW, [&app] { app.OnFileNew(); }, NoProjectOpen);
    c.Add(ID_FILE_OPEN, [&app] { app.OnFileOpen(); }, NoProjectOpen);
    for (int id = ID_FILE_MRU_FIRST; id <= ID_FILE_MRU_LAST; ++id) {
        // The id's distance from the first one is the place in the list: ID_FILE_MRU_FIRST + 2
        // gives index 2, available once the list holds at least three files.
        const std::size_t index = static_cast<std::size_t>(id - ID_FILE_MRU_FIRST);
        c.Add(id, [&app, index] { app.OnOpenRecentFile(index); },
              [&app, index] { return NoProjectOpen() && index < app.RecentFiles().Size(); });
    }
    c.Add(ID_FILE_CLOSE, [&app] { app.OnFileClose(); }, ProjectOpen);
    c.Add(ID_FILE_SAVE, [&app] { app.OnFileSave(); }, [&app] { return app.OnUpdateFileSave(); });
    c.Add(ID_FILE_SAVE_AS, [&app] { app.OnFileSaveAs(); }, [doc] { return doc() != nullptr; });
    // Print and preview share one method; true asks for the preview.
    c.Add(ID_FILE_PRINT, [&app] { app.OnFilePrint(false); }, PrintAllowed);
    c.Add(ID_FILE_PRINT_PREVIEW, [&app] { app.OnFilePrint(true); }, PrintAllowed);
    c.Add(ID_FILE_PRINT_SETUP, [&app] { app.OnFilePrintSetup(); }, always);
    c.Add(ID_RETRIEVE_BITMAPS_LAYOUT, [this] { OnRetrieveBitmapsLayout(); }, always);
    // The action uses the document without a null check, so it relies on the condition beside it.
    // The same goes for the quantities, which also need results.
    c.Add(ID_RETRIEVE_LOST_WINDOW, [doc] { doc()->OnRetrieveLostWindow(); }, [doc] { return doc() != nullptr; });
    c.Add(ID_QUANTITIES, [doc] { doc()->OnQuantities(); },
          [doc] { return doc() != nullptr && App().m_resultsAvailable == 1; });
    c.Add(ID_SHOW_VIEWING_WINDOWS, [this] { OnShowViewingWindows(); }, always);
    c.Add(ID_CALCULATOR, [this] { OnCalculator(); }, always);
    // id is captured by value, so each action keeps its own manual after the loop has moved on.
    for (int id : kManualCommands) c.Add(id, [this, id] { OnManual(id); }, always);
    c.Add(ID_APP_ABOUT, [&app] { app.OnAbout(); }, always);
    for (int id : {ID_HELP_FINDER, ID_DEFAULT_HELP, ID_CONTEXT_HELP}) c.Add(id, [this] { WinHelp(); }, always);
    c.Add(ID_HELP, [this] { OnHelp(); }, always);
    c.Add(ID_APP_EXIT, [&app] { app.OnAppExit(); }, always);
    // Toolbar and Status Bar are the backend's own.
}

// Must run again whenever the project flag or the document changes, as the menu, list and title
// are set once per call. The flag selects the menu and the recent files, while the document
// pointer decides the title, so both have to be up to date before the call.
void CMainFrame::UpdateForProjectState()
{
    const bool open = ProjectOpen();
    SetMenu(open ? BuildMenu129() : BuildMenu128());
    // While a project is open the recent files are not listed.
    SetRecentFileList(open ? nullptr : &m_app.RecentFiles());
    // The pointer is null when there is no document.
    SetActiveDocument(m_app.Document());
    CQzDoc* d = m_app.Document();
    // The application's help operation ignores the context, as WinHelp does.
    if (d && d->ChildFrame()) d->ChildFrame()->SetHelpOperation([this](std::uint32_t) { WinHelp(); });
    SetWindowText(d ? "KOLV - " + d->GetTitle() : std::string("KOLV"));
    // Comes last, when the menu and the state behind it are complete.
    MenuChanged();
}

void CMainFrame::OnCalculator()
{
    const fw::LaunchResult result = fw::StartCalculator();
    if (!result.ok()) fw::AfxMessageBox(result.message, fw::MB_OK | fw::MB_ICONWARNING);
}

void CMainFrame::OnRetrieveBitmapsLayout()
{
    // The hook may be unset; the user then gets a message instead of the viewer.
    if (GetAppHooks().showLayouts)
        GetAppHooks().showLayouts();
    else
        fw::AfxMessageBox("The layout viewer is not available in this version of KOLV.", fw::MB_OK);
}

void CMainFrame::OnShowViewingWindows() { ResetNoteSwitches(); }

void CMainFrame::OnManual(int id) { OpenManual(ManualOfCommand(id)); }

void CMainFrame::WinHelp() { fw::ShowHelpTopic(fw::kMainHelpTopic); }

// Passes context 0, so the child frame chooses: a tracked command 0xE100 lies above kIdleMessage
// and becomes 0x1E100, otherwise the active view answers, and without a view the main window's
// context is used. If there is no child frame, or it reports that no help was given, the main
// topic opens here.
void CMainFrame::OnHelp()
{
    CQzDoc* d = m_app.Document();
    if (CChildFrame* child = d ? d->ChildFrame() : nullptr; child && child->OnCommandHelp(0, 0)) return;
    WinHelp();
}

// Takes the same path as the Exit command, so closing the window and choosing Exit behave alike.
void CMainFrame::OnClose() { m_app.OnAppExit(); }
