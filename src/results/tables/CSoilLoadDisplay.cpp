// Dialogs 339 and 1093: the soil, load and seismicity summary.

#include "results/tables/CSoilLoadDisplay.h"

#include "results/tables/ResultTableGrid.h"
#include "engine/dialogs/CM_O_Results.h"
#include "engine/EngineKinds.h"
#include "notes/CNoteDialog.h"
#include "notes/NotesEquations.h"
#include "notes/NotesInputHelp.h"
#include "state/CQzApp.h"
#include "state/Units.h"
#include "framework/ui/Braces.h"
#include "framework/core/Format.h"
#include "framework/ui/Control.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"

#include <vector>

namespace {

using namespace soil_ids;
using enum fw::ControlKind;
using namespace fw::st;

// Collects control templates in the order of the calls, so the layouts below can mix fixed entries
// with computed positions. The texts passed in are string literals, which outlive the builder and
// the vectors taken from it.
struct Builder {
    std::vector<fw::ControlTemplate> c;
    void Text(int id, std::string_view t, int x, int y, int w, unsigned style = 0, int h = 8)
    {
        c.push_back({id, Static, t, {x, y, w, h}, style});
    }
    // Labels get id -1 and so cannot be addressed later. A text that has to be hidden, shown or
    // rewritten needs Text with an id of its own.
    void Label(std::string_view t, int x, int y, int w, unsigned style = 0) { Text(-1, t, x, y, w, style); }
    // Starts empty; the Fill methods write the number once the dialog opens.
    void Value(int id, int x, int y, int w) { Text(id, "", x, y, w); }
    void Button(int id, std::string_view t, int x, int y, int w, int h, unsigned style = 0)
    {
        c.push_back({id, fw::ControlKind::Button, t, {x, y, w, h}, style});
    }
    void Box(std::string_view heading, int x, int y, int w, int h) { c.push_back({-1, GroupBox, heading, {x, y, w, h}}); }
};

// Soils and loads, the upper half of both variants; `right` is the width
// of the loads box.
void UpperHalf(Builder& b, int loadsX, int loadsW, bool v2020)
{
    // The soils box sits at fixed coordinates in both variants, while everything in the loads box
    // is placed relative to loadsX, and its right-hand items also to loadsW.
    b.Box("SOILS DATA", 6, 4, 184, 112);
    b.Label("Reinforced soil :", 12, 16, 100);
    b.Label("\u03b3 =", 18, 27, 14);
    b.Value(kGammaReinf, 34, 27, 34);
    b.Value(kGammaReinfUnit, 70, 27, 44);
    b.Label("\u03c6 =", 120, 27, 14);
    b.Value(kPhiReinf, 136, 27, 44);
    b.Label("Retained soil :", 12, 42, 100);
    b.Label("\u03b3 =", 18, 53, 14);
    b.Value(kGammaRetained, 34, 53, 34);
    b.Value(kGammaRetainedUnit, 70, 53, 44);
    b.Label("\u03c6 =", 120, 53, 14);
    b.Value(kPhiRetained, 136, 53, 44);
    b.Label("Foundation soil (equivalent properties) :", 12, 68, 170);
    b.Label("c  =", 18, 79, 16);
    b.Value(kCFound, 34, 79, 34);
    b.Value(kCFoundUnit, 70, 79, 44);
    b.Label("\u03b3 =", 18, 90, 14);
    b.Value(kGammaFound, 34, 90, 34);
    b.Value(kGammaFoundUnit, 70, 90, 44);
    b.Label("\u03c6 =", 120, 90, 14);
    b.Value(kPhiFound, 136, 90, 44);

    const int x = loadsX;
    b.Box("EXTERNAL LOADS", x, 4, loadsW, 126);
    b.Label("Seismicity", x + 6, 15, 40);
    b.Label("A=", x + 50, 15, 12);
    b.Value(kA, x + 62, 15, 36);
    b.Text(kKhIntLabel, "Kh(Int.)=", x + 50, 25, 34);
    b.Value(kKhInt, x + 84, 25, 30);
    b.Text(kKhExtLabel, "Kh(Ext.)=", x + 118, 25, 34);
    b.Value(kKhExt, x + 152, 25, 30);
    if (v2020) b.Text(kKhExtLine, "", x + 50, 35, loadsW - 56);
    // Column positions of the load table. With loadsX = 194 the three values start at 276, 308 and
    // 340, the last ending at 370, where the unit column begins. The unit is 23 wide and ends at
    // 393, just inside a box whose edge is at 194 + 200 = 394.
    const int vx = x + 82, vw = 30, ux = x + 176;
    b.Label("Dead load surcharge", x + 6, 46, 74);
    b.Value(kDead, vx, 46, vw);
    b.Value(kDeadUnit, vx + 32, 46, 40);
    b.Label("Live load surcharge", x + 6, 56, 74);
    b.Value(kLive, vx, 56, vw);
    b.Value(kLiveUnit, vx + 32, 56, 40);
    b.Label(" #1             #2              #3", vx + 4, 67, 92);
    struct Row {
        std::string_view text;
        int first, count, unit;
    };
    // Each row names its first id and a count, and the value ids are formed as first + k. The ids
    // of one row must therefore be consecutive, and FillCommon relies on the same numbering when
    // it writes them.
    const Row rows[] = {{"Strip load,  P v", kStrip1, 3, kStripUnit},
                        {"Isolated load,  P v '", kIso1, 3, kIsoUnit},
                        {"Point load,  P v '", kPoint, 1, kPointUnit},
                        {"Horizontal load,  P h", kHoriz1, 2, kHorizUnit}};
    // Four rows at a pitch of 10 start at 77, 87, 97 and 107. The last ends at 115, one unit above
    // the button at 116, so a fifth row would not fit without moving it.
    int y = 77;
    for (const Row& r : rows) {
        b.Label(r.text, x + 6, y, 74);
        for (int k = 0; k < r.count; ++k) b.Value(r.first + k, vx + k * (vw + 2), y, vw);
        b.Value(r.unit, ux, y, 23); // inside the loads box
        y += 10;
    }
    // The button exists only in the first variant, and only that variant's event table handles its
    // id.
    if (!v2020) b.Button(kDemo82, "Access DEMO 82", x + loadsW - 72, 116, 66, 12);
}

// Several texts are placed on the same spot on purpose, because they are alternatives: the long
// and short Hs wording, the notes on equations 16 and 17, and the static and seismic root notes.
// The Fill methods must leave at most one of each set visible. Entries marked Hidden appear only
// if a condition turns them on; the others have to be turned off explicitly.
std::vector<fw::ControlTemplate> LayoutFirst()
{
    Builder b;
    UpperHalf(b, 194, 200, false);
    // Backslope.
    b.Label("GEOMETRY (Backslope)", 6, 132, 120);
    b.Label("Backslope angle,", 12, 143, 60);
    b.Label("\u03b2 =", 72, 143, 14);
    b.Value(kBeta, 88, 143, 40);
    b.Label("Broken back equivalent angle,  I =", 140, 143, 120);
    b.Value(kBrokenBack, 262, 143, 40);
    b.Label("(see Fig. 25 in DEMO 82)", 304, 143, 90);
    b.Text(kHsSurcharge, "Equivalent surcharge", 12, 154, 72);
    b.Text(kHsSigma2, "\u03c32", 84, 154, 12);
    b.Text(kHsLongText, "(see Fig.30 in DEMO 82) is calculated based on Hs =", 98, 154, 180);
    b.Text(kHsShortText, "is calculated based on Hs =", 98, 154, 100);
    b.Value(kHs, 280, 154, 44);
    b.Button(kHsDefinition, "Hs definition", 330, 152, 64, 12);
    b.Text(kZeroBatterText, "(If batter is less than 10\u00b0, Ka is calulated for zero batter)", 12, 164, 250);
    // External stability.
    b.Label("Coefficients for External Stability (\u03c6 = \u03c6retained)", 6, 170, 220);
    b.Label("Ka =", 12, 181, 18);
    b.Value(kKa, 30, 181, 34);
    // The opening bracket is a control of its own; the closing one is part of the text written to
    // kDelta. The two must be shown and filled together or the bracket is left unbalanced.
    b.Text(kDeltaPicture, "(\u03b4 =", 66, 181, 18, Hidden);
    b.Value(kDelta, 84, 181, 40);
    b.Text(kNoteEq17, "(Equation 17 is used to calculate Ka for all batters)", 12, 191, 180, Multiline, 16);
    b.Text(kNoteEq16, "(if batter is less than 10\u00b0, Ka is calculated from eq. 16. Otherwise, eq. 17 is utilized)", 12,
           191, 180, Multiline, 16);
    // The stars beside the two KAE values refer to the starred search-domain line below (kStar3),
    // so all three are switched on together with that line.
    b.Text(kStar1, "*", 196, 181, 6, Hidden);
    b.Label("KAE (Kh > 0) =", 204, 181, 54);
    b.Value(kKae, 258, 181, 34);
    b.Text(kStar2, "*", 196, 191, 6, Hidden);
    b.Label("KAE (Kh = 0) =", 204, 191, 54);
    b.Value(kKaeZero, 258, 191, 34);
    b.Label("\u0394KAE =", 222, 201, 36);
    b.Value(kDKae, 258, 201, 34);
    b.Text(-1, "}", 294, 181, 8, 0, 18);
    b.Text(kNoteEq37, "(Eq. 37 is used to calculate KAE using the specified value of \u03b4)", 302, 181, 92, Multiline, 24);
    b.Text(kNoteMO, "(see M-O equ)", 302, 186, 92);
    b.Button(kViewWedges, "Kae:View Wedges", 330, 200, 64, 12, Hidden);
    b.Text(kStar3, "*", 6, 213, 6, Hidden);
    b.Text(kSearchDomain, "", 14, 213, 380, Hidden);
    // The seismic and static wordings share their position, and kRootLine continues whichever of
    // them is shown on the same line.
    b.Text(kRootSeisFront, "Note: Specified A combined with I and \u03b4", 12, 223, 140, Hidden);
    b.Text(kRootStaticFront, "Note: Specified \u03c6 combined with I", 12, 223, 140, Hidden);
    b.Text(kRootLine, "", 154, 223, 240, Hidden);
    b.Text(kRootSeisUnder,
           "KOLV sets this square root to ZERO to calculate KAE. The calculated KA, KAE based on Coulomb wedge, for "
           "finite / broken backslope, is an alternative sound approach.",
           12, 232, 382, Multiline | Hidden, 16);
    b.Text(kRootStaticUnder,
           "KOLV set this square root to ZERO so that KA could be calculated. Be aware that the end results are likely "
           "erroneous and are provided for information only.",
           12, 232, 382, Multiline | Hidden, 16);
    // Internal stability.
    b.Label("Coefficient for Internal Stability (\u03c6 = \u03c6reinf.)", 6, 253, 220);
    b.Label("Ka =", 12, 264, 18);
    b.Value(kKaInt, 30, 264, 34);
    b.Text(kDeltaIntPicture, "(\u03b4 =", 66, 264, 18, Hidden);
    b.Value(kDeltaInt, 84, 264, 40);
    b.Text(kNoteIntEq17, "(Equation 17 is used to calculate Ka for all batters)", 12, 274, 186, Multiline, 16);
    b.Text(kNoteIntEq15, "(if batter is less than 10\u00b0, Ka is calculated from eq. 15. Otherwise, eq. 38 is utilized)",
           12, 274, 186, Multiline, 16);
    b.Text(kSlipLabel, "Inclination of internal slip  plan,", 204, 264, 120, Hidden);
    b.Text(kPsiPicture, "\u03c8=", 324, 264, 12, Hidden);
    b.Value(kPsi, 338, 264, 50);
    b.Text(kNoteRightGeoCoulomb,
           "Since backslope over the reinforcement is represented by equivalent vertical stress (click on 'Hs "
           "definition' above), \u03b2 is taken as ZERO in calculating both Ka and \u03c8.",
           204, 274, 190, Multiline, 24);
    b.Text(kNoteRightGeoDemo,
           "(see Fig. 28 in DEMO 82. If \u03c9 < 10\u00b0 \u03c8 = 45 + \u03c6/2, otherwise, \u03c8 is a function of \u03c9 and \u03b2)",
           204, 274, 190, Multiline, 24);
    b.Text(kNoteRightMetalCoulomb,
           "The bilinear surface representing the location of reinforcement maximum tensile force is assumed to be "
           "unchanged by using \u03b4. Since backslope over the reinforcement is represented by equivalent vertical "
           "stress (click on 'Hs definition' above), \u03b2 is taken as ZERO in calculating Ka.",
           204, 274, 190, Multiline, 32);
    // Bearing.
    b.Label("Bearing Capacity Coefficients", 6, 298, 120);
    b.Text(kNcLabel, "Nc =", 12, 309, 18);
    b.Value(kNc, 30, 309, 34);
    b.Text(kNgammaLabel, "N\u03b3=", 70, 309, 16);
    b.Value(kNgamma, 86, 309, 34);
    b.Text(kNqLabel, "Nq =", 126, 309, 18);
    b.Value(kNq, 144, 309, 34);
    b.Text(kQult, "", 12, 306, 200, Multiline, 24);
    b.Text(2346, "IDD_SOIL_LOAD_DISPLAY", 230, 318, 90);
    b.c.push_back({fw::IDOK, DefButton, "&RETURN", {336, 312, 58, 14}});
    return b.c;
}

std::vector<fw::ControlTemplate> LayoutSecond()
{
    Builder b;
    UpperHalf(b, 194, 253, true);
    b.Label("GEOMETRY (Backslope)", 6, 132, 120);
    b.Label("Backslope angle,", 12, 143, 60);
    b.Label("\u03b2 =", 72, 143, 14);
    b.Value(kBeta, 88, 143, 40);
    b.Text(kBrokenBack, "", 140, 143, 170);
    b.Button(kWhatIsI, "What is angle I ?", 314, 141, 70, 12);
    b.Text(kHsSurcharge, "Equivalent surcharge", 12, 156, 72);
    b.Text(kHsSigma2, "\u03c32", 84, 156, 12);
    b.Text(kHsShortText, "is calculated based on Hs =", 98, 156, 100);
    b.Value(kHs, 200, 156, 44);
    b.Button(kHsDefinition, "Hs definition", 250, 154, 64, 12);
    // External stability: left and right columns.
    b.Label("Coefficients for External Stability (\u03c6 = \u03c6retained)", 6, 172, 220);
    b.Text(kLeftHeading, "", 12, 183, 210);
    b.Text(kLeftSecond, "", 12, 193, 210, Multiline, 16);
    b.Text(kLeftKaLabel, "Ka =", 12, 210, 18);
    b.Value(kLeftKa, 30, 210, 34);
    b.Text(kDeltaPicture, "(\u03b4 =", 66, 210, 18, Hidden);
    b.Value(kDelta, 84, 210, 40);
    b.Text(kLeftKaeLabel, "Kae =", 12, 220, 22);
    b.Value(kLeftKae, 34, 220, 34);
    // The right column is not marked Hidden, so FillExternal2020 has to hide it for every method
    // but the constrained wedge.
    b.Text(kRightLine1, "Coulomb wedge for finite/broken backslope renders ", 234, 183, 212);
    b.Text(kRightLine2, "Ka and Kae used in external stability calcs.:", 234, 193, 212);
    b.Text(kRightStar1, "*", 234, 204, 6);
    b.Text(kRightKaLabel, "Ka =", 242, 204, 18);
    b.Value(kRightKa, 260, 204, 34);
    b.Text(kRightStar2, "*", 234, 214, 6);
    b.Text(kRightKaeLabel, "Kae =", 242, 214, 20);
    b.Value(kRightKae, 262, 214, 34);
    b.Text(kBrace, "}", 298, 204, 8, 0, 18);
    b.Button(kCriticalWedges, "Ka/Kae: View of Critical Wedges", 308, 206, 120, 12);
    b.Text(kSearchStar2020, "*", 6, 230, 6);
    b.Text(kSearchDomain2020, "", 14, 230, 416);
    b.Button(kCoulombHelp, "?", 432, 228, 14, 12);
    // Square-root note.
    b.Text(kRootSeisFront, "Note: Specified A combined with I and \u03b4", 12, 242, 150, Hidden);
    b.Text(kRootBetaFront, "Note: Specified A combined with \u03b2 and \u03b4", 12, 242, 150, Hidden);
    b.Text(kRootStaticFront, "Note: Specified \u03c6 combined with I", 12, 242, 150, Hidden);
    b.Text(kRootLine, "", 164, 242, 282, Hidden);
    b.Text(kRootUnder2020, "KOLV sets this square root to ZERO to calculate KAE.", 12, 251, 200, Hidden);
    b.Text(kRootConsider1, "Consider using the alternative approach of Coulomb wedge for broken ", 214, 251, 232, Hidden);
    b.Text(kRootConsider2, "backslope to calculate Ka and Kae.", 214, 259, 232, Hidden);
    b.Text(kRootWedgeSound, "utilizing Coulomb wedge is an alternative sound approach. ", 12, 251, 250, Hidden);
    b.Text(kRootStaticUnder,
           "KOLV set this square root to ZERO so that KA could be calculated. Be aware that the end results are likely "
           "erroneous and are provided for information only.",
           12, 251, 434, Multiline | Hidden, 16);
    // Internal stability.
    b.Label("Coefficient for Internal Stability (\u03c6 = \u03c6reinf.)", 6, 268, 220);
    b.Label("Ka =", 12, 279, 18);
    b.Value(kKaInt, 30, 279, 34);
    b.Text(kDeltaIntPicture, "(\u03b4 =", 66, 279, 18, Hidden);
    b.Value(kDeltaInt, 84, 279, 40);
    b.Text(kNoteIntEq17, "(Equation 17 is used to calculate Ka for all batters)", 12, 289, 200, Multiline, 16);
    b.Text(kNoteIntEq15, "(if batter is less than 10\u00b0, Ka is calculated from eq. 15. Otherwise, eq. 38 is utilized)",
           12, 289, 200, Multiline, 16);
    b.Text(kNoteIntZeroBatter, "(if batter is less than 10\u00b0, Ka is calculated for zero batter)", 12, 289, 200,
           Multiline, 16);
    b.Text(kSlipLabel, "Inclination of internal slip  plan,", 234, 279, 120, Hidden);
    b.Text(kPsiPicture, "\u03c8=", 354, 279, 12, Hidden);
    b.Value(kPsi, 368, 279, 50);
    b.Text(kNoteRightGeoCoulomb,
           "Since backslope over the reinforcement is represented by equivalent vertical stress (click on 'Hs "
           "definition' above), \u03b2 is taken as ZERO in calculating both Ka and \u03c8.",
           234, 289, 212, Multiline, 24);
    b.Text(kNoteRightGeoDemo2020,
           "If \u03c9 < 10\u00b0 \u03c8 = 45 + \u03c6/2, otherwise, \u03c8 is a function of \u03c9 and \u03b2)", 234, 289, 212,
           Multiline, 16);
    b.Text(kNoteRightMetalCoulomb,
           "The bilinear surface representing the location of reinforcement maximum tensile force is assumed to be "
           "unchanged by using \u03b4. Since backslope over the reinforcement is represented by equivalent vertical "
           "stress (click on 'Hs definition' above), \u03b2 is taken as ZERO in calculating Ka.",
           234, 289, 212, Multiline, 24);
    // Bearing.
    b.Label("Bearing Capacity Coefficients", 6, 306, 120);
    b.Text(kNcLabel, "Nc =", 12, 317, 18);
    b.Value(kNc, 30, 317, 34);
    b.Text(kNgammaLabel, "N\u03b3=", 70, 317, 16);
    b.Value(kNgamma, 86, 317, 34);
    b.Text(kNqLabel, "Nq =", 126, 317, 18);
    b.Value(kNq, 144, 317, 34);
    b.Text(kQult, "", 12, 306, 200, Multiline, 24);
    b.Text(2346, "IDD_SOIL_LOAD_DISPLAY_2020", 240, 320, 110);
    b.c.push_back({fw::IDOK, DefButton, "&RETURN", {388, 314, 58, 14}});
    return b.c;
}

// These vectors must stay defined above the two templates that refer to them. Objects of one
// source file are initialised in the order of their definition, so a template placed first would
// be built from a vector that does not exist yet.
const std::vector<fw::ControlTemplate> kControls = LayoutFirst();
const std::vector<fw::ControlTemplate> kControls2020 = LayoutSecond();
const fw::DialogTemplate kTemplate{339, "IDD_SOIL_LOAD_DISPLAY", "Soils,  loads,  Ka  and  Kae,  Seismicity ",
                                   {0, 0, 400, 330}, {"Arial", 8}, kControls};
const fw::DialogTemplate kTemplate2020{1093, "IDD_SOIL_LOAD_DISPLAY_2020",
                                       " Soils,  loads,  Ka  and  Kae,  Seismicity ", {0, 0, 453, 332}, {"Arial", 8},
                                       kControls2020};

std::string F(const char* format, double v) { return fw::Format(format, v); }

// The structure kind counts only under the complex geometry; with a simple geometry this is false
// whatever m_structureKind holds.
bool BackToBack(const CQzApp& a)
{
    return a.m_geometryKind == GEOMETRY_COMPLEX && a.m_structureKind == STRUCTURE_BACK_TO_BACK;
}

// The constrained wedge in place of the M-O equation.
bool ConstrainedWedgeW(const CQzApp& a)
{
    // True only if all four conditions hold. The callers use it to suppress notes about the M-O
    // equation, which have no meaning when the wedge has taken its place. The search-domain test
    // in FillExternal is separate: it also accepts the 2020 option and does not look at
    // back-to-back walls.
    return a.m_ncmaActive == 0 && a.m_externalKhOption == EXT_KH_SAME_AS_INTERNAL &&
           a.m_kaeMethod == KAE_MO_CONSTRAINED_WEDGE && !BackToBack(a);
}

} // namespace

