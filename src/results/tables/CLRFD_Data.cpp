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
    std::vector<fw::ControlTemplate> c;
    const int xText = 14, xSym = 300, xS = 352, xQ = 408, wV = 44;
    int y = 6;
    auto text = [&](std::string_view t, int x, int w, int id = -1, unsigned style = 0) {
        c.push_back({id, Static, t, {x, y, w, 8}, style});
    };
    auto value = [&](int id, int x) { c.push_back({id, Static, "", {x, y, wV, 8}, Center}); };
    auto heading = [&](std::string_view t) {
        c.push_back({-1, Static, t, {6, y, 200, 9}});
        y += 11;
    };
    auto columns = [&] {
        text("Static", xS, wV, -1, Center);
        text("Combined static / seismic", xQ - 10, 70, -1, Center);
        y += 10;
    };

    heading("INTERNAL STABILITY");
    text("Load", 8, 40);
    y += 10;
    text("Load factor for vertical earth pressure, EV :", xText, 280);
    text("\u03b3P-EV", xSym, 45);
    value(kEvInternal, xS);
    y += 10;
    if (stiff) {
        text("Load factor for prediction of Tmax for the soil failure limit state :", xText, 280);
        text("\u03b3P-EVsf", xSym, 45);
        value(kEvsf, xS);
        y += 10;
    }
    text("Load factor for earthquake loads, EQ :", xText, 280);
    text("\u03b3P-EQ", xSym, 45);
    value(kEqInternal, xS);
    y += 12;
    text("Resistance", 8, 60);
    columns();
    text("Strength", 8, 60);
    y += 10;
    text("Resistance factor for reinforcement tension : ", xText, 170);
    text("", 186, 100, kTensionLabel);
    text("\u03c6", xSym, 45);
    value(kTensionStatic, xS);
    value(kTensionSeismic, xQ);
    y += 10;
    if (stiff) {
        c.push_back({-1, Static,
                     "Resistance factor accounting for uncertainty in measurement of geosynthetic stiffness J at 2% strain,",
                     {xText, y, 284, 16}, Multiline});
        text("\u03a6sf", xSym, 45);
        value(kPhiSf, xS);
        y += 18;
        text("Facing stiffness factor (recommended by AASHTO for flexible facing as 1.0)", xText, 284);
        text("\u03a6fs", xSym, 45);
        value(kPhiFs, xS);
        y += 10;
    }
    text("Connection", 8, 60);
    y += 10;
    text("Resistance factor for reinforcement tension in connectors :", xText, 200);
    text("", 216, 80, kConnLabel);
    text("\u03c6", xSym, 45);
    value(kConnStatic, xS);
    value(kConnSeismic, xQ);
    y += 10;
    text("Pullout", 8, 60);
    y += 10;
    text("", xText, 150, kPulloutLabel);
    text("", 166, 100, kPulloutKindLabel);
    text("\u03c6", xSym, 45);
    value(kPulloutStatic, xS);
    value(kPulloutSeismic, xQ);
    y += 14;

    heading("EXTERNAL STABILITY");
    text("Load", 8, 40);
    columns();
    text("Load factor for vertical earth pressure, EV :", xText, 280);
    y += 10;
    text("Sliding and Eccentricity :", xText + 10, 150);
    text("\u03b3P-EV", xSym, 45);
    value(kEvSlidingStatic, xS);
    text("\u03b3P-EQ", xQ - 30, 28);
    value(kEvSlidingSeismic, xQ);
    y += 10;
    text("Bearing Capacity :", xText + 10, 150);
    text("\u03b3P-EV", xSym, 45);
    value(kEvBearingStatic, xS);
    text("\u03b3P-EQ", xQ - 30, 28);
    value(kEvBearingSeismic, xQ);
    y += 10;
    text("Load factor of active lateral earth pressure, EH :", xText, 280);
    text("\u03b3P-EH", xSym, 45);
    value(kEhStatic, xS);
    y += 10;
    text("Load factor of active lateral earth pressure during earthquake (does not multiply", xText, 262,
         kEhSeismicRowFirst);
    y += 9;
    text("PAE", xText + 10, 18, kEhSeismicRowFirst + 1);
    text("and", xText + 30, 14, kEhSeismicRowFirst + 2);
    text("PIR", xText + 46, 18, kEhSeismicRowFirst + 3);
    text(") :", xText + 66, 14, kEhSeismicRowFirst + 4);
    text("(\u03b3P-EH)EQ", xSym, 45, kEhSeismicRowFirst + 5);
    value(kEhSeismic, xS);
    y += 10;
    text("Load factor for earthquake loads, EQ  (multiplies PAE and PIR) :", xText, 280);
    text("\u03b3P-EQ", xSym, 45);
    value(kEqExternal, xS);
    y += 10;
    text("Load factor for live load surcharge, LS :", xText, 170);
    c.push_back({-1, Static, "\"Static\" Same as in Internal Stability", {186, y, 110, 8}, Border});
    text("\u03b3P-LS", xSym, 45);
    value(kLsStatic, xS);
    y += 10;
    text("Seismic :", xText + 120, 40);
    c.push_back({-1, Static, "\"Seismic\" in External Stability only", {186, y, 110, 8}, Border});
    text("(\u03b3P-LS)EQ", xSym, 45);
    value(kLsSeismic, xQ);
    y += 10;
    text("Load factor for dead load surcharge, ES :", xText, 170);
    c.push_back({-1, Static, "\"Static\" Same as in Internal Stability", {186, y, 110, 8}, Border});
    text("\u03b3P-ES", xSym, 45);
    value(kEsStatic, xS);
    y += 10;
    text("Seismic :", xText + 120, 40);
    c.push_back({-1, Static, "\"Seismic\" in External Stability only", {186, y, 110, 8}, Border});
    text("(\u03b3P-ES)EQ", xSym, 45);
    value(kEsSeismic, xQ);
    y += 12;
    text("Resistance", 8, 60);
    y += 10;
    text("Sliding", 8, 60);
    y += 10;
    text("Resistance factor for shear resistance along common interfaces :", xText, 280);
    y += 10;
    text("Reinforced Soil and Foundation Soil :", xText + 10, 200);
    text("\u03c6\u03c4", xSym, 45);
    value(kSlidingSoilStatic, xS);
    value(kSlidingSoilSeismic, xQ);
    y += 10;
    text("Reinforced Soil and Reinforcement :", xText + 10, 200);
    text("\u03c6\u03c4", xSym, 45);
    value(kSlidingReinfStatic, xS);
    value(kSlidingReinfSeismic, xQ);
    y += 10;
    text("Bearing Capacity", 8, 80);
    y += 10;
    text("Resistance factor for bearing capacity of shallow foundation :", xText, 280);
    text("\u03c6b", xSym, 45);
    value(kBearingStatic, xS);
    value(kBearingSeismic, xQ);
    y += 14;
    c.push_back({2346, Static, stiff ? "IDD_LRFD_DATA_STIFF" : "IDD_LRFD_DATA", {6, y + 4, 90, 8}});
    c.push_back({fw::IDOK, DefButton, "&RETURN", {stiff ? 414 : 410, y, 56, 15}});
    return c;
}

