/*
 * Runs the shared half of a search-grid dialog: it lays out the common rows, moves corners and
 * counts between members and controls, and decides when OK may store them. Opening calls the
 * derived Load, whose lengths go through ShowStored to record how they appear on screen. OK reads
 * the controls, follows the Enter chain, runs the checks and calls Store, where StoredOr returns
 * the original length for an unchanged value. Default and TRUNCATE drop that record, so the new
 * numbers get stored.
 */
#include "global/input/GlobalGridDialog.h"

#include "global/input/GlobalSketches.h"

#include "framework/core/Rounding.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "messages/CPolicing.h"
#include "messages/HelpTopics.h"
#include "projectfile/ProjectFile.h"
#include "state/CQzApp.h"

#include <array>
#include <vector>
#include <utility>

void GlobalGridDialog::AddExplanation(std::vector<fw::ControlTemplate>& c, int top)
{
    c.push_back({-1, fw::ControlKind::Static,
                 "(X1,Y1)  and  (X2,Y2)  are coordinates of the diagonally opposite centers of slip circles that define "
                 "the boundaries of the search grid.  Note that the origin of the axis system, (X0,Y0),  is set at the "
                 "toe.",
                 {7, top, 301, 26}});
}

void GlobalGridDialog::AddCorners(std::vector<fw::ControlTemplate>& c, int top)
{
    using enum fw::ControlKind;
    // DoDataExchange repeats these unit ids to write m_unit into the labels; they are not
    // consecutive, so change both lists together.
    const struct {
        const char* label;
        int edit, unit;
    } rows[] = {{"X1 =", kX1, 1597}, {"Y1 =", kY1, 1598}, {"X2 =", kX2, 1599}, {"Y2 =", kY2, 1603}};
    for (int k = 0; k < 4; ++k) {
        const int y = top + 18 * k;
        c.push_back({-1, Static, rows[k].label, {195, y + 2, 22, 8}});
        c.push_back({rows[k].edit, Edit, "", {219, y, 55, 12}});
        c.push_back({rows[k].unit, Static, "", {278, y + 2, 30, 8}});
    }
}

void GlobalGridDialog::AddCounts(std::vector<fw::ControlTemplate>& c, int top)
{
    using enum fw::ControlKind;
    c.push_back({-1, Static, "Nx = number of centers in  X-direction", {7, top + 2, 150, 8}});
    c.push_back({-1, Static, "Nx =", {160, top + 2, 20, 8}});
    c.push_back({kNx, Edit, "", {182, top, 40, 12}});
    c.push_back({-1, Static, "Ny = number of centers in  Y-direction", {7, top + 19, 150, 8}});
    c.push_back({-1, Static, "Ny =", {160, top + 19, 20, 8}});
    c.push_back({kNy, Edit, "", {182, top + 17, 40, 12}});
}

void GlobalGridDialog::AddButtons(std::vector<fw::ControlTemplate>& c, int top, std::string_view resourceName)
{
    using enum fw::ControlKind;
    c.push_back({kDefault, Button, "&Default", {7, top, 50, 14}});
    c.push_back({kTruncate, PictureButton, "TRUNCATE", {62, top - 1, 60, 16}});
    c.push_back({fw::IDOK, DefButton, "&OK", {196, top, 50, 14}});
    c.push_back({fw::IDCANCEL, Button, "&Cancel", {256, top, 50, 14}});
    c.push_back({input::kDialogIdLabel, Static, resourceName, {7, top + 18, 150, 8}});
}

using On = fw::On<GlobalGridDialog>;
const fw::EventEntry GlobalGridDialog::kEvents[] = {
    On::Defaults(kDefault, &GlobalGridDialog::OnDefault),
    On::Command(kTruncate, &GlobalGridDialog::OnTruncate),
    On::DrawItem(kPicture, &GlobalGridDialog::OnDrawPicture),
    On::Help(&GlobalGridDialog::OnHelpInfo),
};

GlobalGridDialog::GlobalGridDialog(const fw::DialogTemplate& t, std::span<const fw::EventEntry> events,
                                   fw::Window* parent, bool deep)
    : input::InputDialog(t, events, parent), m_deep(deep)
{
    AddEvents(kEvents);
}

bool GlobalGridDialog::OnInitDialog()
{
    // The unit and the values must be in the members before the base call, because the controls
    // are filled from them.
    m_unit = UnitLabel(input::Quantity::Length);
    Load();
    return input::InputDialog::OnInitDialog();
}

void GlobalGridDialog::DoDataExchange(fw::DataExchange& dx)
{
    input::InputDialog::DoDataExchange(dx);
    const std::pair<int, double*> corners[] = {{kX1, &m_x1}, {kY1, &m_y1}, {kX2, &m_x2}, {kY2, &m_y2}};
    for (auto [id, value] : corners) {
        fw::DDX_Text(dx, id, *value);
        DDV_ProjectLength(dx, *value);
    }
    // The counts get no range check here: 0 or 101 passes, so TRUNCATE still works, and OK refuses
    // it through OkChecks.
    fw::DDX_Text(dx, kNx, m_nx);
    fw::DDX_Text(dx, kNy, m_ny);
    for (int id : {1597, 1598, 1599, 1603}) fw::DDX_Text(dx, id, m_unit);
}