using On = fw::On<CSoilLoadDisplay>;
// The 2020 class passes its own table to the base constructor instead of extending this one, so a
// button common to both layouts, such as the Hs definition, needs an entry in both.
const fw::EventEntry CSoilLoadDisplay::kEvents[] = {
    On::Command(kHsDefinition, &CSoilLoadDisplay::OnHsDefinition),
    On::Command(kViewWedges, &CSoilLoadDisplay::OnViewWedges),
    On::Command(kDemo82, &CSoilLoadDisplay::OnDemo82),
};

CSoilLoadDisplay::CSoilLoadDisplay() : CSoilLoadDisplay(kTemplate, kEvents, false) {}

// Shared by both variants. The template and m_v2020 have to agree, since FillCommon uses the flag
// to decide which of the alternative controls to write and show.
CSoilLoadDisplay::CSoilLoadDisplay(const fw::DialogTemplate& t, std::span<const fw::EventEntry> events, bool v2020)
    : fw::Dialog(t, events), m_v2020(v2020)
{
    results::tables::SetGreyLook(*this);
}

// An id missing from the current layout is ignored without notice. That is what allows FillCommon
// to write the ids of both variants, but it also means that a mistyped id gives no sign.
void CSoilLoadDisplay::SetText(int id, const std::string& text)
{
    if (GetDlgItem(id)) SetDlgItemText(id, text);
}

