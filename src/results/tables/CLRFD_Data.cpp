// Dialogs 979 and 1076: the load and resistance factor display.

#include "results/tables/CLRFD_Data.h"

#include "results/tables/ResultTableGrid.h"
#include "state/CQzApp.h"
#include "framework/core/Format.h"
#include "framework/ui/Control.h"
#include "framework/ui/Ids.h"

#include <vector>

namespace {

using namespace lrfd_ids;
using enum fw::ControlKind;
using namespace fw::st;

// The table laid out from the top; the stiffness variant has three more
// rows. Symbols and headings are texts (Greek letters as such).
std::vector<fw::ControlTemplate> BuildLayout(bool stiff)
{
    // Here y is a running cursor. The helpers below place controls at the current y, and those
    // called between two steps share a row. Adding a row means adding its controls and then a
    // step, and everything further down moves with it.
    std::vector<fw::ControlTemplate> c;
    // Group labels at the left, row texts, symbols, static and combined values.
    const int xGroup = 8, xText = 56, xSym = 330, xS = 376, xEq = 410, xQ = 436, wV = 34;
    // Texts are 8 units high, so a step of 9 leaves one unit between rows.
    const int step = 9;
    int y = 5;
    // Texts that are never changed keep the id -1. Those filled or hidden later need a real id.
    auto text = [&](std::string_view t, int x, int w, int id = -1, unsigned style = 0) {
        c.push_back({id, Static, t, {x, y, w, 8}, style});
    };
    // Created empty and filled by id in OnInitDialog, so a value that no branch there sets stays
    // blank on screen.
    auto value = [&](int id, int x) { c.push_back({id, Static, "", {x, y, wV, 8}, Center}); };
    auto group = [&](std::string_view t) { text(t, xGroup, 46); };
    // Unlike the other helpers this one moves y itself, so the caller adds no step after it.
    auto heading = [&](std::string_view t) {
        c.push_back({-1, Static, t, {4, y, 200, 8}});
        y += 9;
    };
    // Two lines high: "Static" level with the second line of the combined heading.
    auto columns = [&] {
        // The pair of headings is two lines high but leaves y alone. Under "INTERNAL STABILITY"
        // the caller steps two rows. Under "EXTERNAL STABILITY" it steps one, because the next
        // text ends at x = 256, well left of the headings at 376, and can sit beside their second
        // line.
        c.push_back({-1, Static, "Static", {xS, y + 8, wV, 8}, Center});
        c.push_back({-1, Static, "Combined\nstatic / seismic", {xEq + 2, y, 64, 16}, Center | Multiline});
    };
    auto framed = [&](std::string_view t) { c.push_back({-1, Static, t, {206, y, 120, 8}, Border}); };

    heading("INTERNAL STABILITY");
    group("Load");
    text("Load factor for vertical earth pressure, EV :", xText, 270);
    text("\u03b3P-EV", xSym, 44);
    value(kEvInternal, xS);
    y += step;
    // This row and the two inside the next stiff block exist only in the stiffness variant.
    // OnInitDialog may address their ids only when m_stiffness is set.
    if (stiff) {
        text("Load factor for prediction of Tmax for the soil failure limit state :", xText, 270);
        text("\u03b3P-EVsf", xSym, 44);
        value(kEvsf, xS);
        y += step;
    }
    text("Load factor for earthquake loads, EQ :", xText, 270);
    text("\u03b3P-EQ", xSym, 44);
    value(kEqInternal, xS);
    y += step;
    group("Resistance");
    columns();
    y += 2 * step;
    group("Strength");
    text("Resistance factor for reinforcement tension : ", xText, 160);
    // Empty until OnInitDialog writes the reinforcement kind. It starts at 216, where the text
    // before it ends (56 + 160).
    text("", 216, 70, kTensionLabel);
    text("\u03c6", xSym, 44);
    value(kTensionStatic, xS);
    value(kTensionSeismic, xQ);
    y += step;
    if (stiff) {
        // This text wraps to two lines, hence the height of 16 and the double step after it. The
        // symbol and value stand level with its first line.
        c.push_back({-1, Static,
                     "Resistance factor accounting for uncertainty in measurement of geosynthetic stiffness J at 2% strain,",
                     {xText, y, 270, 16}, Multiline});
        text("\u03a6sf", xSym, 44);
        value(kPhiSf, xS);
        y += 2 * step;
        text("Facing stiffness factor (recommended by AASHTO for flexible facing as 1.0)", xText, 270);
        text("\u03a6fs", xSym, 44);
        value(kPhiFs, xS);
        y += step;
    }
    group("Connection");
    text("Resistance factor for reinforcement tension in connectors :", xText, 198);
    text("", 256, 70, kConnLabel);
    text("\u03c6", xSym, 44);
    value(kConnStatic, xS);
    value(kConnSeismic, xQ);
    y += step;
    group("Pullout");
    // Both texts of this row are filled in OnInitDialog, the second one only in the ordinary
    // variant.
    text("", xText, 150, kPulloutLabel);
    text("", 216, 70, kPulloutKindLabel);
    text("\u03c6", xSym, 44);
    value(kPulloutStatic, xS);
    value(kPulloutSeismic, xQ);
    y += step + 2;

    heading("EXTERNAL STABILITY");
    group("Load");
    columns();
    y += step;
    text("Load factor for vertical earth pressure, EV :", xText, 200);
    y += step;
    text("Sliding and Eccentricity :", xText + 10, 150);
    text("\u03b3P-EV", xSym, 44);
    value(kEvSlidingStatic, xS);
    text("\u03b3P-EQ", xEq, 26);
    value(kEvSlidingSeismic, xQ);
    y += step;
    text("Bearing Capacity :", xText + 10, 150);
    text("\u03b3P-EV", xSym, 44);
    value(kEvBearingStatic, xS);
    text("\u03b3P-EQ", xEq, 26);
    value(kEvBearingSeismic, xQ);
    y += step;
    text("Load factor of active lateral earth pressure, EH :", xText, 270);
    text("\u03b3P-EH", xSym, 44);
    value(kEhStatic, xS);
    y += step;
    // One sentence is split over several controls with consecutive ids, starting at
    // kEhSeismicRowFirst, so that OnInitDialog can hide it as a range. A new piece must continue
    // the numbering and stay inside that range.
    text("Load factor of active lateral earth pressure during earthquake (does not multiply", xText, 270,
         kEhSeismicRowFirst);
    // The step is 8 instead of 9 because the next line continues the same sentence.
    y += 8;
    text("PAE", xText + 10, 18, kEhSeismicRowFirst + 1);
    text("and", xText + 30, 14, kEhSeismicRowFirst + 2);
    text("PIR", xText + 46, 18, kEhSeismicRowFirst + 3);
    text(") :", xText + 66, 14, kEhSeismicRowFirst + 4);
    text("(\u03b3P-EH)EQ", xSym, 44, kEhSeismicRowFirst + 5);
    value(kEhSeismic, xS);
    y += step;
    text("Load factor for earthquake loads, EQ  (multiplies PAE and PIR) :", xText, 270);
    text("\u03b3P-EQ", xSym, 44);
    value(kEqExternal, xS);
    y += step;
    text("Load factor for live load surcharge, LS :", xText, 148);
    framed("\"Static\" Same as in Internal Stability");
    text("\u03b3P-LS", xSym, 44);
    value(kLsStatic, xS);
    y += step;
    // The seismic factor has its own row, with its value in the combined column. The "Static"
    // value on the row above leaves that column empty.
    text("Seismic :", 170, 34);
    framed("\"Seismic\" in External Stability only");
    text("(\u03b3P-LS)EQ", xSym, 44);
    value(kLsSeismic, xQ);
    y += step;
    text("Load factor for dead load surcharge, ES :", xText, 148);
    framed("\"Static\" Same as in Internal Stability");
    text("\u03b3P-ES", xSym, 44);
    value(kEsStatic, xS);
    y += step;
    text("Seismic :", 170, 34);
    framed("\"Seismic\" in External Stability only");
    text("(\u03b3P-ES)EQ", xSym, 44);
    value(kEsSeismic, xQ);
    y += step;
    group("Resistance");
    text("Resistance factor for shear resistance along common interfaces :", xText, 270);
    y += step;
    group("Sliding");
    text("Reinforced Soil and Foundation Soil :", xText + 10, 200);
    text("\u03c6\u03c4", xSym, 44);
    value(kSlidingSoilStatic, xS);
    value(kSlidingSoilSeismic, xQ);
    y += step;
    text("Reinforced Soil and Reinforcement :", xText + 10, 200);
    text("\u03c6\u03c4", xSym, 44);
    value(kSlidingReinfStatic, xS);
    value(kSlidingReinfSeismic, xQ);
    y += step;
    // Written with text instead of group because it needs 70 units, more than the 46 of a group
    // label. It would run into the row texts at x = 56, so it keeps a row to itself.
    text("Bearing Capacity", xGroup, 70);
    y += step;
    text("Resistance factor for bearing capacity of shallow foundation :", xText, 270);
    text("\u03c6b", xSym, 44);
    value(kBearingStatic, xS);
    value(kBearingSeismic, xQ);
    // The rows end at y = 242, or at 278 with the 36 extra units of the stiffness variant. That
    // leaves 29 and 40 units above the button row, which is placed at a fixed height; more rows
    // than that need a higher dialog.
    y += step + 2;
    // At the foot of the dialog (291 and 338 units high).
    y = stiff ? 318 : 271;
    c.push_back({2346, Static, stiff ? "IDD_LRFD_DATA_STIFF" : "IDD_LRFD_DATA", {6, y + 4, 90, 8}});
    c.push_back({fw::IDOK, DefButton, "&RETURN", {stiff ? 418 : 412, y, 56, 15}});
    return c;
}

// Both control lists are defined ahead of the templates that use them. Objects at this scope are
// initialised in the order they are written, so the templates would otherwise be built from empty
// lists.
const std::vector<fw::ControlTemplate> kControls = BuildLayout(false);
const std::vector<fw::ControlTemplate> kControlsStiff = BuildLayout(true);
const fw::DialogTemplate kTemplate{979, "IDD_LRFD_DATA", "   Load and Resistance Data", {0, 0, 477, 291},
                                   {"Arial", 8}, kControls};
const fw::DialogTemplate kTemplateStiff{1076, "IDD_LRFD_DATA_STIFF", "Load and Resistance Data \u2013 Stiffness Method 2020",
                                        {0, 0, 482, 338}, {"Arial", 8}, kControlsStiff};

// Every kind not listed is labelled as a metal strip, in line with OnInitDialog, whose last branch
// shows the strip factors for the same kinds.
std::string KindLabel(int kind)
{
    switch (kind) {
    case REINF_GEOGRID: return "(Geogrid)";
    case REINF_GEOTEXTILE: return "(Geotextile)";
    case REINF_METAL_MAT: return "(Metal Mat)";
    default: return "(Metal Strip)";
    }
}

} // namespace

