// Input taken under one set of choices, then a choice of the program
// manager that changes how it is shown or what follows from it: the
// project saves, opens byte for byte as it was saved and runs without
// writing anything the file keeps. (The abutment's calculated ef followed
// the units and the method only at Open and at a run, so Open and the run
// changed the saved project; an MV of 10000 m taken under SI was cut to
// the 10000 ft of Imperial at Open and at a run.)

#include "SampleSession.h"

#include "framework/ui/Ids.h"
#include "input/terrain/CTrrainInitialData.h"
#include "projectfile/ProjectFile.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "state/Units.h"
#include "structures/CBridgeAbutm.h"

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using fw::headless::Driver;
using kolv::test::S;

class InputThenChoices : public kolv::test::RunSession {
protected:
    void SetUp() override
    {
        ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
        S().AllowUnscripted(true); // the methods' tips and notes take their default answers
    }
    void Choose(int button) { Driver(S(), *Manager()).Click(button); }
    // Save As `name` in the test's folder: the bytes written.
    std::string SaveAs(const std::string& name)
    {
        const std::string path = m_folder + "/" + name;
        S().OnFileDialog(path);
        Command(ID_FILE_SAVE_AS);
        EXPECT_FALSE(m_app->Document()->IsModified());
        return kolv::test::ReadBytes(path);
    }
    // The saved file opened anew gives back its bytes, unmarked and
    // without a note; a run then writes nothing either.
    void OpensAndRunsAsSaved(const std::string& name, const std::string& saved)
    {
        Close();
        ASSERT_TRUE(Open(m_folder + "/" + name));
        EXPECT_TRUE(NumbersShown().empty());
        EXPECT_FALSE(m_app->Document()->IsModified());
        EXPECT_TRUE(kolv::file::WriteProjectBytes(theApp()) == saved) << Differences(saved);
        m_screens.clear();
        Run();
        EXPECT_EQ(m_screens.size(), 1u);
        EXPECT_TRUE(kolv::file::WriteProjectBytes(theApp()) == saved) << Differences(saved);
        EXPECT_FALSE(m_app->Document()->IsModified());
    }
    static std::string Differences(const std::string& saved)
    {
        auto was = std::make_unique<CQzApp>();
        kolv::file::LoadProjectBytes(*was, saved);
        return kolv::test::StoredDifferences(*was, theApp());
    }
    // The ef the abutment dialog shows greyed, as its edit reads.
    static std::string EfShown()
    {
        std::string shown;
        S().OnDialog("IDD_BRIDGE_ABUTM", [&shown](Driver& d) {
            shown = d.Text(1457);
            d.Click(fw::IDCANCEL);
        });
        CBridgeAbutm dialog;
        dialog.DoModal();
        return shown;
    }
};

// The bridge abutment sample (AASHTO 2002, SI; ef -0.1431 m, kept in the
// field of the ASD methods) goes over to Imperial and AASHTO 2007, in
// either order. The file keeps, in the field of the LRFD methods, the ef
// the dialog then shows in feet, and opens and runs as saved.
TEST_F(InputThenChoices, AnAbutmentsEfFollowsTheUnitsAndTheMethodAsSaved)
{
    const std::vector<std::vector<int>> orders = {{CStart::kUnitsImperial, CStart::kMethodAashto2007},
                                                  {CStart::kMethodAashto2007, CStart::kUnitsImperial}};
    std::vector<std::string> saved;
    for (const std::vector<int>& order : orders) {
        SCOPED_TRACE(order.front());
        ASSERT_TRUE(Open(kolv::test::ExamplesFolder() + "bridge_abutment.ZIRk"));
        ASSERT_EQ(theApp().m_unitSystem, UNITS_SI);
        ASSERT_EQ(theApp().m_designMethod, METHOD_AASHTO_2002);
        EXPECT_EQ(EfShown(), "-0.1431");
        for (int button : order) Choose(button);
        ASSERT_EQ(theApp().m_unitSystem, UNITS_IMPERIAL);
        ASSERT_EQ(theApp().m_designMethod, METHOD_AASHTO_2007);
        const std::string shown = EfShown();
        const std::string name = "abutment_" + std::to_string(saved.size()) + ".ZIRk";
        saved.push_back(SaveAs(name));

        auto file = std::make_unique<CQzApp>();
        ASSERT_TRUE(kolv::file::LoadProjectBytes(*file, saved.back()).ok());
        // ft to four decimals, as the dialog shows it, back in metres.
        EXPECT_NE(shown, "");
        EXPECT_DOUBLE_EQ(file->m_abutEfLrfd, std::stod(shown) / kFactorLength) << shown;
        OpensAndRunsAsSaved(name, saved.back());
        Close();
    }
    EXPECT_TRUE(saved[0] == saved[1]);
}