// Same rule as SetText: a control missing from the layout is skipped.
void CSoilLoadDisplay::Show(int id, bool shown)
{
    if (fw::Control* c = GetDlgItem(id)) c->ShowWindow(shown ? fw::SW_SHOW : fw::SW_HIDE);
}

std::string CSoilLoadDisplay::AngleSuffix() const { return m_asianPacific ? "deg." : "\u00b0"; }

// Fills everything the two variants share and sets the members the external part needs: the unit
// system, the conversion factors and m_asianPacific. It must run before FillExternal or
// FillExternal2020. The step numbers leave out 6 to 8, which are the external coefficients in
// FillExternal.
void CSoilLoadDisplay::FillCommon(const CQzApp& a)
{
    // 1. Display units and the way units are written.
    m_unitSystem = a.m_unitSystem;
    const bool imperial = m_unitSystem == UNITS_IMPERIAL;
    const UnitFactors u = UnitFactorsFor(m_unitSystem);
    m_fLength = u.length;
    m_fStress = u.pressure;
    m_fLineLoad = u.forcePerLength;
    m_fForce = u.force;
    m_fUnitWeight = u.unitWeight;
    m_fMm = u.smallLength;
    // An unread label variant counts as Western. The flag selects plain characters, ^2, ^3 and
    // deg., in place of the superscript and degree signs.
    m_asianPacific = a.m_unitLabelVariant != UNIT_LABELS_WESTERN && a.m_unitLabelVariant != UNIT_LABELS_UNREAD;
    const std::string stressUnit = !imperial ? "[kPa]" : m_asianPacific ? "[lb/ft^2]" : "[lb/ft \u00b2]";
    const std::string weightUnit = !imperial ? (m_asianPacific ? "[kN/m^3]" : "[kN/m \u00b3]")
                                             : (m_asianPacific ? "[lb/ft^3]" : "[lb/ft \u00b3]");
    const std::string deg = AngleSuffix();

    // 2. Soils.
    SetText(kGammaReinf, F("%.2f", a.m_gammaReinforced * m_fUnitWeight));
    // Angles are shown as stored; only unit weights, cohesion, loads and lengths go through a
    // factor.
    SetText(kPhiReinf, F("%.2f", a.m_phiReinforced) + deg);
    SetText(kGammaRetained, F("%.2f", a.m_gammaRetained * m_fUnitWeight));
    SetText(kPhiRetained, F("%.2f", a.m_phiRetained) + deg);
    SetText(kCFound, F("%.2f", a.m_cFoundation * m_fStress));
    SetText(kGammaFound, F("%.2f", a.m_gammaFoundation * m_fUnitWeight));
    SetText(kPhiFound, F("%.2f", a.m_phiFoundation) + deg);
    for (int id : {kGammaReinfUnit, kGammaRetainedUnit, kGammaFoundUnit}) SetText(id, weightUnit);
    SetText(kCFoundUnit, stressUnit);

    // 3. Loads, from the geometry's own fields.
    double dead = 0, live = 0;
    // The flags are integers copied from the app, and a load counts as present only when its flag
    // is exactly 1 (see the row lambda). The value arrays start at zero, so a slot that is not
    // filled prints 0.00 if its row is present.
    int strip = 0, iso = 0, point = 0, horiz = 0;
    double stripV[3] = {}, isoV[3] = {}, pointV = 0, horizV[2] = {};
    const bool abutment = a.m_geometryKind != GEOMETRY_SIMPLE && a.m_structureKind == STRUCTURE_BRIDGE_ABUTMENT;
    // Each geometry keeps its own surcharges and load flags. The simple geometry is tested first
    // because m_structureKind matters only for the others; the last branch takes every kind not
    // named above it, back-to-back walls among them.
    if (a.m_geometryKind == GEOMETRY_SIMPLE) {
        dead = a.m_deadSurcharge, live = a.m_liveSurcharge;
        strip = a.m_hasStripLoad, iso = a.m_hasIsolatedLoad, point = a.m_hasPointLoad, horiz = a.m_hasHorizontalLoad;
    } else if (abutment) {
        dead = a.m_abutDeadSurcharge, live = a.m_abutLiveSurcharge;
        // On any foundation other than a spread footing the vertical load is not listed as a strip
        // load, whatever its flag says.
        strip = a.m_abutFoundation == ABUT_ON_SPREAD_FOOTING ? a.m_abutHasVerticalLoad : 0;
        iso = a.m_abutHasIsolatedLoad, point = a.m_abutHasPointLoad, horiz = a.m_abutHasHorizontalLoad;
    } else if (a.m_structureKind == STRUCTURE_SUPERIMPOSED) {
        dead = a.m_superDeadSurcharge, live = a.m_superLiveSurcharge;
        strip = a.m_superHasStripLoad, iso = a.m_superHasIsolatedLoad, point = a.m_superHasPointLoad;
        horiz = a.m_superHasHorizontalLoad;
    } else if (a.m_structureKind == STRUCTURE_TRAPEZOIDAL) {
        dead = a.m_trapDeadSurcharge, live = a.m_trapLiveSurcharge;
        strip = a.m_trapHasStripLoad, iso = a.m_trapHasIsolatedLoad, point = a.m_trapHasPointLoad;
        horiz = a.m_trapHasHorizontalLoad;
    } else {
        dead = a.m_b2bDeadSurcharge, live = a.m_b2bLiveSurcharge;
        strip = a.m_b2bHasStripLoad, iso = a.m_b2bHasIsolatedLoad, point = a.m_b2bHasPointLoad;
        horiz = a.m_b2bHasHorizontalLoad;
    }
    // The abutment has one vertical and one horizontal line load of its own, which go to slot #1.
    // The other geometries share the same strip, isolated, point and horizontal arrays, so only
    // their flags differ.
    if (abutment) {
        stripV[0] = a.m_abutPvDead * m_fLineLoad + a.m_abutPvLive * m_fLineLoad;
        horizV[0] = a.m_abutPh * m_fLineLoad;
    } else {
        for (int k = 0; k < 3; ++k) {
            // Dead and live parts are shown as one sum: 20 dead and 10 live print as 30.00 with a
            // factor of 1. Strip loads are forces per length and isolated loads are forces, hence
            // the different factors.
            stripV[k] = (a.m_stripPvDead[k] + a.m_stripPvLive[k]) * m_fLineLoad;
            isoV[k] = (a.m_isoPvDead[k] + a.m_isoPvLive[k]) * m_fForce;
        }
        pointV = a.m_pointPv * m_fForce;
        for (int k = 0; k < 2; ++k) horizV[k] = a.m_horizPh[k] * m_fLineLoad;
    }
    SetText(kDead, F("%.2f", dead * m_fStress));
    SetText(kLive, F("%.2f", live * m_fStress));
    SetText(kDeadUnit, stressUnit);
    SetText(kLiveUnit, stressUnit);
    // Writes one row of the load table. Without the load every value reads N/A and the unit is
    // blanked, so no unit stands beside an N/A. The count must match both the array behind v and
    // the run of ids starting at first.
    auto row = [&](int flag, int first, const double* v, int count, int unitId, const char* unit) {
        for (int k = 0; k < count; ++k) SetText(first + k, flag == 1 ? F("%.2f", v[k]) : std::string("N/A"));
        SetText(unitId, flag == 1 ? unit : "");
    };
    row(strip, kStrip1, stripV, 3, kStripUnit, imperial ? "[lb/ft]" : "[kN/m]");
    row(iso, kIso1, isoV, 3, kIsoUnit, imperial ? "[lb]" : "[kN]");
    row(point, kPoint, &pointV, 1, kPointUnit, imperial ? "[lb]" : "[kN]");
    row(horiz, kHoriz1, horizV, 2, kHorizUnit, imperial ? "[lb/ft]" : "[kN/m]");

    // 4. Seismicity.
    if (a.m_seismicNotApplicable != 0) {
        for (int id : {kA, kKhInt, kKhExt}) SetText(id, "N/A");
    } else {
        // A range test on the method constants, so it relies on their numeric order: a method
        // added between the two ends is treated as LRFD.
        const bool lrfd = a.m_designMethod >= METHOD_AASHTO_2007 && a.m_designMethod <= METHOD_STIFFNESS_2020;
        // The entered A is the default. For an LRFD method with one of the two AASHTO
        // specifications, A is the peak ground acceleration times the site factor: 0.20 * 1.2 is
        // shown as 0.2400.
        double A = a.m_seismicA;
        if (lrfd && a.m_seismicSpec == SEISMIC_AASHTO_2008_2010) A = a.m_pga2008 * a.m_fpga2008;
        if (lrfd && a.m_seismicSpec == SEISMIC_AASHTO_2017_2020) A = a.m_pga2020 * a.m_fpga2020;
        SetText(kA, F("%.4f", A));
        if (a.m_ncmaActive != 0) {
            SetText(kKhInt, "");
            SetText(kKhExt, "");
            Show(kKhIntLabel, false);
            Show(kKhExtLabel, false);
        } else {
            SetText(kKhInt, F("%.3f", a.m_seismicAmResult));
            SetText(kKhExt, F("%.3f", a.m_seismicKhExternalResult));
        }
    }

    // 5. Backslope and the Hs line (hidden on a backslope below 0.01 degrees).
    SetText(kBeta, F("%.2f", a.m_runBackslopeAngle) + deg);
    // In the 2020 layout this id holds the label and the angle in one text, which FillExternal2020
    // writes.
    if (!m_v2020) SetText(kBrokenBack, F("%.2f", a.m_runSlopeAngleEq) + deg);
    SetText(kHs, F("%.2f", a.m_intScalarB * m_fLength) + (imperial ? " ft" : " m"));
    // In the first layout the short Hs wording lies on the same spot as the long one, so it is
    // hidden here and step 5 shows the long one. The 2020 layout has only the short wording.
    if (!m_v2020) {
        Show(kHsShortText, false);
        Show(kZeroBatterText, false);
    }
    // An angle of exactly 0.01 still shows the line, while 0.005 hides it. The five controls of
    // the sentence are switched together, so that no fragment of it remains.
    const bool hsLine = !(a.m_runBackslopeAngle < 0.01);
    for (int id : {kHsSurcharge, kHsSigma2, kHs, kHsDefinition}) Show(id, hsLine);
    Show(m_v2020 ? kHsShortText : kHsLongText, hsLine);

    // 9. Internal stability.
    SetText(kKaInt, F("%.4f", a.m_kaInternal));
    // Geogrid and geotextile share the slip plane angle and its notes; any other reinforcement
    // kind is treated as metal in the notes on the right.
    const bool geo = a.m_reinforcementKind == REINF_GEOGRID || a.m_reinforcementKind == REINF_GEOTEXTILE;
    const bool coulomb = a.m_kaMethod == KA_COULOMB;
    Show(kDeltaIntPicture, coulomb);
    SetText(kDeltaInt, coulomb ? F("%.2f", a.m_deltaFacing) + (m_asianPacific ? " deg.)" : " \u00b0 )") : "");
    // Picks one note for the single place under Ka. Coulomb comes first; the zero-batter wording
    // is used only for geosynthetics in the 2020 layout, the only one that has that control. The
    // loop then hides the two that were not chosen.
    const int underNote = coulomb ? kNoteIntEq17 : (m_v2020 && geo) ? kNoteIntZeroBatter : kNoteIntEq15;
    for (int id : {kNoteIntEq17, kNoteIntEq15, kNoteIntZeroBatter}) Show(id, id == underNote);
    Show(kSlipLabel, geo);
    Show(kPsiPicture, geo);
    SetText(kPsi, geo ? F("%.2f", a.m_ksii) : "");
    // Zero stands for no note and equals none of the ids, so the loop hides all four. This is the
    // result for metal reinforcement without the Coulomb method.
    int rightNote = 0;
    if (geo) rightNote = coulomb ? kNoteRightGeoCoulomb : m_v2020 ? kNoteRightGeoDemo2020 : kNoteRightGeoDemo;
    else if (coulomb) rightNote = kNoteRightMetalCoulomb;
    for (int id : {kNoteRightGeoCoulomb, kNoteRightGeoDemo, kNoteRightMetalCoulomb, kNoteRightGeoDemo2020})
        Show(id, id == rightNote);

    // 10. Bearing: the coefficients, or the given ultimate capacity.
    if (a.m_foundationWaterOption == FOUNDATION_QULT_GIVEN) {
        for (int id : {kNcLabel, kNc, kNgammaLabel, kNgamma, kNqLabel, kNq}) Show(id, false);
        const std::string unit = !imperial ? " kPa" : m_asianPacific ? " lb/ft^2" : " lb/ft \u00b2";
        std::string q = "Presumptive values of Ultimate Bearing Capacity,\n     Static     q-ult = " +
                        F("%.2f", a.m_qultStatic * m_fStress) + unit;
        if (a.m_seismicNotApplicable == 0) q += "\n     Seismic  q-ult = " + F("%.2f", a.m_qultSeismic * m_fStress) + unit;
        SetText(kQult, q);
        Show(kQult, true);
    } else {
        Show(kQult, false);
        SetText(kNc, F("%.2f", a.m_bearingNc));
        SetText(kNgamma, F("%.2f", a.m_bearingNgamma));
        SetText(kNq, F("%.2f", a.m_bearingNq));
        // Nq is shown only in the NCMA case, although its value is written every time.
        Show(kNqLabel, a.m_ncmaActive != 0);
        Show(kNq, a.m_ncmaActive != 0);
    }
}