CLRFD_Data::CLRFD_Data() : CLRFD_Data(kTemplate, false) {}

// The flag and the template belong together: m_stiffness makes OnInitDialog write to controls that
// only the stiffness layout has.
CLRFD_Data::CLRFD_Data(const fw::DialogTemplate& t, bool stiffness) : fw::Dialog(t), m_stiffness(stiffness)
{
    results::tables::SetGreyLook(*this);
}

CLRFD_Data_Stiff::CLRFD_Data_Stiff() : CLRFD_Data(kTemplateStiff, true) {}

// Copies the stored factors into the empty value texts by id, then hides what the method does not
// use. Nothing is read back from the dialog, so the design state stays unchanged.
bool CLRFD_Data::OnInitDialog()
{
    const CQzApp& a = theApp();
    auto put = [&](int id, double v) { SetDlgItemText(id, fw::Format("%.2f", v)); };
    // For values that stand right after a symbol or are shown as an equation: 1.35 appears as "=
    // 1.35".
    auto putEq = [&](int id, double v) { SetDlgItemText(id, "= " + fw::Format("%.2f", v)); };
    const int kind = a.m_reinforcementKind;
    const int method = a.m_designMethod;

    const std::string label = KindLabel(kind);
    SetDlgItemText(kTensionLabel, label);
    SetDlgItemText(kConnLabel, label);
    SetDlgItemText(kPulloutLabel, "Resistance factor for reinforcement pullout :");
    // The stiffness variant leaves this label blank, since it shows the geosynthetic pullout
    // factors whatever the kind.
    if (!m_stiffness) SetDlgItemText(kPulloutKindLabel, label);

    put(kEvInternal, a.m_lfEvInternal);
    put(kEqInternal, a.m_lfEqInternal);
    // Tension and connection depend on the kind alone and not on the method. Each branch must fill
    // the same four ids, or a value stays blank for that kind.
    if (kind == REINF_GEOGRID || kind == REINF_GEOTEXTILE) {
        put(kTensionStatic, a.m_rfTensionGeosynStatic);
        put(kTensionSeismic, a.m_rfTensionGeosynSeismic);
        put(kConnStatic, a.m_rfConnGeosynStatic);
        put(kConnSeismic, a.m_rfConnGeosynSeismic);
    } else if (kind == REINF_METAL_MAT) {
        put(kTensionStatic, a.m_rfTensionMatsStatic);
        put(kTensionSeismic, a.m_rfTensionMatsSeismic);
        put(kConnStatic, a.m_rfConnMatsStatic);
        put(kConnSeismic, a.m_rfConnMatsSeismic);
    } else {
        put(kTensionStatic, a.m_rfTensionStripsStatic);
        put(kTensionSeismic, a.m_rfTensionStripsSeismic);
        put(kConnStatic, a.m_rfConnStripsStatic);
        put(kConnSeismic, a.m_rfConnStripsSeismic);
    }
    // Pullout: one pair for every kind under methods 3 and 4; the metal pair
    // for metals under methods 5 and 6; nothing under other methods. The
    // stiffness variant always shows the geosynthetic pair.
    const bool geo = kind == REINF_GEOGRID || kind == REINF_GEOTEXTILE;
    if (m_stiffness || method == METHOD_AASHTO_2007 || method == METHOD_FHWA_NHI_10_024 ||
        ((method == METHOD_AASHTO_2017 || method == METHOD_STIFFNESS_2020) && geo)) {
        put(kPulloutStatic, a.m_rfPulloutGeosynStatic);
        put(kPulloutSeismic, a.m_rfPulloutGeosynSeismic);
    } else if (method == METHOD_AASHTO_2017 || method == METHOD_STIFFNESS_2020) {
        // Only metals get this far, because the test above has already taken the geosynthetics of
        // these two methods. For a metal strip under AASHTO 2017 the metal pair is shown.
        put(kPulloutStatic, a.m_rfPulloutMetalStatic);
        put(kPulloutSeismic, a.m_rfPulloutMetalSeismic);
    }

    putEq(kEvSlidingStatic, a.m_lfEvSlidingStatic);
    putEq(kEvSlidingSeismic, a.m_lfEvSlidingSeismic);
    putEq(kEvBearingStatic, a.m_lfEvBearingStatic);
    putEq(kEvBearingSeismic, a.m_lfEvBearingSeismic);
    put(kEhStatic, a.m_lfEhStatic);
    put(kEhSeismic, a.m_lfEhSeismic);
    put(kEqExternal, a.m_lfEqExternal);
    putEq(kLsStatic, a.m_lfLsStatic);
    putEq(kLsSeismic, a.m_lfLsSeismic);
    putEq(kEsStatic, a.m_lfEsStatic);
    putEq(kEsSeismic, a.m_lfEsSeismic);
    put(kSlidingSoilStatic, a.m_rfSlidingSoilStatic);
    put(kSlidingSoilSeismic, a.m_rfSlidingSoilSeismic);
    put(kSlidingReinfStatic, a.m_rfSlidingReinfStatic);
    put(kSlidingReinfSeismic, a.m_rfSlidingReinfSeismic);
    put(kBearingStatic, a.m_rfBearingStatic);
    put(kBearingSeismic, a.m_rfBearingSeismic);

    if (m_stiffness) {
        put(kEvsf, a.m_gammaPEVsf);
        // Three decimals here, where the load and resistance factors have two: 0.354 would
        // otherwise read 0.35.
        SetDlgItemText(kPhiSf, fw::Format("%.3f", a.m_phiSf));
        SetDlgItemText(kPhiFs, fw::Format("%.3f", a.m_phiFs));
    }
    // The seismic EH factor is not shown for these methods. The rows below do not move up, so its
    // place stays blank.
    if (m_stiffness || method == METHOD_AASHTO_2017 || method == METHOD_STIFFNESS_2020) {
        // The loop includes the last id and uses each control without a check, so every id in the
        // range must exist in both layouts.
        for (int id = kEhSeismicRowFirst; id <= kEhSeismicRowLast; ++id) GetDlgItem(id)->ShowWindow(fw::SW_HIDE);
        // The value has an id outside the range of the sentence and is hidden separately.
        GetDlgItem(kEhSeismic)->ShowWindow(fw::SW_HIDE);
    }
    results::tables::HideDialogIdIfAsked(*this, a);
    return fw::Dialog::OnInitDialog();
}
