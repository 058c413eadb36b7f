// The identification dialog as a user meets it: Enter walks the fields,
// only OK with a designer closes it, the company block kept in
// COMPANY.INF, the logo path in CoLogoK.INF.

#include "AppTestFixture.h"

#include "app/CProjectDescription.h"
#include "framework/ui/Control.h"
#include "framework/ui/DialogProbe.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/FileDialog.h"

#include <filesystem>

namespace {

using fw::headless::Driver;
using kolv::test::AppTest;
using kolv::test::S;

constexpr int kTitle = 1333, kNumber = 1334, kDesigner = 1335, kDescription = 1336, kDateTime = 1337,
              kCompanyName = 1339, kStreet = 1340, kCity = 1342, kEmail = 1348;

class ProjectDescription : public AppTest {};

TEST_F(ProjectDescription, EnterWalksTheSixteenFieldsAndBackWithoutClosing)
{
    S().OnDialog("IDD_PROJECT_DESCRIPTION", [](Driver& d) {
        EXPECT_EQ(d.FocusId(), kTitle);
        std::vector<int> visited;
        for (int i = 0; i < 16; ++i) {
            d.PressEnter();
            visited.push_back(d.FocusId());
        }
        const std::vector<int> expected = {1334, 1338, 1345, 1335, 1759, 1339, 1340, 1341,
                                           1342, 1343, 1344, 1346, 1347, 1348, 1336, 1333};
        EXPECT_EQ(visited, expected);
        EXPECT_TRUE(d.IsOpen());
        // The date keeps the focus; the description takes Enter as "next" too.
        d.SetFocus(kDateTime);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), kDateTime);
        d.PressEscape();
    });
    CProjectDescription dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
}

TEST_F(ProjectDescription, OkNeedsADesignerThenStoresEveryText)
{
    S().OnDialog("IDD_PROJECT_DESCRIPTION", [](Driver& d) {
        d.Type(kTitle, "Route 9 abutment");
        d.Type(kNumber, "P-17");
        d.Type(kDescription, "Two-tier wall");
        d.Click(fw::IDOK); // no designer yet
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.FocusId(), kDesigner);
        d.Type(kDesigner, "J. Novak");
        d.Click(fw::IDOK);
    });
    S().OnDialog("IDD_WARNING7", [](Driver& d) { d.Click(fw::IDOK); });
    CProjectDescription dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    const CQzApp& a = theApp();
    EXPECT_EQ(a.m_projectTitle, "Route 9 abutment");
    EXPECT_EQ(a.m_projectNumber, "P-17");
    EXPECT_EQ(a.m_projectDescription, "Two-tier wall");
    EXPECT_EQ(a.m_projectDesigner, "J. Novak");
    // The date of the first identification: the clock's, in asctime form.
    EXPECT_EQ(a.m_projectDateTime, "Mon Mar  2 09:30:05 2026");
}

// No run uses the designer's name: the reading at Open and at a run asks
// the dialog's list and names nothing for a project without one, though
// its OK stays until one is given.
TEST_F(ProjectDescription, TheReadingNamesNoDesignerMissing)
{
    theApp().m_projectDesigner.clear();
    fw::RegisterDialogClass<CProjectDescription>("CProjectDescriptionRead");
    fw::DialogArgs args;
    const fw::DialogProbe read = fw::ProbeDialog("CProjectDescriptionRead", args);
    fw::RegisterDialog("CProjectDescriptionRead", {});
    EXPECT_TRUE(read.opened);
    EXPECT_TRUE(read.checks);
    EXPECT_TRUE(read.refusals.empty());
}

TEST_F(ProjectDescription, EscapeStoresNothingButAKeptDateStays)
{
    theApp().m_projectDateTime = "Fri Jan  9 08:00:00 2026";
    theApp().m_projectTitle = "Old";
    S().OnDialog("IDD_PROJECT_DESCRIPTION", [](Driver& d) {
        EXPECT_EQ(d.Text(kDateTime), "Fri Jan  9 08:00:00 2026");
        d.Type(kTitle, "New");
        d.PressEscape();
    });
    CProjectDescription dlg;
    dlg.DoModal();
    EXPECT_EQ(theApp().m_projectTitle, "Old");
}

