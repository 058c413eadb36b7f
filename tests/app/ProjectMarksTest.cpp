// Every change the user makes is kept: whichever window stores it (the
// program manager is modeless), and whoever opened that dialog (a
// refusal's "Go there" opens it by itself, a dialog may open it and then
// be cancelled), the project is marked modified, so that closing asks to
// save it, and saving writes it. An untouched OK, and a choice that
// changes nothing the project saves, mark nothing.

#include "SampleSession.h"

#include "manager/CStart.h"
#include "projectfile/ProjectFile.h"
#include "state/Codes.h"

#include <algorithm>
#include <functional>

namespace {

using fw::headless::Driver;
using kolv::test::S;

struct KeptCase {
    const char* what;
    const char* sample;
    const char* opens;  // the class the user opens, by name
    const char* via;    // its resource name when a button of it opens the dialog; "" when it is the dialog
    int button;         // that button
    const char* dialog; // the dialog that stores the change
    int field;
    const char* typed;
    std::function<double(const CQzApp&)> stored;
};

class ProjectMarks : public kolv::test::RunSession {
protected:
    // Opens the dialog as the case says; `inDialog` is what the user does there.
    void OpenAndDo(const KeptCase& c, const std::function<void(Driver&)>& inDialog)
    {
        S().OnDialog(c.dialog, inDialog);
        if (*c.via != '\0')
            S().OnDialog(c.via, [&c](Driver& d) {
                d.Click(c.button);
                d.Click(fw::IDCANCEL);
            });
        fw::OpenDialog(c.opens, fw::GetMainWindow());
    }
    // Closes the open project, answering `answer` to the question whether
    // to save it; false when no question came.
    bool CloseAnswering(int answer)
    {
        const std::string question = CQzDoc::SavePromptText(m_app->Document()->GetTitle());
        S().ClearRecord();
        S().OnMessageBox(question, answer);
        Command(ID_FILE_CLOSE);
        const std::vector<std::string> shown = S().MessageTexts();
        return std::ranges::find(shown, question) != shown.end();
    }
};

// A choice of the program manager, a modeless window, that changes what the
// project saves.
struct ChoiceCase {
    const char* what;
    const char* sample;
    std::function<void(CQzApp&)> change; // of the sample, before it opens
    int button;
    std::function<bool(const CQzApp&)> chosen;
};

TEST_F(ProjectMarks, AChangeInAnyDialogMarksTheProjectAndIsSaved)
{
    const KeptCase cases[] = {
        {"delta, as Go there opens it", "seismic_aashto_2017.ZIRk", "CExternalK", "", 0, "IDD_EXTERNAL_K", 1294, "18",
         [](const CQzApp& a) { return a.m_externalDelta; }},
        {"delta, from the soil properties, then cancelled", "seismic_aashto_2017.ZIRk", "CFoundationSoil",
         "IDD_FOUNDATION_SOIL", 2647, "IDD_EXTERNAL_K", 1294, "18", [](const CQzApp& a) { return a.m_externalDelta; }},
        {"embedment, from the soil properties, then cancelled", "geogrid_wall.ZIRk", "CFoundationSoil",
         "IDD_FOUNDATION_SOIL", 1225, "IDD_EMBEDMENT", 1236, "1.2", [](const CQzApp& a) { return a.m_embedment; }},
        {"Kr/Ka at the top", "geogrid_wall.ZIRk", "CEarthPressure", "", 0, "IDD_EARTHPRESSURE", 2732, "1.5",
         [](const CQzApp& a) { return a.m_krKaGeosynthetic[0]; }},
        {"embedment, from the back-to-back geometry, then cancelled", "back_to_back.ZIRk", "CBackToBack",
         "IDD_BACKtoBACK", 1225, "IDD_EMBEDMENT", 1236, "1.2", [](const CQzApp& a) { return a.m_embedment; }},
    };
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true); // the methods' notes
    for (const KeptCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = kolv::test::SaveChangedSample(c.sample, {}, m_folder);
        OpenFromMenu(path);
        ASSERT_NE(m_app->Document(), nullptr);
        const double was = c.stored(theApp());
        ASSERT_NE(was, std::stod(c.typed));

        OpenAndDo(c, [](Driver& d) { d.Click(fw::IDOK); });
        EXPECT_EQ(c.stored(theApp()), was);
        EXPECT_FALSE(m_app->Document()->IsModified());

        OpenAndDo(c, [&c](Driver& d) {
            d.Type(c.field, c.typed);
            d.Click(fw::IDOK);
        });
        EXPECT_EQ(c.stored(theApp()), std::stod(c.typed));
        EXPECT_TRUE(m_app->Document()->IsModified());
        Command(ID_FILE_SAVE);
        EXPECT_FALSE(m_app->Document()->IsModified());
        auto saved = std::make_unique<CQzApp>();
        ASSERT_TRUE(kolv::file::LoadProject(*saved, path).ok());
        EXPECT_EQ(c.stored(*saved), std::stod(c.typed));
        Command(ID_FILE_CLOSE);
        ASSERT_EQ(m_app->Document(), nullptr);
    }
}

