/*
 * Builds and runs one dialog in four variants: uniform or optimal spacing, each with or without
 * the strength reduction factor FS. The variant picks a control list built at start-up, and the
 * same two conditions, layout and FS, decide which boxes are bound, checked and filled. The
 * constructor ties the members to the state fields of the current kind, mats or strips; the
 * handlers work on members and boxes, and OK stores them after the checks. Fs is derived from FS
 * and only displayed, so each handler that sets a new FS by itself has to refresh it.
 */
#include "input/reinforcement/CMetalSingleType.h"

#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "input/common/InputRounding.h"
#include "input/reinforcement/CMetalDesignArea.h"
#include "input/reinforcement/DesignHeight.h"
#include "input/reinforcement/MetalCommon.h"
#include "messages/CPolicing.h"
#include "state/CQzApp.h"

#include <vector>

namespace {

// Labels start at 3811, right after the last box id 3810, so a further box needs a number outside
// this run. Labels and units are the box id plus 10 and plus 20; Fy, with a fixed label, has only
// a unit id.
enum : int {
    kD1 = 3801, kSv = 3802, kSh = 3803, kAreaButton = 3804, kWidth = 3805, kFy = 3806, kFs = 3807, kSafety = 3808,
    kName = 3809, kDatabase = 3810,
    kLabelD1 = 3811, kLabelSv = 3812, kLabelSh = 3813, kLabelWidth = 3815,
    kUnitD1 = 3821, kUnitSv = 3822, kUnitSh = 3823, kUnitWidth = 3825, kUnitFy = 3826,
    kAcNote = 3830, kPicture = 3831,
};

using Variant = CMetalSingleType::Variant;

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;

// A row's box ends at 300 and its unit text at 250 + 54 + 32 = 336, just short of kRight. Widening
// either one means moving the picture column.
constexpr int kBox = 250;   // x of the boxes
constexpr int kRight = 340; // x of the picture column
constexpr int kWidthDu = 500;

// These two repeat HasLayout and HasStrengthFactor for use before a dialog object exists. They
// must agree with them, or the constructor binds boxes that the template does not contain.
bool WithLayout(Variant v) { return v == Variant::EqualAsd || v == Variant::EqualLrfd; }
bool WithFs(Variant v) { return v == Variant::EqualAsd || v == Variant::OptimalAsd; }

// Builds a variant's controls from top to bottom with a running y, so a left-out row closes up the
// rest. EqualAsd has its buttons at y = 238, OptimalLrfd at 174. The texts are literals, which
// live as long as the static lists made from them.
std::vector<fw::ControlTemplate> Controls(Variant v, std::string_view label)
{
    std::vector<fw::ControlTemplate> c;
    int y = 8;
    // Adds label, box and optional unit, then moves y down 16. A unit id of 0 means no unit text,
    // as for the dimensionless FS and Fs.
    auto row = [&](int labelId, std::string_view text, int box, int unit, unsigned boxStyle = 0) {
        c.push_back({labelId, Static, text, {8, y + 2, kBox - 12, 8}});
        c.push_back({box, Edit, "", {kBox, y, 50, 12}, boxStyle});
        if (unit) c.push_back({unit, Static, "", {kBox + 54, y + 2, 32, 8}});
        y += 16;
    };
    if (WithLayout(v)) {
        row(kLabelD1, "", kD1, kUnitD1);
        row(kLabelSv, "", kSv, kUnitSv);
        row(kLabelSh, "", kSh, kUnitSh);
    }
    c.push_back({kAreaButton, Button, "", {8, y, kBox + 50 - 8, 14}});
    y += 18;
    row(kLabelWidth, "", kWidth, kUnitWidth);
    row(-1, "Yield strength of steel,  Fy", kFy, kUnitFy);
    if (WithFs(v)) {
        row(-1, "Strength reduction factor (max. allowable value),  FS", kFs, 0);
        // Read-only and outside the tab order, because ShowFs writes this box and nothing reads
        // it.
        row(-1, "Conventional factor of safety :   Fs = 1 / FS", kSafety, 0, ReadOnly | NoTabStop);
    }
    const int pictureBottom = y;
    c.push_back({-1, GroupBox, " Cross-section ", {kRight, 4, kWidthDu - kRight - 8, 72}});
    c.push_back({kPicture, Static, "", {kRight + 6, 16, kWidthDu - kRight - 20, 56}, Multiline});
    // Starts hidden; OnInitDialog shows it for mats only, since strips have no longitudinal bars
    // to sum.
    c.push_back({kAcNote, Static,
                 "Note:  Ac represent the total corrected area of n longitudinal bars per gross width of mat, b.",
                 {kRight, 80, kWidthDu - kRight - 8, 18}, Multiline | Hidden});
    // Continues below whichever column is longer. The note on the right ends at 98, so 102 is the
    // least: EqualAsd rows end at 138 and give 142, OptimalLrfd rows end at 58 and give 106.
    y = std::max(pictureBottom, 102) + 4;
    c.push_back({-1, Static, "Retrieve data from:", {8, y + 3, 70, 8}});
    c.push_back({kDatabase, PictureButton, "DATABASE", {80, y, 50, 14}});
    c.push_back({-1, Static, "Product name :", {140, y + 3, 54, 8}});
    c.push_back({kName, Edit, "", {196, y, 120, 12}});
    c.push_back({-1, Static, "Name will appear in some tables in printout", {322, y + 3, 170, 8}});
    y += 20;
    if (WithFs(v)) {
        // The two texts differ only in a blank in the last formula, so a change of wording belongs
        // in both.
        c.push_back({-1, Static,
                     WithLayout(v)
                         ? "The factor of safety on yield strength, Fs, can be defined in a conventional\ngeotechnical "
                           "engineering fashion :   Fs = (Yield Strength) / (Actual Stress).  This is equivalent to the "
                           "traditional value used in steel as follows : FS =  1/ Fs"
                         : "The factor of safety on yield strength, Fs, can be defined in a conventional\ngeotechnical "
                           "engineering fashion :   Fs = (Yield Strength) / (Actual Stress).  This is equivalent to the "
                           "traditional value used in steel as follows : FS =  1/Fs",
                     {8, y, kWidthDu - 16, 24}, Multiline});
        y += 28;
    }
    c.push_back({-1, GroupBox, "", {8, y, kWidthDu - 16, 42}});
    // Both forms on the FS line are equal because Fs = 1 / FS: with Fy = 450 MPa and FS = 0.48, FS
    // · Fy is 216 MPa. Without FS the full Fy is used.
    c.push_back({-1, Static,
                 WithFs(v) ? "T-available  =  FS \u00b7 Fy \u00b7 (Ac / b) \u00b7 Rc  =  (Fy / Fs) \u00b7 (Ac / b) \u00b7 Rc"
                           : "T-long-term-strength  =  Fy \u00b7 (Ac / b) \u00b7 Rc",
                 {14, y + 6, 300, 8}});
    c.push_back({-1, Static, "T-allowable  \u2264  T-available", {330, y + 6, 150, 8}});
    c.push_back({-1, Static, "NOTE:  Tavailable and Tallowable represent force per unit width", {14, y + 18, 300, 8}});
    c.push_back({-1, Static, "Rc = b / Sh = Coverage ratio", {14, y + 28, 300, 8}});
    y += 48;
    c.push_back({input::metal::kIdDefault, Button, "&Default", {8, y, 50, 14}});
    c.push_back({input::metal::kIdCalculator, PictureButton, "CALCULATOR", {62, y, 50, 14}});
    c.push_back({input::metal::kIdTruncate, PictureButton, "TRUNCATE", {116, y, 50, 14}});
    c.push_back({fw::IDOK, DefButton, "&OK", {kWidthDu - 112, y, 50, 14}});
    c.push_back({fw::IDCANCEL, Button, "&Cancel", {kWidthDu - 58, y, 50, 14}});
    c.push_back({input::kDialogIdLabel, Static, label, {180, y + 4, 150, 8}});
    return c;
}

// Takes the lowest bottom edge, not the last control's: the dialog id label comes last but ends 2
// units above the buttons. EqualAsd buttons end at 252, which gives a height of 260.
int HeightOf(const std::vector<fw::ControlTemplate>& controls)
{
    int bottom = 0;
    for (const fw::ControlTemplate& t : controls) bottom = std::max(bottom, t.rect.y + t.rect.cy);
    return bottom + 8;
}

// These lists must stay above kTemplates. Objects in one source file are initialised in the order
// of their definition, and HeightOf reads the lists while kTemplates is being built.
const std::vector<fw::ControlTemplate> kEqualAsd = Controls(Variant::EqualAsd, "IDD_METAL_EQUAL_SPACING");
const std::vector<fw::ControlTemplate> kEqualLrfd = Controls(Variant::EqualLrfd, "IDD_METAL_EQUAL_SPACING_LRFD");
const std::vector<fw::ControlTemplate> kOptimalAsd = Controls(Variant::OptimalAsd, "IDD_METAL_OPTIMAL_DATA");
const std::vector<fw::ControlTemplate> kOptimalLrfd = Controls(Variant::OptimalLrfd, "IDD_METAL_OPTIMAL_DATA_LRFD");

constexpr unsigned kStyle = fw::ds::SysMenu | fw::ds::CenterOnOwner;
// Indexed by the Variant value in the constructor, so the entries must keep the order of that
// enum.
const fw::DialogTemplate kTemplates[] = {
    {3800, "IDD_METAL_EQUAL_SPACING", "  Uniform Vertical / Horizontal Spacing", {0, 0, kWidthDu, HeightOf(kEqualAsd)}, {},
     kEqualAsd, kStyle},
    {3801, "IDD_METAL_EQUAL_SPACING_LRFD", "  Uniform Vertical / Horizontal Spacing (LRFD)",
     {0, 0, kWidthDu, HeightOf(kEqualLrfd)}, {}, kEqualLrfd, kStyle},
    {3802, "IDD_METAL_OPTIMAL_DATA", " Reinforcement Strength  Data", {0, 0, kWidthDu, HeightOf(kOptimalAsd)}, {},
     kOptimalAsd, kStyle},
    {3803, "IDD_METAL_OPTIMAL_DATA_LRFD", " Reinforcement Strength  Data (LRFD)", {0, 0, kWidthDu, HeightOf(kOptimalLrfd)},
     {}, kOptimalLrfd, kStyle},
};
} // namespace layout