// External coefficients of the first variant. Relies on FillCommon for the unit system, the length
// factor and the label style. Most of the notes start hidden in the template, so the branches only
// turn on what applies; the notes on equations 16, 17, 37 and M-O start visible and are set both
// ways.
void CSoilLoadDisplay::FillExternal(const CQzApp& a)
{
    const bool seismic = a.m_seismicNotApplicable == 0;
    const bool imperial = m_unitSystem == UNITS_IMPERIAL;
    // 6. Coefficients.
    SetText(kKa, F("%.4f", a.m_kaExternal));
    SetText(kKae, seismic ? F("%.4f", a.m_kae) : "N/A");
    SetText(kKaeZero, seismic ? F("%.4f", a.m_kaeZero) : "N/A");
    SetText(kDKae, seismic ? F("%.4f", a.m_dKae) : "N/A");
    const bool userDelta = engine::UsesUserDelta(a) && a.m_ncmaActive == 0;
    Show(kDeltaPicture, userDelta);
    SetText(kDelta, userDelta ? F("%.2f", a.m_externalDelta) + (m_asianPacific ? " deg.)" : " \u00b0 )") : "");
    Show(kNoteEq17, userDelta);
    Show(kNoteEq16, !userDelta);
    Show(kNoteEq37, userDelta);
    Show(kNoteMO, !userDelta);
    const bool W = ConstrainedWedgeW(a);
    if (W && seismic) Show(kNoteMO, false);

    // 7. The search-domain line of the constrained wedge.
    const bool domain = a.m_ncmaActive == 0 &&
                        ((a.m_externalKhOption == EXT_KH_SAME_AS_INTERNAL && a.m_kaeMethod == KAE_MO_CONSTRAINED_WEDGE) ||
                         (a.m_externalKhOption == EXT_KH_SAME_AS_INTERNAL_2020 &&
                          a.m_kaKaeMethod == KAKAE_CONSTRAINED_WEDGE));
    if (domain) {
        SetText(kSearchDomain,
                "Value is calculated using alternative to M-O equation restricted by a search domain of max(D) =" +
                    F("%.2f", a.m_moWedgeMaxD * m_fLength) + (imperial ? " ft." : " m."));
        // There is no branch to hide these, since the template already does. The wedge button
        // turned on here may still be turned off at the end of the method.
        for (int id : {kSearchDomain, kStar1, kStar2, kStar3, kViewWedges}) Show(id, true);
    }

    // 8. The note on a square root of zero or below.
    if (a.m_kaRootTerm <= 0.0) {
        // The seismic and static texts occupy the same lines, so each branch hides the other's
        // front and explanation. Zero itself counts, not just negative values.
        if (seismic) {
            SetText(kRootLine, "produced a square root of  " + F("%.2f", a.m_kaRootTerm) + " in M-O equ.");
            // With the constrained wedge the M-O equation is not what gave KAE, so the whole
            // seismic note stays hidden.
            for (int id : {kRootLine, kRootSeisFront, kRootSeisUnder}) Show(id, !W);
            Show(kRootStaticFront, false);
            Show(kRootStaticUnder, false);
        } else {
            SetText(kRootLine, "produced a square root of  " + F("%.2f", a.m_kaRootTerm) + " (see eq. in Fig 25).");
            for (int id : {kRootLine, kRootStaticFront, kRootStaticUnder}) Show(id, true);
            Show(kRootSeisFront, false);
            Show(kRootSeisUnder, false);
        }
    }
    const bool method34 = a.m_designMethod == METHOD_AASHTO_2007 || a.m_designMethod == METHOD_FHWA_NHI_10_024;
    // Must remain after step 7, which may just have shown the button. It survives only for the two
    // methods named above and when seismicity is not marked as not applicable.
    if (a.m_seismicNotApplicable == 1 || !method34) Show(kViewWedges, false);
}

