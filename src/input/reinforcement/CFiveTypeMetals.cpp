/*
 * Shows a table of five metal reinforcement types in four forms, design or analysis, each for ASD
 * or LRFD, with one class. The control list of each form is built at program start, and the
 * variant passed to the constructor picks the template and the state arrays that the boxes are
 * bound to. Bound numbers travel between box, member and state through the base class, while
 * product names and the derived Fs box are handled by hand here. OnOK stores nothing until the
 * exchange, the Enter chain, the focus test and the checks have let it through.
 */
#include "input/reinforcement/CFiveTypeMetals.h"

#include "framework/core/Format.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "input/common/InputRounding.h"
#include "input/reinforcement/GeosyntheticTypes.h"
#include "input/reinforcement/MetalCommon.h"
#include "messages/CPolicing.h"
#include "state/CQzApp.h"

#include <string>
#include <vector>

namespace {

constexpr int kName = 2175;     // + row
// The blocks for Fy, width and Ac follow each other with exactly five ids each. A sixth row would
// collide: kFy + 5 is 1945, which is already the width box of the first row.
constexpr int kFy = 1940;       // + row
constexpr int kWidth = 1945;    // + row
constexpr int kAc = 1950;       // + row
constexpr int kFs = 1960;       // + row: FS
constexpr int kSafety = 1965;   // + row: Fs = 1/FS, read-only
constexpr int kNumber = 1970;   // + row: the type number
constexpr int kDatabase = 2285; // + row
// The header texts depend on the unit system, the kind of metal or the variant, so they need ids
// through which OnInitDialog can fill them in.
enum : int {
    kHeadType = 1841, kHeadFy = 1842, kHeadFs = 1843, kHeadSafety = 1844, kHeadWidth = 1852, kHeadAc = 1855,
    kTarget = 1294, kTargetLabel = 1295,
};

using Variant = CMetalTypeTable::Variant;

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;

constexpr int kRowTop = 58;
constexpr int kRowStep = 16;

// Builds the control list from top to bottom, with y as the running position below the rows.
// HeightOf and WidthOf repeat the same sums, so a changed step here has to be changed there too.
std::vector<fw::ControlTemplate> Controls(Variant v, std::string_view label)
{
    // Only the ASD design form has the FS and Fs columns. This must agree with
    // HasStrengthFactor(), which decides whether those boxes are bound, checked and filled.
    const bool fs = v == Variant::DesignAsd;
    const bool analysis = v == Variant::AnalysisAsd || v == Variant::AnalysisLrfd;
    const bool lrfd = v == Variant::DesignLrfd || v == Variant::AnalysisLrfd;
    static constexpr std::string_view kNumbers[] = {"1", "2", "3", "4", "5"};
    std::vector<fw::ControlTemplate> c;
    const int xFy = 190;
    const int xFs = 244, xSafety = 298;
    // Without the FS columns the width column moves left into their place, from 352 to 244. Ac and
    // the total width follow from it: 406 and 486 with FS, 298 and 378 without.
    const int xWidth = fs ? 352 : 244;
    const int xAc = xWidth + 54;
    const int width = xAc + 80;
    // Texts that the code does not address later share the id -1.
    c.push_back({-1, Static, "Retrieve \ndata from:", {8, 20, 44, 18}, Center | Multiline});
    c.push_back({kHeadType, Static, "", {54, 20, 38, 18}, Center | Multiline});
    c.push_back({-1, Static, "Product name *", {96, 30, 90, 8}, Center});
    c.push_back({kHeadFy, Static, "", {xFy, 4, 50, 40}, Center | Multiline});
    if (fs) {
        c.push_back({kHeadFs, Static, "Strength\nreduction\nfactor,  FS", {xFs, 12, 50, 26}, Center | Multiline});
        c.push_back({kHeadSafety, Static, "Factor of\nsafety\nFs = 1/FS", {xSafety, 12, 50, 26}, Center | Multiline});
    }
    c.push_back({kHeadWidth, Static, "", {xWidth, 4, 50, 40}, Center | Multiline});
    c.push_back({kHeadAc, Static, "", {xAc, 4, 76, 40}, Center | Multiline});
    for (int k = 0; k < 5; ++k) {
        // Row k starts at 58 + 16k, so the fifth row is at 122.
        const int y = kRowTop + k * kRowStep;
        c.push_back({kDatabase + k, PictureButton, "DATABASE", {8, y - 1, 44, 14}});
        c.push_back({kNumber + k, Static, kNumbers[k], {54, y + 2, 38, 8}, Center});
        c.push_back({kName + k, Edit, "", {96, y, 90, 12}});
        c.push_back({kFy + k, Edit, "", {xFy, y, 50, 12}});
        if (fs) {
            c.push_back({kFs + k, Edit, "", {xFs, y, 50, 12}});
            // Fs is calculated from FS, so its box is locked and left out of the tab order; ShowFs
            // writes it.
            c.push_back({kSafety + k, Edit, "", {xSafety, y, 50, 12}, ReadOnly | Disabled | NoTabStop});
        }
        c.push_back({kWidth + k, Edit, "", {xWidth, y, 50, 12}});
        c.push_back({kAc + k, Edit, "", {xAc, y, 76, 12}});
    }
    // The first free line below the rows is 58 + 80 + 2 = 140. The steps of 14, 44 and 58 that
    // follow bring the button line to 256, or to 274 in the analysis forms.
    int y = kRowTop + 5 * kRowStep + 2;
    c.push_back({-1, Static, "*  Name will appear in some tables in printout", {96, y, 200, 8}});
    y += 14;
    c.push_back({-1, GroupBox, "", {8, y, width - 16, 40}});
    // The two wordings differ only in the capital letters of the yield strength and actual stress
    // terms.
    c.push_back({-1, Static,
                 analysis ? "The factor of safety on yield strength, Fs, can be defined in a conventional\ngeotechnical "
                            "engineering fashion :   Fs = (Yield strength) / (Actual stress).  This is equivalent to "
                            "the traditional value used in steel as follows : FS =  1/Fs"
                          : "The factor of safety on yield strength, Fs, can be defined in a conventional\ngeotechnical "
                            "engineering fashion :   Fs = (Yield Strength) / (Actual Stress).  This is equivalent to "
                            "the traditional value used in steel as follows : FS =  1/Fs",
                 {14, y + 6, width - 28, 32}, Multiline});
    y += 44;
    c.push_back({-1, GroupBox, "", {8, y, width - 16, 52}});
    c.push_back({-1, Static,
                 lrfd ? "T long-term strength  =  Fy \u00b7 (Ac / b) \u00b7 Rc"
                      : "T available  =  FS \u00b7 Fy \u00b7 (Ac / b) \u00b7 Rc  =  (Fy / Fs) \u00b7 (Ac / b) \u00b7 Rc",
                 {14, y + 6, 260, 8}});
    c.push_back({-1, Static, "T allowable  \u2264  T available", {14, y + 16, 260, 8}});
    c.push_back({-1, Static, "NOTE:  Tavailable   and  Tallowable   represent force per unit width", {14, y + 28, 260, 8}});
    c.push_back({-1, Static, "Rc = b / Sh = Coverage ratio", {14, y + 38, 260, 8}});
    y += 58;
    // The target box exists only in the analysis forms, and the constructor binds it only for
    // them.
    if (analysis) {
        c.push_back({kTargetLabel, Static, v == Variant::AnalysisLrfd ? "Target CDR as a Reference" : "Target Fs as a Reference",
                     {8, y + 2, 100, 8}});
        c.push_back({kTarget, Edit, "", {110, y, 44, 12}});
        y += 18;
    }
    c.push_back({input::metal::kIdDefault, Button, "&Default", {8, y, 50, 14}});
    c.push_back({input::metal::kIdCorrosionNote, Button, "CORROSION  &NOTE", {62, y, 76, 14}});
    c.push_back({input::metal::kIdTruncate, PictureButton, "TRUNCATE", {142, y, 50, 14}});
    c.push_back({input::metal::kIdCalculator, PictureButton, "CALCULATOR", {196, y, 50, 14}});
    c.push_back({fw::IDOK, DefButton, "&OK", {width - 112, y, 50, 14}});
    c.push_back({fw::IDCANCEL, Button, "&Cancel", {width - 58, y, 50, 14}});
    c.push_back({input::kDialogIdLabel, Static, label, {8, y + 18, 130, 8}});
    return c;
}

// Adds up the same steps as Controls, plus 30 for the buttons and the id label. A design form is
// 286 high and an analysis form 304; the label ends 12 + 14 units below the button line, which
// leaves 4 spare.
int HeightOf(Variant v)
{
    const bool analysis = v == Variant::AnalysisAsd || v == Variant::AnalysisLrfd;
    return kRowTop + 5 * kRowStep + 2 + 14 + 44 + 58 + (analysis ? 18 : 0) + 30;
}
int WidthOf(Variant v) { return (v == Variant::DesignAsd ? 352 : 244) + 54 + 80; }

// These lists must stand above kTemplates: objects at namespace scope in one source file are
// initialised in the order they are written, and the templates are built from them.
const std::vector<fw::ControlTemplate> kDesignAsd = Controls(Variant::DesignAsd, "IDD_FIVETYPE_METALS");
const std::vector<fw::ControlTemplate> kDesignLrfd = Controls(Variant::DesignLrfd, "IDD_FIVETYPE_METALS_D_LRFD");
const std::vector<fw::ControlTemplate> kAnalysisAsd = Controls(Variant::AnalysisAsd, "IDD_FIVETYPE_METAL_A");
const std::vector<fw::ControlTemplate> kAnalysisLrfd = Controls(Variant::AnalysisLrfd, "IDD_FIVETYPE_METAL_A_LRFD");

constexpr unsigned kStyle = fw::ds::SysMenu | fw::ds::CenterOnOwner;
// The constructor uses the Variant value as an index, so the entries must keep the order of that
// enum: design ASD, design LRFD, analysis ASD, analysis LRFD.
const fw::DialogTemplate kTemplates[] = {
    {3700, "IDD_FIVETYPE_METALS", "  Five types of  REINFORCEMENT -- Design",
     {0, 0, WidthOf(Variant::DesignAsd), HeightOf(Variant::DesignAsd)}, {}, kDesignAsd, kStyle},
    {3701, "IDD_FIVETYPE_METALS_D_LRFD", "  Five types of  REINFORCEMENT -- Design",
     {0, 0, WidthOf(Variant::DesignLrfd), HeightOf(Variant::DesignLrfd)}, {}, kDesignLrfd, kStyle},
    {485, "IDD_FIVETYPE_METAL_A", "   Five types of  REINFORCEMENT -- Analysis",
     {0, 0, WidthOf(Variant::AnalysisAsd), HeightOf(Variant::AnalysisAsd)}, {}, kAnalysisAsd, kStyle},
    {963, "IDD_FIVETYPE_METAL_A_LRFD", "   Five types of  REINFORCEMENT -- Analysis",
     {0, 0, WidthOf(Variant::AnalysisLrfd), HeightOf(Variant::AnalysisLrfd)}, {}, kAnalysisLrfd, kStyle},
};
} // namespace layout

} // namespace

