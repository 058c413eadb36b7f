#pragma once
// What a dialog would refuse of what it shows, found without showing it.
// A project file may hold a number its dialog would refuse (a factor of
// safety of 0.5 where the dialog takes 1 to 1000, a negative surcharge);
// the dialog itself knows its ranges and its checks, wherever they are
// written. So the dialog is opened as its opener opens it, unseen, its
// fields are read as its OK reads them, and each refusal is recorded
// instead of told: the field, its label, its text and the message.

#include "framework/ui/Dialog.h"
#include "framework/ui/DialogRegistry.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

struct DialogArgs;

// A field the dialog would refuse as it opened, untouched.
struct FieldRefusal {
    int control = 0;
    std::string label;   // what labels the field in the dialog (LabelOf)
    std::string value;   // the text the field shows
    std::string unit;    // the unit written beside it ("kPa", "ft"); "" for none
    std::string message; // the message the dialog tells, as its box reads
    int number = 0;      // the message's number; 0 for the framework's own
    // The number of the design state behind the field, with its range,
    // when the dialog binds one (Dialog::BoundNumberOf).
    std::optional<BoundNumber> bound;
    // Whether the number is one of many the control shows (a cell of its
    // table, DDV_RefuseNumber): `label` then names the control, not it.
    bool cell = false;
    // Tells the refusal again, as the dialog does, after it has closed.
    Teller tell;
    // False for one the dialog's checks did not name, met as its OK
    // refused what it shows: a check written outside Dialog::Checks().
    bool listed = true;
    // The cell of the control's table refused (FieldCheck::col, row); row
    // 0: the control itself.
    int col = 0, row = 0;
};

struct DialogProbe {
    bool opened = false;
    std::string name;    // the resource name ("IDD_GEOMETRY")
    std::string caption; // the title, as its title bar reads
    // In the order of its data exchange, then of its own checks.
    std::vector<FieldRefusal> refusals;
    // Whether the dialog asked any range or check of its own while it was
    // read, passed or not: whether it refuses anything at all.
    bool checks = false;
    // In a walk: the button of the first dialog that led to this one (0:
    // the first dialog itself).
    int via = 0;
    // The class and arguments it was opened with by name, as it can be
    // opened again; nothing for one a handler built itself.
    std::optional<OpenedByName> openedAs;
};

// Opens `className` through the registry of dialogs with `args`, as its
// opener does, with nothing shown: a dialog or message it raises takes its
// default answer unseen. Once open, its fields are read as its OK reads
// them and its own checks run (Dialog::Checks); a field the user can
// reach that would be refused is recorded. The dialog then ends as
// cancelled. What it writes into the design state meanwhile is the
// caller's to undo.
DialogProbe ProbeDialog(std::string_view className, DialogArgs& args);

// The dialogs the user reaches from `className`, found as the user finds
// them, each read as ProbeDialog reads one. The first is opened as its
// opener opens it, unseen; every dialog shown from then on, whoever opens
// it, is read as it opens, then each button and chosen option it declares
// to lead to a window of input (Dialog::OpensWindow, On::Opens) is
// pressed, and nothing else, and it is left with OK, as the user leaves it
// untouched, or with Cancel where OK keeps it open. What OK refuses that
// the dialog's checks did not name is named all the same (`listed`
// false). A dialog of a name read before is left at once. A question on
// the way takes the answer with which the user goes on
// (Dialog::GetGoOnAnswer), any other message its default; no program is
// started, nothing is printed or written, no file dialog is answered. One
// entry per dialog read, in the order they opened. What the dialogs write
// into the design state meanwhile is the caller's to undo.
//
// One reading at a time: while one is under way, ProbeDialog and
// WalkDialogs read nothing, and say so rather than that nothing is
// refused: their answer is the dialog unread (`opened` false), refusing
// as a whole what it was not read for (NotReadInsideAReading). So, too,
// for a class no opener is registered for (NotAvailableText).
//
// Pressing::Everything presses every button but a Default one and
// re-chooses every chosen option, whether it says it leads on or not: for
// the test that keeps the reading whole, which finds so every dialog a
// user could reach and asks that some reading reads it.
enum class Pressing { Openers, Everything };
std::vector<DialogProbe> WalkDialogs(std::string_view className, DialogArgs& args,
                                     Pressing pressing = Pressing::Openers);
// The same, with `beforeLeaving` called on each dialog read, as read,
// before its buttons are pressed: for the test that drives every OK over
// values its fields refuse, whatever the samples hold.
std::vector<DialogProbe> WalkDialogs(std::string_view className, DialogArgs& args, Pressing pressing,
                                     std::function<void(Dialog&)> beforeLeaving);

// What a dialog not read, for a reading was under way, refuses: all of it.
extern const char* const NotReadInsideAReading;

// Whether dialogs are being read unseen (ProbeDialog, WalkDialogs): the
// reading puts back what they change, the project's mark included, so a
// dialog need keep nothing to compare at its OK, and nothing looks up
// where a message is mended.
bool ReadingDialogs();

// For the framework: a dialog refused what control `control` holds as the
// user would meet it (Dialog::RefuseField, a failed data exchange). A
// reading under way keeps it for the press it came from, and what was told
// then; never the dialog's teller, which may hold what its call held.
void NoteRefusal(const Dialog& dialog, int control, const BoundNumber* bound = nullptr);
// For the framework: a window was opened by a class name nobody
// registered. A reading under way refuses it as a whole, at any depth.
void NoteNotAvailable(std::string_view className);

// --- refusals outside a dialog's list ---
// What a dialog's OK, or leaving one of its fields, refuses is asked
// through its list (Dialog::Checks) or its data exchange, which is all a
// reading sees. A message told meanwhile by anything else, after which the
// dialog stays open (or the field keeps the keys), is a refusal written
// outside the list: it goes to this handler (a test fails on it), whatever
// value tripped it. Returns the handler it replaces.
std::function<void(const std::string&)> SetUnlistedRefusalHandler(std::function<void(const std::string&)> handler);

// For the framework: an OK (or a field's leaving) of `dialog` under way,
// for as long as this lives; Refused() says the dialog kept the user there.
class RefusalWatch {
public:
    explicit RefusalWatch(const Dialog& dialog);
    ~RefusalWatch();
    RefusalWatch(const RefusalWatch&) = delete;
    RefusalWatch& operator=(const RefusalWatch&) = delete;
    void Refused(bool kept);

private:
    bool m_ended = false;
};
// A message is told now (a box, a message dialog opening; `question`: one
// the user may go on past): noted on the OK or leaving under way, with
// whether a check of the list tells it.
void NoteTold(std::string_view text, bool question = false);
// A check of a dialog's list, or its data exchange, tells its refusal
// for as long as this lives.
class ListedTelling {
public:
    ListedTelling();
    ~ListedTelling();
    ListedTelling(const ListedTelling&) = delete;
    ListedTelling& operator=(const ListedTelling&) = delete;
};

// The unit written beside control `id` on its line, as the dialog writes
// it ("[kPa]" gives "kPa"); "" when none is.
std::string UnitBeside(const Dialog& dialog, int id);

// The text that labels control `id` as the user reads it: the text left of
// it on its line, or, in a table whose rows are numbered, the heading of
// its column with the row ("Creep RFc (row 2)"); an option with nothing
// beside it, by the group box around it; a unit ("[m]") between a text and
// its field is passed over. Blanks collapsed, without a closing ':' or '='.
// Empty when nothing labels it.
std::string LabelOf(const Dialog& dialog, int id);

} // namespace fw