// Filled by position in KindCopies, so a reordered or added member has to be matched in both of
// its lists. The pointers lead into the application state, not to copies.
struct KindFields {
    double *d1, *sv, *sh, *width, *fy, *fs;
};

KindFields KindCopies(CQzApp& app, bool mats)
{
    if (mats)
        return {&app.m_metalD1Mats, &app.m_metalSvMats, &app.m_metalShMats, &app.m_metalWidthBMats, &app.m_metalFyMats,
                &app.m_metalStrengthFactorMats};
    return {&app.m_metalD1Strips, &app.m_metalSvStrips, &app.m_metalShStrips, &app.m_metalWidthBStrips,
            &app.m_metalFyStrips, &app.m_metalStrengthFactorStrips};
}

} // namespace

using On = fw::On<CMetalSingleType>;
// The table serves all four variants. In the LRFD ones there is no kFs box, so its focus entry has
// nothing to respond to.
const fw::EventEntry CMetalSingleType::kEvents[] = {
    On::Opens(kAreaButton, &CMetalSingleType::OnDesignArea),
    On::Defaults(input::metal::kIdDefault, &CMetalSingleType::OnDefault),
    On::Command(input::metal::kIdTruncate, &CMetalSingleType::OnTruncate),
    On::Command(kDatabase, &CMetalSingleType::OnDatabase),
    On::Command(input::metal::kIdCalculator, &CMetalSingleType::OnCalculator),
    On::KillFocus(kFs, &CMetalSingleType::OnKillFocusFS),
};

