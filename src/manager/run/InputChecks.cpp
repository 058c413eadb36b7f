// The input checks of a run: one table, in the order the user sees the
// messages. Up to the first error, a check whose condition holds shows its
// message at once; the first error is the run's one stop, and what the
// checks after it find (errors, notes, the question of No.1094, which no
// answer can make go on) is named in that stop, so one stop lists all that
// is wrong rather than a message after another.
//
// The decision (m_inputCheckFailed) only ever gains failures: an error adds
// one; a question adds one when the user returns; the informative messages
// and Continue leave it as it is.

#include "manager/run/CStartRun.h"

#include "engine/DesignStateFunctions.h"
#include "engine/EngineKinds.h"
#include "engine/SizeBounds.h"
#include "messages/CPolicing.h"
#include "messages/CPolicingLarge.h"
#include "messages/CPolicingThree.h"
#include "messages/CPolicingTwo.h"
#include "messages/CPolicing_1094.h"
#include "notes/NotesWarnings.h"
#include "projectfile/ProjectFieldPlaces.h"
#include "projectfile/ProjectFile.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "state/Units.h"

#include "framework/ui/HeldTelling.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <span>

namespace {

// How a check bears on the decision.
enum class Rule {
    Fails,         // its message closes, the run will stop
    AskWhileClear, // asked only while nothing has failed; RETURN fails
    AskAlways,     // asked whatever failed before; RETURN fails
    Informs,       // a message, nothing more
    Corrects,      // silent corrections, no message
};

// What the checks read, with the shorthands of the table.
struct CheckView {
    CStartRun& run;
    CQzApp& app;
    fw::Window* parent;
    bool design, analysis, geo, metal, ncma;
    int s; // structure kind of a complex geometry, else 0
    int n; // layers of the run
};

struct InputCheck {
    int no;
    Rule rule;
    bool (*applies)(const CheckView&);
    // Shows the message; returns 1 when the user chose to return.
    int (*show)(CheckView&);
    // The row its place names (a layer), 0 for none.
    int (*row)(const CheckView&) = nullptr;
};

int Show(CheckView& v, void (CPolicing::*set)(), int kind = CPolicing::POLICING_CONFLICT)
{
    CPolicing msg(v.parent);
    msg.m_kind = kind;
    (msg.*set)();
    msg.DoModal();
    return 0;
}

// The message of the first size of a dialog's table that the state holds
// out of its bounds (the dialog too shows only its first refusal); empty
// when every size is within.
using SizeMessage = std::function<void(CPolicing&)>;
template <class Values>
SizeMessage FirstRefusedMessage(std::span<const sizes::Bound<Values>> bounds, const Values& values)
{
    const sizes::Bound<Values>* bound = sizes::FirstRefused(bounds, values);
    if (!bound) return {};
    return [bound, values](CPolicing& p) { bound->message(p, values); };
}

// The same for the dialog of the project's wall; null for another wall.
SizeMessage RefusedSize(const CheckView& v, int structure)
{
    if (v.s != structure) return nullptr;
    const CQzApp& a = v.app;
    switch (structure) {
    case 0: return FirstRefusedMessage(sizes::SimpleWallBounds(), sizes::SimpleWallOf(a));
    case STRUCTURE_BRIDGE_ABUTMENT:
        return FirstRefusedMessage(sizes::AbutmentFootingBounds(), sizes::AbutmentFootingOf(a));
    case STRUCTURE_SUPERIMPOSED: return FirstRefusedMessage(sizes::SuperimposedBounds(), sizes::SuperimposedOf(a));
    case STRUCTURE_TRAPEZOIDAL: return FirstRefusedMessage(sizes::TrapezoidalBounds(), sizes::TrapezoidalOf(a));
    case STRUCTURE_BACK_TO_BACK: return FirstRefusedMessage(sizes::BackToBackBounds(), sizes::BackToBackOf(a));
    default: return nullptr;
    }
}
// The strip and isolated loads the wall carries (the abutment's seat is a
// load of its own), and its water (which acts on a simple wall alone).
SizeMessage RefusedStripLoad(const CheckView& v)
{
    if (v.s == STRUCTURE_BRIDGE_ABUTMENT || v.run.m_modelHasStripLoad != 1) return nullptr;
    return FirstRefusedMessage(sizes::StripLoadBounds(), sizes::StripLoadsOf(v.app));
}
SizeMessage RefusedIsolatedLoad(const CheckView& v)
{
    if (v.s == STRUCTURE_BRIDGE_ABUTMENT || v.run.m_modelHasIsolatedLoad != 1) return nullptr;
    return FirstRefusedMessage(sizes::IsolatedLoadBounds(), sizes::IsolatedLoadsOf(v.app));
}
SizeMessage RefusedWater(const CheckView& v)
{
    if (v.s != 0 || v.app.m_waterExists != 1) return nullptr;
    return FirstRefusedMessage(sizes::WaterBounds(), sizes::WaterOf(v.app));
}

int ShowSizeMessage(CheckView& v, const SizeMessage& message)
{
    CPolicing msg(v.parent);
    msg.m_kind = CPolicing::POLICING_CONFLICT;
    message(msg);
    msg.DoModal();
    return 0;
}
int ShowRefusedSize(CheckView& v, int structure) { return ShowSizeMessage(v, RefusedSize(v, structure)); }

double DesignElevation(const CheckView& v, int i)
{
    return v.metal ? v.app.m_metalLayerElevation[i] : v.app.m_geoLayerElevation[i];
}
double AnalysisElevation(const CheckView& v, int i)
{
    return v.metal ? v.app.m_metalLayerElevationAnl[i] : v.app.m_geoLayerElevationAnl[i];
}
double GivenLength(const CheckView& v, int i)
{
    return v.metal ? v.app.m_metalLayerLengthAnl[i] : v.app.m_geoLayerLengthAnl[i];
}

// Whether the user gives the layers (ANALYSIS, or DESIGN with the heights
// and types given), as the layout tables take them.
bool LayoutGiven(const CheckView& v) { return v.analysis || v.app.m_spacingOption == SPACING_MULTIPLE; }
// The given lengths of the run's layers (ANALYSIS; back-to-back walls take
// their L instead), or null.
const double* GivenLengthsOf(const CheckView& v)
{
    if (!v.analysis || v.s == STRUCTURE_BACK_TO_BACK) return nullptr;
    return v.metal ? v.app.m_metalLayerLengthAnl : v.app.m_geoLayerLengthAnl;
}
// The given horizontal spacings of metal layers, or null.
const double* GivenShOf(const CheckView& v)
{
    if (!v.metal || !LayoutGiven(v)) return nullptr;
    return v.analysis ? v.app.m_metalLayerShAnl : v.app.m_metalLayerSh;
}
// The 1-based number of the last of the run's layers whose value the
// layout table refuses as no value at all, 0 when none is (or no values).
int LastLayerMissing(const CheckView& v, const double* values)
{
    int last = 0;
    if (values)
        for (int i = 0; i < v.n; ++i)
            if (sizes::LayerValueMissing(sizes::LayerLengthAsShown(v.app, values[i]))) last = i + 1;
    return last;
}
int ShowMissingLayer(CheckView& v, void (CPolicing::*set)(int), const double* values)
{
    CPolicing msg(v.parent);
    (msg.*set)(LastLayerMissing(v, values));
    msg.DoModal();
    return 0;
}

// Layer of check 14: the 1-based number of the highest layer at or above
// the crest, 0 when none is.
int LayerAboveCrest(const CheckView& v)
{
    int last = 0;
    for (int i = 0; i < v.n; ++i)
        if (v.run.m_runElevation[i] >= v.run.m_modelHeight) last = i + 1;
    return last;
}

// Layer of check 15: the 1-based number of the last layer strictly between
// a and b, 0 when none is.
int LayerInsideOffset(const CheckView& v)
{
    // As the layout table compares them: in its units and decimals.
    auto shown = [&v](double metres) { return sizes::LayerLengthAsShown(v.app, metres); };
    const double a = v.app.m_superH2 + v.app.m_embedment;
    const double b = a + v.run.m_modelOffsetRise - v.run.m_modelE1;
    int last = 0;
    for (int i = 0; i < v.n; ++i) {
        const double z = v.design ? DesignElevation(v, i) : AnalysisElevation(v, i);
        if (shown(z) > shown(a) && shown(z) < shown(b)) last = i + 1;
    }
    return last;
}

// Layer of check 48: the 1-based number of the first given layer whose
// length is not a number or lies beyond the bound of the length searches
// (the pullout integration steps along the whole length), 0 when none is.
int LayerBeyondLengthBound(const CheckView& v)
{
    if (!v.analysis) return 0;
    const double bound = CStartEngine::kLengthSearchBound * v.run.m_modelHeight;
    for (int i = 0; i < v.n; ++i) {
        const double L = GivenLength(v, i);
        if (!std::isfinite(L) || L > bound) return i + 1;
    }
    return 0;
}

// The backslope limit of checks 19 and 20, degrees.
double BetaLimit(const CheckView& v)
{
    const double theta = v.app.m_seismicNotApplicable == 0 ? std::atan(SeismicCoefficientAm(v.app)) / kDegToRad : 0.0;
    return std::min(v.run.m_modelPhiRetained - theta, v.app.m_phiReinforced - theta);
}

bool DeltaAbove(const CheckView& v, double share)
{
    return engine::UsesUserDelta(v.app) &&
           (v.app.m_externalDelta > share * v.app.m_phiReinforced || v.app.m_externalDelta > share * v.app.m_phiRetained);
}

int FacingOfMode(const CheckView& v) { return v.design ? v.app.m_facingType : v.app.m_facingTypeAnl; }

constexpr double kTwoThirds = 0.6666666666666666;

const InputCheck kInputChecks[] = {
    // Before every other check, whose conditions would compute with it:
    // what a project file cannot hold (NaN, infinities, sizes beyond 1e15)
    // takes the computations to infinities and NaN, or keeps a search from
    // ever ending.
    {0, Rule::Fails, [](const CheckView& v) { return kolv::file::FindNumberNoProjectHolds(v.app).has_value(); },
     [](CheckView& v) {
         const kolv::file::NumberNoProjectHolds bad = *kolv::file::FindNumberNoProjectHolds(v.app);
         CPolicing msg(v.parent);
         msg.SetError160(
             kolv::file::FieldAsTheUserSeesIt(bad.field, kolv::file::ReachOf(v.app.m_mode, v.app.m_reinforcementKind)),
             bad.value);
         msg.DoModal();
         return 0;
     }},
    {1, Rule::Fails,
     [](const CheckView& v) { return v.design && v.metal && v.run.m_internalMethodChoice == INTERNAL_COHERENT_GRAVITY; },
     [](CheckView& v) { return Show(v, &CPolicing::SetNote1126); }},
    {2, Rule::Fails,
     [](const CheckView& v) {
         return v.design && v.app.m_spacingOption == SPACING_MULTIPLE && v.app.m_facingType != FACING_WRAP_AROUND &&
                v.geo && v.app.m_geoLastType != v.app.m_connTableLastType;
     },
     [](CheckView& v) { return Show(v, &CPolicing::SetError104); }},
    {3, Rule::Fails,
     [](const CheckView& v) {
         return v.design && v.app.m_spacingOption == SPACING_MULTIPLE && v.app.m_facingType != FACING_WRAP_AROUND &&
                v.metal && v.app.m_metalLastType != v.app.m_metalConnLastType;
     },
     [](CheckView& v) { return Show(v, &CPolicing::SetError105); }},
    {4, Rule::Fails,
     [](const CheckView& v) {
         return v.geo && v.design &&
                (v.app.m_spacingOption == SPACING_EQUAL_SINGLE || v.app.m_spacingOption == SPACING_OPTIMAL_SINGLE) &&
                v.app.m_connTableLastType != 0 && v.app.m_facingType != FACING_WRAP_AROUND;
     },
     [](CheckView& v) { return Show(v, &CPolicing::SetError106); }},
    {5, Rule::Fails,
     [](const CheckView& v) {
         return v.metal && v.design &&
                (v.app.m_spacingOption == SPACING_EQUAL_SINGLE || v.app.m_spacingOption == SPACING_OPTIMAL_SINGLE) &&
                v.app.m_metalConnLastType != 0 && v.app.m_facingType != FACING_WRAP_AROUND;
     },
     [](CheckView& v) { return Show(v, &CPolicing::SetError107); }},
    {6, Rule::Fails,
     [](const CheckView& v) {
         return v.analysis && v.app.m_facingTypeAnl != FACING_WRAP_AROUND && v.geo &&
                v.app.m_geoLastTypeAnl != v.app.m_connTableLastTypeAnl;
     },
     [](CheckView& v) { return Show(v, &CPolicing::SetError108); }},
    {7, Rule::Fails,
     [](const CheckView& v) {
         return (v.design && v.app.m_facingType == FACING_NONE) || (v.analysis && v.app.m_facingTypeAnl == FACING_NONE);
     },
     [](CheckView& v) { return Show(v, &CPolicing::SetError109); }},
    {8, Rule::Fails,
     [](const CheckView& v) {
         return v.analysis && v.app.m_facingTypeAnl != FACING_WRAP_AROUND && v.metal &&
                v.app.m_metalLastTypeAnl != v.app.m_metalConnLastTypeAnl;
     },
     [](CheckView& v) { return Show(v, &CPolicing::SetError112); }},
    {9, Rule::Fails, [](const CheckView& v) { return v.design && v.app.m_lengthOption == -1; },
     [](CheckView& v) { return Show(v, &CPolicing::SetError113); }},
    {10, Rule::Fails,
     [](const CheckView& v) {
         return v.design && (v.app.m_spacingOption == -1 || (v.app.m_lengthOption == -1 && (v.s == 1 || v.s == 2)) ||
                             (v.s == 1 && v.app.m_lengthOption == LENGTH_PER_LAYER));
     },
     [](CheckView& v) { return Show(v, &CPolicing::SetError115); }},
    {11, Rule::Fails,
     [](const CheckView& v) { return v.design && v.s == 1 && v.app.m_lengthOption == LENGTH_PER_LAYER; },
     [](CheckView& v) { return Show(v, &CPolicing::SetError120); }},
    {12, Rule::Fails,
     [](const CheckView& v) {
         if (!v.analysis || v.s != 1) return false;
         double shortest = 100000000.0;
         for (int i = 0; i < v.n; ++i) shortest = std::min(shortest, GivenLength(v, i));
         return v.app.m_abutD > shortest;
     },
     [](CheckView& v) { return Show(v, &CPolicing::SetError129); }},
    // The sizes and angles the dialog of the project's wall refuses, as a
    // file or code may hold them (checks 49 to 53, one per kind of wall,
    // then its strip and isolated loads and its water): a wall of no height,
    // back-to-back walls no distance apart or with layers of no length or
    // longer than half of it, trapezoidal clusters that are not there, a
    // strip of no width, a batter or backslope beyond the dialog's range
    // give layers and factors of safety of a wall that is not there. Before
    // every check that computes with them.
    {49, Rule::Fails, [](const CheckView& v) { return RefusedSize(v, STRUCTURE_BACK_TO_BACK) != nullptr; },
     [](CheckView& v) { return ShowRefusedSize(v, STRUCTURE_BACK_TO_BACK); }},
    {50, Rule::Fails, [](const CheckView& v) { return RefusedSize(v, STRUCTURE_SUPERIMPOSED) != nullptr; },
     [](CheckView& v) { return ShowRefusedSize(v, STRUCTURE_SUPERIMPOSED); }},
    {51, Rule::Fails, [](const CheckView& v) { return RefusedSize(v, 0) != nullptr; },
     [](CheckView& v) { return ShowRefusedSize(v, 0); }},
    {52, Rule::Fails, [](const CheckView& v) { return RefusedSize(v, STRUCTURE_TRAPEZOIDAL) != nullptr; },
     [](CheckView& v) { return ShowRefusedSize(v, STRUCTURE_TRAPEZOIDAL); }},
    {53, Rule::Fails, [](const CheckView& v) { return RefusedSize(v, STRUCTURE_BRIDGE_ABUTMENT) != nullptr; },
     [](CheckView& v) { return ShowRefusedSize(v, STRUCTURE_BRIDGE_ABUTMENT); }},
    {57, Rule::Fails, [](const CheckView& v) { return RefusedStripLoad(v) != nullptr; },
     [](CheckView& v) { return ShowSizeMessage(v, RefusedStripLoad(v)); }},
    {58, Rule::Fails, [](const CheckView& v) { return RefusedIsolatedLoad(v) != nullptr; },
     [](CheckView& v) { return ShowSizeMessage(v, RefusedIsolatedLoad(v)); }},
    {59, Rule::Fails, [](const CheckView& v) { return RefusedWater(v) != nullptr; },
     [](CheckView& v) { return ShowSizeMessage(v, RefusedWater(v)); }},
    // What the layout tables refuse of a layout the user gives, in their
    // order: a layer of no length or no horizontal spacing does not exist,
    // one below the base is outside the wall.
    {54, Rule::Fails, [](const CheckView& v) { return LastLayerMissing(v, GivenLengthsOf(v)) > 0; },
     [](CheckView& v) { return ShowMissingLayer(v, &CPolicing::SetError163, GivenLengthsOf(v)); }},
    {55, Rule::Fails, [](const CheckView& v) { return LastLayerMissing(v, GivenShOf(v)) > 0; },
     [](CheckView& v) { return ShowMissingLayer(v, &CPolicing::SetError162, GivenShOf(v)); }},
    {56, Rule::Fails,
     [](const CheckView& v) {
         if (!LayoutGiven(v)) return false;
         for (int i = 0; i < v.n; ++i)
             if (v.run.m_runElevation[i] < 0.0) return true;
         return false;
     },
     [](CheckView& v) { return Show(v, &CPolicing::SetError168); }},
    {13, Rule::AskWhileClear,
     [](const CheckView& v) {
         return v.design && v.s == 4 &&
                CPolicingThree::BackToBackLengthBeyond(v.app.m_minLe, v.app.m_minL, v.app.m_b2bDistanceW / 2.0) != 0;
     },
     [](CheckView& v) {
         const double f = v.app.m_unitSystem == UNITS_IMPERIAL ? kFactorLength : 1.0;
         return int(CPolicingThree::AskError3545(CPolicingThree::KIND_CONSTRAINTS, v.app.m_minLe * f, v.app.m_minL * f,
                                                 v.app.m_b2bDistanceW / 2.0 * f, v.parent));
     }},
    {14, Rule::Fails, [](const CheckView& v) { return LayerAboveCrest(v) > 0; },
     [](CheckView& v) { return Show(v, &CPolicing::SetError116); }, LayerAboveCrest},
    {15, Rule::Fails, [](const CheckView& v) { return v.s == 2 && LayerInsideOffset(v) > 0; },
     [](CheckView& v) {
         const double a = v.app.m_superH2 + v.app.m_embedment;
         const double b = a + v.run.m_modelOffsetRise - v.run.m_modelE1;
         CPolicing msg(v.parent);
         msg.SetError167(LayerInsideOffset(v), a, b);
         msg.DoModal();
         return 0;
     }},
    {16, Rule::Fails,
     [](const CheckView& v) {
         if (!v.analysis || v.s != 2) return false;
         auto shown = [&v](double metres) { return sizes::LayerLengthAsShown(v.app, metres); };
         for (int i = 0; i < v.n; ++i)
             if (shown(v.app.m_superOffset) > shown(GivenLength(v, i)) &&
                 shown(v.run.m_runElevation[i]) < shown(v.app.m_superH2 + v.app.m_embedment))
                 return true;
         return false;
     },
     [](CheckView& v) {
         CPolicingLarge msg(v.parent);
         msg.SetNote2166(2);
         msg.DoModal();
         return 0;
     }},
    {17, Rule::Fails,
     [](const CheckView& v) {
         if (!v.geo) return false;
         for (int i = 0; i < v.n; ++i) {
             if (v.design && v.app.m_geoLayerType[i] > v.app.m_geoLastType + 1) return true;
             if (v.analysis && v.app.m_geoLayerTypeAnl[i] > v.app.m_geoLastTypeAnl + 1) return true;
         }
         return false;
     },
     [](CheckView& v) { return Show(v, &CPolicing::SetError171); }},
    {18, Rule::Fails,
     [](const CheckView& v) {
         if (!v.metal) return false;
         for (int i = 0; i < v.n; ++i) {
             if (v.design && v.app.m_metalLayerType[i] > v.app.m_metalLastType + 1) return true;
             if (v.analysis && v.app.m_metalLayerTypeAnl[i] > v.app.m_metalLastTypeAnl + 1) return true;
         }
         return false;
     },
     [](CheckView& v) { return Show(v, &CPolicing::SetError172); }},
    {19, Rule::AskWhileClear,
     [](const CheckView& v) {
         return v.app.m_geometryKind == GEOMETRY_SIMPLE && v.run.m_modelBackslope > BetaLimit(v) &&
                (v.app.m_externalKhOption != EXT_KH_SAME_AS_INTERNAL || v.app.m_kaeMethod != KAE_MO_CONSTRAINED_WEDGE);
     },
     [](CheckView& v) {
         CPolicingThree msg(v.parent);
         msg.m_kind = CPolicingThree::KIND_WARNING_SUMMARY_BUTTON;
         msg.SetError3203(BetaLimit(v));
         msg.DoModal();
         return msg.m_returnToChange;
     }},
    {20, Rule::AskWhileClear,
     [](const CheckView& v) {
         return v.run.m_modelBackslope > BetaLimit(v) && !v.ncma &&
                v.app.m_externalKhOption == EXT_KH_SAME_AS_INTERNAL && v.app.m_kaeMethod == KAE_MO_CONSTRAINED_WEDGE &&
                v.app.m_geometryKind == GEOMETRY_SIMPLE;
     },
     [](CheckView& v) {
         CPolicingThree msg(v.parent);
         msg.m_kind = CPolicingThree::KIND_WARNING_WEDGE_BUTTONS;
         msg.SetError3205(BetaLimit(v));
         msg.DoModal();
         return msg.m_returnToChange;
     }},
    {21, Rule::Fails,
     [](const CheckView& v) {
         return !v.ncma && v.app.m_externalKhOption == EXT_KH_SAME_AS_INTERNAL &&
                v.app.m_kaeMethod == KAE_MO_CONSTRAINED_WEDGE && v.app.m_geometryKind == GEOMETRY_COMPLEX &&
                v.app.m_structureKind == STRUCTURE_BACK_TO_BACK;
     },
     [](CheckView& v) { return Show(v, &CPolicing::SetError207); }},
    {22, Rule::Fails,
     [](const CheckView& v) {
         return v.design && v.s == 2 &&
                (v.app.m_superH2 + v.app.m_embedment) * std::tan((90.0 - v.app.m_phiReinforced) * kDegToRad) <
                    v.app.m_superOffset;
     },
     [](CheckView& v) {
         CPolicingTwo msg(v.parent);
         msg.SetStatement221();
         msg.DoModal();
         return 0;
     }},
    {23, Rule::Fails,
     [](const CheckView& v) {
         return v.analysis && v.s == 2 &&
                (v.app.m_superH2 + v.app.m_embedment) * std::tan((90.0 - v.app.m_phiReinforced) * kDegToRad) <
                    v.app.m_superOffset;
     },
     [](CheckView& v) {
         CPolicingTwo msg(v.parent);
         msg.SetStatement223();
         msg.DoModal();
         return 0;
     }},
    {24, Rule::Fails, [](const CheckView& v) { return v.analysis && v.s == 3; },
     [](CheckView& v) { return Show(v, &CPolicing::SetStatement222); }},
    {25, Rule::Fails,
     [](const CheckView& v) { return v.metal && v.analysis && v.app.m_facingTypeAnl == FACING_MODULAR_BLOCKS; },
     [](CheckView& v) { return Show(v, &CPolicing::SetError251); }},
    {26, Rule::Fails,
     [](const CheckView& v) { return v.metal && v.design && v.app.m_facingType == FACING_MODULAR_BLOCKS; },
     [](CheckView& v) { return Show(v, &CPolicing::SetError252); }},
    {27, Rule::Fails,
     [](const CheckView& v) { return DeltaAbove(v, 1.0) && v.app.m_designMethod < METHOD_AASHTO_2017; },
     [](CheckView& v) { return Show(v, &CPolicing::SetStatement224); }},
    {28, Rule::Fails,
     [](const CheckView& v) { return v.app.m_kaMethod == KA_COULOMB && IsLrfdMethod(v.app.m_designMethod); },
     [](CheckView& v) { return Show(v, &CPolicing::SetError1091); }},
    {29, Rule::Fails,
     [](const CheckView& v) {
         return DeltaAbove(v, 1.0) && v.app.m_designMethod >= METHOD_AASHTO_98 &&
                v.app.m_designMethod <= METHOD_AASHTO_2002;
     },
     [](CheckView& v) { return Show(v, &CPolicing::SetError1093); }},
    {30, Rule::AskAlways,
     [](const CheckView& v) { return DeltaAbove(v, kTwoThirds) && IsLrfdMethod(v.app.m_designMethod); },
     [](CheckView& v) {
         CPolicing_1094 msg(v.parent);
         msg.SetError1094();
         msg.DoModal();
         return msg.m_returnToCorrect;
     }},
    {31, Rule::Fails,
     [](const CheckView& v) {
         return !v.ncma && v.app.m_kaMethod == KA_COULOMB && v.app.m_phiReinforced < v.app.m_deltaFacing;
     },
     [](CheckView& v) { return Show(v, &CPolicing::SetError191); }},
    {32, Rule::Fails,
     [](const CheckView& v) { return v.app.m_kaMethod == KA_COULOMB && FacingOfMode(v) == FACING_WRAP_AROUND; },
     [](CheckView& v) { return Show(v, &CPolicing::SetError192); }},
    {33, Rule::Fails,
     [](const CheckView& v) { return v.design && v.s == 2 && v.app.m_spacingOption == SPACING_OPTIMAL_SINGLE; },
     [](CheckView& v) { return Show(v, &CPolicing::SetError193); }},
    {34, Rule::Corrects, [](const CheckView&) { return true; },
     [](CheckView& v) {
         // The soil RF stays as stored: a run writes nothing the file keeps
         // but what it computes (check 35 reads an RF below 0.01 as 1.3).
         if (v.app.m_globalMethod > GLOBAL_METHOD_DEMO82_MODIFIED) v.app.m_globalMethod = GLOBAL_METHOD_DEMO82;
         if (v.design && v.app.m_fsCompoundSeismic < 1.0) v.app.m_fsCompoundSeismic = 1.1;
         return 0;
     }},
    {35, Rule::Fails,
     [](const CheckView& v) {
         // An RF below 0.01 is none: its dialog takes the default 1.3 for it.
         const double rf = v.app.m_globalSoilRF;
         return v.app.m_globalMethod == GLOBAL_METHOD_DEMO82_MODIFIED && rf >= 0.01 && rf < 1.0;
     },
     [](CheckView& v) { return Show(v, &CPolicing::SetError194); }},
    {36, Rule::Informs,
     [](const CheckView& v) { return v.ncma && v.run.m_modelBatter > kTwoThirds * v.app.m_phiReinforced; },
     [](CheckView& v) { return Show(v, &CPolicing::SetError195); }},
    {37, Rule::Informs,
     [](const CheckView& v) {
         return v.ncma && v.run.m_modelBatter > std::min(v.app.m_phiReinforced, v.app.m_phiRetained);
     },
     [](CheckView& v) { return Show(v, &CPolicing::SetError196); }},
    {38, Rule::Fails, [](const CheckView& v) { return v.ncma && v.app.m_geometryKind == GEOMETRY_COMPLEX; },
     [](CheckView& v) { return Show(v, &CPolicing::SetError197); }},
    {39, Rule::Fails, [](const CheckView& v) { return v.ncma && v.run.m_modelHasStripLoad == 1; },
     [](CheckView& v) { return Show(v, &CPolicing::SetError198); }},
    {40, Rule::Fails, [](const CheckView& v) { return v.ncma && v.run.m_modelHasIsolatedLoad == 1; },
     [](CheckView& v) { return Show(v, &CPolicing::SetError199); }},
    {41, Rule::Fails, [](const CheckView& v) { return v.ncma && v.run.m_modelHasPointLoad == 1; },
     [](CheckView& v) { return Show(v, &CPolicing::SetError190); }},
    {42, Rule::Fails, [](const CheckView& v) { return v.ncma && v.run.m_modelHasHorizontalLoad == 1; },
     [](CheckView& v) { return Show(v, &CPolicing::SetError189); }},
    {43, Rule::Fails,
     [](const CheckView& v) { return v.app.m_designMethod == METHOD_STIFFNESS_2020 && v.app.m_finesPercent > 15.0; },
     [](CheckView& v) { return Show(v, &CPolicing::SetNote180); }},
    {44, Rule::Fails, [](const CheckView& v) { return v.ncma && v.metal; },
     [](CheckView& v) { return Show(v, &CPolicing::SetError188); }},
    {45, Rule::Fails, [](const CheckView& v) { return v.ncma && FacingOfMode(v) != FACING_MODULAR_BLOCKS; },
     [](CheckView& v) { return Show(v, &CPolicing::SetError187); }},
    {46, Rule::Fails,
     [](const CheckView& v) {
         return IsLrfdMethod(v.app.m_designMethod) && v.app.m_geometryKind == GEOMETRY_COMPLEX &&
                v.app.m_structureKind != STRUCTURE_BRIDGE_ABUTMENT;
     },
     [](CheckView& v) {
         const int method = v.app.m_designMethod;
         if (method == METHOD_AASHTO_2017) {
             CNote_920 note;
             note.DoModal();
             return 0;
         }
         if (method == METHOD_STIFFNESS_2020) return Show(v, &CPolicing::SetConflict921, CPolicing::POLICING_POSSIBLE_CONFLICT);
         return Show(v, &CPolicing::SetConflict914, CPolicing::POLICING_POSSIBLE_CONFLICT);
     }},
    {47, Rule::Fails,
     [](const CheckView& v) {
         return v.app.m_designMethod == METHOD_FHWA_NHI_10_024 && v.analysis &&
                v.app.m_geometryKind == GEOMETRY_SIMPLE && v.app.m_considerTrafficImpact == 1 &&
                v.app.m_layoutLayerCount < 2;
     },
     [](CheckView& v) { return Show(v, &CPolicing::SetError915); }},
    {48, Rule::Fails, [](const CheckView& v) { return LayerBeyondLengthBound(v) > 0; },
     [](CheckView& v) {
         const int layer = LayerBeyondLengthBound(v);
         const double f = v.app.m_unitSystem == UNITS_IMPERIAL ? kFactorLength : 1.0;
         CPolicing msg(v.parent);
         msg.SetError169(layer, GivenLength(v, layer - 1) * f, CStartEngine::kLengthSearchBound * v.run.m_modelHeight * f);
         msg.DoModal();
         return 0;
     }},
};

static_assert(sizeof(kInputChecks) / sizeof(kInputChecks[0]) == 60, "one row per input check");

} // namespace

