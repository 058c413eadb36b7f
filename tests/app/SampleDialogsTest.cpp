// Every sample of examples/ passes OK in every input dialog it reaches, as
// it stands: the navigator opened from the program manager, each of its
// buttons pressed in turn, and OK pressed in every dialog of the chain it
// opens (and in the dialogs those open), then in the navigator itself. No
// message may appear. (examples/geotextile_wall.ZIRk's terrain stratum had
// phi 0 and c 0, and its editor's OK gave Error 324 without any change by
// the user.)

#include "SampleSession.h"

#include "examples/SampleProjects.h"
#include "framework/ui/Dialog.h"
#include "manager/navigator/NavigatorRouting.h"

#include <set>

namespace {

using fw::headless::Driver;
using fw::headless::ShownKind;
using kolv::test::S;

// OK with the focus on it, as the user clicks it; a dialog that stays open
// is cancelled, so the record shows what refused.
void PressOk(Driver& d)
{
    if (!d.Dialog().GetDlgItem(fw::IDOK)) return d.Close();
    d.SetFocus(fw::IDOK);
    d.Click(fw::IDOK);
    if (d.IsOpen()) d.Close();
}

// The dialogs of the navigator's chains, and those their OK opens in turn.
std::set<std::string> InputDialogNames()
{
    std::set<std::string> names;
    for (const navigator::DialogStep& step : navigator::AllNavigatorDialogs())
        if (!step.resourceName.empty()) names.insert(std::string(step.resourceName));
    for (const char* editor : {"IDD_TERRAIN_FIRST_LAYER", "IDD_TERRAIN_SECOND_LAYER", "IDD_TERRAIN_THIRD_LAYER",
                               "IDD_TERRAIN_FOURTH_LAYER", "IDD_TERRAIN_FIFTH_LAYER", "IDD_TERRAIN_WATER_L"})
        names.insert(editor);
    names.insert("IDD_SEISMIC_EXTERN_2020"); // the seismicity of 2017-2020 asks it on OK
    return names;
}

// The buttons that open input dialogs; the internal-method radio and its
// option choose a method rather than show one.
bool OpensInput(navigator::NavButton b)
{
    return b != navigator::NavButton::CoherentGravityMethod && b != navigator::NavButton::CgmOption;
}

using SampleDialogs = kolv::test::RunSession;

TEST_F(SampleDialogs, EachSamplePassesOkInEveryInputDialogItReaches)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    for (const std::string& name : InputDialogNames()) S().OnDialog(name, PressOk, fw::headless::Times::Always);
    S().OnAnyMessageBox(fw::IDNO, fw::headless::Times::Always); // Close's question, should one come
    for (const examples::SampleProject& sample : examples::SampleProjects()) {
        SCOPED_TRACE(sample.file);
        S().AllowUnscripted(true); // the program manager's notes as a project opens
        OpenFromMenu(kolv::test::ExamplesFolder() + sample.file);
        ASSERT_NE(m_app->Document(), nullptr);
        CStart* manager = Manager();
        ASSERT_NE(manager, nullptr);
        S().ClearRecord();

        std::vector<std::string> pressed;
        S().OnDialog("IDD_MODIFY_INPUT", [&](Driver& d) {
            for (navigator::NavButton b : navigator::kAllButtons) {
                const int id = navigator::ButtonId(b);
                if (!OpensInput(b) || !d.Dialog().GetDlgItem(id) || !d.IsVisible(id) || !d.IsEnabled(id)) continue;
                pressed.push_back(navigator::ButtonName(b));
                d.Click(id);
            }
            PressOk(d);
        });
        Driver(S(), *manager).Click(CStart::kModifyInput);
        EXPECT_FALSE(pressed.empty());

        std::vector<std::string> refused, unscripted;
        for (const fw::headless::Shown& s : S().Record()) {
            if (s.kind == ShownKind::MessageBox || s.number != 0)
                refused.push_back(s.number ? "Error/Note No." + std::to_string(s.number) + ": " + s.text : s.text);
            else if (!s.scripted)
                unscripted.push_back(s.name);
            else if (s.result != fw::IDOK)
                refused.push_back(s.name + " did not end with OK");
        }
        EXPECT_EQ(refused, std::vector<std::string>{});
        EXPECT_EQ(unscripted, std::vector<std::string>{});

        Command(ID_FILE_CLOSE);
        ASSERT_EQ(m_app->Document(), nullptr);
    }
}

} // namespace