// MV 10000 m, the most the dialog takes under SI, then Imperial: the
// dialog shows it as 32808.4 ft and takes it as it is, and the project
// keeps 10000 m through Save, Open and a run.
TEST_F(InputThenChoices, AnMVTakenUnderSIStaysUnderImperial)
{
    ASSERT_TRUE(Open(kolv::test::ExamplesFolder() + "geogrid_wall.ZIRk"));
    ASSERT_EQ(theApp().m_unitSystem, UNITS_SI);
    const auto takeMV = [](const char* typed) {
        S().OnDialog("IDD_TERRAIN_INITIALDATA", [typed](Driver& d) {
            if (typed) d.Type(CTrrainInitialData::kMV, typed);
            d.SetFocus(fw::IDOK);
            d.Click(fw::IDOK);
            EXPECT_FALSE(d.IsOpen());
        });
        // The terrain editors NEXT opens are left as they are.
        for (const char* editor : {"IDD_TERRAIN_FIRST_LAYER", "IDD_TERRAIN_SECOND_LAYER", "IDD_TERRAIN_THIRD_LAYER",
                                   "IDD_TERRAIN_FOURTH_LAYER", "IDD_TERRAIN_FIFTH_LAYER", "IDD_TERRAIN_WATER_L"})
            S().OnDialog(editor, [](Driver& d) { d.PressEscape(); }, fw::headless::Times::Always);
        CTrrainInitialData dialog;
        EXPECT_EQ(dialog.DoModal(), fw::IDOK);
    };
    takeMV("10000");
    EXPECT_EQ(theApp().m_globalMaxVertDistMV, 10000.0);
    Choose(CStart::kUnitsImperial);
    ASSERT_EQ(theApp().m_unitSystem, UNITS_IMPERIAL);
    S().OnDialog("IDD_TERRAIN_INITIALDATA", [](Driver& d) {
        EXPECT_EQ(d.Text(CTrrainInitialData::kMV), "32808.4");
        d.Click(fw::IDCANCEL);
    });
    {
        CTrrainInitialData dialog;
        dialog.DoModal();
    }
    takeMV(nullptr);
    EXPECT_EQ(theApp().m_globalMaxVertDistMV, 10000.0);
    const std::string saved = SaveAs("mv.ZIRk");
    OpensAndRunsAsSaved("mv.ZIRk", saved);
    EXPECT_EQ(theApp().m_globalMaxVertDistMV, 10000.0);
    Close();
}

// A file that holds another ef than the calculated one, as an older
// program wrote it: 0.6 m in the bridge abutment sample, whose dialog shows
// -0.1431 m. The project opens with the calculated ef, without a word but
// marked, since it differs from its file, and runs as the sample does (the
// first run after opening spread the seat load with the 0.6 m held).
TEST_F(InputThenChoices, AFileHoldingAnotherEfOpensWithTheCalculatedOneMarked)
{
    auto sample = std::make_unique<CQzApp>();
    ASSERT_TRUE(kolv::file::LoadProject(*sample, kolv::test::ExamplesFolder() + "bridge_abutment.ZIRk").ok());
    const std::string calculated = kolv::file::WriteProjectBytes(*sample);
    // Where the file keeps ef: under a simple geometry no ef is calculated,
    // and the field is written as it stands.
    sample->m_geometryKind = GEOMETRY_SIMPLE;
    sample->m_abutEfAsd = 0.6;
    const std::string six = kolv::file::WriteProjectBytes(*sample);
    sample->m_abutEfAsd = 0.7;
    const std::string seven = kolv::file::WriteProjectBytes(*sample);
    ASSERT_EQ(six.size(), calculated.size());
    std::vector<std::size_t> at;
    for (std::size_t k = 0; k < six.size(); ++k)
        if (six[k] != seven[k]) at.push_back(k);
    ASSERT_FALSE(at.empty());
    ASSERT_LE(at.back() - at.front(), 7u);
    std::string older = calculated;
    for (std::size_t k = at.back() - 7; k <= at.back(); ++k) older[k] = six[k];
    ASSERT_TRUE(older != calculated);
    const std::string path = m_folder + "/older_ef.ZIRk";
    {
        std::ofstream(path, std::ios::binary) << older;
    }

    ASSERT_TRUE(Open(kolv::test::ExamplesFolder() + "bridge_abutment.ZIRk"));
    m_screens.clear();
    Run();
    const double bearing = theApp().m_bearingFsStatic;
    Close();

    ASSERT_TRUE(Open(path));
    EXPECT_TRUE(NumbersShown().empty());
    EXPECT_TRUE(m_app->Document()->IsModified());
    EXPECT_DOUBLE_EQ(theApp().m_abutEfAsd, -0.1431);
    EXPECT_TRUE(kolv::file::WriteProjectBytes(theApp()) == calculated);
    m_screens.clear();
    Run();
    EXPECT_EQ(m_screens.size(), 1u);
    EXPECT_EQ(theApp().m_bearingFsStatic, bearing);
    Close();
}

} // namespace
