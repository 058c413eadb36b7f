#pragma once
// What every application test starts from: its own data and configuration
// folders (so the recent files, COMPANY.INF and the switch files of one
// test never reach another), a launcher and a print service that only
// record, a clock that stands still, and none of the subsystem parts
// (project windows, report, viewers) installed.

#include "app/AppHooks.h"
#include "app/CSplashWnd.h"
#include "app/ManualFiles.h"
#include "app/ProjectWindows.h"
#include "state/CQzApp.h"
#include "framework/core/Clock.h"
#include "framework/core/DataFolder.h"
#include "framework/core/DateTime.h"
#include "framework/core/ProgramFiles.h"
#include "framework/core/RecordingLauncher.h"
#include "framework/core/TextFile.h"
#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/print/RecordingPrintService.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace kolv::test {

inline fw::headless::Session& S()
{
    fw::headless::Session* s = fw::headless::Session::Current();
    if (!s) throw std::logic_error("no headless session");
    return *s;
}

class AppTest : public ::testing::Test {
protected:
    AppTest() : m_clock(fw::MakeLocalTime(2026, 3, 2, 9, 30, 5)), m_scopedClock(m_clock), m_scopedLauncher(m_launcher),
                m_scopedPrint(m_print)
    {
        m_root = MakeTempDir("app");
        ::setenv("XDG_DATA_HOME", (m_root + "/data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (m_root + "/config").c_str(), 1);
        ResetAppForTesting();
        CSplashWnd::ResetForTesting();
        ClearProjectWindowFactories();
        GetAppHooks() = AppHooks{};
        // The program "lies" in <root>/bin: its manuals are looked for in
        // <root>/share/doc/kolv and <root>/bin, its help pages in
        // <root>/share/kolv/help and <root>/bin/help.
        fw::SetProgramPathForTesting(m_root + "/bin/kolv");
        theApp().m_programFolder = m_root + "/program";
    }
    ~AppTest() override
    {
        CSplashWnd::ResetForTesting();
        ClearProjectWindowFactories();
        GetAppHooks() = AppHooks{};
        fw::SetProgramPathForTesting("");
    }

    // A file of that content (folders made as needed).
    static void WriteFile(const std::string& path, const std::string& content)
    {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path) << content;
    }

    // A file of the data folder.
    std::string DataFile(const char* name) const { return fw::JoinDataPath(theApp().m_dataFolder, name); }

    std::string m_root;
    fw::ManualClock m_clock;
    fw::ScopedClock m_scopedClock;
    fw::RecordingLauncher m_launcher;
    fw::ScopedLauncher m_scopedLauncher;
    fw::RecordingPrintService m_print;
    fw::ScopedPrintService m_scopedPrint;
};

} // namespace kolv::test