void CStartRun::CheckInputBeforeRun()
{
    CQzApp& app = App();
    CheckView v{*this,
                app,
                RunParentWindow(),
                app.m_mode == MODE_DESIGN,
                app.m_mode == MODE_ANALYSIS,
                app.m_reinforcementKind == REINF_GEOGRID || app.m_reinforcementKind == REINF_GEOTEXTILE,
                IsMetalReinforcement(app.m_reinforcementKind),
                app.m_ncmaActive == 1,
                app.m_geometryKind == GEOMETRY_COMPLEX ? app.m_structureKind : 0,
                LayerCount()};
    // The first check that fails is the run's one stop; what holds after it
    // is named in that stop, not told one message after another.
    const InputCheck* first = nullptr;
    std::vector<int> numbers; // of the messages the stop names
    std::vector<std::string> others;
    auto rowOf = [&v](const InputCheck& check) { return check.row ? check.row(v) : 0; };
    for (const InputCheck& check : kInputChecks) {
        if (check.rule == Rule::AskWhileClear && (m_inputCheckFailed != 0 || first)) continue;
        if (!check.applies(v)) continue;
        if (first && check.rule != Rule::Corrects) {
            // Worded as it would be told, and named in the stop.
            fw::HeldTelling held;
            check.show(v);
            for (const fw::HeldMessage& m : held.Held()) {
                numbers.push_back(m.number);
                const std::optional<run::RefusalPlace> place =
                    m.number != 0 ? PlaceOfRunMessage(m.number, rowOf(check)) : std::nullopt;
                std::string where = place ? run::PlaceWords(*place) : run::FirstLineOf(m.text);
                others.push_back(m.number != 0 ? "No." + std::to_string(m.number) + ": " + where : where);
            }
            continue;
        }
        if (check.rule == Rule::Fails) {
            first = &check;
            m_inputCheckFailed = 1;
            fw::HeldTelling held;
            check.show(v);
            for (const fw::HeldMessage& m : held.Held()) numbers.push_back(m.number);
            continue;
        }
        int returned = 0;
        // A message whose place is known names it and offers to go there.
        TellRunRefusal([&] { returned = check.show(v); }, rowOf(check));
        if ((check.rule == Rule::AskWhileClear || check.rule == Rule::AskAlways) && returned == 1)
            m_inputCheckFailed = 1;
        // The user goes there now: the messages after it wait for the next run.
        if (m_placeToGo) {
            m_inputCheckFailed = 1;
            return;
        }
    }
    if (!first) return;
    for (std::string& line : OtherStopsOfTheReading(numbers, others)) others.push_back(std::move(line));
    TellRunRefusal([&] { first->show(v); }, rowOf(*first), run::OthersText(others));
}
