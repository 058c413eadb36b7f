#pragma once
// Data exchange between a dialog's members and its controls. A dialog's
// DoDataExchange lists its controls once; UpdateData(false) shows the
// members, UpdateData(true) reads and checks them back:
//
//   void CGeometry::DoDataExchange(fw::DataExchange& dx)
//   {
//       fw::DDX_Text(dx, 1022, m_height);
//       fw::DDV_MinMaxDouble(dx, m_height, 0.0, 100.0);
//       fw::DDX_Check(dx, 1053, m_stripLoad);
//       fw::DDX_Radio(dx, 1168, m_liveTmaxOption);
//   }
//
// When reading fails (text that is not a number, a value out of range) the
// user is told ("Enter a number."), the focus goes back to the control, and
// every later DDX and DDV call of the exchange does nothing, so nothing
// after that control is stored; UpdateData returns false. A value that
// failed its check never stays in its member: the member gets back the
// value it had before the exchange.
//
// Only what the user can reach is refused. A control that is disabled or
// hidden (itself or its dialog) holds what the program put there; when its
// text does not read or fails its check, its member keeps its value, with
// no message and no focus move, and the reading goes on with the controls
// after it. So a greyed field can never keep a dialog from closing, and the
// choice that makes it reachable again always acts.

#include "framework/ui/Teller.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

class Control;
class Dialog;
struct BoundNumber;

class DataExchange {
public:
    DataExchange(Dialog& dialog, bool saveAndValidate);
    ~DataExchange();
    DataExchange(const DataExchange&) = delete;
    DataExchange& operator=(const DataExchange&) = delete;
    Dialog& GetDialog() const { return m_dialog; }
    bool IsSaving() const { return m_save; }
    bool HasFailed() const { return m_failed; }
    // Ends the exchange as failed over the last control: its members get
    // back what they held before the exchange, the focus goes back to it.
    void Fail();
    // The control the next DDV call checks. Null when there is no such control.
    Control* PrepareCtrl(int id);
    int LastControl() const { return m_lastId; }
    // Whether the user can reach the last control: it is enabled and shown,
    // in a shown dialog. What it holds is never refused otherwise.
    bool LastReachable() const { return m_lastReachable; }
    // False when the exchange has failed already: the caller does nothing.
    bool Active() const { return !m_failed; }
    // A quiet reading (Dialog::UpdateDataQuietly): a refusal is neither
    // told nor stops the reading of the fields after it.
    void SetQuiet() { m_quiet = true; }
    bool IsQuiet() const { return m_quiet; }
    // A probe's reading (ProbeDialog): a refusal of a control the user can
    // reach is handed to `refused` (the control, and what tells the
    // refusal as the dialog tells it) instead of being told; the member
    // keeps its value and the reading goes on, as a quiet one does.
    // `bound`: the number of the design state refused, when the dialog
    // names it (a cell of a table); else the control's own (BoundNumberOf).
    using RefusalSink =
        std::function<void(int control, const Teller& tell, const BoundNumber* bound)>;
    void SetProbe(RefusalSink refused) { m_probe = std::move(refused); }
    bool IsProbing() const { return static_cast<bool>(m_probe); }
    // How many ranges and checks the reading asked, passed or refused
    // (DDV_MinMax..., DDV_Refuse..., the checks of Dialog::Checks()):
    // whether the dialog refuses anything at all.
    void CountCheck() { ++m_checksAsked; }
    int ChecksAsked() const { return m_checksAsked; }

    // For the DDX functions: `member` takes a value read from the last
    // control; what it held is kept, to be given back if the value fails.
    void Write(double& member, double value);
    void Write(int& member, int value);
    void Write(std::string& member, const std::string& value);
    // A check of the last control failed: a control the user can reach is
    // refused with `message` (or with what `tell` shows); one out of the
    // user's reach gets its members back, silently.
    void Refuse(std::string_view message);
    void Refuse(const Teller& tell, const BoundNumber* bound = nullptr);

private:
    struct Held; // a member written by the exchange, with its value before
    void GiveBack(int id);

    Dialog& m_dialog;
    bool m_save;
    bool m_failed = false;
    bool m_quiet = false;
    RefusalSink m_probe;
    int m_checksAsked = 0;
    int m_lastId = 0;
    bool m_lastReachable = true;
    std::vector<Held> m_held;
};

