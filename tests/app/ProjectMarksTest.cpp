// Every change the user makes is kept: whichever dialog stores it, and
// whoever opened that dialog (a refusal's "Go there" opens it by itself,
// a dialog may open it and then be cancelled), the project is marked
// modified, so that closing asks to save it, and saving writes it. An
// untouched OK marks nothing.

#include "SampleSession.h"

#include "projectfile/ProjectFile.h"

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
    std::string m_folder = kolv::test::MakeTempDir("marks");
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

} // namespace