// FillCommon comes first because FillExternal formats with the members it sets.
bool CSoilLoadDisplay::OnInitDialog()
{
    const CQzApp& a = theApp();
    FillCommon(a);
    FillExternal(a);
    fw::SizeBracesToTheirBoxes(*this);
    results::tables::HideDialogIdIfAsked(*this, a);
    return fw::Dialog::OnInitDialog();
}

// The note is modal and its result is ignored, so closing it in any way leaves this dialog as it
// was.
void CSoilLoadDisplay::OnHsDefinition()
{
    CDeviationStrength note;
    note.DoModal();
}

// Also bound to the critical wedges button of the 2020 variant, so a change here affects both
// dialogs.
void CSoilLoadDisplay::OnViewWedges()
{
    CM_O_Results wedges;
    wedges.DoModal();
}

void CSoilLoadDisplay::OnDemo82() { OpenNoteDocument("FHWA-DEMO-82.pdf"); }

// --- the 2017-2020 variant ---

using On2020 = fw::On<CSoilLoadDisplay_2020>;
// Takes over the Hs and wedge handlers of the base class and adds the two help notes. The wedge
// handler is tied to kCriticalWedges here, since this layout has no kViewWedges button.
const fw::EventEntry CSoilLoadDisplay_2020::kEvents[] = {
    On2020::Command(kHsDefinition, &CSoilLoadDisplay_2020::OnHsDefinition),
    On2020::Command(kCriticalWedges, &CSoilLoadDisplay_2020::OnViewWedges),
    On2020::Command(kCoulombHelp, &CSoilLoadDisplay_2020::OnCoulombHelp),
    On2020::Command(kWhatIsI, &CSoilLoadDisplay_2020::OnWhatIsI),
};

