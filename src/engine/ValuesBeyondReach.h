#pragma once
// The values the run, the pictures and the prints use that no dialog lets
// the user change: the batter, backslope and backslope rise a structure's
// dialog shows greyed, the bottom of the trapezoidal wall's last cluster,
// the lengths, loads and the eccentricity the dialogs derive (the
// abutment's d = bf + cf, the distance of its vertical loads, its
// footing's ef, the superimposed walls' total height, the strip loads'
// form not entered), the depths of the straps' F* profile
// of types #2 to #5, which follow type #1, and the unit weight of water,
// which no dialog shows. A project file written by hand or by an older
// version may hold any number there; no dialog could then put it right,
// and the run would compute a wall nobody entered. So they are brought
// back when the project opens and when a run starts, and the user is told
// which; so, too, are the layer lists put in the order of their tables
// (LayerOrder.h).

#include <string>
#include <vector>

class CQzApp;

namespace sizes {

// How a value is shown: the unit of the project follows from it; a choice
// is shown as the code it is stored as, a ratio as the number it is.
enum class ValueKind { Angle, Length, UnitWeight, ForcePerLength, Choice, Ratio };

struct ValueBroughtBack {
    std::string field;           // the project file's name of the field ("m_abutD", "m_layerRcInput[3]")
    double was = 0.0, now = 0.0; // SI (m, kN/m³), angles in degrees
    ValueKind kind = ValueKind::Angle;
};

// The footing's eccentricity ef of the abutment as the run takes it, m:
// the user's own under FHWA-NHI-10-024; under every other method the one
// the abutment dialog derives and shows (greyed), computed anew from what
// it follows (CalculatedAbutmentEf), which other dialogs and choices
// change too. What the wall model spreads the seat load with and what every
// print of ef prints.
double AbutmentEfInUse(const CQzApp& app);

// Stores the calculated ef into the field the design method keeps it in
// (CalculatedAbutmentEfField), without a word: every save writes it so, and
// this keeps the design state the same as what it saves. True when the
// field held another number (a file an older program or a hand wrote); the
// user's own ef of FHWA-NHI-10-024 stays.
bool DeriveAbutmentEccentricity(CQzApp& app);

// The Stiffness Method 2020 and NCMA take no hydrostatic water: the
// navigator greys its WATER button under them.
bool MethodTakesNoWater(const CQzApp& app);
// Drops the water of a project whose method takes none, as the method is
// chosen and as a project opens; true when there was some.
bool DropWaterTheMethodTakesNot(CQzApp& app);

// For the structure the project holds (none for a simple wall): a greyed
// angle, rise or bottom that is not the 0 every dialog's Default gives it
// goes to 0; a derived value to what the dialogs derive (for a footing its
// dialog takes; the run refuses any other), ef without a word
// (DeriveAbutmentEccentricity); the strip loads' form not entered to what
// follows from the one entered, for a wall that carries them, where a
// project holds it (StripLoadForms.h; a pressure, which only shows,
// without a word; one it cannot hold is left for the strip load dialog's
// checks to refuse at its source); with
// the straps' experimental F* profile, the depths
// Z1 and Z2 of types #2 to #5, which follow type #1 in their dialog, to
// type #1's; and, for every project, the unit weight of water to
// 9.81 kN/m³. Choices no window shows go to what the windows show:
// water under a method that takes none to none (DropWaterTheMethodTakesNot),
// the share of the live load in Tmax under NCMA, which hides it, to all,
// the user's wall friction of the external thrust under a method that
// offers only the default to the default,
// option B of the Coherent Gravity Method of a metal wall under a method
// other than AASHTO 2017-2020 to option A, the interaction values of the
// straps' experimental F* to the user's. The layer lists go in the order
// of their tables (OrderLayerLists).
// Returns what changed, in the order of the dialogs' fields.
std::vector<ValueBroughtBack> BringBackValuesBeyondReach(CQzApp& app);

// The unit weight of water every computation takes, kN/m³; no dialog
// shows or sets it.
inline constexpr double kUnitWeightOfWater = 9.81;

} // namespace sizes
