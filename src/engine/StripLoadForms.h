#pragma once
// A strip load is entered in one of two forms, chosen for the three strips
// together: as a load on a footing, Pv (kN/m), or as a uniform contact
// pressure under it, Qv = Pv / b (kPa). The other form follows from the
// one entered and the width b: the dialog shows it greyed, the run
// computes with Pv, the prints and the wall picture show the form entered.
// A project file may hold two forms that disagree (written by hand or by
// another program); the form entered holds, and the other is derived from
// it before any use: by the dialog as it opens and as its fields are left,
// and when the project opens and a run starts (ValuesBeyondReach.h).

class CQzApp;

namespace sizes {

// The strip loads as the dialog shows them, in the project's units (m or
// ft, kN/m or lb/ft, kPa or lb/ft²), in which b x Qv = Pv with no factor.
struct StripLoadForms {
    bool pressure = false; // entered as contact pressures
    double b[3] = {}, pvDead[3] = {}, pvLive[3] = {}, qvDead[3] = {}, qvLive[3] = {};
};

StripLoadForms StripLoadFormsOf(const CQzApp& app);

// Whether the project's wall carries the strip loads (the abutment's seat
// load is a load of its own).
bool StripLoadsAct(const CQzApp& app);

// The form that follows from `entered` over the width b, in display
// units: b x Qv from a pressure, Pv / b from a load.
double StripLoadFrom(bool pressure, double b, double entered);

// The form derived from `entered` over the width b (StripLoadFrom), in
// display units, for a value the user has not typed. `shown`, what the derived
// field shows now, stays where it is that number to the rounding of the
// unit factors (68.519 lb/ft is not quite 3.28084 ft x 20.8846 lb/ft²), so
// that a dialog left untouched gives back what it was given; it stays too
// where b is not above 0, over which nothing is derived (the dialog
// refuses such a width), or where `entered` is not a number.
double DerivedStripLoad(bool pressure, double b, double entered, double shown);

// The derived form of each strip from its entered form; true when one
// changed.
bool DeriveStripLoadForms(StripLoadForms& v);

} // namespace sizes
