/*
 * Keeps the limits on wall, load and water sizes as constant tables whose rows pair a test with a
 * message and an edit control, and builds the values those tables read. A caller takes a table
 * from a Bounds function and a matching struct, filled from the design state by an Of function or
 * from elsewhere, and hands both to FirstRefused. That stops at the first row that refuses, so row
 * order decides which message appears. The Of functions convert stored metric values to display
 * units and round the edit values to 15 digits, so that state and dialog compare alike.
 * WallSizeRefused runs this path for the one table that the geometry and structure kinds select.
 */
#include "engine/SizeBounds.h"

#include "engine/StripLoadForms.h"
#include "framework/core/Format.h"
#include "messages/CPolicing.h"
#include "projectfile/ProjectFieldPlaces.h"
#include "projectfile/ProjectFile.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "state/Units.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace sizes {

// The bound and the height are both brought to metres by the same factor, so 0.9 ft entered under
// Imperial meets the bound exactly. The relative slack of 1e-12 only absorbs rounding in the last
// places.
bool WallTooLow(double height, bool imperial)
{
    const double least = kLeastWallHeightFt / kFactorLength;
    const double metres = imperial ? height / kFactorLength : height;
    // Written as a negated >= so that a height that is not a number counts as too low; a plain <
    // would let it pass.
    return !(metres >= least * (1.0 - 1e-12));
}

bool TrapezoidalHeightOutside(double height, bool imperial)
{
    const double metres = imperial ? height / kFactorLength : height;
    const double least = kTrapezoidalLeastFt / kFactorLength, most = kTrapezoidalMostFt / kFactorLength;
    // Within a millionth: 30.48 m, as the message gives the bound, is 100 ft
    // to the length factor's seven digits.
    return !(metres >= least * (1.0 - 1e-6) && metres <= most * (1.0 + 1e-6));
}

// With A = 0.2, Am is 0.2 * 1.25 = 0.25 and theta is about 14.04 degrees, so a retained phi of 34
// leaves a limit of about 19.96. A strong A can push the result below zero, and the table then
// accepts no backslope at all.
double TrapezoidalBetaMax(double seismicA, double phiRetained, bool seismicNotApplicable)
{
    if (seismicNotApplicable) return phiRetained;
    // The two branches meet at 0.45, where 1.45 - A is exactly 1, so the limit does not jump
    // there.
    const double am = seismicA <= 0.45 ? seismicA * (1.45 - seismicA) : seismicA;
    // atan gives radians; the division turns them into degrees to match phi.
    return phiRetained - std::atan(am) / kDegToRad;
}

