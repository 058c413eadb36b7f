// Projects created, saved, closed and opened again through the menus, with
// the save question, the recent-file list and the project windows.

#include "SessionHelpers.h"

#include "projectfile/ProjectFile.h"
#include "state/Codes.h"
#include "framework/core/IniFile.h"
#include "framework/ui/Dialog.h"

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

class CStart;
class CWalldef;
class CTerrain;

namespace {

using fw::headless::Driver;
using kolv::test::IdentifyNewProject;
using kolv::test::S;
using kolv::test::SessionTest;

class DocumentLifecycle : public SessionTest {
protected:
    std::string ProjectPath(const char* name) const { return m_root + "/" + name; }
};

TEST_F(DocumentLifecycle, NewSaveAsCloseAndOpenFromTheRecentList)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    EXPECT_EQ(theApp().m_documentOpen, 0);
    EXPECT_EQ(Frame().GetMenu().FindCommand(ID_FILE_CLOSE), nullptr); // menu 128

    IdentifyNewProject("Quarry wall");
    Command(ID_FILE_NEW);
    ASSERT_NE(m_app->Document(), nullptr);
    EXPECT_EQ(theApp().m_documentOpen, 1);
    EXPECT_EQ(theApp().m_projectTitle, "Quarry wall");
    EXPECT_NE(Frame().GetMenu().FindCommand(ID_FILE_CLOSE), nullptr); // menu 129
    EXPECT_EQ(Frame().GetWindowText(), "KOLV - KOLV1");
    EXPECT_EQ(Frame().GetRecentFileList(), nullptr); // not listed while a project is open

    theApp().m_wallHeight = 7.25;
    theApp().m_designMethod = METHOD_AASHTO_2007;
    Frame().GetActiveDocument()->SetModifiedFlag();
    const std::string path = ProjectPath("quarry.ZIRk");
    S().OnFileDialog(path);
    Command(ID_FILE_SAVE_AS);
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_FALSE(m_app->Document()->IsModified());
    EXPECT_EQ(theApp().m_documentPath, path);
    EXPECT_EQ(Frame().GetWindowText(), "KOLV - quarry.ZIRk");

    Command(ID_FILE_CLOSE); // not modified since the save: no question
    EXPECT_EQ(m_app->Document(), nullptr);
    EXPECT_EQ(theApp().m_documentOpen, 0);
    EXPECT_EQ(theApp().m_designMethod, METHOD_AASHTO_98); // back to the first code
    EXPECT_EQ(theApp().m_wallHeight, 7.25);               // the rest of the closed project stays
    ASSERT_EQ(m_app->RecentFiles().Size(), 1u);
    EXPECT_EQ(Frame().GetRecentFileList(), &m_app->RecentFiles());

    // The list outlives the program: a second run reads it from the settings.
    CQzWinApp second;
    second.RecentFiles().Load([&] {
        fw::Settings s(fw::Settings::DefaultPath());
        s.Load();
        return s.Ini();
    }());
    ASSERT_EQ(second.RecentFiles().Size(), 1u);

    theApp().m_wallHeight = 1.0;
    ASSERT_TRUE(Enabled(ID_FILE_MRU_FIRST));
    Command(ID_FILE_MRU_FIRST);
    ASSERT_NE(m_app->Document(), nullptr);
    EXPECT_EQ(theApp().m_wallHeight, 7.25);
    EXPECT_EQ(theApp().m_designMethod, METHOD_AASHTO_2007);
    // Open shows no identification dialog.
    EXPECT_EQ(S().DialogNames(), (std::vector<std::string>{"IDD_FIRST_SCREEN", "IDD_PROJECT_DESCRIPTION"}));
}

TEST_F(DocumentLifecycle, SaveQuestionOnCloseAndOnExit)
{
    struct Row {
        const char* name;
        int answer;
        bool saveAsCancelled;
        bool closed;
        bool saved;
    } rows[] = {
        {"Cancel keeps the project", fw::IDCANCEL, false, false, false},
        {"No closes without saving", fw::IDNO, false, true, false},
        {"Yes saves through Save As, then closes", fw::IDYES, false, true, true},
        {"Yes, Save As cancelled: the project stays", fw::IDYES, true, false, false},
    };
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    int n = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        IdentifyNewProject();
        Command(ID_FILE_NEW);
        ASSERT_NE(m_app->Document(), nullptr);
        m_app->Document()->SetModifiedFlag();
        const std::string title = m_app->Document()->GetTitle();
        const std::string path = ProjectPath(("q" + std::to_string(++n) + ".ZIRk").c_str());
        S().OnMessageBox(CQzDoc::SavePromptText(title), r.answer);
        if (r.answer == fw::IDYES) S().OnFileDialog(r.saveAsCancelled ? std::nullopt : std::optional(path));
        Command(ID_FILE_CLOSE);
        EXPECT_EQ(m_app->Document() == nullptr, r.closed);
        EXPECT_EQ(std::filesystem::exists(path), r.saved);
        if (m_app->Document()) {
            m_app->Document()->SetModifiedFlag(false);
            Command(ID_FILE_CLOSE);
        }
    }

    // Exit asks the same question; Cancel keeps the program running.
    IdentifyNewProject();
    Command(ID_FILE_NEW);
    m_app->Document()->SetModifiedFlag();
    S().OnMessageBox(CQzDoc::SavePromptText(m_app->Document()->GetTitle()), fw::IDCANCEL);
    Command(ID_APP_EXIT);
    EXPECT_TRUE(Frame().IsCreated());
    S().OnMessageBox(CQzDoc::SavePromptText(m_app->Document()->GetTitle()), fw::IDNO);
    Frame().InputClose(); // the close box
    EXPECT_FALSE(Frame().IsCreated());
    EXPECT_EQ(theApp().m_documentOpen, 0);
}

