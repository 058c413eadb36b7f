/*
 * Shows the unfactored bearing pressure as a worked equation: load over effective width equals
 * pressure. UnfactoredBearingTextsFor formats the stored results of the chosen view in display
 * units, and OnInitDialog moves the texts into the members that DoDataExchange ties to the
 * controls. The pressure is read from the results, not worked out again from the rounded figures
 * on show.
 */
#include "results/pullout/CUnfactoredBearing.h"

#include "framework/core/Format.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Ids.h"
#include "results/ResultsLook.h"
#include "state/CQzApp.h"
#include "state/Units.h"

namespace {

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
// The rows of dashes in the first text are the fraction bars. The controls at heights 33 and 49
// stand above and below them, so the numerator, bar and denominator must be moved together.
const fw::ControlTemplate kControls[] = {
    {-1, Static, "Unfactored applied bearing pressure = -------------------------- = ------------------------------------ =",
     {12, 41, 320, 8}, Right},
    {-1, Static, "Unfactored R", {162, 33, 44, 8}},
    {-1, Static, "L \u2013 2 (Unfactored e)", {151, 49, 67, 8}, Center},
    {2471, Static, "", {232, 33, 88, 8}, Center},
    {2472, Static, "", {232, 49, 88, 8}, Center},
    {2473, Static, "", {335, 42, 98, 8}},
    {2346, Static, "IDD_UNFACTORED_BEARING", {174, 84, 96, 9}},
    {fw::IDOK, DefButton, "&OK", {197, 103, 50, 15}},
};
const fw::DialogTemplate kTemplate{1010, "IDD_UNFACTORED_BEARING", " Unfactored Applied Bearing Pressure",
                                   {0, 0, 445, 125}, {"Arial", 8}, kControls};
} // namespace layout

} // namespace

UnfactoredBearingTexts UnfactoredBearingTextsFor(const CQzApp& app, int view)
{
    const bool imperial = app.m_unitSystem != 0;
    const UnitFactors f = UnitFactorsFor(imperial ? UNITS_IMPERIAL : UNITS_SI);
    // The four entries are load, base length, eccentricity and pressure, each with its own unit
    // factor.
    const double* v = view == 0 ? app.m_bearingUnfactoredStatic : app.m_bearingUnfactoredSeismic;
    UnfactoredBearingTexts t;
    t.load = fw::Format("%.2f", v[0] * f.forcePerLength) + (imperial ? "  [lb/ft]" : "  [kN/m]");
    // The subtraction is left written out, for example 5.00 - 2 * 0.50  [m].
    t.width = fw::Format("%.2f", v[1] * f.length) + " - 2 * " + fw::Format("%.2f", v[2] * f.length) +
              (imperial ? "  [ft]" : "  [m]");
    // The label variant matters for imperial units alone, where it selects ft^2 or the superscript
    // sign. SI prints kPa in either case.
    const bool caret = app.m_unitLabelVariant != UNIT_LABELS_WESTERN && app.m_unitLabelVariant != UNIT_LABELS_UNREAD;
    t.pressure = fw::Format("%.2f", v[3] * f.pressure) +
                 (!imperial ? "  [kPa]" : caret ? "  [lb/ft^2]" : "  [lb/ft \u00b2]");
    return t;
}

CUnfactoredBearing::CUnfactoredBearing() : fw::Dialog(layout::kTemplate) {}

void CUnfactoredBearing::DoDataExchange(fw::DataExchange& dx)
{
    fw::DDX_Text(dx, 2471, m_strLoad);
    fw::DDX_Text(dx, 2472, m_strWidth);
    fw::DDX_Text(dx, 2473, m_strPressure);
}

bool CUnfactoredBearing::OnInitDialog()
{
    // View 0 is static and any other value seismic, the same split that UnfactoredBearingTextsFor
    // makes, so title and figures agree.
    SetWindowText(std::string(" Unfactored Applied Bearing Pressure \u2013 ") + (m_view == 0 ? "Static" : "Seismic"));
    UnfactoredBearingTexts t = UnfactoredBearingTextsFor(theApp(), m_view);
    m_strLoad = std::move(t.load);
    m_strWidth = std::move(t.width);
    m_strPressure = std::move(t.pressure);
    results::HideResourceNameIfAsked(*this);
    return fw::Dialog::OnInitDialog();
}