namespace {

// A message that names no value.
template <void (CPolicing::*Set)(), class Values>
void Say(CPolicing& p, const Values&)
{
    (p.*Set)();
}

// A load beyond W/2 of back-to-back walls stands under the other wall.
bool BeyondHalf(const BackToBack& v, double distance) { return v.W / 2.0 < distance; }
// The load counts only when its kind is switched on and its magnitude exceeds 0.001, so distances
// left behind by an unused load refuse nothing. The index k may be 0 or 1 only, as there are two
// horizontal loads.
bool HorizontalBeyond(const BackToBack& v, int k)
{
    return v.loads[3] != 0 && v.horizPh[k] > 0.001 && BeyondHalf(v, v.horizLb[k]);
}
bool IsolatedBeyond(const BackToBack& v, int k)
{
    // The comparison in BeyondHalf is strict: with W = 10, a load at 5 is accepted and one at 5.01
    // is refused.
    return v.loads[1] != 0 && v.isoPv[k] > 0.001 && BeyondHalf(v, v.isoD[k]);
}
bool StripBeyond(const BackToBack& v, int k)
{
    return v.loads[0] != 0 && v.stripPv[k] > 0.001 && BeyondHalf(v, v.stripD[k]);
}

// The simple wall's height and angles are tested, too, when their edits are
// left; Error 204 names the side of the range beta left.
const Bound<SimpleWall> kSimpleWall[] = {
    {[](const SimpleWall& v) { return WallTooLow(v.H, v.imperial); }, Say<&CPolicing::SetError201>, 1022, true},
    {[](const SimpleWall& v) { return v.batter < 0.0 || v.batter > 20.0; }, Say<&CPolicing::SetError202>, 1047,
     true},
    {[](const SimpleWall& v) { return v.beta < 0.0 || v.beta > 45.0; },
     [](CPolicing& p, const SimpleWall& v) { p.SetError204(v.beta); }, 1049, true},
    {[](const SimpleWall& v) { return v.S < 0.0; }, Say<&CPolicing::SetError669>, 1050},
};

// The row for W stands ahead of the rows that divide it by two, so a wall without a distance gets
// that message and not one about a load or L. L may pass W/2 by 0.001, which takes up rounding.
// The point load is tested by its switch and distance alone, since the struct carries no magnitude
// for it.
const Bound<BackToBack> kBackToBack[] = {
    {[](const BackToBack& v) { return WallTooLow(v.H, v.imperial); }, Say<&CPolicing::SetError201>, 1022, true},
    // Walls no distance apart have no W/2 to measure anything against.
    {[](const BackToBack& v) { return !(v.W > 0.0); }, Say<&CPolicing::SetError552>, 1836},
    // L is only entered in ANALYSIS: a stored 0 must not block DESIGN.
    {[](const BackToBack& v) { return v.analysis && !(v.L > 0.0); }, Say<&CPolicing::SetError541>},
    {[](const BackToBack& v) { return v.analysis && v.L > v.W / 2.0 + 0.001; }, Say<&CPolicing::SetError542>},
    {[](const BackToBack& v) { return HorizontalBeyond(v, 0); }, Say<&CPolicing::SetError543>},
    {[](const BackToBack& v) { return HorizontalBeyond(v, 1); }, Say<&CPolicing::SetError544>},
    {[](const BackToBack& v) { return v.loads[2] != 0 && BeyondHalf(v, v.pointD); }, Say<&CPolicing::SetError545>},
    {[](const BackToBack& v) { return IsolatedBeyond(v, 0); }, Say<&CPolicing::SetError546>},
    {[](const BackToBack& v) { return IsolatedBeyond(v, 1); }, Say<&CPolicing::SetError547>},
    {[](const BackToBack& v) { return IsolatedBeyond(v, 2); }, Say<&CPolicing::SetError548>},
    {[](const BackToBack& v) { return StripBeyond(v, 0); }, Say<&CPolicing::SetError549>},
    {[](const BackToBack& v) { return StripBeyond(v, 1); }, Say<&CPolicing::SetError550>},
    {[](const BackToBack& v) { return StripBeyond(v, 2); }, Say<&CPolicing::SetError551>},
};

// The two height rows share one test but name their tier in the message, as the error alone would
// not tell which wall is too low. Rows without a control number leave it at 0, so they give no
// edit to focus. The offset may be zero but not negative.
const Bound<Superimposed> kSuperimposed[] = {
    {[](const Superimposed& v) { return WallTooLow(v.H1, v.imperial); },
     [](CPolicing& p, const Superimposed&) { p.SetError201Tier("H1"); }, 1822},
    {[](const Superimposed& v) { return WallTooLow(v.H2, v.imperial); },
     [](CPolicing& p, const Superimposed&) { p.SetError201Tier("H2"); }, 1023},
    {[](const Superimposed& v) { return v.batter < 0.0 || v.batter > 20.0; }, Say<&CPolicing::SetError401>, 1047},
    {[](const Superimposed& v) { return v.beta1 < 0.0 || v.beta1 > 34.0 || v.beta2 < 0.0 || v.beta2 > 34.0; },
     Say<&CPolicing::SetError402>},
    {[](const Superimposed& v) { return !(v.S1 >= 0.0 && v.S1 <= 10000.0 && v.S2 >= 0.0 && v.S2 <= 10000.0); },
     Say<&CPolicing::SetError403>},
    {[](const Superimposed& v) { return v.offset < 0.0; }, Say<&CPolicing::SetError404>},
};

// The limit on beta is not a constant here: it travels in the values as betaMax, and the message
// quotes the same number the test used. The cluster count is tested last, so the rows before it
// also run on a count out of range; they index the arrays with constants from 0 to 2 and stay
// inside them whatever the count.
const Bound<Trapezoidal> kTrapezoidal[] = {
    {[](const Trapezoidal& v) { return TrapezoidalHeightOutside(v.H, v.imperial); }, Say<&CPolicing::SetError677>,
     1022, true},
    {[](const Trapezoidal& v) { return v.beta < 0.0 || v.beta > v.betaMax; },
     [](CPolicing& p, const Trapezoidal& v) { p.SetError678(v.betaMax); }, 1049, true},
    // Only the bottoms of the clusters in use: the last cluster reaches the
    // base whatever bottoms an earlier count of clusters left behind.
    {[](const Trapezoidal& v) { return v.clusters > 1 && v.bottom[0] > v.H; }, Say<&CPolicing::SetError673>},
    {[](const Trapezoidal& v) { return v.clusters > 2 && v.bottom[0] < v.bottom[1]; },
     Say<&CPolicing::SetError674>},
    {[](const Trapezoidal& v) {
         // The ratios may stay equal or shrink from the top down. Three clusters with 0.7, 0.6,
         // 0.6 pass, while 0.6, 0.7, 0.5 is refused by the second half. A ratio beyond the count
         // in use is not compared.
         const double* L = v.minLength;
         return (v.clusters > 2 && L[1] < L[2]) || (v.clusters > 1 && L[1] > L[0]);
     },
     Say<&CPolicing::SetError675>},
    {[](const Trapezoidal& v) { return v.clusters > 3 || v.clusters < 1; }, Say<&CPolicing::SetError676>},
};

// The metric and the Imperial bound of a footing size each have a message.
constexpr int kHPrime = 1664, kBf = 1674, kCf = 1675, kT = 1669, kB = 1667, kFh = 1676, kFw = 1677;
// The metric and Imperial rows of a size exclude each other through the imperial flag, so at most
// one of a pair can refuse. The last row needs t and fh together to exceed 0.001: either may be
// zero while the other has a size.
const Bound<AbutmentFooting> kAbutmentFooting[] = {
    {[](const AbutmentFooting& v) { return !v.imperial && v.hPrime < 0.1; }, Say<&CPolicing::SetError411>, kHPrime},
    {[](const AbutmentFooting& v) { return v.imperial && v.hPrime < 0.3; }, Say<&CPolicing::SetError412>, kHPrime},
    {[](const AbutmentFooting& v) { return !v.imperial && v.bf < 0.1; }, Say<&CPolicing::SetError413>, kBf},
    {[](const AbutmentFooting& v) { return v.imperial && v.bf < 0.3; }, Say<&CPolicing::SetError414>, kBf},
    {[](const AbutmentFooting& v) { return !v.imperial && v.cf < 0.15; }, Say<&CPolicing::SetError415>, kCf},
    {[](const AbutmentFooting& v) { return v.imperial && v.cf < 0.5; }, Say<&CPolicing::SetError416>, kCf},
    {[](const AbutmentFooting& v) { return v.t < 0.0; }, Say<&CPolicing::SetError417>, kT},
    {[](const AbutmentFooting& v) { return v.b < 0.0; }, Say<&CPolicing::SetError418>, kB},
    {[](const AbutmentFooting& v) { return v.fh < 0.0; }, Say<&CPolicing::SetError419>, kFh},
    {[](const AbutmentFooting& v) { return v.fw < 0.0; }, Say<&CPolicing::SetError420>, kFw},
    {[](const AbutmentFooting& v) { return v.t + v.fh <= 0.001; }, Say<&CPolicing::SetError421>},
};

// Strip by strip, every first fault of one kind before any of the next; a
// width of no size is refused, too, as its edit is left.
constexpr int kStripB[3] = {1263, 1269, 1275}, kStripD[3] = {1264, 1270, 1276}, kStripY[3] = {1294, 1295, 1296};
constexpr int kStripDead[3] = {1265, 1271, 1277}, kStripLive[3] = {1266, 1272, 1278};
template <int k>
bool StripDeadNegative(const StripLoads& v) { return v.pvDead[k] < 0.0; }
// The strip index is a template argument because a row holds a plain function pointer that
// receives only the values; there is nowhere else to pass k.
template <int k>
bool StripLiveNegative(const StripLoads& v) { return v.pvLive[k] < 0.0; }
// Shared by the width rows and by StripLoadBeyond, so a width refused as too narrow is also one
// over which no second load form is derived.
bool Narrow(const StripLoads& v, int k) { return v.b[k] < 0.001; }
template <int k>
bool StripNarrow(const StripLoads& v) { return Narrow(v, k); }
// A strip must stand at least 0.001 from the face, in display units.
template <int k>
bool StripAtFace(const StripLoads& v) { return v.d[k] < 0.001; }
// The depth y may be zero, which puts the strip at ground level.
template <int k>
bool StripAboveGround(const StripLoads& v) { return v.y[k] < 0.0; }
// The footing reaches in front of the face: the width is mended, as the
// isolated loads' is.
template <int k>
bool StripInTheAir(const StripLoads& v) { return v.b[k] / 2.0 > v.d[k]; }
// A load of strip k, as entered or as derived from it over a width the
// table takes (the other form, which the dialog shows greyed and stores
// too), that no project holds once stored: its field and its value, SI.
// A load that is no number is refused before the table.
struct LoadBeyond {
    // The name of the state's member with its index, such as m_stripPvDead[0], from which
    // Message160 looks up the label.
    std::string field;
    // The value after the display factor has been divided out, which is what a project would have
    // to hold.
    double si = 0.0;
    // Points at a string literal, so copying or returning the struct leaves it valid.
    const char* unit = "";
};
// Tests the entered form first and the derived form second, and returns the first that a project
// cannot hold, or nothing. A load can be small enough as typed and still fail here: a force on a
// narrow strip becomes a much larger pressure.
std::optional<LoadBeyond> StripLoadBeyond(const StripLoads& v, int k, bool dead)
{
    // The form in use picks the array; the other form's stored numbers are not read, as they may
    // not match what was just entered.
    const double entered = v.pressure ? (dead ? v.qvDead[k] : v.qvLive[k]) : (dead ? v.pvDead[k] : v.pvLive[k]);
    if (!std::isfinite(entered)) return std::nullopt;
    // The factor must belong to the form being tested, not to the one entered, which is why the
    // form is a parameter and not taken from v.
    const auto beyond = [&](bool pressure, double shown) -> std::optional<LoadBeyond> {
        const double si = shown / (pressure ? v.pressureFactor : v.forcePerLength);
        if (kolv::file::NumberAProjectHolds(si)) return std::nullopt;
        return LoadBeyond{fw::Format("m_strip%s%s[%d]", pressure ? "Qv" : "Pv", dead ? "Dead" : "Live", k), si,
                          pressure ? "kPa" : "kN/m"};
    };
    // The entered value comes first so that, when both forms fail, the message names the one the
    // user can edit.
    if (std::optional<LoadBeyond> typed = beyond(v.pressure, entered)) return typed;
    // Guards the derivation below against a width of zero or nearly so.
    if (Narrow(v, k)) return std::nullopt;
    // v.pressure tells StripLoadFrom which form it is given; the negated flag labels the result as
    // the other one.
    return beyond(!v.pressure, StripLoadFrom(v.pressure, v.b[k], entered));
}
template <int k, bool dead>
bool StripLoadUnheld(const StripLoads& v) { return StripLoadBeyond(v, k, dead).has_value(); }
// Serves only as the message of the row whose test is StripLoadUnheld with the same k and dead.
template <int k, bool dead>
void Message160(CPolicing& p, const StripLoads& v)
{
    // Dereferenced without a check: the row calls this after its test found a value, and the same
    // arguments give the same answer. Calling it on values that passed would be undefined
    // behaviour.
    const LoadBeyond beyond = *StripLoadBeyond(v, k, dead);
    // The number is given in kPa or kN/m even when the dialog shows Imperial units, because the
    // limit applies to the stored value.
    p.SetError160(kolv::file::FieldLabelAsTheUserSeesIt(beyond.field),
                  fw::Format("%g %s", beyond.si, beyond.unit));
}
// Strips count from 0 in the code and from 1 in the message.
template <int k>
void Message406(CPolicing& p, const StripLoads&) { p.SetError406(k + 1); }
// The value type is spelled out because auto offers no function pointer type from which Say could
// deduce it, as the rows that name Say directly do.
constexpr auto Message407 = Say<&CPolicing::SetError407, StripLoads>;
constexpr auto Message408 = Say<&CPolicing::SetError408, StripLoads>;
constexpr auto Message409 = Say<&CPolicing::SetError409, StripLoads>;
constexpr auto Message410 = Say<&CPolicing::SetError410, StripLoads>;

// If strip 0 has no width and strip 2 a negative live load, the live load is reported first, since
// the negative loads precede the widths for all three strips. Only the width rows are also tested
// on leaving the edit. A new row's place in this list decides which message wins, and its k must
// agree in test, message and control.
const Bound<StripLoads> kStripLoads[] = {
    {StripDeadNegative<0>, Message410, kStripDead[0]}, {StripDeadNegative<1>, Message410, kStripDead[1]},
    {StripDeadNegative<2>, Message410, kStripDead[2]}, {StripLiveNegative<0>, Message410, kStripLive[0]},
    {StripLiveNegative<1>, Message410, kStripLive[1]}, {StripLiveNegative<2>, Message410, kStripLive[2]},
    {StripNarrow<0>, Message409, kStripB[0], true},    {StripNarrow<1>, Message409, kStripB[1], true},
    {StripNarrow<2>, Message409, kStripB[2], true},
    // Refused in the load entered, from which the other form follows.
    {StripLoadUnheld<0, true>, Message160<0, true>, kStripDead[0]},
    {StripLoadUnheld<1, true>, Message160<1, true>, kStripDead[1]},
    {StripLoadUnheld<2, true>, Message160<2, true>, kStripDead[2]},
    {StripLoadUnheld<0, false>, Message160<0, false>, kStripLive[0]},
    {StripLoadUnheld<1, false>, Message160<1, false>, kStripLive[1]},
    {StripLoadUnheld<2, false>, Message160<2, false>, kStripLive[2]},
    {StripAtFace<0>, Message408, kStripD[0]},
    {StripAtFace<1>, Message408, kStripD[1]},          {StripAtFace<2>, Message408, kStripD[2]},
    {StripAboveGround<0>, Message407, kStripY[0]},     {StripAboveGround<1>, Message407, kStripY[1]},
    {StripAboveGround<2>, Message407, kStripY[2]},     {StripInTheAir<0>, Message406<0>, kStripB[0]},
    {StripInTheAir<1>, Message406<1>, kStripB[1]},     {StripInTheAir<2>, Message406<2>, kStripB[2]},
};

// The footing of an isolated load reaches in front of the face; the
// message does not name the load, the focus does.
template <int k>
bool IsolatedInTheAir(const IsolatedLoads& v) { return v.b[k] / 2.0 > v.d[k]; }
// One message serves the three loads, so the control in the row is what tells them apart.
constexpr auto Message319 = Say<&CPolicing::SetError319, IsolatedLoads>;
const Bound<IsolatedLoads> kIsolatedLoads[] = {
    {IsolatedInTheAir<0>, Message319, 1271},
    {IsolatedInTheAir<1>, Message319, 1275},
    {IsolatedInTheAir<2>, Message319, 1281},
};

// A negative height is refused in the edit that holds it.
constexpr int kHw1 = 2568, kHw2 = 2569;
// Together the rows demand 0 <= hw1 <= hw2 <= design height, equal levels included. hw1 needs no
// upper row of its own: if it exceeds the design height, hw2 either does too or lies below hw1,
// and one of those rows refuses.
const Bound<Water> kWater[] = {
    {[](const Water& v) { return v.hw2 > v.designHeight; }, Say<&CPolicing::SetError174>, kHw2},
    {[](const Water& v) { return v.hw1 < 0.0; }, Say<&CPolicing::SetError175>, kHw1},
    {[](const Water& v) { return v.hw2 < 0.0; }, Say<&CPolicing::SetError175>, kHw2},
    {[](const Water& v) { return v.hw2 < v.hw1; }, Say<&CPolicing::SetError176>, kHw2},
};

// A number as an edit shows it and reads it back: 15 significant digits.
double AsShown(double value)
{
    // Ample for 15 digits with sign, point and exponent, so the conversion does not run out of
    // room.
    char text[64];
    // to_chars ignores the locale, so the decimal sign is a point for from_chars to read back. A
    // sum such as 0.30000000000000004 is written as 0.3.
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15);
    // from_chars leaves its target alone when it fails, so starting from value returns the number
    // unrounded in that case.
    double read = value;
    // The text has no terminating zero; written.ptr marks its end.
    std::from_chars(text, written.ptr, read, std::chars_format::general);
    return read;
}

