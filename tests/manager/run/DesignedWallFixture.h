#pragma once
// Walls a user makes from the samples of examples/: a sample opened,
// changed, saved and opened again, DESIGN, the method and the reinforcement
// chosen in the program manager, Run; what the run left is judged as the
// result screens judge it.

#include "manager/run/RunFixture.h"

#include "manager/CStart.h"
#include "projectfile/ProjectFile.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kolv::test {

// One strip load (footing or pressure) of width b at d behind the face,
// dead + live kN/m.
inline void StripLoad(CQzApp& a, int mode, double b, double d, double dead, double live)
{
    a.m_hasStripLoad = 1;
    a.m_stripLoadMode = mode;
    a.m_stripB[0] = b;
    a.m_stripD[0] = d;
    a.m_stripPvDead[0] = dead;
    a.m_stripPvLive[0] = live;
    a.m_stripQvDead[0] = dead / b;
    a.m_stripQvLive[0] = live / b;
}

class DesignedWallTest : public RunTest {
protected:
    static std::filesystem::path Examples()
    {
        return std::filesystem::path(KOLV_TEST_DATA_DIR).parent_path().parent_path() / "examples";
    }
    void TearDown() override
    {
        if (m_manager && m_manager->IsCreated()) m_manager->DestroyWindow();
        m_manager.reset();
        RunTest::TearDown();
    }

    // A sample opened as a new project: a program manager of its own.
    void LoadSample(const std::string& file)
    {
        if (m_manager && m_manager->IsCreated()) m_manager->DestroyWindow();
        m_manager.reset();
        ASSERT_TRUE(kolv::file::LoadProject(app, (Examples() / file).string()).ok()) << file;
    }
    // Saved and opened again: the run reads only what the file keeps.
    void SaveAndOpen()
    {
        const std::string bytes = kolv::file::WriteProjectBytes(app);
        ASSERT_TRUE(kolv::file::LoadProjectBytes(app, bytes).ok());
    }
    // The program manager of the project, opened over the design state.
    fw::headless::Driver Manager()
    {
        if (!m_manager) {
            m_manager = std::make_unique<CStart>(app);
            m_manager->Create(nullptr);
        }
        return fw::headless::Driver(S(), *m_manager);
    }
    // DESIGN as the program manager's button enters it (from ANALYSIS after
    // its question, answered OK), then the method and the reinforcement
    // buttons (0 keeps what the project holds).
    void ChooseInManager(int mode, int methodButton, int reinforcementButton)
    {
        S().AllowUnscripted(true);
        fw::headless::Driver d = Manager();
        if (mode == MODE_DESIGN && app.m_mode != MODE_DESIGN) {
            S().OnDialog("IDD_WARNING_ANALYSIS_DESIGN", [](fw::headless::Driver& w) { w.Click(fw::IDOK); });
            d.Click(CStart::kDesignMode);
        } else if (mode == MODE_ANALYSIS && app.m_mode != MODE_ANALYSIS) {
            S().OnDialog("IDD_WARNING_DESIGN_ANALYSIS", [](fw::headless::Driver& w) { w.Click(fw::IDOK); });
            d.Click(CStart::kAnalysisMode);
        }
        if (methodButton != 0) d.Click(methodButton);
        if (reinforcementButton != 0) d.Click(reinforcementButton);
        ASSERT_EQ(app.m_mode, mode);
    }
    // Run in the program manager; true when it reached its results screen.
    bool RunInManager()
    {
        S().AllowUnscripted(true);
        S().ClearRecord();
        m_screens.clear();
        Manager().Click(CStart::kRunButton);
        return m_screens.size() == 1;
    }

    // The connection ratios of every layer the run left, in the mode's own
    // results.
    std::vector<double> ConnectionCdrs() const
    {
        std::vector<double> v;
        for (int i = 0; i < app.m_layoutLayerCount; ++i) {
            if (app.m_mode == MODE_DESIGN)
                v.insert(v.end(), {app.m_dsnConnCdrBreakStatic[i], app.m_dsnConnCdrBreakSeismic[i],
                                   app.m_dsnConnCdrTavailStatic[i], app.m_dsnConnCdrTavailSeismic[i]});
            else
                v.insert(v.end(), {app.m_sumConnCdrBreakStatic[i], app.m_sumConnCdrBreakSeismic[i],
                                   app.m_sumConnCdrStrengthStatic[i], app.m_sumConnCdrStrengthSeismic[i]});
        }
        return v;
    }

    std::unique_ptr<CStart> m_manager;
};

} // namespace kolv::test