// The base class is built before m_variant is set, so the template is chosen from the parameter;
// the body may then use HasLayout and HasStrengthFactor.
CMetalSingleType::CMetalSingleType(Variant variant)
    : input::InputDialog(layout::kTemplates[static_cast<int>(variant)], kEvents), m_variant(variant)
{
    CQzApp& app = theApp();
    m_mats = input::metal::MatsKind();
    m_productName = app.m_reinfProductName[0];
    const KindFields f = KindCopies(app, m_mats);
    // Only boxes present in this variant are bound. In the optimal variants D1, Sv and Sh
    // therefore have no tie to the state, and under LRFD neither does FS.
    if (HasLayout()) {
        BindNumber(kD1, m_d1, input::Quantity::Length, f.d1);
        BindNumber(kSv, m_sv, input::Quantity::Length, f.sv);
        BindNumber(kSh, m_sh, input::Quantity::Length, f.sh);
    }
    BindNumber(kWidth, m_widthB, input::Quantity::SmallLength, f.width);
    BindNumber(kFy, m_fy, input::Quantity::Strength, f.fy);
    if (HasStrengthFactor()) BindNumber(kFs, m_fsFactor, input::Quantity::None, f.fs);
    // The Enter order follows the rows on screen and holds the same boxes that were bound above.
    std::vector<int> chain;
    if (HasLayout()) chain = {kD1, kSv, kSh};
    chain.push_back(kWidth);
    chain.push_back(kFy);
    if (HasStrengthFactor()) chain.push_back(kFs);
    SetEnterChain(chain);
}