bool Imperial(const CQzApp& app) { return app.m_unitSystem == UNITS_IMPERIAL; }

} // namespace

// The spans view arrays that live as long as the program, so a caller may keep a span or a row
// pointer from FirstRefused.
std::span<const Bound<SimpleWall>> SimpleWallBounds() { return kSimpleWall; }
std::span<const Bound<BackToBack>> BackToBackBounds() { return kBackToBack; }
std::span<const Bound<Superimposed>> SuperimposedBounds() { return kSuperimposed; }
std::span<const Bound<Trapezoidal>> TrapezoidalBounds() { return kTrapezoidal; }
std::span<const Bound<AbutmentFooting>> AbutmentFootingBounds() { return kAbutmentFooting; }
std::span<const Bound<StripLoads>> StripLoadBounds() { return kStripLoads; }
std::span<const Bound<IsolatedLoads>> IsolatedLoadBounds() { return kIsolatedLoads; }
std::span<const Bound<Water>> WaterBounds() { return kWater; }

double LengthAsShown(const CQzApp& app, double metres)
{
    // The rounding comes after the unit factor, since the digits an edit shows are those of the
    // converted number.
    return AsShown(metres * UnitFactorsFor(app.m_unitSystem).length);
}

double LayerLengthAsShown(const CQzApp& app, double metres)
{
    // Differs from LengthAsShown in rounding to the decimals of the layer table instead of to
    // significant digits.
    return fw::ShownNumber(metres * UnitFactorsFor(app.m_unitSystem).length, kLayerTableDecimals);
}

