#pragma once
// The ways to a result screen as a user goes them: a sample project of
// examples/ opened, changed as the input dialogs would change it, run from
// its program manager ("Run KOLV + Display Results"), then the results
// screens clicked through on the real widgets to the screen the test looks
// at.

#include "manager/CStart.h"
#include "projectfile/ProjectFile.h"
#include "state/CQzApp.h"

#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/qt/QtSession.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"

#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <functional>
#include <string>
#include <vector>

namespace kolv::test {

// A sample's wall stretched where its drawings are crowded: Backslope
// beta 29 deg rising S 15 m, water hw1 1 m and hw2 2.5 m, strip load #1 at
// d 1.5 m with Pv-d 60 kN/m.
inline void StretchWall(CQzApp& a)
{
    a.m_backslope = 29.0;
    a.m_backslopeRise = 15.0;
    a.m_waterExists = 1;
    a.m_waterHw1 = 1.0;
    a.m_waterHw2 = 2.5;
    a.m_hasStripLoad = 1;
    a.m_stripD[0] = 1.5;
    a.m_stripPvDead[0] = 60.0;
    a.m_stripQvDead[0] = 60.0 / a.m_stripB[0];
}

// The run of examples/<file> after `change`; true when it reached its
// results screen, which is stood in (the run's messages are answered by
// default). The test opens the results screen itself.
inline bool RunSample(const std::string& file, const std::function<void(CQzApp&)>& change = {})
{
    CQzApp& app = theApp();
    const auto path = std::filesystem::path(KOLV_TEST_DATA_DIR).parent_path().parent_path() / "examples" / file;
    if (!kolv::file::LoadProject(app, path.string()).ok()) return false;
    if (change) change(app);
    int reached = 0;
    for (const char* screen : {CStartRun::kDesignResults, CStartRun::kAnalysisResults})
        fw::RegisterDialog(screen, [&reached](fw::DialogArgs& args) {
            ++reached;
            args.Set("m_keepResults", 1);
            return fw::IDOK;
        });
    fw::headless::Session& session = *fw::headless::Session::Current();
    session.AllowUnscripted(true);
    {
        CStart manager(app);
        manager.Create(nullptr);
        fw::headless::Driver(session, manager).Click(CStart::kRunButton);
        manager.DestroyWindow();
    }
    session.AllowUnscripted(false);
    for (const char* screen : {CStartRun::kDesignResults, CStartRun::kAnalysisResults}) fw::RegisterDialog(screen, {});
    return reached == 1;
}

// The result screens registered for one test, as the program registers
// them; the names they added are taken away again at the end.
class ScopedScreens {
public:
    explicit ScopedScreens(std::initializer_list<void (*)()> registrations) : m_before(fw::RegisteredDialogNames())
    {
        for (void (*registration)() : registrations) registration();
    }
    ~ScopedScreens()
    {
        for (const std::string& name : fw::RegisteredDialogNames())
            if (std::find(m_before.begin(), m_before.end(), name) == m_before.end()) fw::RegisterDialog(name, {});
    }
    ScopedScreens(const ScopedScreens&) = delete;
    ScopedScreens& operator=(const ScopedScreens&) = delete;

private:
    std::vector<std::string> m_before;
};

// One window on the way and what the user does in it to go on: clicks a
// button, or acts otherwise (a row of a table); neither for the last,
// where the test looks.
struct WayStep {
    const char* resource;
    int button = 0;
    std::function<void(QtSession&, QWidget&, fw::Dialog&)> act = {};
};

// Opens the class by name (the results screen the run ends on) and goes
// the way: in each window the user goes on, through the window that opens,
// and the window is left; in the last `look` runs, after it has settled.
inline void GoTheWay(QtSession& s, const char* className, const std::vector<WayStep>& way,
                     const std::function<void(QWidget&, fw::Dialog&)>& look)
{
    for (const WayStep& step : way)
        s.OnDialog(step.resource, [&s, &look, step](QWidget& w, fw::Dialog& d) {
            ProcessEvents();
            if (step.act) step.act(s, w, d);
            else if (step.button != 0) LeftClick(s.Backend().ControlWidget(d, step.button));
            else look(w, d);
            if (!d.HasEnded()) d.EndDialog(fw::IDCANCEL);
        });
    fw::OpenDialog(className);
}

} // namespace kolv::test