CSoilLoadDisplay_2020::CSoilLoadDisplay_2020() : CSoilLoadDisplay(kTemplate2020, kEvents, true) {}

bool CSoilLoadDisplay_2020::OnInitDialog()
{
    const CQzApp& a = theApp();
    FillCommon(a);
    FillExternal2020(a);
    fw::SizeBracesToTheirBoxes(*this);
    results::tables::HideDialogIdIfAsked(*this, a);
    return fw::Dialog::OnInitDialog();
}

// External part of the 2020 variant, led by m_kaKaeMethod: it decides which stored coefficients go
// to the left column, whether the right one appears and which root note applies. FillCommon must
// have run before, as the suffix, the unit system and the factors come from it.
void CSoilLoadDisplay_2020::FillExternal2020(const CQzApp& a)
{
    const bool seismic = a.m_seismicNotApplicable == 0;
    const bool imperial = m_unitSystem == UNITS_IMPERIAL;
    const std::string deg = AngleSuffix();

    // The Kh(ext.) line under A.
    if (!seismic) {
        Show(kKhExtLine, false);
    } else if (a.m_khEmpirical == 0) {
        SetText(kKhExtLine, "Kh(ext.) = Fpga x PGA");
    } else if (a.m_khEmpirical == 1) {
        if (a.m_seismic2020Source == SEISMIC_2020_SECTION_11)
            SetText(kKhExtLine, "Kh(ext.) (Displ. >1\" AASHTO 11.6.5.2.2)");
        else if (a.m_seismic2020Source == SEISMIC_2020_APPENDIX)
            SetText(kKhExtLine, "Kh(ext.) (Displ. = " + F("%.2f", a.m_allowDisplacement2020 * m_fMm) +
                                    (imperial ? " in." : " mm.") + "  AASHTO A11.5.1-1)");
    }

    // The broken-back row.
    const int method = a.m_kaKaeMethod;
    if (method == KAKAE_COULOMB && a.m_kaSlopeAngleOption == KA_ANGLE_BETA)
        SetText(kBrokenBack, "Broken back equivalent angle,  Beta");
    else
        SetText(kBrokenBack, "Broken back equivalent angle,  I =" + F("%.2f", a.m_runSlopeAngleEq) + deg);

    // Ka and Kae by the method that gave them.
    const int rightColumn[] = {kRightLine1, kRightLine2, kRightKaLabel, kRightKa, kRightKaeLabel, kRightKae,
                               kBrace,      kRightStar1, kRightStar2,  kCriticalWedges, kSearchDomain2020,
                               kSearchStar2020, kCoulombHelp};
    bool right = false, domainShown = false;
    // Two pairs of stored values are in play. Coulomb shows m_kaExternal and m_kaeExternal on the
    // left. The constrained wedge shows that pair as a reference and m_kaeZero with m_kae on the
    // right as the ones used. User input shows m_kaeZero and m_kae on the left.
    if (method == KAKAE_COULOMB) {
        SetText(kLeftHeading, a.m_kaSlopeAngleOption == KA_ANGLE_I
                                  ? "Coulomb for infinite backslope inclined at angle I :"
                                  : "Coulomb for infinite backslope inclined at angle Beta .");
        SetText(kLeftSecond, a.m_kaBatterOption == KA_OMEGA_ZERO
                                 ? "In the Coulomb equation for Ka, Omega was taken as ZERO"
                                 : "In the Coulomb equation for Ka, angle Omega was the actual one (if greater than 10\u00b0)");
        SetText(kLeftKa, F("%.4f", a.m_kaExternal));
        SetText(kLeftKae, seismic ? F("%.4f", a.m_kaeExternal) : "N/A");
    } else if (method == KAKAE_CONSTRAINED_WEDGE) {
        SetText(kLeftHeading, "Coulomb for infinite backslope inclined at angle Beta :");
        SetText(kLeftSecond, "Ka and Kae are displayed as a reference, not used in stability calcs.");
        SetText(kLeftKa, F("%.4f", a.m_kaExternal));
        SetText(kLeftKae, seismic ? F("%.4f", a.m_kaeExternal) : "N/A");
        right = true;
        // Ka is taken from the KAE computed for Kh = 0, since without a horizontal acceleration
        // the two are the same quantity.
        SetText(kRightKa, seismic ? F("%.4f", a.m_kaeZero) : "N/A");
        SetText(kRightKae, seismic ? F("%.4f", a.m_kae) : "N/A");
        domainShown = seismic;
    } else {
        // User values have no formula to name, so the heading is hidden and the second line serves
        // as the title.
        Show(kLeftHeading, false);
        SetText(kLeftSecond, seismic ? "User Input for Ka and Kae :" : "User Input for Ka :");
        SetText(kLeftKa, F("%.4f", a.m_kaeZero));
        SetText(kLeftKae, seismic ? F("%.4f", a.m_kae) : "N/A");
    }
    for (int id : rightColumn) Show(id, right);
    // Must come after the loop, which has just shown the entire right column. In a static run this
    // removes the star line, the help and the wedge view, while the Ka and Kae rows remain.
    if (right && !domainShown)
        for (int id : {kSearchDomain2020, kSearchStar2020, kCoulombHelp, kCriticalWedges}) Show(id, false);
    // The search-domain line reads the same whatever the external Kh option
    // when the constrained wedge gave Ka and Kae.
    if (method == KAKAE_CONSTRAINED_WEDGE)
        SetText(kSearchDomain2020,
                "Calculated using alternative to M-O equation, Coulomb wedge, restricted by a search domain of max(D) =" +
                    F("%.2f", a.m_moWedgeMaxD * m_fLength) + (imperial ? " ft." : " m."));

    const bool userDelta = engine::UsesUserDelta(a);
    Show(kDeltaPicture, userDelta);
    SetText(kDelta, userDelta ? F("%.2f", a.m_externalDelta) + (AsianPacific() ? " deg.)" : " \u00b0 )") : "");

    // The note on a square root of zero or below.
    if (a.m_kaRootTerm <= 0.0) {
        const std::string value = F("%.2f", a.m_kaRootTerm);
        if (!seismic) {
            SetText(kRootLine, "produced a square root of  " + value + " (see eq. in Fig 25).");
            for (int id : {kRootLine, kRootStaticFront, kRootStaticUnder}) Show(id, true);
        } else if (!ConstrainedWedgeW(a)) {
            if (method == KAKAE_COULOMB) {
                SetText(kRootLine, "produced a square root of  " + value + " in M-O eq. for infinite backslope. ");
                Show(kRootLine, true);
                // The two fronts share one spot, so exactly one is shown, naming the slope angle
                // that went into the equation.
                Show(a.m_kaSlopeAngleOption == KA_ANGLE_BETA ? kRootBetaFront : kRootSeisFront, true);
                for (int id : {kRootUnder2020, kRootConsider1, kRootConsider2}) Show(id, true);
            } else if (method == KAKAE_CONSTRAINED_WEDGE) {
                // The sentence ends in Therefore and is continued by kRootWedgeSound on the next
                // line, so these two have to be shown together.
                SetText(kRootLine, "produced a square root of  " + value + " in M-O eq. for infinite backslope.  Therefore,");
                Show(kRootLine, true);
                Show(kRootBetaFront, true);
                Show(kRootWedgeSound, true);
            }
        }
    }
    // Kept last so that no earlier step can bring the button back when seismicity is marked as not
    // applicable.
    if (a.m_seismicNotApplicable == 1) Show(kCriticalWedges, false);
}

void CSoilLoadDisplay_2020::OnCoulombHelp()
{
    CHelpCoulomb note;
    note.DoModal();
}

void CSoilLoadDisplay_2020::OnWhatIsI()
{
    CHelpIncline note;
    note.DoModal();
}