SimpleWall SimpleWallOf(const CQzApp& app)
{
    // Filled by position, so the order must follow the struct's members; swapping two doubles
    // there would still compile. The angles take no length factor.
    return {Imperial(app), LengthAsShown(app, app.m_wallHeight), LengthAsShown(app, app.m_backslopeRise),
            AsShown(app.m_batter), AsShown(app.m_backslope)};
}

BackToBack BackToBackOf(const CQzApp& app)
{
    const UnitFactors f = UnitFactorsFor(app.m_unitSystem);
    BackToBack v;
    v.imperial = Imperial(app);
    // This switch turns on the two rows for L; in other modes the stored length is carried along
    // but not judged.
    v.analysis = app.m_mode == MODE_ANALYSIS;
    v.H = LengthAsShown(app, app.m_b2bH);
    v.W = LengthAsShown(app, app.m_b2bDistanceW);
    v.L = LengthAsShown(app, app.m_b2bReinfLength);
    // The order of these four switches is fixed by the index that the tests use: 0 strip, 1
    // isolated, 2 point, 3 horizontal.
    v.loads[0] = app.m_b2bHasStripLoad;
    v.loads[1] = app.m_b2bHasIsolatedLoad;
    v.loads[2] = app.m_b2bHasPointLoad;
    v.loads[3] = app.m_b2bHasHorizontalLoad;
    // The dialog reads the loads from the state, not from its edits.
    for (int k = 0; k < 3; ++k) {
        // Dead and live are added because a load of either sort makes its position matter. The sum
        // is compared with 0.001 in display units.
        v.stripPv[k] = (app.m_stripPvDead[k] + app.m_stripPvLive[k]) * f.forcePerLength;
        v.stripD[k] = app.m_stripD[k] * f.length;
        v.isoPv[k] = (app.m_isoPvDead[k] + app.m_isoPvLive[k]) * f.force;
        v.isoD[k] = app.m_isoD[k] * f.length;
    }
    v.pointD = app.m_pointD * f.length;
    for (int k = 0; k < 2; ++k) {
        v.horizPh[k] = app.m_horizPh[k] * f.forcePerLength;
        v.horizLb[k] = app.m_horizLb[k] * f.length;
    }
    return v;
}

