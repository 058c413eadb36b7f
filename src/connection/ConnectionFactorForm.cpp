/*
 * Builds and runs a form for tables of factors with five rows, one per reinforcement product.
 * MakeFactorFormTemplate lays out the controls a FactorFormLook asks for; the variables are
 * registered with AddColumn, AddNumber, AddInteger and AddRadio, and DoDataExchange walks that
 * list in both directions. The list holds bare pointers, so the variables must live as long as the
 * form uses them. Controls the look leaves out are skipped in the exchange. OnOK stores and closes
 * only once the values pass and the focus is on OK.
 */
#include "connection/ConnectionFactorForm.h"

#include "framework/core/ProcessLauncher.h"
#include "framework/core/Rounding.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "framework/ui/MessageBox.h"
#include "state/CQzApp.h"

#include <algorithm>
#include <deque>
#include <vector>

namespace connection {

namespace {

using enum fw::ControlKind;
using namespace fw::st;
using F = CConnectionFactorForm;
using On = fw::On<F>;

// One table serves all looks, although the truncate, calculator and T-lot controls exist only
// where the look asks for them.
const fw::EventEntry kEvents[] = {
    On::Defaults(formid::kDefault, &F::OnDefault),
    On::Command(formid::kTruncate, &F::OnTruncate),
    On::Command(formid::kCalculator, &F::OnCalculator),
    On::Command(formid::kTlotEqualsTult, &F::OnTlotEqualsTult),
    On::Command(formid::kTlotUser, &F::OnTlotUser),
};

constexpr int kLeft = 8;
constexpr int kLabelWidth = 120;
constexpr int kSlotX = 136;
constexpr int kSlotWidth = 62;
// Ten less than kSlotWidth, which leaves the gap between neighbouring columns.
constexpr int kEditWidth = 52;
constexpr int kRowHeight = 16;

} // namespace

double TruncateFactor(double value) { return fw::Truncate3(value); }

// `y` runs down the form and each optional block adds its height only when present, so what
// follows moves up by itself. A new block must advance `y` by its own height, or the next one is
// drawn over it.
fw::DialogTemplate MakeFactorFormTemplate(int resourceId, std::string_view resourceName, std::string_view caption,
                                          const FactorFormLook& look)
{
    std::vector<fw::ControlTemplate> c;
    int slots = 0;
    // The highest slot in use sets the width, not the number of columns, since slots may be left
    // free. A negative naSlot adds nothing. Five slots give 136 + 310 + 8 = 454; two give 268,
    // which is raised to 400.
    for (const FactorColumnLook& col : look.columns) slots = std::max(slots, col.slot + 1);
    slots = std::max(slots, look.naSlot + 1);
    const int width = std::max(kSlotX + slots * kSlotWidth + 8, 400);
    int y = 6;
    if (look.boxHeading) {
        // The frame, and the text inset from it: a framed label draws its
        // letters against the frame.
        c.push_back({-1, Static, "", {kLeft, y, width - 16, look.boxHeight}, Border});
        c.push_back({formid::kBoxHeading, Static, look.boxHeading, {kLeft + 3, y + 2, width - 22, look.boxHeight - 4}, Multiline});
        y += look.boxHeight + 6;
    }
    if (look.group1 || look.group2) {
        if (look.group1)
            c.push_back({formid::kGroupHeading1, Static, look.group1, {kSlotX, y, 2 * kSlotWidth - 8, 8}, Center});
        if (look.group2)
            c.push_back({formid::kGroupHeading2, Static, look.group2,
                         {kSlotX + 2 * kSlotWidth, y, 2 * kSlotWidth - 8, 8}, Center});
        y += 12;
    }
    c.push_back({formid::kTypeHeading, Static, "", {kLeft, y, 60, 34}, Center | Multiline});
    // A heading's id is the first id of its column plus kHeadingOffset; ShowColumn and
    // ApplyTlotColumn find it by the same sum.
    for (const FactorColumnLook& col : look.columns)
        c.push_back({col.firstId + formid::kHeadingOffset, Static, col.heading,
                     {kSlotX + col.slot * kSlotWidth - 4, y, col.span * kSlotWidth, 40}, Center | Multiline});
    for (const FactorColumnLook& col : look.columns)
        if (look.tlotOption && col.firstId == formid::kTlot)
            c.push_back({formid::kUnitLabel, Static, "", {kSlotX + col.slot * kSlotWidth, y + 44, kEditWidth, 8}, Center});
    y += look.tlotOption ? 56 : 44;
    for (int k = 0; k < 5; ++k) {
        const int ry = y + k * kRowHeight;
        c.push_back({formid::kRowLabel + k, Static, "", {kLeft, ry + 2, kLabelWidth, 8}});
        if (look.naSlot >= 0)
            c.push_back({0, Static, "N/A", {kSlotX + look.naSlot * kSlotWidth, ry, kEditWidth, 12}, Center | Sunken});
        // The cells of a column take five consecutive ids, on which DoDataExchange, OfferRows and
        // ShowColumn rely.
        for (const FactorColumnLook& col : look.columns)
            c.push_back({col.firstId + k, Edit, "", {kSlotX + col.slot * kSlotWidth, ry, kEditWidth, 12}});
    }
    y += 5 * kRowHeight + 6;
    if (look.seismic) {
        c.push_back({formid::kSeismicBefore, Static, look.seismicBefore, {kLeft, y + 2, 250, 16}, Multiline});
        c.push_back({formid::kSeismic, Edit, "", {kLeft + 254, y, 30, 12}});
        c.push_back({formid::kSeismicAfter, Static, look.seismicAfter, {kLeft + 288, y + 2, 100, 8}});
        y += 20;
        if (look.quote) {
            c.push_back({formid::kQuote, Static, look.quote, {kLeft, y, width - 16, 34}, Multiline});
            y += 38;
        }
    }
    if (look.tlotOption) {
        c.push_back({formid::kRadioCaption, Static, look.radioCaption, {kLeft, y, 280, 8}});
        // Only the first button carries Group, so that the two form one set.
        c.push_back({formid::kTlotEqualsTult, Radio, "T-lot = T-ult", {kLeft + 8, y + 11, 90, 10}, Group | Auto});
        c.push_back({formid::kTlotUser, Radio, "User's specified T-lot", {kLeft + 110, y + 11, 110, 10}, Auto});
        y += 26;
    }
    if (look.note) {
        c.push_back({formid::kNote, Static, look.note, {kLeft, y, width - 16, 26}, Multiline | Border});
        y += 30;
    }
    // Target panels and buttons at the bottom.
    const int by = y + 4;
    int tx = kLeft;
    if (look.pulloutTarget) {
        c.push_back({formid::kPulloutPanel, Static, "Target Fs as a Reference", {tx, by, 92, 8}, Center | Border});
        c.push_back({formid::kPulloutLabel, Static, "For Pullout :", {tx, by + 14, 44, 8}});
        c.push_back({formid::kPulloutTarget, Edit, "", {tx + 46, by + 12, 44, 12}});
        tx += 100;
    }
    if (look.breakTarget) {
        // A label of more than 12 characters gets the wide layout, and the panels, the edit and
        // the form's next position all follow from this width.
        const int labelWidth = std::string_view(look.breakLabel).size() > 12 ? 92 : 48;
        c.push_back({formid::kBreakPanel, Static, "Target Fs as a Reference", {tx, by, labelWidth + 48, 8}, Center | Border});
        // Shares the rectangle of the panel above and starts hidden, so only one of the two should
        // be visible at a time.
        c.push_back({formid::kBreakPanelCdr, Static, "Target CDR as a Reference", {tx, by, labelWidth + 48, 8},
                     Center | Border | Hidden});
        c.push_back({formid::kBreakLabel, Static, look.breakLabel, {tx, by + 14, labelWidth, 8}});
        c.push_back({formid::kBreakTarget, Edit, "", {tx + labelWidth + 4, by + 12, 44, 12}});
        tx += labelWidth + 56;
    }
    const int buttonsY = by + 34;
    int x = kLeft;
    c.push_back({formid::kDefault, Button, "&Default", {x, buttonsY, 50, 14}});
    x += 56;
    if (look.truncate) {
        c.push_back({formid::kTruncate, PictureButton, "TRUNCATE", {x, buttonsY, 50, 14}});
        x += 56;
    }
    if (look.calculator) {
        c.push_back({formid::kCalculator, PictureButton, "CALCULATOR", {x, buttonsY, 56, 14}});
        x += 62;
    }
    c.push_back({input::kDialogIdLabel, Static, resourceName, {x + 4, buttonsY + 3, 120, 8}});
    // Either face carries IDOK, the id OnOK compares the focus with.
    if (look.okText)
        c.push_back({fw::IDOK, DefButton, look.okText, {width - 116, buttonsY, 50, 14}});
    else
        c.push_back({fw::IDOK, PictureButton, "NEXT", {width - 116, buttonsY, 50, 14}});
    c.push_back({fw::IDCANCEL, Button, "&Cancel", {width - 58, buttonsY, 50, 14}});
    // Templates are built while statics are initialised: their controls are
    // kept in one store that lives as long as the program (a deque never
    // moves what it holds) and is freed at its end.
    static std::deque<std::vector<fw::ControlTemplate>> store;
    // The controls have to be in their lasting place before the template is made from them; `c`
    // must not be used after this move.
    const std::vector<fw::ControlTemplate>& controls = store.emplace_back(std::move(c));
    return fw::DialogTemplate{resourceId, resourceName, caption, {0, 0, width, buttonsY + 22}, {}, controls};
}

CConnectionFactorForm::CConnectionFactorForm(const fw::DialogTemplate& t, fw::Window* parent)
    : input::InputDialog(t, kEvents, parent)
{
}

// `values` must point at five doubles, one per row. The range is checked only when min < max, so
// equal limits such as 0 and 0 leave the column unchecked.
void CConnectionFactorForm::AddColumn(int firstId, double* values, double min, double max, bool truncates)
{
    // The item is filled by position, so a change in the order of Item's members has to be
    // followed in all four Add methods.
    m_items.push_back({ItemKind::Column, firstId, values, nullptr, min, max, min < max, truncates});
}

void CConnectionFactorForm::AddNumber(int id, double& value)
{
    m_items.push_back({ItemKind::Number, id, &value, nullptr, 0.0, 0.0, false, false});
}

// Unlike a column, an integer is always checked against its limits. They are kept as double in the
// shared item and cast back in the exchange, which is exact for an int.
void CConnectionFactorForm::AddInteger(int id, int& value, int min, int max)
{
    m_items.push_back({ItemKind::Integer, id, nullptr, &value, double(min), double(max), true, false});
}

void CConnectionFactorForm::AddRadio(int firstId, int& value)
{
    m_items.push_back({ItemKind::Radio, firstId, nullptr, &value, 0.0, 0.0, false, false});
}

// UpdateData(true) brings the controls into the registered variables and UpdateData(false) writes
// them back. A range check looks at the variable, so it must stay behind the DDX_Text that fills
// it.
void CConnectionFactorForm::DoDataExchange(fw::DataExchange& dx)
{
    input::InputDialog::DoDataExchange(dx);
    fw::DDX_Text(dx, formid::kTypeHeading, m_typeCaption);
    for (int k = 0; k < 5; ++k) fw::DDX_Text(dx, formid::kRowLabel + k, m_typeLabel[k]);
    for (const Item& item : m_items) {
        switch (item.kind) {
        case ItemKind::Column:
            for (int k = 0; k < 5; ++k) {
                if (!GetDlgItem(item.id + k)) continue;
                fw::DDX_Text(dx, item.id + k, item.d[k]);
                if (item.ranged) fw::DDV_MinMaxDouble(dx, item.d[k], item.min, item.max);
            }
            break;
        case ItemKind::Number:
            if (GetDlgItem(item.id)) fw::DDX_Text(dx, item.id, *item.d);
            break;
        case ItemKind::Integer:
            if (!GetDlgItem(item.id)) break;
            fw::DDX_Text(dx, item.id, *item.i);
            fw::DDV_MinMaxInt(dx, *item.i, int(item.min), int(item.max));
            break;
        case ItemKind::Radio:
            if (GetDlgItem(item.id)) fw::DDX_Radio(dx, item.id, *item.i);
            break;
        }
    }
}

bool CConnectionFactorForm::OnInitDialog()
{
    // The row labels are variables that reach the screen through DoDataExchange, so they are
    // filled before the base class starts the dialog.
    SetRowLabels();
    Arrange();
    SetEnterChain(m_cycle);
    return input::InputDialog::OnInitDialog();
}

void CConnectionFactorForm::SetRowLabels()
{
    const CQzApp& app = theApp();
    for (int k = 0; k < 5; ++k) m_typeLabel[k] = std::to_string(k + 1) + ". " + app.m_reinfProductName[k];
}

// Changes the variable only; the heading shows it after the next exchange towards the controls.
void CConnectionFactorForm::SetTypeHeading(const char* geogrid, const char* geotextile)
{
    m_typeCaption = theApp().m_reinforcementKind == REINF_GEOTEXTILE ? geotextile : geogrid;
}

// The T-lot cells are open only for the user's own values. OfferRows takes the opposite sense,
// hence the negation.
void CConnectionFactorForm::ApplyTlotColumn(int tlotOption)
{
    const bool user = tlotOption == TLOT_USER;
    OfferRows(formid::kTlot, !user);
    EnableControl(formid::kTlot + formid::kHeadingOffset, user);
    EnableControl(formid::kUnitLabel, user);
}

// `all` set greys the whole column. Otherwise rows up to m_lastTypeIndex are open: with 2, the
// first three can be edited and the last two are grey; with -1 none can.
void CConnectionFactorForm::OfferRows(int firstId, bool all)
{
    for (int k = 0; k < 5; ++k) EnableControl(firstId + k, !all && k <= m_lastTypeIndex);
}

void CConnectionFactorForm::ShowColumn(int firstId, bool show)
{
    ShowControl(firstId + formid::kHeadingOffset, show);
    for (int k = 0; k < 5; ++k) ShowControl(firstId + k, show);
}

// The order matters: the values are checked first, then the Enter chain may move the focus on and
// end the call there. Without the focus test, a press of Enter in a field outside the chain would
// store and close the form.
void CConnectionFactorForm::OnOK()
{
    if (!UpdateData(true)) return;
    if (MoveAlongEnterChain()) return;
    if (GetFocusId() != fw::IDOK) return;
    Store();
    m_confirmed = 1;
    EndDialog(fw::IDOK);
}

// Store is not called, but the registered variables may already hold typed values from an earlier
// exchange, so m_confirmed is what tells whether they count.
void CConnectionFactorForm::OnCancel()
{
    m_confirmed = 0;
    EndDialog(fw::IDCANCEL);
}

void CConnectionFactorForm::OnDefault()
{
    // Reads the form first: UpdateData(false) below rewrites all the fields, and entries that
    // Defaults leaves alone would otherwise fall back to older values.
    UpdateDataQuietly();
    Defaults();
    ApplyTlotOption();
    UpdateData(false);
}

void CConnectionFactorForm::OnTruncate()
{
    // Truncation works on the variables, so they are read before and written back after. A refused
    // entry ends it before any factor is cut.
    if (!UpdateData(true)) return;
    for (const Item& item : m_items)
        if (item.kind == ItemKind::Column && item.truncates)
            for (int k = 0; k < 5; ++k) item.d[k] = TruncateFactor(item.d[k]);
    UpdateData(false);
}

void CConnectionFactorForm::OnCalculator()
{
    const fw::LaunchResult result = fw::StartCalculator();
    // A calculator that does not start is only reported; the form and its values stay as they are.
    if (!result.ok()) fw::AfxMessageBox(result.message, fw::MB_OK | fw::MB_ICONWARNING);
}

void CConnectionFactorForm::OnTlotEqualsTult()
{
    // The T-lot column greys: what it holds is read, and refused, first.
    for (Item& item : m_items)
        if (item.kind == ItemKind::Radio) {
            // A refusal leaves before ApplyTlotOption, so the column stays open and the entry can
            // be corrected.
            if (!ReadForRadio(item.id, *item.i)) return;
            *item.i = TLOT_EQUALS_TULT;
        }
    ApplyTlotOption();
}

void CConnectionFactorForm::OnTlotUser()
{
    // Nothing has to be read first here, as this choice opens the T-lot column instead of closing
    // it.
    for (Item& item : m_items)
        if (item.kind == ItemKind::Radio) *item.i = TLOT_USER;
    ApplyTlotOption();
}

} // namespace connection