using On = fw::On<CMetalTypeTable>;
// The table is shared by all four forms, including those without FS boxes. The kill-focus entries
// pass no row, so each FS box has a handler of its own.
const fw::EventEntry CMetalTypeTable::kEvents[] = {
    On::Defaults(input::metal::kIdDefault, &CMetalTypeTable::OnDefault),
    On::Command(input::metal::kIdTruncate, &CMetalTypeTable::OnTruncate),
    On::CommandRange(kDatabase, kDatabase + 4, &CMetalTypeTable::OnDatabaseType),
    On::Opens(input::metal::kIdCorrosionNote, &CMetalTypeTable::OnCorrosionNote),
    On::Command(input::metal::kIdCalculator, &CMetalTypeTable::OnCalculator),
    On::KillFocus(kFs + 0, &CMetalTypeTable::OnKillFocusFS1),
    On::KillFocus(kFs + 1, &CMetalTypeTable::OnKillFocusFS2),
    On::KillFocus(kFs + 2, &CMetalTypeTable::OnKillFocusFS3),
    On::KillFocus(kFs + 3, &CMetalTypeTable::OnKillFocusFS4),
    On::KillFocus(kFs + 4, &CMetalTypeTable::OnKillFocusFS5),
};

CMetalTypeTable::CMetalTypeTable(Variant variant)
    : input::InputDialog(layout::kTemplates[static_cast<int>(variant)], kEvents), m_variant(variant)
{
    // The reference is not const because the bindings below take addresses of numbers in the
    // state, to which OK later stores.
    CQzApp& app = theApp();
    // The kind of metal selects the first index of the state arrays, 0 being mats. It is fixed
    // here because the bound addresses depend on it.
    m_row = input::metal::KindRow();
    const bool analysis = IsAnalysis();
    // Design and analysis keep separate arrays for Fy, width and Ac, so editing one does not alter
    // the other. The product names are shared by both and are not bound; they are copied by hand.
    for (int k = 0; k < 5; ++k) {
        m_editName[k] = input::metal::ShownProductName(app.m_reinfProductName[k]);
        BindNumber(kFy + k, m_editFy[k], input::Quantity::Strength,
                   analysis ? &app.m_metalTypeFyAnl[m_row][k] : &app.m_metalTypeFy[m_row][k]);
        if (HasStrengthFactor())
            BindNumber(kFs + k, m_editStrengthFactor[k], input::Quantity::None, &app.m_metalTypeFS[m_row][k]);
        BindNumber(kWidth + k, m_editWidthB[k], input::Quantity::SmallLength,
                   analysis ? &app.m_metalTypeWidthBAnl[m_row][k] : &app.m_metalTypeWidthB[m_row][k]);
        BindNumber(kAc + k, m_editAc[k], input::Quantity::Area,
                   analysis ? &app.m_metalTypeAcAnl[m_row][k] : &app.m_metalTypeAc[m_row][k]);
    }
    // The ASD analysis compares with a required Fs and the LRFD analysis with a required CDR, so
    // the same box is tied to a different number of the state. The design forms bind no target.
    if (m_variant == Variant::AnalysisAsd) BindNumber(kTarget, m_targetValue, input::Quantity::None, &app.m_reqFsStrength);
    if (m_variant == Variant::AnalysisLrfd) BindNumber(kTarget, m_targetValue, input::Quantity::None, &app.m_reqCdrStrength);
    // Fy, (FS,) b and Ac of each row, then on to the next row in use.
    std::vector<int> chain;
    for (int k = 0; k < 5; ++k) {
        chain.push_back(kFy + k);
        // FS may enter the chain only when its box exists in the form.
        if (HasStrengthFactor()) chain.push_back(kFs + k);
        chain.push_back(kWidth + k);
        chain.push_back(kAc + k);
    }
    SetEnterChain(chain);
}