Superimposed SuperimposedOf(const CQzApp& app)
{
    // Also filled by position: heights, rises, offset, batter, then the two backslopes.
    return {Imperial(app), LengthAsShown(app, app.m_superH1), LengthAsShown(app, app.m_superH2),
            LengthAsShown(app, app.m_superBackslopeRise1), LengthAsShown(app, app.m_superBackslopeRise2),
            LengthAsShown(app, app.m_superOffset), AsShown(app.m_superBatter), AsShown(app.m_superBackslope1),
            AsShown(app.m_superBackslope2)};
}

Trapezoidal TrapezoidalOf(const CQzApp& app)
{
    Trapezoidal v;
    v.imperial = Imperial(app);
    v.H = LengthAsShown(app, app.m_trapH);
    v.beta = AsShown(app.m_trapBackslope);
    // Worked out afresh from the current seismic and soil values, so a change in either can refuse
    // a backslope that was accepted before.
    v.betaMax = TrapezoidalBetaMax(app.m_seismicA, app.m_phiRetained, app.m_seismicNotApplicable != 0);
    // Taken as stored, without clamping, so that the table can refuse a count outside 1 to 3.
    v.clusters = app.m_trapClusterCount;
    // Copies three entries whatever the count; the table's own conditions skip those not in use.
    for (int k = 0; k < 3; ++k) {
        // A ratio has no unit, so it gets the rounding but no length factor.
        v.minLength[k] = AsShown(app.m_trapClusterMinLength[k]);
        v.bottom[k] = LengthAsShown(app, app.m_trapClusterBottom[k]);
    }
    return v;
}