// A project window of a test: a plain window that records its creations.
int g_created = 0;
std::unique_ptr<fw::Window> MakeWindow(fw::Window* parent, const char* caption)
{
    auto w = std::make_unique<fw::Window>();
    w->Create(caption, {200, 100}, parent, true);
    ++g_created;
    return w;
}

TEST_F(DocumentLifecycle, ProjectWindowsLiveWithTheProjectAndTheirPointersAreClearedOnClose)
{
    g_created = 0;
    SetProjectWindowFactory(ProjectWindowKind::ProgramManager,
                            {[](fw::Window* p) { return MakeWindow(p, "Program manager"); },
                             [](CQzApp& a, fw::Window* w) { a.m_pProgramManager = reinterpret_cast<CStart*>(w); }});
    SetProjectWindowFactory(ProjectWindowKind::Terrain,
                            {[](fw::Window* p) { return MakeWindow(p, "Terrain"); },
                             [](CQzApp& a, fw::Window* w) { a.m_pTerrainWnd = reinterpret_cast<CTerrain*>(w); }});
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    EXPECT_FALSE(Enabled(ID_FILE_SAVE));
    IdentifyNewProject();
    Command(ID_FILE_NEW);
    ProjectWindowSet& windows = m_app->Document()->Windows();
    fw::Window* manager = windows.Get(ProjectWindowKind::ProgramManager);
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(reinterpret_cast<fw::Window*>(theApp().m_pProgramManager), manager);
    EXPECT_EQ(windows.Get(ProjectWindowKind::WallGeometry), nullptr); // no factory: not built
    EXPECT_TRUE(Enabled(ID_FILE_SAVE));

    // Retrieve "lost" window: the dialog offers three windows; the chosen one is built anew.
    S().OnDialog("IDD_SIX_SCREENS", [](Driver& d) {
        EXPECT_TRUE(d.IsVisible(1320));
        EXPECT_TRUE(d.IsVisible(2204));
        EXPECT_TRUE(d.IsVisible(2207));
        EXPECT_FALSE(d.IsVisible(2203));
        EXPECT_FALSE(d.IsVisible(2205));
        EXPECT_FALSE(d.IsVisible(2206));
        d.Click(1320);
    });
    Command(ID_RETRIEVE_LOST_WINDOW);
    EXPECT_EQ(g_created, 3);
    EXPECT_EQ(reinterpret_cast<fw::Window*>(theApp().m_pProgramManager),
              windows.Get(ProjectWindowKind::ProgramManager));

    // Print preview hides them and shows them again.
    m_app->Document()->HideProjectWindows();
    EXPECT_FALSE(windows.Get(ProjectWindowKind::Terrain)->IsWindowVisible());
    m_app->Document()->ShowProjectWindows();
    EXPECT_TRUE(windows.Get(ProjectWindowKind::Terrain)->IsWindowVisible());

    CloseWithoutSaving();
    EXPECT_EQ(theApp().m_pProgramManager, nullptr);
    EXPECT_EQ(theApp().m_pTerrainWnd, nullptr);
    for (fw::Window* w : fw::Window::CreatedWindows()) EXPECT_NE(w->GetWindowText(), "Program manager");
}