bool CMetalTypeTable::OnInitDialog()
{
    const CQzApp& app = theApp();
    const int last = IsAnalysis() ? app.m_metalLastTypeAnl : app.m_metalLastType;
    // The stored index is limited to 0 to 4 before one is added: -1 gives one row and 7 gives
    // five. The loops over m_typeCount rely on this range.
    m_typeCount = (last < 0 ? 0 : last > 4 ? 4 : last) + 1;
    SetWindowText(input::TypesCaption(m_typeCount, !IsAnalysis()                        ? "Design"
                                                   : m_variant == Variant::AnalysisLrfd ? "Analysis (LRFD)"
                                                                                        : "Analysis"));

    const bool mats = m_row == 0;
    const char* matHeader = m_variant == Variant::AnalysisAsd ? "Metal Mat\ntype  #" : "Metal mat\ntype  #";
    SetDlgItemText(kHeadType, mats ? matHeader : "Metal strip\ntype  #");
    SetDlgItemText(kHeadFy, Imperial() ? "Yield\nstrength\nFy\n[kips/in \u00b2]" : "Yield\nstrength\nFy\n[MPa]");
    const std::string widthUnit = Imperial() ? "[ inch ]" : "[ mm ]";
    SetDlgItemText(kHeadWidth, (IsAnalysis() ? "Gross\nwidth\nof  b\n" : "Gross\nwidth, b\n\n") + widthUnit);
    // Caret() chooses between a written ^2 and the superscript character for the area unit.
    const std::string areaUnit = Imperial() ? (Caret() ? "[ inch^2]" : "[ inch \u00b2]") : (Caret() ? "[ mm^2]" : "[ mm \u00b2]");
    SetDlgItemText(kHeadAc, "Cross-section area\ncorrected for\ncorrosion loss, Ac\n" + areaUnit);

    // Rows beyond the type count can be neither edited nor fetched.
    for (int k = m_typeCount; k < 5; ++k)
        for (int id : {kDatabase + k, kName + k, kFy + k, kFs + k, kWidth + k, kAc + k}) EnableControl(id, false);

    // The Fs boxes are neither bound nor part of the data exchange, so they have to be filled
    // separately once the base class has set up the fields.
    const bool result = input::InputDialog::OnInitDialog();
    if (HasStrengthFactor())
        for (int k = 0; k < 5; ++k) ShowFs(k, true);
    return result;
}