bool CMetalSingleType::OnInitDialog()
{
    const CQzApp& app = theApp();
    const bool equal = HasLayout();
    // The name and Hd are prepared before the base class call at the end: the name is shown
    // through DoDataExchange, and Hd is needed later by OkChecks.
    m_productName = input::metal::ShownProductName(m_productName);
    m_designHeight = input::DesignHeight(app, input::kDegreesToRadiansMetal, FactorOf(input::Quantity::Length));
    const std::string length = Imperial() ? "[ft]" : "[m]";
    if (equal) {
        SetDlgItemText(kLabelD1, m_mats ? "Height of bottom metal mat above top of leveling pad"
                                        : "Height of bottom metal strip above top of leveling pad");
        SetDlgItemText(kLabelSv, m_mats ? "Vertical spacing between metal mats,  Sv" : "Vertical spacing between metal strips,  Sv");
        SetDlgItemText(kLabelSh,
                       m_mats ? "Horizontal spacing between metal mats,  Sh" : "Horizontal spacing between metal strips,  Sh");
        for (int id : {kUnitD1, kUnitSv, kUnitSh}) SetDlgItemText(id, length);
    }
    // The optimal variants call a mat a grid; strips have one word in both.
    const char* element = m_mats ? (equal ? "mat" : "grid") : "strip";
    SetDlgItemText(kAreaButton, std::string("Design cross section area of each ") + element + ",  Ac");
    SetDlgItemText(kLabelWidth, std::string("Gross width of the ") + element + ",  b");
    SetDlgItemText(kUnitWidth, Imperial() ? "[in]" : "[mm]");
    SetDlgItemText(kUnitFy, Imperial() ? (Caret() ? "[kips/in^2]" : "[kips/in \u00b2]") : "[MPa]");
    SetDlgItemText(kPicture, m_mats ? "Three mats of longitudinal bars on transverse bars:\nSh between mats, Sv between "
                                      "layers,\nb across one mat."
                                    : "Three rows of strips:\nSh between strips, Sv between layers,\nb the width of one strip.");
    ShowControl(kAcNote, m_mats);
    const bool result = input::InputDialog::OnInitDialog();
    // Fs has no binding, so it is filled by hand, after the base class has set up the dialog. When
    // FsCut gives no value, as for FS = 0, the box stays as it is.
    double fs = 0.0;
    if (HasStrengthFactor() && input::metal::FsCut(m_fsFactor, fs)) ShowFs(fs);
    return result;
}

void CMetalSingleType::DoDataExchange(fw::DataExchange& dx)
{
    input::InputDialog::DoDataExchange(dx);
    // The name is text, so it is exchanged here and not through BindNumber. Each UpdateData(false)
    // thus overwrites the name box with the member.
    fw::DDX_Text(dx, kName, m_productName);
}

// Fs is a display: it is written, never read back.
void CMetalSingleType::ShowFs(double fs) { SetDlgItemText(kSafety, input::metal::FsText(fs)); }

