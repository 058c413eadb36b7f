// Every sample of examples/ passes OK in every input dialog it reaches, as
// it stands: the navigator opened from the program manager, each of its
// buttons pressed in turn, and OK pressed in every dialog of the chain it
// opens (and in the dialogs those open), then in the navigator itself. No
// message may appear. (examples/geotextile_wall.ZIRk's terrain stratum had
// phi 0 and c 0, and its editor's OK gave Error 324 without any change by
// the user.)
//
// The same walk, with OK and with Cancel, in the sample's own units and in
// the other system, leaves the saved project as it was: a dialog left
// untouched stores nothing new, to the last bit.

#include "SampleSession.h"

#include "examples/SampleProjects.h"
#include "framework/ui/Dialog.h"
#include "manager/navigator/NavigatorRouting.h"
#include "state/Codes.h"
#include "structures/StructureDialog.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <span>
#include <sstream>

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

// Cancel, as the user clicks it, or the close box of a dialog without one.
void PressCancel(Driver& d)
{
    if (!d.Dialog().GetDlgItem(fw::IDCANCEL) || !d.IsVisible(fw::IDCANCEL)) return d.Close();
    d.Click(fw::IDCANCEL);
    if (d.IsOpen()) d.Close();
}

// The dialogs the structure dialogs open from their own buttons (the
// bridge-seat loads, the abutment geometry), beyond those of the chains.
constexpr const char* kStructureDialogs[] = {"IDD_BRIDGE_ABUTM", "IDD_BRIDGE_ABUTM_NHI", "IDD_SUPER_IMPOS",
                                             "IDD_TRAPEZOIDAL", "IDD_BACKtoBACK"};
constexpr const char* kOpenedByStructures[] = {"IDD_STRIP_LOAD_BRIDGE", "IDD_HORIZ_LOAD_BRIDGE", "IDD_STRIP_LOAD",
                                               "IDD_ISOLATED_LOAD",     "IDD_POINT_LOAD",        "IDD_HORIZONTAL_LOAD",
                                               "IDD_ABUTM_GEOMETRY",    "IDD_ABUTM_GEOMETRY_NHI"};
constexpr int kAbutmentGeometryButton = 1680;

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

// A stored field that an untouched dialog writes all the same, and why.
struct Written {
    const char* field; // as the project file names it, without an index
    const char* why;
};

// What the dialogs write on OK whatever the user did.
const Written kOkWrites[] = {
    {"m_projectDateTime", "the identification dialog shows an empty date as the current one, and OK keeps it"},
    {"m_terrainToePoint", "the first terrain layer's OK stores the toe point its drawing found"},
    {"m_terrainCrestPoint", "the first terrain layer's OK stores the crest point its drawing found"},
    {"m_seismicFstarPercent", "under NCMA the seismicity dialogs set the greyed F* to 100 and OK stores it"},
    {"m_abutEfLrfd", "the abutment dialog's OK stores the eccentricity ef it computes"},
    {"m_abutEfAsd", "the abutment dialog's OK stores the eccentricity ef it computes"},
};

// What the buttons the walk clicks write, whether OK or Cancel follows.
const Written kClicksWrite[] = {
    {"m_depthFromRoadway", "the selector's abutment button sets where the depth is measured from"},
    {"m_hasStripLoad", "the abutment's footing geometry button copies its vertical-load switch"},
};

std::string FieldOf(const std::string& line) { return line.substr(0, line.find_first_of("[:")); }

bool Listed(std::span<const Written> list, const std::string& field)
{
    return std::ranges::any_of(list, [&](const Written& w) { return field == w.field; });
}

// The lines of `differences` whose field neither list names.
std::string Unexpected(const std::string& differences, bool ok)
{
    std::istringstream in(differences);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        const std::string field = FieldOf(line);
        if ((ok && Listed(kOkWrites, field)) || Listed(kClicksWrite, field))
            continue;
        out += line + "\n";
    }
    return out;
}

