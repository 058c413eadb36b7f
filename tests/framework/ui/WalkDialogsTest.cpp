// The dialogs a user reaches from one, found as the user finds them and
// read unseen: every button that leads on is pressed and every chosen
// option chosen again, what only the user means is never pressed, each
// dialog is read as its OK reads it, and nothing is shown, started or
// written meanwhile.

#include "framework/core/RecordingLauncher.h"
#include "framework/core/TextFile.h"
#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/DialogProbe.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Events.h"
#include "framework/ui/MessageBox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using enum fw::ControlKind;
using namespace fw::st;

// What the buttons did, and the number the second dialog shows.
struct World {
    int rounded = 0;
    double height = 20.0; // the second dialog takes 0 to 10
    std::string written;  // the file the first dialog's "Save" writes
};
World g_world;

const fw::ControlTemplate kRootControls[] = {
    {-1, Static, "Wall height", {10, 12, 60, 8}},
    {101, Edit, "", {80, 10, 40, 12}},
    {102, Button, "&Loads...", {10, 30, 60, 14}},
    {103, Button, "TRUNCATE", {80, 30, 60, 14}},
    {104, Button, "&Save for future runs", {150, 30, 90, 14}},
    {105, Button, "CALCULATOR", {10, 48, 60, 14}},
    {106, Radio, "Strip load", {10, 66, 80, 10}, Group | TabStop | Auto},
    {107, Radio, "Point load", {100, 66, 80, 10}, Auto},
    {fw::IDOK, DefButton, "&OK", {10, 84, 50, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {70, 84, 50, 14}},
};
const fw::DialogTemplate kRoot{901, "IDD_WALK_ROOT", "Wall", {0, 0, 250, 104}, {}, kRootControls};

class Root : public fw::Dialog {
public:
    Root();
    bool OnInitDialog() override
    {
        fw::Dialog::OnInitDialog();
        CheckRadioButton(106, 107, 106);
        return true;
    }
    void DoDataExchange(fw::DataExchange& dx) override
    {
        fw::DDX_Text(dx, 101, m_height);
        fw::DDV_MinMaxDouble(dx, m_height, 0.0, 100.0);
    }

private:
    static const fw::EventEntry kEvents[];
    void OnLoads() { fw::OpenDialog("CWalkLoads", this); }
    void OnTruncate() { ++g_world.rounded; }
    void OnSave() { g_world.written = fw::WriteTextFile(m_file, "kept").ok ? "written" : "refused"; }
    void OnCalculator() { fw::StartCalculator(); }
    void OnStrip() { fw::OpenDialog("CWalkStrip", this); }
    void OnPoint() { fw::OpenDialog("CWalkPoint", this); }

public:
    double m_height = 6.0;
    std::string m_file;
};

using On = fw::On<Root>;
const fw::EventEntry Root::kEvents[] = {
    On::Command(102, &Root::OnLoads),
    On::UserAct(103, &Root::OnTruncate),
    On::Command(104, &Root::OnSave),
    On::UserAct(105, &Root::OnCalculator),
    On::Command(106, &Root::OnStrip),
    On::Command(107, &Root::OnPoint),
};
Root::Root() : fw::Dialog(kRoot, kEvents) {}

// Opens the first dialog again, as a note may open its opener.
const fw::ControlTemplate kLoadsControls[] = {
    {-1, Static, "Surcharge", {10, 12, 60, 8}},
    {201, Edit, "", {80, 10, 40, 12}},
    {202, Button, "&Wall...", {10, 30, 60, 14}},
    {fw::IDOK, DefButton, "&OK", {10, 50, 50, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {70, 50, 50, 14}},
};
const fw::DialogTemplate kLoads{902, "IDD_WALK_LOADS", "Loads", {0, 0, 150, 70}, {}, kLoadsControls};

class Loads : public fw::Dialog {
public:
    explicit Loads(fw::Window* parent);
    void DoDataExchange(fw::DataExchange& dx) override
    {
        fw::DDX_Text(dx, 201, g_world.height);
        fw::DDV_MinMaxDouble(dx, g_world.height, 0.0, 10.0);
    }

private:
    static const fw::EventEntry kEvents[];
    void OnWall() { fw::OpenDialog("CWalkRoot", this); }
};
const fw::EventEntry Loads::kEvents[] = {fw::On<Loads>::Command(202, &Loads::OnWall)};
Loads::Loads(fw::Window* parent) : fw::Dialog(kLoads, kEvents, parent) {}

// Neither a range nor a check of its own.
const fw::ControlTemplate kNoteControls[] = {
    {-1, Static, "A note", {10, 10, 100, 8}},
    {fw::IDOK, DefButton, "&OK", {10, 30, 50, 14}},
};
const fw::DialogTemplate kStrip{903, "IDD_WALK_STRIP", "Strip", {0, 0, 120, 50}, {}, kNoteControls};
const fw::DialogTemplate kPoint{904, "IDD_WALK_POINT", "Point", {0, 0, 120, 50}, {}, kNoteControls};

struct WalkDialogs : ::testing::Test {
    void SetUp() override
    {
        g_world = World{};
        m_file = (std::filesystem::temp_directory_path() / "kolv-walk-test.txt").string();
        std::filesystem::remove(m_file);
        fw::RegisterDialog("CWalkRoot", [this](fw::DialogArgs& args) {
            Root dlg;
            dlg.m_file = m_file;
            if (args.parent) dlg.SetParent(args.parent);
            return dlg.DoModal();
        });
        fw::RegisterDialogClass<Loads>("CWalkLoads");
        fw::RegisterDialog("CWalkStrip", [](fw::DialogArgs&) { return fw::Dialog(kStrip).DoModal(); });
        fw::RegisterDialog("CWalkPoint", [](fw::DialogArgs&) { return fw::Dialog(kPoint).DoModal(); });
    }
    void TearDown() override
    {
        for (const char* name : {"CWalkRoot", "CWalkLoads", "CWalkStrip", "CWalkPoint"}) fw::RegisterDialog(name, {});
        std::filesystem::remove(m_file);
    }
    std::string m_file;
};

TEST_F(WalkDialogs, ReadsEveryDialogTheButtonsLeadToAndNothingElse)
{
    fw::headless::Session user; // an unscripted dialog or message would fail the test
    fw::RecordingLauncher launcher({}, true);
    fw::ScopedLauncher installed(launcher);

    fw::DialogArgs args;
    const std::vector<fw::DialogProbe> read = fw::WalkDialogs("CWalkRoot", args);

    // The first dialog, what its Loads button opens, what its chosen
    // option opens; never the other option's, nor the first one twice.
    std::vector<std::string> names;
    for (const fw::DialogProbe& p : read) names.push_back(p.name);
    ASSERT_EQ(names, (std::vector<std::string>{"IDD_WALK_ROOT", "IDD_WALK_LOADS", "IDD_WALK_STRIP"}));
    EXPECT_EQ(read[0].via, 0);
    EXPECT_EQ(read[1].via, 102);
    EXPECT_EQ(read[2].via, 106);
    EXPECT_EQ(read[1].caption, "Loads");
    // How each can be opened again where it was found: by its class name.
    ASSERT_TRUE(read[1].openedAs.has_value());
    EXPECT_EQ(read[1].openedAs->className, "CWalkLoads");
    EXPECT_EQ(read[1].openedAs->args.parent, nullptr);

    // What the second dialog would refuse of what it shows, as its OK
    // would: the field, its label, its text and the framework's words.
    EXPECT_TRUE(read[0].refusals.empty());
    ASSERT_EQ(read[1].refusals.size(), 1u);
    EXPECT_EQ(read[1].refusals[0].control, 201);
    EXPECT_EQ(read[1].refusals[0].label, "Surcharge");
    EXPECT_EQ(read[1].refusals[0].value, "20");
    EXPECT_EQ(read[1].refusals[0].message, "Enter a number between 0 and 10.");

    // Which of them refuse anything at all.
    EXPECT_TRUE(read[0].checks);
    EXPECT_TRUE(read[1].checks);
    EXPECT_FALSE(read[2].checks);

    // Pressed as the user leads on, nothing only the user means: no
    // rounding, no calculator; the button that writes a file wrote none.
    EXPECT_EQ(g_world.rounded, 0);
    EXPECT_TRUE(launcher.Calls().empty());
    EXPECT_EQ(g_world.written, "refused");
    EXPECT_FALSE(std::filesystem::exists(m_file));
    EXPECT_TRUE(user.Record().empty());
    // The refused value stays where it was: the caller holds it, or not.
    EXPECT_EQ(g_world.height, 20.0);

    // Outside the reading, the same button writes.
    Root dlg;
    dlg.m_file = m_file;
    user.OnDialog("IDD_WALK_ROOT", [](fw::headless::Driver& d) {
        d.Click(104);
        d.Click(fw::IDCANCEL);
    });
    dlg.DoModal();
    EXPECT_EQ(g_world.written, "written");
}

} // namespace