std::vector<input::OkCheck> CMetalSingleType::OkChecks()
{
    const CQzApp& app = theApp();
    const bool imperial = Imperial();
    const double hd = m_designHeight;
    // The least values are one set of limits in two units: 0.1 m is 0.328 ft, 10 mm is 0.3937 in
    // and 100 MPa is 14.5032 ksi.
    const double leastSpacing = imperial ? 0.328 : 0.1;
    const double leastWidth = imperial ? 0.3937 : 10.0;
    const double leastFy = imperial ? 14.5032 : 100.0;
    // The limit confirmed in the optimal spacing dialog, taken from metres to mm. It is read anew
    // at each call, so a change made there counts at the next OK.
    const double shMinMm = 1000.0 * app.m_metalShMin;
    const double widthFactor = FactorOf(input::Quantity::SmallLength);
    using input::OkCheck;
    const int conflict = CPolicing::POLICING_CONFLICT;
    std::vector<OkCheck> checks;
    if (HasLayout()) {
        // Sh may reach the full Hd, Sv only half of it. The upper limit of b uses the Sh typed in
        // this dialog: Sh = 1 m allows b up to 1000 mm, so the mats' default of 450 mm passes with
        // Rc = 0.45.
        checks = {
            {[this] { return m_d1 < 0.0; }, [](CPolicing& p) { p.SetError231(); }, conflict, kD1},
            {[this, hd] { return m_d1 > hd; }, [hd](CPolicing& p) { p.SetError232(hd); }, conflict, kD1},
            {[this, leastSpacing] { return m_sv < leastSpacing; }, [](CPolicing& p) { p.SetError259(); }, conflict, kSv},
            {[this, hd] { return m_sv > hd / 2.0; }, [hd](CPolicing& p) { p.SetError235(hd); }, conflict, kSv},
            {[this, leastSpacing] { return m_sh < leastSpacing; }, [](CPolicing& p) { p.SetError233(); }, conflict, kSh},
            {[this, hd] { return m_sh > hd; }, [hd](CPolicing& p) { p.SetError248(hd); }, conflict, kSh},
            {[this, leastWidth] { return m_widthB < leastWidth; }, [](CPolicing& p) { p.SetError249(); }, conflict, kWidth},
            // b against the coverage ratio 1: b (mm) = 1000 Sh (m), b (in) = 12 Sh (ft)
            {[this, imperial] { return m_widthB > (imperial ? 12.0 : 1000.0) * m_sh; }, [](CPolicing& p) { p.SetError250(); },
             conflict, kWidth},
            {[this, leastFy] { return m_fy < leastFy; }, [](CPolicing& p) { p.SetError253(); }, conflict, kFy},
        };
    } else {
        // The limits are the same with and without FS; only the message numbers differ. There is
        // no Sh box here, so b, turned back from the display unit to mm, is held against Sh-min:
        // 1.0 m allows up to 1000 mm. The flag is captured by value because the checks outlive
        // this call.
        const bool lrfd = IsLrfd();
        checks = {
            {[this, leastWidth] { return m_widthB < leastWidth; },
             [lrfd](CPolicing& p) { lrfd ? p.SetError249() : p.SetError240(); }, conflict, kWidth},
            {[this, widthFactor, shMinMm] { return m_widthB / widthFactor > shMinMm; }, [](CPolicing& p) { p.SetError258(); }, conflict, kWidth},
            {[this, leastFy] { return m_fy < leastFy; }, [lrfd](CPolicing& p) { lrfd ? p.SetError253() : p.SetError239(); },
             conflict, kFy},
        };
    }
    // Appended after the branches above, since their assignment replaces the whole list. FS from
    // 0.05 to 1.0, both allowed, corresponds to Fs from 20 down to 1.
    if (HasStrengthFactor()) {
        checks.push_back({[this] { return m_fsFactor < 0.05; }, [](CPolicing& p) { p.SetError254(); }, conflict, kFs});
        checks.push_back({[this] { return m_fsFactor > 1.0; }, [](CPolicing& p) { p.SetError255(); }, conflict, kFs});
    }
    return checks;
}

void CMetalSingleType::OnOK()
{
    if (!UpdateData(true)) return;
    if (MoveAlongEnterChain()) return;
    // Leaving a box with Enter must not store anything, so only the OK button itself gets past
    // this point.
    if (GetFocusId() != fw::IDOK) return;
    if (!PassesChecks()) return;
    // The current kind's copies, which the run reads; the values confirmed
    // last whatever the kind are read by nothing and keep what they hold.
    StoreNumbers();
    // The name is not a bound number, so it is stored separately, in the same slot the constructor
    // reads. Both writes come after the checks, so a refused entry leaves the state untouched.
    theApp().m_reinfProductName[0] = m_productName;
    EndDialog(fw::IDOK);
}

