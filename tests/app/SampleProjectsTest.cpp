// The sample projects of examples/: the files shipped are the bytes the
// program writes for them today, and each opens from the menu and runs in
// its own mode to its results screen, with finite results and no message
// but those its wall is known to raise.

#include "SessionHelpers.h"

#include "app/SubsystemSetup.h"
#include "examples/SampleProjects.h"
#include "framework/ui/DialogRegistry.h"
#include "manager/CStart.h"
#include "manager/ManagerHooks.h"
#include "projectfile/ProjectFile.h"
#include "state/Codes.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

using fw::headless::Driver;
using kolv::test::S;
using kolv::test::SessionTest;

// examples/ of the source tree (tests/data need not exist).
const std::string kExamples =
    (std::filesystem::path(KOLV_TEST_DATA_DIR).parent_path().parent_path() / "examples").string() + "/";

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SampleProjects, ShippedFilesAreWhatTheProgramWritesForThem)
{
    // Regenerate with: build/src/kolv-make-examples examples
    for (const examples::SampleProject& sample : examples::SampleProjects()) {
        auto app = std::make_unique<CQzApp>();
        examples::BuildSample(sample, *app);
        const std::string shipped = ReadFile(kExamples + sample.file);
        EXPECT_FALSE(shipped.empty()) << kExamples + sample.file;
        EXPECT_TRUE(shipped == kolv::file::WriteProjectBytes(*app)) << sample.file << " differs";
    }
    EXPECT_EQ(ReadFile(kExamples + "README.md"), examples::SampleReadme());
}

class SampleRun : public SessionTest {
protected:
    SampleRun()
    {
        InstallSubsystems();
        for (const char* screen : {CStartRun::kDesignResults, CStartRun::kAnalysisResults})
            fw::RegisterDialog(screen, [this, screen](fw::DialogArgs&) {
                m_screens.push_back(screen);
                return fw::IDOK;
            });
    }
    ~SampleRun() override
    {
        GetManagerHooks() = ManagerHooks{};
        for (const char* cls : {CStartRun::kDesignResults, CStartRun::kAnalysisResults})
            fw::RegisterDialog(cls, nullptr);
    }
    CStart* Manager()
    {
        return dynamic_cast<CStart*>(m_app->Document()->Windows().Get(ProjectWindowKind::ProgramManager));
    }
    std::vector<std::string> m_screens;
};

TEST_F(SampleRun, EachSampleRunsInItsModeToItsResults)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true);
    for (const examples::SampleProject& sample : examples::SampleProjects()) {
        SCOPED_TRACE(sample.file);
        OpenFromMenu(kExamples + sample.file);
        ASSERT_NE(m_app->Document(), nullptr);
        S().ClearRecord();
        CStart* manager = Manager();
        ASSERT_NE(manager, nullptr);
        // The program takes the sample's choices as it stands.
        auto built = std::make_unique<CQzApp>();
        examples::BuildSample(sample, *built);
        const int mode = theApp().m_mode;
        EXPECT_EQ(mode, built->m_mode);
        EXPECT_EQ(theApp().m_designMethod, built->m_designMethod);
        EXPECT_EQ(theApp().m_unitSystem, built->m_unitSystem);
        EXPECT_EQ(theApp().m_reinforcementKind, built->m_reinforcementKind);
        EXPECT_EQ(theApp().m_geometryKind, built->m_geometryKind);
        EXPECT_EQ(theApp().m_structureKind, built->m_structureKind);
        m_screens.clear();
        Driver(S(), *manager).Click(CStart::kRunButton);
        ASSERT_EQ(m_screens.size(), 1u) << "the run reached its results screen";
        EXPECT_EQ(m_screens[0], mode == MODE_DESIGN ? CStartRun::kDesignResults : CStartRun::kAnalysisResults);
        // A sample raises nothing on its way to the results.
        std::ostringstream shown;
        for (const std::string& name : S().DialogNames()) shown << name << " ";
        for (const std::string& text : S().MessageTexts()) shown << "\"" << text << "\" ";
        EXPECT_TRUE(S().Record().empty()) << shown.str();

        const CQzApp& app = theApp();
        EXPECT_EQ(app.m_resultsAvailable, 1);
        ASSERT_GT(app.m_layoutLayerCount, 0);
        for (int i = 0; i < app.m_layoutLayerCount; ++i) {
            EXPECT_TRUE(std::isfinite(app.m_layoutElevation[i])) << i;
            EXPECT_GT(app.m_layoutLength[i], 0.0) << i;
        }
        S().OnAnyMessageBox(fw::IDNO);
        Command(ID_FILE_CLOSE);
        ASSERT_EQ(m_app->Document(), nullptr);
    }
}

} // namespace