// A value the dialogs hold at Open marks the project; so does one held by
// the reading of the program manager built again by Retrieve "lost"
// window. A factor of safety for pullout of 0.5 is held to 1.
TEST_F(ProjectMarks, AValueTheReadingHoldsMarksTheProject)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true); // the notes of what was held
    const std::string path =
        kolv::test::SaveChangedSample("geogrid_wall.ZIRk", [](CQzApp& a) { a.m_fsPullout = 0.5; }, m_folder);
    OpenFromMenu(path);
    ASSERT_NE(m_app->Document(), nullptr);
    EXPECT_EQ(theApp().m_fsPullout, 1.0);
    EXPECT_TRUE(m_app->Document()->IsModified());
    Command(ID_FILE_SAVE);
    EXPECT_FALSE(m_app->Document()->IsModified());

    theApp().m_fsPullout = 0.5;
    S().OnDialog("IDD_SIX_SCREENS", [](Driver& d) { d.Click(1320); }); // the program manager
    Command(ID_RETRIEVE_LOST_WINDOW);
    EXPECT_EQ(theApp().m_fsPullout, 1.0);
    EXPECT_TRUE(m_app->Document()->IsModified());
    S().OnAnyMessageBox(fw::IDNO);
    Command(ID_FILE_CLOSE);
    ASSERT_EQ(m_app->Document(), nullptr);
}

// The program manager's choices go into the project at once: each marks
// it, Close asks to save it, and Yes saves the choice.
TEST_F(ProjectMarks, AChoiceInTheProgramManagerMarksTheProjectAndCloseAsksToSaveIt)
{
    const ChoiceCase cases[] = {
        {"Modular Blocks", "geogrid_wall.ZIRk", {}, CStart::kBlocks,
         [](const CQzApp& a) { return a.m_facingType == FACING_MODULAR_BLOCKS; }},
        {"Segmental Panels", "geotextile_wall.ZIRk", {}, CStart::kSegmental,
         [](const CQzApp& a) { return a.m_facingType == FACING_SEGMENTAL_PANELS; }},
        {"Wrap Around", "steel_strip_wall_imperial.ZIRk", {}, CStart::kWrapAround,
         [](const CQzApp& a) { return a.m_facingType == FACING_WRAP_AROUND; }},
        {"Full Height", "geogrid_wall.ZIRk", {}, CStart::kFullHeight,
         [](const CQzApp& a) { return a.m_facingType == FACING_FULL_HEIGHT_PRECAST; }},
        {"Geotextile", "geogrid_wall.ZIRk", {}, CStart::kGeotextile,
         [](const CQzApp& a) { return a.m_reinforcementKind == REINF_GEOTEXTILE; }},
        {"Geogrid", "geotextile_wall.ZIRk", {}, CStart::kGeogrid,
         [](const CQzApp& a) { return a.m_reinforcementKind == REINF_GEOGRID; }},
        {"Metal Mat", "steel_strip_wall_imperial.ZIRk", {}, CStart::kMetalMat,
         [](const CQzApp& a) { return a.m_reinforcementKind == REINF_METAL_MAT; }},
        {"Metal Strip", "bar_mat_wall.ZIRk", {}, CStart::kMetalStrip,
         [](const CQzApp& a) { return a.m_reinforcementKind == REINF_METAL_STRIP; }},
        {"Complex", "geogrid_wall.ZIRk", {}, CStart::kComplex,
         [](const CQzApp& a) { return a.m_geometryKind == GEOMETRY_COMPLEX; }},
        {"Simple", "superimposed.ZIRk", {}, CStart::kSimple,
         [](const CQzApp& a) { return a.m_geometryKind == GEOMETRY_SIMPLE; }},
        {"Coherent Gravity", "steel_strip_wall_imperial.ZIRk", {}, CStart::kCoherentGravity,
         [](const CQzApp& a) { return a.m_internalMethod == INTERNAL_COHERENT_GRAVITY; }},
        {"traffic impact", "geotextile_wall.ZIRk", [](CQzApp& a) { a.m_designMethod = METHOD_FHWA_NHI_10_024; },
         CStart::kTrafficYes,
         [](const CQzApp& a) { return a.m_considerTrafficImpact == 1; }},
    };
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.what);
        S().AllowUnscripted(true); // the notes and tips of the choices
        const std::string path = kolv::test::SaveChangedSample(c.sample, c.change, m_folder);
        OpenFromMenu(path);
        ASSERT_NE(m_app->Document(), nullptr);
        ASSERT_FALSE(m_app->Document()->IsModified());
        ASSERT_FALSE(c.chosen(theApp()));

        Driver(S(), *Manager()).Click(c.button);
        ASSERT_TRUE(c.chosen(theApp()));
        EXPECT_TRUE(m_app->Document()->IsModified());
        const std::string chosen = kolv::file::WriteProjectBytes(theApp());
        S().AllowUnscripted(false);
        EXPECT_TRUE(CloseAnswering(fw::IDYES));
        ASSERT_EQ(m_app->Document(), nullptr);
        EXPECT_EQ(kolv::test::ReadBytes(path), chosen);
    }
}