void CMetalTypeTable::DoDataExchange(fw::DataExchange& dx)
{
    input::InputDialog::DoDataExchange(dx);
    // The base class handles the bound numbers; the names are added here for all five rows, in
    // both directions.
    for (int k = 0; k < 5; ++k) fw::DDX_Text(dx, kName + k, m_editName[k]);
}

// Writes Fs = 1/FS of one row into its locked box, working from the member and not from the FS
// box, so the member must be current. FS = 0.55 gives 1.81818 and, when rounded, 1.818.
void CMetalTypeTable::ShowFs(int row, bool rounded)
{
    double fs = 0.0;
    const double fsFactor = m_editStrengthFactor[row];
    if (fsFactor == 0.0) return; // no Fs: the box keeps what it showed
    fs = rounded ? input::Truncate3(1.0 / fsFactor) : 1.0 / fsFactor;
    SetDlgItemText(kSafety + row, input::metal::FsText(fs));
}

// Lists the limits as checks to be run later by PassesChecks. They are ordered column by column:
// width, Fy, FS where present, then Ac, each for the rows in use.
std::vector<input::OkCheck> CMetalTypeTable::OkChecks()
{
    const bool imperial = Imperial();
    // The members hold shown-unit numbers, so each limit needs a value per system: 10 mm is 0.3937
    // inch and 10 mm² is 0.0155 square inch.
    const double leastWidth = imperial ? 0.3937 : 10.0;
    const double leastFy = imperial ? 14.5032 : 100.0;
    const double leastAc = imperial ? 0.0155 : 10.0;
    struct RowCheck {
        const double* values;
        int firstId;
        bool above; // the value is refused above the bound, else below it
        double bound;
        void (CPolicing::*entry)();
    };
    std::vector<RowCheck> rows = {
        {m_editWidthB, kWidth, false, leastWidth, &CPolicing::SetError240},
        {m_editFy, kFy, false, leastFy, &CPolicing::SetError239},
    };
    if (HasStrengthFactor()) {
        // FS has two entries because its lower and upper limits lead to different messages. Both
        // ends are allowed: 0.05 and 1.0 pass, 1.01 is refused.
        rows.push_back({m_editStrengthFactor, kFs, false, 0.05, &CPolicing::SetError237});
        rows.push_back({m_editStrengthFactor, kFs, true, 1.0, &CPolicing::SetError236});
    }
    rows.push_back({m_editAc, kAc, false, leastAc, &CPolicing::SetError238});
    // Only the rows in use: the others can be neither seen to fail nor reached.
    std::vector<input::OkCheck> checks;
    // Each check copies its RowCheck, because the list it comes from is gone once this function
    // returns. The value is held as a pointer into the dialog, so the check sees the number at the
    // time it runs, and it must not outlive the dialog.
    for (const RowCheck& c : rows)
        for (int k = 0; k < m_typeCount; ++k)
            checks.push_back({[value = c.values + k, c] { return c.above ? *value > c.bound : *value < c.bound; },
                              [entry = c.entry](CPolicing& p) { (p.*entry)(); }, 0, c.firstId + k});
    return checks;
}

