// The dialogs a user reaches from one, found as the user finds them and
// read unseen: each button and chosen option a dialog declares to lead to a
// window of input is pressed, and nothing else; each dialog is read as its
// OK reads it, every check of its own asked, none hiding another; what an
// OK refuses that no check named is named all the same; a question on the
// way is answered as the user goes on; a reading never starts another; and
// nothing is shown, started, printed or written meanwhile.

#include "framework/core/RecordingLauncher.h"
#include "framework/core/TextFile.h"
#include "framework/gfx/BmpFile.h"
#include "framework/gfx/DC.h"
#include "framework/print/OnePageTextView.h"
#include "framework/print/PrintService.h"
#include "framework/print/RecordingPrintService.h"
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

// Only what opens a window is declared so; TRUNCATE, Save and the
// calculator are plain commands, never pressed by a reading.
using On = fw::On<Root>;
const fw::EventEntry Root::kEvents[] = {
    On::Opens(102, &Root::OnLoads),
    On::Command(103, &Root::OnTruncate),
    On::Command(104, &Root::OnSave),
    On::Command(105, &Root::OnCalculator),
    On::Opens(106, &Root::OnStrip),
    On::Opens(107, &Root::OnPoint),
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
const fw::EventEntry Loads::kEvents[] = {fw::On<Loads>::Opens(202, &Loads::OnWall)};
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

    // Pressed only what leads on: no rounding, no calculator, no file.
    EXPECT_EQ(g_world.rounded, 0);
    EXPECT_TRUE(launcher.Calls().empty());
    EXPECT_EQ(g_world.written, ""); // not pressed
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

// A dialog whose OK refuses more than one thing: two checks of its list,
// and one written in its OK alone, which no list names.
const fw::ControlTemplate kChecksControls[] = {
    {-1, Static, "Width of the strip", {10, 12, 70, 8}},
    {301, Edit, "", {90, 10, 40, 12}},
    {-1, Static, "Distance of the strip", {10, 28, 70, 8}},
    {302, Edit, "", {90, 26, 40, 12}},
    {-1, Static, "Load on the strip", {10, 44, 70, 8}},
    {303, Edit, "", {90, 42, 40, 12}},
    {fw::IDOK, DefButton, "&OK", {10, 62, 50, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {70, 62, 50, 14}},
};
const fw::DialogTemplate kChecksTemplate{905, "IDD_WALK_CHECKS", "Strip load", {0, 0, 150, 82}, {}, kChecksControls};

struct Strip {
    double width = 0.0, distance = -1.0, load = -5.0;
};
Strip g_strip;

class StripChecks : public fw::Dialog {
    static fw::FieldCheck Check(int control, std::function<bool()> fails, std::string text)
    {
        fw::FieldCheck check;
        check.control = control;
        check.fails = std::move(fails);
        check.tell = fw::TellText(std::move(text));
        return check;
    }

public:
    explicit StripChecks(fw::Window* parent) : fw::Dialog(kChecksTemplate, {}, parent) {}
    void DoDataExchange(fw::DataExchange& dx) override
    {
        fw::DDX_Text(dx, 301, m_width);
        fw::DDX_Text(dx, 302, m_distance);
        fw::DDX_Text(dx, 303, m_load);
    }
    std::vector<fw::FieldCheck> Checks() override
    {
        return {
            Check(301, [this] { return m_width <= 0.0; }, "The width must be above 0."),
            Check(302, [this] { return m_distance < 0.0; }, "The distance cannot be negative."),
        };
    }
    void OnOK() override
    {
        if (!UpdateData(true) || !PassesChecks()) return;
        // Written where no list names it, with a teller of this call's own.
        const std::string told = "The load cannot be negative.";
        if (m_load < 0.0 && RefuseField(303, [&told] {
                ++m_loadTold;
                fw::AfxMessageBox(told);
            }))
            return;
        g_strip = {m_width, m_distance, m_load};
        EndDialog(fw::IDOK);
    }

    static inline int m_loadTold = 0;

private:
    double m_width = g_strip.width, m_distance = g_strip.distance, m_load = g_strip.load;
};

// A question on the way, as a numbered message asks it: Cancel by default,
// Continue to go on to what follows.
const fw::ControlTemplate kQuestionControls[] = {
    {-1, Static, "Seismicity used does not follow the method.", {10, 10, 160, 8}},
    {fw::IDOK, DefButton, "C&ontinue", {10, 30, 50, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {70, 30, 50, 14}},
};
const fw::DialogTemplate kQuestionTemplate{906, "IDD_WALK_QUESTION", "Warning", {0, 0, 180, 50}, {}, kQuestionControls};

const fw::ControlTemplate kAskingControls[] = {
    {107, Button, "&Seismicity...", {10, 10, 60, 14}},
    {108, Button, "&Again", {80, 10, 60, 14}},
    {fw::IDOK, DefButton, "&OK", {10, 30, 50, 14}},
};
const fw::DialogTemplate kAskingTemplate{907, "IDD_WALK_ASKING", "Input", {0, 0, 150, 50}, {}, kAskingControls};

// Its opener reads the answer its buttons leave, as the program's
// questions are read (Continue clears "return to change").
struct Question : fw::Dialog {
    Question() : fw::Dialog(kQuestionTemplate) { SetMessageNumber(4005); }
    void OnOK() override
    {
        m_returnToChange = false;
        EndDialog(fw::IDOK);
    }
    bool m_returnToChange = true;
};

struct Asking : fw::Dialog {
    Asking();
    void OnSeismicity()
    {
        Question question;
        question.SetGoOnAnswer(fw::IDOK);
        question.DoModal();
        if (question.m_returnToChange) return;
        fw::OpenDialog("CWalkChecks", this);
    }
    // A reading started from inside a reading.
    void OnAgain()
    {
        fw::DialogArgs args;
        m_inner = fw::WalkDialogs("CWalkAsking", args);
        m_innerProbe = fw::ProbeDialog("CWalkChecks", args);
        ++m_again;
    }
    static const fw::EventEntry kEvents[];
    static inline std::vector<fw::DialogProbe> m_inner;
    static inline fw::DialogProbe m_innerProbe;
    static inline int m_again = 0;
};
const fw::EventEntry Asking::kEvents[] = {
    fw::On<Asking>::Opens(107, &Asking::OnSeismicity),
    fw::On<Asking>::Opens(108, &Asking::OnAgain),
};
Asking::Asking() : fw::Dialog(kAskingTemplate, kEvents) {}

struct WalkChecks : WalkDialogs {
    void SetUp() override
    {
        WalkDialogs::SetUp();
        g_strip = Strip{};
        fw::RegisterDialogClass<StripChecks>("CWalkChecks");
        fw::RegisterDialogClass<Asking>("CWalkAsking");
    }
    void TearDown() override
    {
        fw::RegisterDialog("CWalkChecks", {});
        fw::RegisterDialog("CWalkAsking", {});
        WalkDialogs::TearDown();
    }
};

TEST_F(WalkChecks, EveryRefusalOfAnOkIsNamedAndAQuestionIsAnsweredToGoOn)
{
    fw::headless::Session user; // nothing may be shown
    fw::DialogArgs args;
    const std::vector<fw::DialogProbe> read = fw::WalkDialogs("CWalkAsking", args);

    // Past the question, as the user goes on with Continue.
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[1].name, "IDD_WALK_CHECKS");
    const std::vector<fw::FieldRefusal>& refused = read[1].refusals;
    // Both checks of the list, neither hiding the other.
    ASSERT_EQ(refused.size(), 2u);
    EXPECT_EQ(refused[0].control, 301);
    EXPECT_EQ(refused[0].label, "Width of the strip");
    EXPECT_EQ(refused[0].value, "0");
    EXPECT_EQ(refused[0].message, "The width must be above 0.");
    EXPECT_TRUE(refused[0].listed);
    EXPECT_EQ(refused[1].control, 302);
    EXPECT_EQ(refused[1].message, "The distance cannot be negative.");
    // Its OK stopped at the first of them, already named. Once both are
    // mended, the OK refuses the load where no check of its list says so:
    // named all the same, and marked as no list's.
    g_strip.width = 1.0;
    g_strip.distance = 0.0;
    std::vector<std::string> unlisted;
    const auto tests = fw::SetUnlistedRefusalHandler([&unlisted](const std::string& what) { unlisted.push_back(what); });
    const std::vector<fw::DialogProbe> again = fw::WalkDialogs("CWalkAsking", args);
    fw::SetUnlistedRefusalHandler(tests);
    EXPECT_EQ(unlisted, std::vector<std::string>{"IDD_WALK_CHECKS (Strip load) refused outside its list of checks: "
                                                 "The load cannot be negative."});
    ASSERT_EQ(again.size(), 2u);
    ASSERT_EQ(again[1].refusals.size(), 1u);
    EXPECT_EQ(again[1].refusals[0].control, 303);
    EXPECT_EQ(again[1].refusals[0].label, "Load on the strip");
    EXPECT_EQ(again[1].refusals[0].message, "The load cannot be negative.");
    EXPECT_FALSE(again[1].refusals[0].listed);
    EXPECT_TRUE(user.Record().empty());
    // Told again in the words it told, not by the teller of the OK that
    // told it, which held what that call held.
    const int told = StripChecks::m_loadTold;
    user.AllowUnscripted(true);
    again[1].refusals[0].tell();
    EXPECT_EQ(StripChecks::m_loadTold, told);
    ASSERT_EQ(user.MessageTexts().size(), 1u);
    EXPECT_EQ(user.MessageTexts()[0], "The load cannot be negative.");

    // The reading started inside the reading read nothing, and says so:
    // the dialog unread, refused as a whole, never "nothing refused".
    EXPECT_EQ(Asking::m_again, 2);
    for (const fw::DialogProbe& inner : {Asking::m_inner.at(0), Asking::m_innerProbe}) {
        EXPECT_FALSE(inner.opened);
        ASSERT_EQ(inner.refusals.size(), 1u);
        EXPECT_EQ(inner.refusals[0].control, 0);
        EXPECT_EQ(inner.refusals[0].message, fw::NotReadInsideAReading);
    }
    EXPECT_EQ(Asking::m_inner.size(), 1u);
}

// A class no opener is registered for (a dialog the program lost, a
// reading's root mistyped) is not read, and says so: the dialog unread,
// refused as a whole, never "nothing refused"; and nothing is shown.
TEST_F(WalkDialogs, AClassNotRegisteredIsUnreadAndRefused)
{
    fw::headless::Session user; // nothing may be shown
    fw::DialogArgs args;
    const std::vector<fw::DialogProbe> walked = fw::WalkDialogs("CWalkNowhere", args);
    ASSERT_EQ(walked.size(), 1u);
    for (const fw::DialogProbe& p : {walked[0], fw::ProbeDialog("CWalkNowhere", args)}) {
        EXPECT_FALSE(p.opened);
        EXPECT_TRUE(p.checks);
        ASSERT_EQ(p.refusals.size(), 1u);
        EXPECT_EQ(p.refusals[0].control, 0);
        EXPECT_EQ(p.refusals[0].message, "CWalkNowhere is not available in this version of KOLV.");
        EXPECT_FALSE(p.refusals[0].listed);
    }
    EXPECT_TRUE(user.Record().empty());
}

// The same for a window below the first, opened by a name nobody
// registered (the loads, here): refused as a whole where it was opened,
// whatever its depth, for the reading did not read it; the windows beside
// it are read as before.
TEST_F(WalkDialogs, AClassNotRegisteredBelowTheFirstIsRefusedAsAWhole)
{
    fw::headless::Session user; // nothing may be shown
    fw::RegisterDialog("CWalkLoads", {});
    fw::DialogArgs args;
    const std::vector<fw::DialogProbe> walked = fw::WalkDialogs("CWalkRoot", args);
    std::vector<std::string> names;
    for (const fw::DialogProbe& p : walked) names.push_back(p.name);
    EXPECT_EQ(names, (std::vector<std::string>{"IDD_WALK_ROOT", "CWalkLoads", "IDD_WALK_STRIP"}));
    ASSERT_EQ(walked.size(), 3u);
    const fw::DialogProbe& lost = walked[1];
    EXPECT_FALSE(lost.opened);
    EXPECT_TRUE(lost.checks);
    ASSERT_EQ(lost.refusals.size(), 1u);
    EXPECT_EQ(lost.refusals[0].message, "CWalkLoads is not available in this version of KOLV.");
    EXPECT_FALSE(lost.refusals[0].listed);
    EXPECT_TRUE(user.Record().empty());
}

TEST_F(WalkChecks, OkAsksItsChecksInOrderAndStopsAtTheFirst)
{
    fw::headless::Session user;
    StripChecks dlg(nullptr);
    user.OnDialog("IDD_WALK_CHECKS", [](fw::headless::Driver& d) {
        d.Click(fw::IDOK);
        d.Click(fw::IDCANCEL);
    });
    user.OnAnyMessageBox(fw::IDOK);
    EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
    // Told once, the first: the width.
    int told = 0;
    for (const auto& r : user.Record())
        if (r.text == "The width must be above 0.") ++told;
    EXPECT_EQ(told, 1);
}


// The same list asked as the user leaves a field: the width, marked to be
// asked on leaving, is refused as the keys leave it, and OK asks it again
// with the distance, which only OK asks.
class LeavingChecks : public fw::Dialog {
public:
    LeavingChecks();
    void DoDataExchange(fw::DataExchange& dx) override
    {
        fw::DDX_Text(dx, 301, m_width);
        fw::DDX_Text(dx, 302, m_distance);
        fw::DDX_Text(dx, 303, m_load);
    }
    std::vector<fw::FieldCheck> Checks() override
    {
        fw::FieldCheck width{301, [this] { return m_width <= 0.0; },
                             [] { fw::AfxMessageBox("The width must be above 0."); }};
        width.onLeaving = true;
        return {width,
                {302, [this] { return m_distance < 0.0; }, [] { fw::AfxMessageBox("The distance cannot be negative."); }}};
    }
    void OnLeaveWidth()
    {
        if (UpdateData(true)) PassesChecksOf(301);
    }
    void OnOK() override
    {
        if (UpdateData(true) && PassesChecks()) EndDialog(fw::IDOK);
    }
    static const fw::EventEntry kEvents[];
    double m_width = 1.0, m_distance = 0.0, m_load = 0.0;
};
const fw::EventEntry LeavingChecks::kEvents[] = {
    fw::On<LeavingChecks>::KillFocus(301, &LeavingChecks::OnLeaveWidth),
};
LeavingChecks::LeavingChecks() : fw::Dialog(kChecksTemplate, kEvents) {}

TEST_F(WalkChecks, LeavingAFieldAsksItsChecksMarkedSoAndOkAsksThemAll)
{
    fw::headless::Session user;
    const auto toldSince = [&](std::size_t from) {
        std::vector<std::string> out;
        for (std::size_t i = from; i < user.Record().size(); ++i) out.push_back(user.Record()[i].text);
        return out;
    };
    LeavingChecks dlg;
    user.OnDialog("IDD_WALK_CHECKS", [&](fw::headless::Driver& d) {
        d.SetFocus(301);
        d.Type(301, "0");
        std::size_t at = user.Record().size();
        user.OnAnyMessageBox(fw::IDOK);
        d.PressTab();
        // Refused on leaving: told, the keys back in the width.
        EXPECT_EQ(toldSince(at), std::vector<std::string>{"The width must be above 0."});
        EXPECT_EQ(d.FocusId(), 301);
        d.Type(301, "2");
        d.PressTab();
        EXPECT_EQ(d.FocusId(), 302);
        // The distance is asked at OK only.
        d.Type(302, "-1");
        at = user.Record().size();
        d.PressTab();
        EXPECT_TRUE(toldSince(at).empty());
        user.OnAnyMessageBox(fw::IDOK);
        d.Click(fw::IDOK);
        EXPECT_EQ(toldSince(at), std::vector<std::string>{"The distance cannot be negative."});
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.FocusId(), 302);
        // A width that came otherwise than by the keys is OK's to refuse.
        dlg.m_width = -1.0;
        dlg.UpdateData(false);
        d.Type(302, "1");
        at = user.Record().size();
        user.OnAnyMessageBox(fw::IDOK);
        d.Click(fw::IDOK);
        EXPECT_EQ(toldSince(at), std::vector<std::string>{"The width must be above 0."});
        d.Type(301, "3");
        d.Click(fw::IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(dlg.m_width, 3.0);
}

// A refusal written outside the list is told to the handler the moment a
// user meets it, whatever value trips it: at OK, or as a field is left by
// hand. The same refusals asked through the list, a note told on the way
// out and a question of the list answered either way are not.
class LeavingByHand : public fw::Dialog {
public:
    LeavingByHand();
    void DoDataExchange(fw::DataExchange& dx) override { fw::DDX_Text(dx, 301, m_width); }
    void OnLeaveWidth()
    {
        if (!UpdateData(true) || m_width > 0.0) return;
        fw::AfxMessageBox("The width must be above 0.");
        GotoDlgCtrl(301);
    }
    void OnOK() override
    {
        if (!UpdateData(true)) return;
        fw::AfxMessageBox("Kept for future runs."); // a note on the way out
        EndDialog(fw::IDOK);
    }
    static const fw::EventEntry kEvents[];
    double m_width = 1.0;
};
const fw::EventEntry LeavingByHand::kEvents[] = {
    fw::On<LeavingByHand>::KillFocus(301, &LeavingByHand::OnLeaveWidth),
};
LeavingByHand::LeavingByHand() : fw::Dialog(kChecksTemplate, kEvents) {}

// The same refusal outside the list, in a dialog whose values are a file
// of its own, not the project's.
class OfNoProject : public StripChecks {
public:
    OfNoProject() : StripChecks(nullptr) {}
    bool KeepsProjectValues() const override { return false; }
};

// Its list asks first whether a width above 10 is meant (the user goes on
// with Continue, or stays to change it), then refuses a negative distance.
class QuestionFirst : public fw::Dialog {
public:
    explicit QuestionFirst(fw::Window* parent = nullptr) : fw::Dialog(kChecksTemplate, {}, parent) {}
    void DoDataExchange(fw::DataExchange& dx) override
    {
        fw::DDX_Text(dx, 301, m_width);
        fw::DDX_Text(dx, 302, m_distance);
    }
    std::vector<fw::FieldCheck> Checks() override
    {
        fw::FieldCheck wide;
        wide.control = 301;
        wide.fails = [this] { return m_width > 10.0; };
        wide.ask = [] {
            fw::Dialog question(kQuestionTemplate);
            question.SetMessageNumber(4005);
            question.SetGoOnAnswer(fw::IDOK);
            return question.DoModal() == fw::IDOK;
        };
        return {wide,
                {302, [this] { return m_distance < 0.0; }, [] { fw::AfxMessageBox("The distance cannot be negative."); }}};
    }
    void OnOK() override
    {
        if (UpdateData(true) && PassesChecks()) EndDialog(fw::IDOK);
    }
    double m_width = 20.0, m_distance = -1.0;
};

TEST_F(WalkChecks, ARefusalOutsideTheListIsToldWhateverValueTripsIt)
{
    fw::headless::Session user;
    user.AllowUnscripted(true);
    std::vector<std::string> unlisted;
    const auto tests = fw::SetUnlistedRefusalHandler([&unlisted](const std::string& what) { unlisted.push_back(what); });

    // At OK: the load no sample holds.
    g_strip = {1.0, 0.0, -2.0};
    StripChecks strip(nullptr);
    user.OnDialog("IDD_WALK_CHECKS", [](fw::headless::Driver& d) {
        d.Click(fw::IDOK);
        d.Click(fw::IDCANCEL);
    });
    strip.DoModal();
    EXPECT_EQ(unlisted, std::vector<std::string>{"IDD_WALK_CHECKS (Strip load) refused outside its list of checks: "
                                                 "The load cannot be negative."});

    // Leaving a field that refuses by hand; an OK that tells a note and closes.
    unlisted.clear();
    LeavingByHand byHand;
    user.OnDialog("IDD_WALK_CHECKS", [](fw::headless::Driver& d) {
        d.SetFocus(301);
        d.Type(301, "0");
        d.PressTab();
        EXPECT_EQ(d.FocusId(), 301);
        d.Type(301, "2");
        d.Click(fw::IDOK);
    });
    EXPECT_EQ(byHand.DoModal(), fw::IDOK);
    EXPECT_EQ(unlisted, std::vector<std::string>{"IDD_WALK_CHECKS (Strip load) refused outside its list of checks: "
                                                 "The width must be above 0."});

    // A dialog that keeps no value of the project refuses as it likes.
    unlisted.clear();
    g_strip = {1.0, 0.0, -2.0};
    OfNoProject own;
    user.OnDialog("IDD_WALK_CHECKS", [](fw::headless::Driver& d) {
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        d.Click(fw::IDCANCEL);
    });
    own.DoModal();
    EXPECT_TRUE(unlisted.empty()) << unlisted.front();

    // The same through the list: nothing.
    unlisted.clear();
    LeavingChecks listed;
    user.OnDialog("IDD_WALK_CHECKS", [](fw::headless::Driver& d) {
        d.SetFocus(301);
        d.Type(301, "0");
        d.PressTab();
        EXPECT_EQ(d.FocusId(), 301);
        d.Click(fw::IDOK);
        d.Click(fw::IDCANCEL);
    });
    listed.DoModal();

    // A question of the list: "stay" keeps the keys in the width, "go on"
    // goes on to the distance, which is refused.
    QuestionFirst asking;
    user.OnDialog("IDD_WALK_CHECKS", [&user](fw::headless::Driver& d) {
        d.SetFocus(fw::IDOK);
        user.OnMessage(4005, [](fw::headless::Driver& q) { q.Click(fw::IDCANCEL); });
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.FocusId(), 301);
        user.OnMessage(4005, [](fw::headless::Driver& q) { q.Click(fw::IDOK); });
        user.OnMessageBox("The distance cannot be negative.", fw::IDOK);
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.FocusId(), 302);
        d.Click(fw::IDCANCEL);
    });
    asking.DoModal();
    EXPECT_TRUE(user.UnusedScripts().empty());
    fw::SetUnlistedRefusalHandler(tests);
    EXPECT_TRUE(unlisted.empty()) << unlisted.front();
}

// A question of the list answered to go on refuses nothing: a reading names
// what follows it by its own field and words, and never the question's field.
TEST_F(WalkChecks, AReadingGoesOnPastAQuestionOfTheListAndNamesWhatFollowsByItsOwnField)
{
    fw::headless::Session user; // nothing may be shown
    fw::RegisterDialogClass<QuestionFirst>("CWalkQuestionFirst");
    fw::DialogArgs args;
    const std::vector<fw::DialogProbe> read = fw::WalkDialogs("CWalkQuestionFirst", args);
    fw::RegisterDialog("CWalkQuestionFirst", {});
    ASSERT_EQ(read.size(), 1u);
    ASSERT_EQ(read[0].refusals.size(), 1u);
    EXPECT_EQ(read[0].refusals[0].control, 302);
    EXPECT_EQ(read[0].refusals[0].label, "Distance of the strip");
    EXPECT_EQ(read[0].refusals[0].message, "The distance cannot be negative.");
    EXPECT_TRUE(read[0].refusals[0].listed);
    EXPECT_TRUE(read[0].checks);
}

// A field that refuses what it holds as the keys leave it, first in its
// dialog: the reading still presses what leads on, and reads it.
class HeightFirst : public fw::Dialog {
public:
    explicit HeightFirst(fw::Window* parent = nullptr);
    void DoDataExchange(fw::DataExchange& dx) override { fw::DDX_Text(dx, 101, m_height); }
    std::vector<fw::FieldCheck> Checks() override
    {
        fw::FieldCheck low{101, [this] { return m_height < 0.3; }, [] { fw::AfxMessageBox("The wall is too low."); }};
        low.onLeaving = true;
        return {low};
    }
    void OnLeaveHeight()
    {
        if (UpdateData(true)) PassesChecksOf(101);
    }
    void OnLoads() { fw::OpenDialog("CWalkLoads", this); }
    void OnOK() override
    {
        if (UpdateData(true) && PassesChecks()) EndDialog(fw::IDOK);
    }
    static const fw::EventEntry kEvents[];
    double m_height = 0.1;
};
const fw::EventEntry HeightFirst::kEvents[] = {
    fw::On<HeightFirst>::KillFocus(101, &HeightFirst::OnLeaveHeight),
    fw::On<HeightFirst>::Opens(102, &HeightFirst::OnLoads),
};
HeightFirst::HeightFirst(fw::Window* parent) : fw::Dialog(kRoot, kEvents, parent) {}

TEST_F(WalkChecks, ARefusalOnLeavingTheFirstFieldHidesNoDialogItLeadsTo)
{
    fw::headless::Session user; // nothing may be shown
    fw::RegisterDialogClass<HeightFirst>("CWalkHeightFirst");
    fw::DialogArgs args;
    const std::vector<fw::DialogProbe> read = fw::WalkDialogs("CWalkHeightFirst", args);
    fw::RegisterDialog("CWalkHeightFirst", {});
    std::vector<std::string> names;
    for (const fw::DialogProbe& p : read) names.push_back(p.name);
    ASSERT_EQ(names, (std::vector<std::string>{"IDD_WALK_ROOT", "IDD_WALK_LOADS"}));
    ASSERT_EQ(read[0].refusals.size(), 1u);
    EXPECT_EQ(read[0].refusals[0].message, "The wall is too low.");
    ASSERT_EQ(read[1].refusals.size(), 1u);
    EXPECT_EQ(read[1].refusals[0].label, "Surcharge");
    EXPECT_TRUE(user.Record().empty());
}

// A button that says it opens a window but prints and saves a picture: a
// reading presses it, and nothing is printed or written all the same.
struct OnePage final : fw::OnePageTextView {
    void OnPrint(fw::DC& dc, fw::PrintInfo&) override { dc.TextOut(0, 0, "Report"); }
};

const fw::ControlTemplate kPrintingControls[] = {
    {109, Button, "&Print...", {10, 10, 60, 14}},
    {fw::IDOK, DefButton, "&OK", {10, 30, 50, 14}},
};
const fw::DialogTemplate kPrintingTemplate{908, "IDD_WALK_PRINTING", "Printout", {0, 0, 150, 50}, {}, kPrintingControls};

struct Printing : fw::Dialog {
    Printing();
    void OnPrint()
    {
        OnePage page;
        m_printed = fw::PrintView(page, true);
        fw::Bitmap picture{4, 4, std::vector<fw::Color>(16, fw::kWhite)};
        m_saved = fw::SaveBmp(m_file, picture);
    }
    static const fw::EventEntry kEvents[];
    static inline std::string m_file;
    static inline fw::PrintResult m_printed = fw::PrintResult::Done;
    static inline bool m_saved = true;
};
const fw::EventEntry Printing::kEvents[] = {fw::On<Printing>::Opens(109, &Printing::OnPrint)};
Printing::Printing() : fw::Dialog(kPrintingTemplate, kEvents) {}

TEST_F(WalkDialogs, NothingIsPrintedOrWrittenWhileTheDialogsAreRead)
{
    fw::headless::Session user;
    fw::RecordingPrintService printer;
    fw::ScopedPrintService installed(printer);
    Printing::m_file = m_file;
    fw::RegisterDialogClass<Printing>("CWalkPrinting");
    fw::DialogArgs args;
    ASSERT_EQ(fw::WalkDialogs("CWalkPrinting", args).size(), 1u);
    fw::RegisterDialog("CWalkPrinting", {});
    EXPECT_NE(Printing::m_printed, fw::PrintResult::Done);
    EXPECT_TRUE(printer.Jobs().empty());
    EXPECT_FALSE(Printing::m_saved);
    EXPECT_FALSE(std::filesystem::exists(m_file));
    EXPECT_TRUE(user.Record().empty());
}

} // namespace
