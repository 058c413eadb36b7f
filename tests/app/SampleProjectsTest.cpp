// The sample projects of examples/: the files shipped are the bytes the
// program writes for them today, and each opens from the menu and runs in
// its own mode to its results screen, with finite results and no message
// but those its wall is known to raise.

#include "SampleSession.h"

#include "examples/SampleProjects.h"
#include "projectfile/ProjectFile.h"
#include "state/Codes.h"

#include <cmath>
#include <sstream>

namespace {

using fw::headless::Driver;
using kolv::test::ReadBytes;
using kolv::test::S;

const std::string kExamples = kolv::test::ExamplesFolder();

TEST(SampleProjects, ShippedFilesAreWhatTheProgramWritesForThem)
{
    // Regenerate with: build/src/kolv-make-examples examples
    for (const examples::SampleProject& sample : examples::SampleProjects()) {
        auto app = std::make_unique<CQzApp>();
        examples::BuildSample(sample, *app);
        const std::string shipped = ReadBytes(kExamples + sample.file);
        EXPECT_FALSE(shipped.empty()) << kExamples + sample.file;
        EXPECT_TRUE(shipped == kolv::file::WriteProjectBytes(*app)) << sample.file << " differs";
    }
    EXPECT_EQ(ReadBytes(kExamples + "README.md"), examples::SampleReadme());
}

using SampleRun = kolv::test::RunSession;

TEST_F(SampleRun, EachSampleRunsInItsModeToItsResults)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true);
    for (const examples::SampleProject& sample : examples::SampleProjects()) {
        SCOPED_TRACE(sample.file);
        OpenFromMenu(kExamples + sample.file);
        ASSERT_NE(m_app->Document(), nullptr);
        S().ClearRecord();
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
        Run();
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

// A sample is a wall a user makes in the program: pressing the design
// method it holds in the program manager (which sets what goes with that
// method: the seismic edition, the load factors, the connection tables)
// changes nothing that the file keeps, and neither does opening it.
TEST_F(SampleRun, EachSampleHoldsWhatItsMethodButtonSets)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true); // the method's tips and notes
    for (const examples::SampleProject& sample : examples::SampleProjects()) {
        SCOPED_TRACE(sample.file);
        OpenFromMenu(kExamples + sample.file);
        ASSERT_NE(m_app->Document(), nullptr);
        auto built = std::make_unique<CQzApp>();
        examples::BuildSample(sample, *built);
        const int method = theApp().m_ncmaActive == 1 ? CStart::kMethodNcma : [&] {
            switch (theApp().m_designMethod) {
            case METHOD_AASHTO_98: return CStart::kMethodAashto98;
            case METHOD_AASHTO_2002: return CStart::kMethodAashto2002;
            case METHOD_AASHTO_2007: return CStart::kMethodAashto2007;
            case METHOD_FHWA_NHI_10_024: return CStart::kMethodFhwa;
            case METHOD_AASHTO_2017: return CStart::kMethodAashto2017;
            default: return CStart::kMethodStiffness;
            }
        }();
        ASSERT_NE(Manager(), nullptr);
        Driver(S(), *Manager()).Click(method);
        EXPECT_EQ(kolv::test::StoredDifferences(*built, theApp()), "");
        S().OnAnyMessageBox(fw::IDNO);
        Command(ID_FILE_CLOSE);
        ASSERT_EQ(m_app->Document(), nullptr);
    }
}

} // namespace