AbutmentFooting AbutmentFootingOf(const CQzApp& app)
{
    // Filled by position in the order hPrime, bf, cf, t, b, fh, fw.
    return {Imperial(app),
            LengthAsShown(app, app.m_abutHPrime),
            LengthAsShown(app, app.m_abutBf),
            LengthAsShown(app, app.m_abutCf),
            LengthAsShown(app, app.m_abutT),
            LengthAsShown(app, app.m_abutB),
            LengthAsShown(app, app.m_abutFh),
            LengthAsShown(app, app.m_abutFw)};
}

StripLoads StripLoadsOf(const CQzApp& app)
{
    const UnitFactors f = UnitFactorsFor(app.m_unitSystem);
    const double fpl = f.forcePerLength;
    StripLoads v;
    for (int k = 0; k < 3; ++k) {
        v.b[k] = LengthAsShown(app, app.m_stripB[k]);
        v.d[k] = LengthAsShown(app, app.m_stripD[k]);
        v.y[k] = LengthAsShown(app, app.m_stripY[k]);
        // Both load forms are loaded, each with its own factor, and the pressure flag below says
        // which one StripLoadBeyond treats as entered.
        v.pvDead[k] = AsShown(app.m_stripPvDead[k] * fpl);
        v.pvLive[k] = AsShown(app.m_stripPvLive[k] * fpl);
        v.qvDead[k] = AsShown(app.m_stripQvDead[k] * f.pressure);
        v.qvLive[k] = AsShown(app.m_stripQvLive[k] * f.pressure);
    }
    v.pressure = app.m_stripLoadMode == STRIP_LOAD_UNIFORM_PRESSURE;
    // The factors travel with the values so that the test can divide them out again and judge the
    // load in SI without access to the app.
    v.forcePerLength = fpl;
    v.pressureFactor = f.pressure;
    return v;
}

