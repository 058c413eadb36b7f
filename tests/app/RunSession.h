#pragma once
// A started program whose runs end at their results: the subsystems
// installed, the two results screens replaced by stand-ins that record
// which opened, and the program manager of the open project at hand. Its
// projects are files: opened and closed as File Open and File Close do,
// kept in a folder of the test's own.

#include "SessionHelpers.h"

#include "app/SubsystemSetup.h"
#include "framework/headless/Driver.h"
#include "framework/ui/DialogRegistry.h"
#include "manager/CStart.h"
#include "manager/ManagerHooks.h"
#include "projectfile/ProjectFile.h"
#include "state/CQzApp.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace kolv::test {

// A folder in memory where the machine has one, else an ordinary one:
// the walks save and open thousands of files, and each save waits until
// its bytes are on the disk. Removed with the object.
class MemoryFolder {
public:
    explicit MemoryFolder(const std::string& prefix)
    {
        std::error_code ec;
        if (std::filesystem::is_directory("/dev/shm", ec)) {
            std::string pattern = "/dev/shm/kolv-" + prefix + "-XXXXXX";
            if (::mkdtemp(pattern.data())) m_path = m_owned = pattern;
        }
        if (m_path.empty()) m_path = MakeTempDir(prefix);
    }
    ~MemoryFolder()
    {
        std::error_code ec;
        if (!m_owned.empty()) std::filesystem::remove_all(m_owned, ec);
    }
    MemoryFolder(const MemoryFolder&) = delete;
    MemoryFolder& operator=(const MemoryFolder&) = delete;
    const std::string& Path() const { return m_path; }
    // The program's data and settings kept there too: Open and Save write
    // the recent files and the unit labels.
    void HoldProgramFiles() const
    {
        std::filesystem::create_directories(m_path + "/data");
        std::filesystem::create_directories(m_path + "/config");
        ::setenv("XDG_DATA_HOME", (m_path + "/data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (m_path + "/config").c_str(), 1);
    }

private:
    std::string m_path, m_owned;
};

// examples/ of the source tree, with its "/".
inline std::string ExamplesFolder()
{
    return (std::filesystem::path(KOLV_TEST_DATA_DIR).parent_path().parent_path() / "examples").string() + "/";
}

// Sample `sample` with `change` made, saved under the same name in
// `folder`: its path. No sample: a new project, saved as "new.ZIRk".
inline std::string SaveChangedSample(const std::string& sample, const std::function<void(CQzApp&)>& change,
                                     const std::string& folder, const std::string& prefix = "")
{
    auto state = std::make_unique<CQzApp>();
    if (!sample.empty()) {
        EXPECT_TRUE(kolv::file::LoadProject(*state, ExamplesFolder() + sample).ok());
    }
    if (change) change(*state);
    const std::string path = folder + "/" + prefix + (sample.empty() ? "new.ZIRk" : sample);
    EXPECT_TRUE(kolv::file::SaveProject(*state, path).ok);
    return path;
}

class RunSession : public SessionTest {
protected:
    RunSession()
    {
        InstallSubsystems();
        for (const char* screen : {CStartRun::kDesignResults, CStartRun::kAnalysisResults})
            fw::RegisterDialog(screen, [this, screen](fw::DialogArgs&) {
                m_screens.push_back(screen);
                m_resultsWhileOpen = theApp().m_resultsAvailable;
                return fw::IDOK;
            });
    }
    ~RunSession() override
    {
        GetManagerHooks() = ManagerHooks{};
        for (const char* cls : {CStartRun::kDesignResults, CStartRun::kAnalysisResults})
            fw::RegisterDialog(cls, nullptr);
    }
    CStart* Manager()
    {
        return dynamic_cast<CStart*>(m_app->Document()->Windows().Get(ProjectWindowKind::ProgramManager));
    }
    // Run in the program manager of the open project.
    void Run()
    {
        CStart* manager = Manager();
        ASSERT_NE(manager, nullptr);
        fw::headless::Driver(S(), *manager).Click(CStart::kRunButton);
    }
    // File Open of `path` from the menu, what was shown before forgotten;
    // the note at Open, when `note` says one shows, closed with Enter.
    // Whether the project opened (a file Open refuses leaves none).
    [[nodiscard]] bool Open(const std::string& path, bool note = false)
    {
        S().ClearRecord();
        if (note) S().OnMessage(2008, [](fw::headless::Driver& d) { d.PressEnter(); });
        OpenFromMenu(path);
        return m_app->Document() != nullptr;
    }
    // Sample `sample` with `change` made, saved in m_folder and opened; the
    // note at Open, when `note` says one shows, closed with Enter.
    void OpenChanged(const std::string& sample, const std::function<void(CQzApp&)>& change, bool note = true)
    {
        ASSERT_TRUE(Open(SaveChangedSample(sample, change, m_folder), note));
    }
    // Sample `sample` with `change` made, saved in m_folder (its name after
    // `prefix`) and opened, the note at Open left to its default answer:
    // the text of the note, "" when none came.
    std::string NoteAtOpen(const std::string& sample, const std::function<void(CQzApp&)>& change,
                           const std::string& prefix = "")
    {
        S().AllowUnscripted(true);
        EXPECT_TRUE(Open(SaveChangedSample(sample, change, m_folder, prefix)));
        return Note();
    }
    // The text of the note at Open among what was shown, "" when none came.
    static std::string Note()
    {
        for (const fw::headless::Shown& s : S().Record())
            if (s.number == 2008) return s.text;
        return "";
    }
    // The numbers of the messages shown, in order.
    static std::vector<int> NumbersShown()
    {
        std::vector<int> shown;
        for (const fw::headless::Shown& s : S().Record())
            if (s.number != 0) shown.push_back(s.number);
        return shown;
    }
    // File Close of the open project, its changes not saved.
    void Close()
    {
        if (m_app->Document()->IsModified()) S().OnAnyMessageBox(fw::IDNO);
        Command(ID_FILE_CLOSE);
        ASSERT_EQ(m_app->Document(), nullptr);
    }

    std::vector<std::string> m_screens;
    int m_resultsWhileOpen = -1; // the results flag as the last results screen opened
    MemoryFolder m_memory{"session"};
    std::string m_folder = m_memory.Path(); // the test's files
};

} // namespace kolv::test