// No corner beyond what a project file holds: the file could not be saved,
// and the search would find no centre there. The bound is taken in display
// units, which keeps the stored metres within it under either unit system.
void GlobalGridDialog::DDV_ProjectLength(fw::DataExchange& dx, double value)
{
    fw::DDV_MinMaxDouble(dx, value, -kolv::file::kMaxProjectNumber, kolv::file::kMaxProjectNumber);
}

std::vector<input::OkCheck> GlobalGridDialog::OkChecks()
{
    // Brought to display units to match m_y1. At factor 1 and a height of 5, Y1 = 5 passes and
    // 4.99 raises Error 1203.
    const double height = theApp().m_runHeight * LengthFactor();
    // Equal corners and Y1 at the height of the wall pass: a grid of one
    // line or one point is valid. Each message leaves the keys in the value
    // it names first: X1, Y1, or the count it calls out of range.
    const auto outOfRange = [](int n) { return n < 1 || n > 100; };
    // Build this list after UpdateData(true): the conditions read the members when they run, but
    // the control for Error 1204 is chosen here. Nx = 0 with Ny = 200 names Nx; Nx = 11 with Ny =
    // 200 names Ny.
    return {
        {[this] { return m_x2 < m_x1; }, [](CPolicing& p) { p.SetError1201(); }, 0, kX1},
        {[this] { return m_y2 < m_y1; }, [](CPolicing& p) { p.SetError1202(); }, 0, kY1},
        {[this, height] { return m_y1 < height; }, [height](CPolicing& p) { p.SetError1203(height); }, 0, kY1},
        {[this, outOfRange] { return outOfRange(m_nx) || outOfRange(m_ny); },
         [this](CPolicing& p) { p.SetError1204(m_nx); }, 0, outOfRange(m_nx) ? kNx : kNy},
    };
}

void GlobalGridDialog::OnOK()
{
    // The checks and Store work on the members, so the typed text has to reach them first; a
    // refused value leaves the dialog open.
    if (!UpdateData(true)) return;
    if (MoveAlongEnterChain()) return;
    if (GetFocusId() != fw::IDOK) return;
    if (!PassesChecks()) return;
    Store();
    m_accepted = 1;
    EndDialog(fw::IDOK);
}

void GlobalGridDialog::ShowStored(double& member, double stored, double shown)
{
    member = fw::ShownValue(shown); // what the edit gives back while untouched
    // Entries are keyed by address; showing a member again replaces its entry, so StoredOr finds
    // at most one.
    std::erase_if(m_shown, [&](const Shown& s) { return s.member == &member; });
    m_shown.push_back({&member, stored, member});
}

double GlobalGridDialog::StoredOr(const double& member, double typed) const
{
    // Pass the dialog's own field, not a copy, since its address is looked up, and give `typed` in
    // metres like the stored value. At factor 1, a stored 1.23456 shown as 1.235 comes back as
    // 1.23456 while the field reads 1.235; once it reads 1.24, `typed` is returned.
    for (const Shown& s : m_shown)
        if (s.member == &member) return member == s.shown ? s.stored : typed;
    return typed;
}

void GlobalGridDialog::Edited(const double& member)
{
    std::erase_if(m_shown, [&](const Shown& s) { return s.member == &member; });
}

void GlobalGridDialog::Truncate(double& member)
{
    member = fw::Truncate3(member);
    Edited(member);
}

void GlobalGridDialog::OnCancel()
{
    m_accepted = 0;
    EndDialog(fw::IDCANCEL);
}

// Half the wall height either side of the toe, from 1.5 to 2.5 heights up,
// 11 x 11 centres; shown as computed.
void GlobalGridDialog::OnDefault()
{
    UpdateDataQuietly();
    const double h = theApp().m_runHeight * LengthFactor();
    // A height of 6 gives the corners (-3, 9) and (3, 15), which pass the checks of OK.
    m_x1 = -0.5 * h;
    m_y1 = 1.5 * h;
    m_x2 = 0.5 * h;
    m_y2 = 2.5 * h;
    m_nx = m_ny = 11;
    // Without this, a default that happens to equal the shown number would make OK store the old
    // length behind it.
    for (const double* v : {&m_x1, &m_y1, &m_x2, &m_y2}) Edited(*v);
    UpdateData(false);
}

void GlobalGridDialog::OnTruncate()
{
    // Rounds what is typed now; if a value is refused, nothing is rounded.
    if (!UpdateData(true)) return;
    for (double* v : {&m_x1, &m_y1, &m_x2, &m_y2}) Truncate(*v);
    TruncateMore();
    UpdateData(false);
}

void GlobalGridDialog::OnHelpInfo() { fw::ShowHelpTopic(help::kGlobalStability); }

void GlobalGridDialog::OnDrawPicture(fw::DC& dc, const fw::Rect& r) { globalsketch::DrawSearchGrid(dc, r, m_deep); }