void CMetalTypeTable::OnOK()
{
    if (!UpdateData(true)) return;
    // Enter in one of the chained boxes ends here by moving the focus. The limits are therefore
    // tested only when OK itself has the focus, not at every step through the table.
    if (MoveAlongEnterChain()) return;
    if (GetFocusId() != fw::IDOK) return;
    if (!PassesChecks()) return;
    // From here on the state changes, so any further test that can refuse the input belongs above
    // this line.
    StoreNumbers();
    CQzApp& app = theApp();
    // StoreNumbers covers the bound numbers only. The names of all five rows are written,
    // including those beyond the type count.
    for (int k = 0; k < 5; ++k) app.m_reinfProductName[k] = m_editName[k];
    input::metal::OpenByName(IsAnalysis() ? "CHeightAndStrengthMetalA" : "CHeightAndStrengthMetal");
    EndDialog(fw::IDOK);
}

// Takes over what is in the boxes, so that a handler can rewrite the dialog without losing
// entries. Names need their own loop because they are not bound.
void CMetalTypeTable::ReadEntriesQuietly()
{
    ReadQuietly();
    for (int k = 0; k < 5; ++k) m_editName[k] = GetDlgItemText(kName + k);
}

void CMetalTypeTable::OnDefault()
{
    // Names and anything else typed are kept; the numbers of all five
    // rows return to the defaults of the current kind.
    ReadEntriesQuietly();
    const bool mats = m_row == 0;
    const double fsFactor = mats ? 0.48 : 0.55;
    // The defaults are metric figures converted to the shown unit and then shortened to three
    // decimals. Mats get a width of 450 and an area of 100, strips 50 and 150.
    const double fy = input::Truncate3(450.0 * FactorOf(input::Quantity::Strength));
    const double b = input::Truncate3((mats ? 450.0 : 50.0) * FactorOf(input::Quantity::SmallLength));
    const double ac = input::Truncate3((mats ? 100.0 : 150.0) * FactorOf(input::Quantity::Area));
    for (int k = 0; k < 5; ++k) {
        m_editFy[k] = fy;
        m_editWidthB[k] = b;
        m_editAc[k] = ac;
        if (HasStrengthFactor()) m_editStrengthFactor[k] = fsFactor;
    }
    // These targets are the reciprocals of the default FS values: 1/0.48 is 2.083 and 1/0.55 is
    // 1.818.
    if (m_variant == Variant::AnalysisAsd) m_targetValue = mats ? 2.083 : 1.818;
    if (m_variant == Variant::AnalysisLrfd) m_targetValue = 1.0;
    UpdateData(false);
    // UpdateData does not reach the Fs boxes, so they are recalculated from the new FS values
    // here.
    if (HasStrengthFactor())
        for (int k = 0; k < 5; ++k) ShowFs(k, false);
}