TEST_F(DocumentLifecycle, UnitLabelFileSteersTheNextNewProject)
{
    struct Row {
        const char* content; // nullptr: no file
        int variant;
    } rows[] = {
        {"1\n", UNIT_LABELS_ASIAN_PACIFIC},
        {"0\r\n", UNIT_LABELS_WESTERN},
        {"1", UNIT_LABELS_ASIAN_PACIFIC}, // no line end: nothing is lost
        {"x\n", UNIT_LABELS_UNREAD},
        {"", UNIT_LABELS_UNREAD},
        {"-1\n", UNIT_LABELS_UNREAD},
        // A variant the program does not know counts as unread: kept, it
        // would go into the saved project, which Open then refuses.
        {"2\n", UNIT_LABELS_UNREAD},
        {"-2\n", UNIT_LABELS_UNREAD},
        {nullptr, UNIT_LABELS_UNREAD},
    };
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    int saved = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.content ? r.content : "(no file)");
        const std::string file = DataFile("\\VUVAZUR.INF");
        std::filesystem::remove(file);
        if (r.content) std::ofstream(file, std::ios::binary) << r.content;
        IdentifyNewProject();
        Command(ID_FILE_NEW);
        EXPECT_EQ(theApp().m_unitLabelVariant, r.variant);
        // The project saves and opens again.
        const std::string path = ProjectPath(("labels" + std::to_string(++saved) + ".ZIRk").c_str());
        S().OnFileDialog(path);
        Command(ID_FILE_SAVE);
        EXPECT_EQ(theApp().m_documentPath, path);
        Command(ID_FILE_CLOSE);
        Command(ID_FILE_MRU_FIRST);
        EXPECT_NE(m_app->Document(), nullptr);
        EXPECT_EQ(theApp().m_documentPath, path);
        Command(ID_FILE_CLOSE);
    }
    // Saving with no variant chosen makes it 0 and writes "0".
    std::filesystem::remove(DataFile("\\VUVAZUR.INF"));
    IdentifyNewProject();
    Command(ID_FILE_NEW);
    S().OnFileDialog(ProjectPath("labels.ZIRk"));
    Command(ID_FILE_SAVE);
    EXPECT_EQ(theApp().m_unitLabelVariant, UNIT_LABELS_WESTERN);
    EXPECT_EQ(fw::ReadWholeFile(DataFile("\\VUVAZUR.INF")), "0\n");
}

TEST_F(DocumentLifecycle, RefusedFileOpensNothingAndLeavesTheRecentList)
{
    const std::string bad = ProjectPath("bad.ZIRk");
    std::ofstream(bad, std::ios::binary) << "KOLV";
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    m_app->RecentFiles().Add(bad);
    theApp().m_wallHeight = 4.5;
    S().OnMessageBox(std::string(kolv::file::kMsgUnexpectedFileFormat) + "\n\n" + bad +
                         "\nThe file ends after 4 bytes, before the project's data are complete.",
                     fw::IDOK);
    Command(ID_FILE_MRU_FIRST);
    EXPECT_EQ(m_app->Document(), nullptr);
    EXPECT_EQ(theApp().m_documentOpen, 0);
    EXPECT_EQ(theApp().m_wallHeight, 4.5);
    EXPECT_EQ(m_app->RecentFiles().Size(), 0u);
    EXPECT_FALSE(Enabled(ID_FILE_MRU_FIRST));

    // Dropped on the window from the file manager: told the same way.
    S().OnMessageBox(std::string(kolv::file::kMsgUnexpectedFileFormat) + "\n\n" + bad +
                         "\nThe file ends after 4 bytes, before the project's data are complete.",
                     fw::IDOK);
    Frame().InputDropFiles({bad});
    EXPECT_EQ(m_app->Document(), nullptr);
    EXPECT_TRUE(Frame().IsCreated());
    EXPECT_EQ(m_app->RecentFiles().Size(), 0u);
}

TEST_F(DocumentLifecycle, DroppedFileWhileAProjectIsOpenClosesThatOneFirst)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    IdentifyNewProject("First");
    Command(ID_FILE_NEW);
    const std::string path = ProjectPath("first.ZIRk");
    S().OnFileDialog(path);
    Command(ID_FILE_SAVE);
    Command(ID_FILE_CLOSE);
    IdentifyNewProject("Second");
    Command(ID_FILE_NEW);
    m_app->Document()->SetModifiedFlag();
    S().OnMessageBox(CQzDoc::SavePromptText("KOLV2"), fw::IDNO);
    Frame().InputDropFiles({path});
    ASSERT_NE(m_app->Document(), nullptr);
    EXPECT_EQ(m_app->Document()->GetPathName(), path);
    EXPECT_EQ(theApp().m_projectTitle, "First");
}