IsolatedLoads IsolatedLoadsOf(const CQzApp& app)
{
    IsolatedLoads v;
    for (int k = 0; k < 3; ++k) {
        v.b[k] = LengthAsShown(app, app.m_isoB[k]);
        v.d[k] = LengthAsShown(app, app.m_isoD[k]);
    }
    return v;
}

Water WaterOf(const CQzApp& app)
{
    // The dialog reads the design height from the state, not from an edit.
    return {LengthAsShown(app, app.m_waterHw1), LengthAsShown(app, app.m_waterHw2),
            (app.m_wallHeight + app.m_embedment) * UnitFactorsFor(app.m_unitSystem).length};
}

// Stops at yes or no; a caller that wants the message must run FirstRefused itself.
bool WallSizeRefused(const CQzApp& app)
{
    // The structure kind counts only under complex geometry. Otherwise 0 selects the simple wall,
    // so a kind left over from earlier work does not pick the wrong table.
    switch (app.m_geometryKind == GEOMETRY_COMPLEX ? app.m_structureKind : 0) {
    case 0: return FirstRefused(SimpleWallBounds(), SimpleWallOf(app)) != nullptr;
    case STRUCTURE_BRIDGE_ABUTMENT: return FirstRefused(AbutmentFootingBounds(), AbutmentFootingOf(app)) != nullptr;
    case STRUCTURE_SUPERIMPOSED: return FirstRefused(SuperimposedBounds(), SuperimposedOf(app)) != nullptr;
    case STRUCTURE_TRAPEZOIDAL: return FirstRefused(TrapezoidalBounds(), TrapezoidalOf(app)) != nullptr;
    case STRUCTURE_BACK_TO_BACK: return FirstRefused(BackToBackBounds(), BackToBackOf(app)) != nullptr;
    // A structure kind without a table of its own here is not refused.
    default: return false;
    }
}

} // namespace sizes