void CMetalTypeTable::OnTruncate()
{
    // What the boxes show is rounded, nothing else.
    if (!UpdateData(true)) return;
    // FS and the target value are left alone. All five rows are shortened, whether in use or not.
    for (int k = 0; k < 5; ++k) {
        m_editFy[k] = input::Truncate3(m_editFy[k]);
        m_editWidthB[k] = input::Truncate3(m_editWidthB[k]);
        m_editAc[k] = input::Truncate3(m_editAc[k]);
    }
    UpdateData(false);
}

void CMetalTypeTable::OnDatabaseType(int id)
{
    // The third button has the id 2287, so k is 2 and the database is opened for Mats3 or Strips3.
    const int k = id - kDatabase;
    // Reading the boxes first keeps the entries of the other rows through the UpdateData(false)
    // further down.
    ReadEntriesQuietly();
    input::metal::OpenMetalDatabase((m_row == 0 ? "Mats" : "Strips") + std::to_string(k + 1));
    // Row k from the state, whatever the database did, shown as the table
    // shows a stored value (a number rounded here would be an edit nobody
    // made, stored on OK); the other rows keep what was typed.
    m_editName[k] = input::metal::ShownProductName(theApp().m_reinfProductName[k]);
    for (int id : {kFy + k, kWidth + k, kAc + k}) ShowFieldAnew(id);
    if (HasStrengthFactor()) ShowFieldAnew(kFs + k);
    UpdateData(false);
    // The Fs box follows the newly fetched FS. A zero has no reciprocal, so the box is then left
    // as it is.
    if (HasStrengthFactor() && m_editStrengthFactor[k] != 0.0)
        SetDlgItemText(kSafety + k, input::metal::FsText(input::RoundHalfUp3(1.0 / m_editStrengthFactor[k])));
}

void CMetalTypeTable::OnCorrosionNote() { input::metal::ShowCorrosionNote(); }

void CMetalTypeTable::OnCalculator() { input::metal::StartCalculatorOrSay(); }

// Updates Fs when the user leaves an FS box, without waiting for OK. Only this one box is read, so
// unfinished entries elsewhere do not matter.
void CMetalTypeTable::OnKillFocusFS(int row)
{
    if (!HasStrengthFactor()) return;
    double fsFactor = 0.0;
    // If the text cannot be read as a number, the previous FS and the displayed Fs both stay.
    if (!ReadNumberQuietly(kFs + row, fsFactor)) return;
    m_editStrengthFactor[row] = fsFactor;
    ShowFs(row, true);
}