// A press that changes nothing the project saves marks nothing: the choice
// already made, the Stiffness Method refused in DESIGN (Note 185), and
// ANALYSIS refused once for want of DESIGN lengths. Close asks nothing.
TEST_F(ProjectMarks, APressThatChangesNothingMarksNothing)
{
    struct Case {
        const char* what;
        const char* sample;
        std::function<void(CQzApp&)> change;
        int button;
        const char* shown; // the note the press shows, by resource name; "" none
    };
    const Case cases[] = {
        {"the facing chosen", "bar_mat_wall.ZIRk", {}, CStart::kSegmental, ""},
        {"the reinforcement chosen", "geogrid_wall.ZIRk", {}, CStart::kGeogrid, ""},
        {"the geometry chosen", "geogrid_wall.ZIRk", {}, CStart::kSimple, ""},
        {"the method chosen", "geogrid_wall.ZIRk", {}, CStart::kMethodAashto2002, ""},
        {"Stiffness Method in DESIGN", "geogrid_wall.ZIRk", {}, CStart::kMethodStiffness, "IDD_POLICING_LARGE"},
        {"ANALYSIS without DESIGN lengths", "geogrid_wall.ZIRk", {}, CStart::kAnalysisMode, "IDD_WARNING_NO_LENGTHS"},
    };
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = kolv::test::SaveChangedSample(c.sample, c.change, m_folder);
        S().AllowUnscripted(true); // the notes at Open
        OpenFromMenu(path);
        S().AllowUnscripted(false);
        ASSERT_NE(m_app->Document(), nullptr);
        ASSERT_FALSE(m_app->Document()->IsModified());
        Driver pm(S(), *Manager());
        const bool radio = c.button != CStart::kAnalysisMode && c.button != CStart::kMethodStiffness;
        if (radio) {
            ASSERT_EQ(pm.IsChecked(c.button), fw::BST_CHECKED);
        }
        const std::string before = kolv::file::WriteProjectBytes(theApp());

        S().ClearRecord();
        if (*c.shown != '\0') S().OnDialog(c.shown, [](Driver& d) { d.Click(fw::IDOK); });
        pm.Click(c.button);
        EXPECT_EQ(S().Record().size(), *c.shown != '\0' ? 1u : 0u);
        EXPECT_EQ(kolv::file::WriteProjectBytes(theApp()), before);
        EXPECT_FALSE(m_app->Document()->IsModified());
        S().ClearRecord();
        S().AllowUnscripted(true); // a question would be a failure below
        Command(ID_FILE_CLOSE);
        EXPECT_EQ(S().Record().size(), 0u);
        ASSERT_EQ(m_app->Document(), nullptr);
    }
}

// A new project's identification typed at File > New and left with OK is
// the project's: Close asks to save it, as after the same typing through
// the Project Identification button, and Yes keeps it. Cancel there keeps
// nothing, and Close asks nothing.
TEST_F(ProjectMarks, TheIdentificationTypedAtNewMarksTheProject)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    kolv::test::IdentifyNewProject("Quay wall");
    Command(ID_FILE_NEW);
    ASSERT_NE(m_app->Document(), nullptr);
    EXPECT_TRUE(m_app->Document()->IsModified());
    const std::string path = m_folder + "/quay.ZIRk";
    S().OnFileDialog(path);
    EXPECT_TRUE(CloseAnswering(fw::IDYES));
    auto saved = std::make_unique<CQzApp>();
    ASSERT_TRUE(kolv::file::LoadProject(*saved, path).ok());
    EXPECT_EQ(saved->m_projectTitle, "Quay wall");
    EXPECT_EQ(saved->m_projectDesigner, "J. Novak");

    S().OnDialog("IDD_PROJECT_DESCRIPTION", [](Driver& d) {
        d.Type(1333, "Pier wall");
        d.PressEscape();
    });
    Command(ID_FILE_NEW);
    ASSERT_NE(m_app->Document(), nullptr);
    EXPECT_FALSE(m_app->Document()->IsModified());
    S().ClearRecord();
    Command(ID_FILE_CLOSE); // a question would be a failure
    EXPECT_TRUE(S().MessageTexts().empty());
    EXPECT_EQ(m_app->Document(), nullptr);
}

} // namespace