const std::vector<fw::ControlTemplate> kControls = BuildLayout(false);
const std::vector<fw::ControlTemplate> kControlsStiff = BuildLayout(true);
const fw::DialogTemplate kTemplate{979, "IDD_LRFD_DATA", "   Load and Resistance Data", {0, 0, 477, 291},
                                   {"Arial", 8}, kControls};
const fw::DialogTemplate kTemplateStiff{1076, "IDD_LRFD_DATA_STIFF", "Load and Resistance Data \u2013 Stiffness Method 2020",
                                        {0, 0, 482, 338}, {"Arial", 8}, kControlsStiff};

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

CLRFD_Data::CLRFD_Data(const fw::DialogTemplate& t, bool stiffness) : fw::Dialog(t), m_stiffness(stiffness)
{
    results::tables::SetGreyLook(*this);
}

CLRFD_Data_Stiff::CLRFD_Data_Stiff() : CLRFD_Data(kTemplateStiff, true) {}

bool CLRFD_Data::OnInitDialog()
{
    const CQzApp& a = theApp();
    auto put = [&](int id, double v) { SetDlgItemText(id, fw::Format("%.2f", v)); };
    auto putEq = [&](int id, double v) { SetDlgItemText(id, "= " + fw::Format("%.2f", v)); };
    const int kind = a.m_reinforcementKind;
    const int method = a.m_designMethod;

    const std::string label = KindLabel(kind);
    SetDlgItemText(kTensionLabel, label);
    SetDlgItemText(kConnLabel, label);
    SetDlgItemText(kPulloutLabel, "Resistance factor for reinforcement pullout :");
    if (!m_stiffness) SetDlgItemText(kPulloutKindLabel, label);

    put(kEvInternal, a.m_lfEvInternal);
    put(kEqInternal, a.m_lfEqInternal);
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
        SetDlgItemText(kPhiSf, fw::Format("%.3f", a.m_phiSf));
        SetDlgItemText(kPhiFs, fw::Format("%.3f", a.m_phiFs));
    }
    if (m_stiffness || method == METHOD_AASHTO_2017 || method == METHOD_STIFFNESS_2020) {
        for (int id = kEhSeismicRowFirst; id <= kEhSeismicRowLast; ++id) GetDlgItem(id)->ShowWindow(fw::SW_HIDE);
        GetDlgItem(kEhSeismic)->ShowWindow(fw::SW_HIDE);
    }
    results::tables::HideDialogIdIfAsked(*this, a);
    return fw::Dialog::OnInitDialog();
}