TEST_F(ProjectDescription, CompanyBlockIsKeptForFutureRunsAndFillsAnEmptyOne)
{
    const std::string longName(100, 'N');
    // Save Data for Future Runs, then Escape: the file is written, the state is not.
    S().OnDialog("IDD_PROJECT_DESCRIPTION", [&](Driver& d) {
        d.Type(kCompanyName, longName);
        d.Type(kStreet, "1 Quarry Road");
        d.Type(kCity, "Brno");
        d.Type(kEmail, "office@example.org");
        d.Click(1761);
        d.PressEscape();
    });
    {
        CProjectDescription dlg;
        dlg.DoModal();
    }
    EXPECT_TRUE(theApp().m_companyName.empty());
    const auto lines = fw::ReadTextLines(DataFile("\\COMPANY.INF"));
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 9u);
    EXPECT_EQ((*lines)[0], longName);
    EXPECT_EQ((*lines)[1], "1 Quarry Road");
    EXPECT_EQ((*lines)[3], "Brno");
    EXPECT_EQ((*lines)[8], "office@example.org");

    // An empty block is filled from the file, whole, each line in its place.
    S().OnDialog("IDD_PROJECT_DESCRIPTION", [&](Driver& d) {
        EXPECT_EQ(d.Text(kCompanyName), longName);
        EXPECT_EQ(d.Text(kCity), "Brno");
        EXPECT_EQ(d.Text(kEmail), "office@example.org");
        EXPECT_EQ(d.Text(kTitle), "");
        d.PressEscape();
    });
    {
        CProjectDescription dlg;
        dlg.DoModal();
    }
    // A project with its own company street ignores the file.
    theApp().m_companyStreet = "Own street";
    S().OnDialog("IDD_PROJECT_DESCRIPTION", [](Driver& d) {
        EXPECT_EQ(d.Text(kCompanyName), "");
        d.PressEscape();
    });
    CProjectDescription dlg;
    dlg.DoModal();
}

TEST_F(ProjectDescription, TooLongATitleIsRefusedAndTheDialogStays)
{
    S().OnDialog("IDD_PROJECT_DESCRIPTION", [](Driver& d) {
        d.Type(kDesigner, "J. Novak");
        d.Control(kTitle)->LimitText(0); // as pasted past the edit's limit
        d.Type(kTitle, std::string(41, 'T'));
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.FocusId(), kTitle);
        d.PressEscape();
    });
    S().OnAnyMessageBox(fw::IDOK);
    CProjectDescription dlg;
    dlg.DoModal();
    EXPECT_TRUE(theApp().m_projectTitle.empty());
}

TEST_F(ProjectDescription, LogoChosenGoesStraightToTheStateAndIsKeptForTheNextProject)
{
    ASSERT_TRUE(fw::WriteTextFile(DataFile("\\SHOWLOGO.INF"), "NOSHOW\n"));
    S().OnFileDialog(std::string("/pictures/logo.bmp"));
    S().OnDialog("IDD_PROJECT_DESCRIPTION", [](Driver& d) {
        d.Click(2341); // the logo note is switched off: straight to the file dialog
        d.Click(2340);
        d.PressEscape();
    });
    {
        CProjectDescription dlg;
        dlg.DoModal();
    }
    EXPECT_EQ(theApp().m_logoBitmapPath, "/pictures/logo.bmp");
    EXPECT_EQ(fw::ReadFirstLine(DataFile("\\CoLogoK.INF"), ""), "/pictures/logo.bmp");

    theApp().m_logoBitmapPath.clear();
    S().OnDialog("IDD_PROJECT_DESCRIPTION", [](Driver& d) { d.PressEscape(); });
    CProjectDescription dlg;
    dlg.DoModal();
    EXPECT_EQ(theApp().m_logoBitmapPath, "/pictures/logo.bmp");
}

TEST_F(ProjectDescription, LogoNoteComesFirstWhileItsSwitchSaysShow)
{
    S().OnDialog("IDD_PROJECT_DESCRIPTION", [](Driver& d) {
        d.Click(2341);
        d.PressEscape();
    });
    S().OnDialog("IDD_SHOW_OR_NOT_LOGO", [](Driver& d) { d.Click(fw::IDOK); });
    S().OnFileDialog(std::nullopt);
    CProjectDescription dlg;
    dlg.DoModal();
    EXPECT_EQ(S().DialogNames(), (std::vector<std::string>{"IDD_PROJECT_DESCRIPTION", "IDD_SHOW_OR_NOT_LOGO"}));
    EXPECT_TRUE(theApp().m_logoBitmapPath.empty());
}

} // namespace