// Edits and statics. A double is shown as FieldText gives it; reading it
// back gives the value shown while its text is untouched (ShownValue: a
// rounded text never replaces the value under it), else the number typed.
void DDX_Text(DataExchange& dx, int id, double& value);
// The same for a field that shows its number rounded (`shownAs` gives the
// number of the text, as 0.984252 ft shows 0.984): the number under the
// text stays the member's until the user types.
void DDX_Text(DataExchange& dx, int id, double& value, double (*shownAs)(double));
void DDX_Text(DataExchange& dx, int id, int& value);
void DDX_Text(DataExchange& dx, int id, std::string& value);
// Check boxes: BST_UNCHECKED, BST_CHECKED, BST_INDETERMINATE.
void DDX_Check(DataExchange& dx, int id, int& value);
// Radio groups: `id` is the first button of the group; the value is the
// index of the checked button in template order from 0. A value that is
// no button's (-1, or one past the group) shows none checked, and a group
// with none checked is read as the value it showed: a group the user left
// as it came never stores "none chosen" over what it held.
void DDX_Radio(DataExchange& dx, int id, int& value);
// Combo boxes: the index of the selected item (-1 none), or its text.
void DDX_CBIndex(DataExchange& dx, int id, int& value);
void DDX_CBString(DataExchange& dx, int id, std::string& value);
void DDX_CBStringExact(DataExchange& dx, int id, std::string& value);
// List boxes.
void DDX_LBIndex(DataExchange& dx, int id, int& value);
void DDX_LBString(DataExchange& dx, int id, std::string& value);

// Checks of the value just read from the last control; only while saving.
void DDV_MinMaxDouble(DataExchange& dx, double value, double minValue, double maxValue);
void DDV_MinMaxInt(DataExchange& dx, int value, int minValue, int maxValue);
void DDV_MaxChars(DataExchange& dx, const std::string& value, int maxChars);
// A dialog's own check, after its DDX calls, that found what control `id`
// holds wrong: refused with `message` as a failed DDV is, so the same rule
// holds (nothing refused where the user cannot reach, nothing kept that
// failed). Only while saving.
void DDV_Refuse(DataExchange& dx, int id, std::string_view message);
// The same with a message of the dialog's own (a numbered one): `tell`
// shows it. A probe keeps `tell` to show it again after the dialog has
// closed: it uses nothing of the dialog.
void DDV_Refuse(DataExchange& dx, int id, const Teller& tell);
// The same for a number of the design state that control `id` shows among
// others (a cell of its table): a probe holds `bound` to its range.
void DDV_RefuseNumber(DataExchange& dx, int id, const BoundNumber& bound, const Teller& tell);

// Whether the user can reach a control: it is enabled and shown, in a shown
// dialog. What a control out of reach holds is the program's, never refused.
bool Reachable(const Control& c);

// A double with 15 significant digits, as the range prompts give bounds.
std::string FormatDouble(double value);
// The text a field shows a number with: the decimal it is when that has
// at most seven significant digits (as typed, or as the program rounded
// it: 2749.219, 1.968504), else six significant digits (20 ft in metres
// 6.096, 250 lb/ft² in kPa 11.9705, 0.199999998474121 as 0.2); trailing
// zeros dropped, the whole part never rounded (10000001), at most ten
// decimals, no exponent below 1e15. A few units in the last place count as
// the decimal: 0.9 / 3.28084 x 3.28084 = 0.8999999999999999 shows 0.9.
std::string FieldText(double value);
// The number a field stands for when it shows `value`: the number of its
// text when `value` lies within a few units in the last place of it (the
// noise of a unit factor: 0.9 / 3.28084 x 3.28084 = 0.8999999999999999 is
// 0.9), else `value` itself, to the last bit.
double ShownValue(double value);
// The number to store for a field that showed `stored` x `factor` (a value
// kept in one unit, shown in another): `stored` itself, to the last bit,
// while the field gives back what it showed, since x * f / f may differ
// from x in its last bit; else `display` / `factor`.
double StoredValue(double display, double factor, double stored);
// The number an edit holds: while its text is the one data exchange showed,
// the shown value (ShownValue); else its text read as a number (false when
// it is none).
bool ReadNumber(const Control& control, double& value);
// The range prompt of DDV_MinMaxDouble, for checks of values outside an
// edit (grid cells, a rule the range of an edit cannot say).
std::string NumberBetweenPrompt(double minValue, double maxValue);
// Reads a whole text as an integer, blanks and tabs around it allowed.
bool ParseInt(const std::string& text, int& value);

} // namespace fw