TEST_F(SampleDialogs, UntouchedOkOrCancelInEveryInputDialogKeepsEverySampleAsSaved)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().OnAnyMessageBox(fw::IDNO, fw::headless::Times::Always); // Close's question, should one come
    // Every dialog is left as `leaveWithOk` says.
    bool leaveWithOk = true;
    const auto leave = [&leaveWithOk](Driver& d) { leaveWithOk ? PressOk(d) : PressCancel(d); };
    // The structure dialogs first open what their own buttons open (their
    // scripts come first: the first that matches is taken).
    for (const char* name : kStructureDialogs)
        S().OnDialog(
            name,
            [leave](Driver& d) {
                auto click = [&d](int id) {
                    if (d.Dialog().GetDlgItem(id) && d.IsVisible(id) && d.IsEnabled(id)) d.Click(id);
                };
                for (int id : structures::kViewButtons) click(id);
                click(kAbutmentGeometryButton);
                leave(d);
            },
            fw::headless::Times::Always);
    // The selector of special structures opens the dialog of the project's kind.
    S().OnDialog(
        "IDD_COMPLEX",
        [leave](Driver& d) {
            switch (theApp().m_structureKind) {
            case STRUCTURE_BRIDGE_ABUTMENT: d.Click(1661); break;
            case STRUCTURE_SUPERIMPOSED: d.Click(1662); break;
            case STRUCTURE_TRAPEZOIDAL: d.Click(1663); break;
            case STRUCTURE_BACK_TO_BACK: d.Click(1664); break;
            default: break;
            }
            leave(d);
        },
        fw::headless::Times::Always);
    for (const std::string& name : InputDialogNames()) S().OnDialog(name, leave, fw::headless::Times::Always);
    for (const char* name : kOpenedByStructures) S().OnDialog(name, leave, fw::headless::Times::Always);

    std::string found;
    int walk = 0;
    for (const examples::SampleProject& sample : examples::SampleProjects())
        for (bool otherUnits : {false, true})
            for (bool ok : {true, false}) {
                const std::string what = std::string(sample.file) + (otherUnits ? ", other units" : ", own units") +
                                         (ok ? ", OK" : ", Cancel");
                SCOPED_TRACE(what);
                leaveWithOk = ok;
                S().AllowUnscripted(true); // the program manager's notes as a project opens
                OpenFromMenu(kolv::test::ExamplesFolder() + sample.file);
                ASSERT_NE(m_app->Document(), nullptr);
                CStart* manager = Manager();
                ASSERT_NE(manager, nullptr);
                Driver pm(S(), *manager);
                if (otherUnits)
                    pm.Click(theApp().m_unitSystem == UNITS_IMPERIAL ? CStart::kUnitsSi : CStart::kUnitsImperial);
                // Saved under one name before and after: the file holds its path.
                const std::string path = m_root + "/walk" + std::to_string(walk++) + ".ZIRk";
                // Saved twice: a project whose unit labels were never chosen
                // is saved with -1, which the save then settles as 0.
                S().OnFileDialog(path);
                Command(ID_FILE_SAVE_AS);
                Command(ID_FILE_SAVE);
                const std::string was = kolv::test::ReadBytes(path);
                const CQzApp saved = theApp();
                S().ClearRecord();

                S().OnDialog("IDD_MODIFY_INPUT", [&](Driver& d) {
                    for (navigator::NavButton b : navigator::kAllButtons) {
                        const int id = navigator::ButtonId(b);
                        if (!OpensInput(b) || !d.Dialog().GetDlgItem(id) || !d.IsVisible(id) || !d.IsEnabled(id))
                            continue;
                        d.Click(id);
                    }
                    leave(d);
                });
                pm.Click(CStart::kModifyInput);
                for (const fw::headless::Shown& s : S().Record())
                    if (s.kind == ShownKind::Dialog && s.number == 0 && !s.scripted)
                        found += what + ": " + s.name + " was not walked\n";

                std::filesystem::remove(path);
                Command(ID_FILE_SAVE);
                ASSERT_TRUE(std::filesystem::exists(path));
                const std::string differences = kolv::test::StoredDifferences(saved, theApp());
                const std::string unexpected = Unexpected(differences, ok);
                if (!unexpected.empty()) found += what + ":\n" + unexpected;
                else if (differences.empty()) {
                    const std::string is = kolv::test::ReadBytes(path);
                    const auto at = std::ranges::mismatch(was, is).in1 - was.begin();
                    if (was != is) found += what + ": the saved bytes differ from byte " + std::to_string(at) + "\n";
                }

                Command(ID_FILE_CLOSE);
                ASSERT_EQ(m_app->Document(), nullptr);
            }
    EXPECT_EQ(found, "");
}

} // namespace