void CMetalSingleType::OnDesignArea()
{
    // No result is taken back from the area dialog, and no box here is read or rewritten, so typed
    // values stay as they are.
    CMetalDesignArea dlg;
    dlg.DoModal();
}

void CMetalSingleType::OnDefault()
{
    // Whatever was typed (the product name) is kept.
    UpdateDataQuietly();
    // Read straight from its box because UpdateData(false) below writes the member back. This
    // keeps a typed name however the quiet reading of the numbers went.
    m_productName = GetDlgItemText(kName);
    const double length = FactorOf(input::Quantity::Length);
    // Set for all variants, though the optimal ones have no boxes for D1, Sv and Sh and do not
    // store them.
    m_d1 = 0.3 * length;
    m_fy = 450.0 * FactorOf(input::Quantity::Strength);
    m_sv = (m_mats ? 0.6 : 0.75) * length;
    m_sh = (m_mats ? 1.0 : 0.75) * length;
    m_widthB = (m_mats ? 450.0 : 50.0) * FactorOf(input::Quantity::SmallLength);
    if (HasStrengthFactor()) m_fsFactor = m_mats ? 0.48 : 0.55;
    UpdateData(false);
    double fs = 0.0;
    // Setting FS from code does not pass through the kill-focus handler, so Fs is renewed here:
    // 0.48 gives about 2.08, 0.55 about 1.82.
    if (HasStrengthFactor() && input::metal::FsCut(m_fsFactor, fs)) ShowFs(fs);
}

void CMetalSingleType::OnTruncate()
{
    if (!UpdateData(true)) return;
    for (double* v : {&m_d1, &m_sv, &m_sh, &m_widthB, &m_fy}) *v = input::Truncate3(*v);
    // FS is cut only in the uniform variant that has it; the optimal one leaves it as read.
    if (HasStrengthFactor() && HasLayout()) m_fsFactor = input::Truncate3(m_fsFactor);
    UpdateData(false);
}

void CMetalSingleType::OnDatabase()
{
    // Takes in what was typed first, because UpdateData(false) below rewrites the boxes from the
    // members. D1, Sv and Sh are not reloaded from the state and so depend on this reading.
    ReadQuietly();
    m_productName = GetDlgItemText(kName);
    // The key selects the mat or strip data. The call's outcome is not examined here; the state is
    // read again in either case.
    input::metal::OpenMetalDatabase(m_mats ? "OptMat" : "OptStrip");
    // The kind's values from the state, whatever the database did, shown as
    // the dialog shows a stored value: one the database left alone goes back
    // on OK to the last bit, one it wrote is stored as it wrote it (a value
    // rounded here would be an edit nobody made). Fs follows from FS.
    const CQzApp& app = theApp();
    m_productName = input::metal::ShownProductName(app.m_reinfProductName[0]);
    ShowFieldAnew(kFy);
    ShowFieldAnew(kWidth);
    if (HasStrengthFactor()) ShowFieldAnew(kFs);
    UpdateData(false);
    double fs = 0.0;
    // Fs comes from FsRounded here and from FsCut elsewhere in this dialog. Keep the two apart if
    // the displayed digits are to stay the same.
    if (HasStrengthFactor() && input::metal::FsRounded(m_fsFactor, fs)) ShowFs(fs);
}

void CMetalSingleType::OnKillFocusFS()
{
    // Read into a local first, so an unreadable entry leaves m_fsFactor and the shown Fs alone.
    // The range is not tested here: FS = 2 shows an Fs of 0.5 and is refused only on OK.
    double fsFactor = 0.0;
    if (!ReadNumberQuietly(kFs, fsFactor)) return;
    m_fsFactor = fsFactor;
    double fs = 0.0;
    if (input::metal::FsCut(m_fsFactor, fs)) ShowFs(fs); // FS 0: no Fs, the box keeps its text
}

void CMetalSingleType::OnCalculator() { input::metal::StartCalculatorOrSay(); }