TEST_F(DocumentLifecycle, SaveIntoAReadOnlyFileOffersAnotherNameAndFailuresGiveTheirReason)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    IdentifyNewProject("Pier wall");
    Command(ID_FILE_NEW);
    const std::string path = ProjectPath("pier.ZIRk");
    S().OnFileDialog(path);
    Command(ID_FILE_SAVE);
    const std::optional<std::string> before = fw::ReadWholeFile(path);
    ASSERT_TRUE(before.has_value());
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);

    // No: nothing written, the project stays changed.
    theApp().m_wallHeight = 6.5;
    m_app->Document()->SetModifiedFlag();
    S().OnMessageBox(CQzDoc::ReadOnlyPromptText(path), fw::IDNO);
    Command(ID_FILE_SAVE);
    EXPECT_EQ(fw::ReadWholeFile(path), before);
    EXPECT_TRUE(m_app->Document()->IsModified());
    EXPECT_EQ(m_app->Document()->GetPathName(), path);

    // Yes: Save As, into the name the user gives; the read-only file stays as it was.
    const std::string copy = ProjectPath("pier-2.ZIRk");
    S().OnMessageBox(CQzDoc::ReadOnlyPromptText(path), fw::IDYES);
    S().OnFileDialog(copy);
    Command(ID_FILE_SAVE);
    EXPECT_EQ(fw::ReadWholeFile(path), before);
    EXPECT_FALSE(m_app->Document()->IsModified());
    EXPECT_EQ(m_app->Document()->GetPathName(), copy);
    EXPECT_EQ(theApp().m_documentPath, copy);
    auto reread = std::make_unique<CQzApp>(fw::XdgEnvironment{});
    ASSERT_TRUE(kolv::file::LoadProject(*reread, copy).ok());
    EXPECT_EQ(reread->m_wallHeight, 6.5);

    // A save that fails says why: the file and the system's reason.
    m_app->Document()->SetModifiedFlag();
    const std::string folderNamedLikeAProject = ProjectPath("pier-3.ZIRk");
    ASSERT_TRUE(std::filesystem::create_directory(folderNamedLikeAProject));
    S().OnFileDialog(folderNamedLikeAProject);
    S().OnMessageBox("Failed to save document.\n\n" + folderNamedLikeAProject + ": Is a directory", fw::IDOK);
    Command(ID_FILE_SAVE_AS);
    EXPECT_TRUE(m_app->Document()->IsModified());
    EXPECT_EQ(m_app->Document()->GetPathName(), copy);
}

// A folder that takes no file is named with the reason, and another name
// is offered, as for a read-only file: a save into one used to say only
// "<file>: Permission denied" and offer nothing. The superuser passes
// every permission check, so the folders here refuse everyone: a path
// under a regular file ("Not a directory") and one that does not exist; a
// folder without write permission is tried as well where this user is
// bound by it.
TEST_F(DocumentLifecycle, SaveIntoAFolderThatCannotBeWrittenNamesItAndOffersAnotherName)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    IdentifyNewProject("Pier wall");
    Command(ID_FILE_NEW);
    theApp().m_wallHeight = 6.5;
    m_app->Document()->SetModifiedFlag();

    const std::string notAFolder = ProjectPath("notes.txt");
    std::ofstream(notAFolder) << "site notes\n";
    const std::string locked = ProjectPath("locked");
    ASSERT_TRUE(std::filesystem::create_directory(locked));
    ASSERT_EQ(::chmod(locked.c_str(), 0555), 0);
    const bool lockedBindsThisUser = ::access(locked.c_str(), W_OK) != 0;

    struct Case {
        std::string folder;
        const char* reason;
    };
    std::vector<Case> cases = {{notAFolder, "Not a directory"}, {ProjectPath("no/such"), "No such file or directory"}};
    if (lockedBindsThisUser) cases.push_back({locked, "Permission denied"});

    int saved = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        const std::string path = c.folder + "/pier.ZIRk";
        const std::string question = "pier.ZIRk cannot be saved: the folder\n" + c.folder + "\ncannot be written (" +
                                     c.reason + ").\n\nSave the project under another name?";

        // No: nothing written, the project stays changed, under its name.
        const std::string named = m_app->Document()->GetPathName();
        S().OnFileDialog(path);
        S().OnMessageBox(question, fw::IDNO);
        Command(ID_FILE_SAVE_AS);
        EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_TRUE(m_app->Document()->IsModified());
        EXPECT_EQ(m_app->Document()->GetPathName(), named);

        // Yes: Save As, into the name the user gives then.
        const std::string elsewhere = ProjectPath(("pier-" + std::to_string(++saved) + ".ZIRk").c_str());
        S().OnFileDialog(path);
        S().OnMessageBox(question, fw::IDYES);
        S().OnFileDialog(elsewhere);
        Command(ID_FILE_SAVE_AS);
        EXPECT_FALSE(m_app->Document()->IsModified());
        EXPECT_EQ(m_app->Document()->GetPathName(), elsewhere);
        auto reread = std::make_unique<CQzApp>(fw::XdgEnvironment{});
        ASSERT_TRUE(kolv::file::LoadProject(*reread, elsewhere).ok());
        EXPECT_EQ(reread->m_wallHeight, 6.5);

        m_app->Document()->SetModifiedFlag();
    }
    ::chmod(locked.c_str(), 0755);
}

} // namespace
