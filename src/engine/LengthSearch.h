#pragma once
// The frame shared by the DESIGN-mode length searches: a trial length that
// grows by a step while its criterion fails and, once it holds, steps back,
// halves the step and counts; and the level loop of the searches at every
// level, with the double pass of the lower tier of superimposed walls.
//
// Every search stops at the bound of CStartEngine::LengthSearchBound (50 H):
// a level that no length up to it satisfies is reported, never searched on
// without end.

#include "engine/CStartEngine.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The most trials one pass of a level may take. A level that can be
// satisfied needs far fewer (the slowest, the repeated pass of the base of
// superimposed walls creeping up to 50 H with its last step of H / 10240,
// about 512,000); the cap only ends a search whose trial length no longer
// moves towards the bound.
inline constexpr long kMaxTrialsPerPass = 1000000;

// A design height the searches can work with: positive, with a finite bound.
// Any other height (not a number, infinite, so large that 50 H is, zero or
// negative) has no length to search for.
inline bool SearchableHeight(double H, double bound) { return H > 0.0 && std::isfinite(bound); }

// A trial length with its step and its count of halvings.
struct StepSearch {
    double L = 0.0;      // m, the next trial length
    double s = 0.0;      // m, the step
    int halvings = 0;
    bool done = false;
    double tried = 0.0;    // m, the length of the last trial
    bool triedMet = false; // the last trial met the requirement as the results judge it

    // The step rule after the trial of L (`passed`: it passed the rule,
    // `met`: it met the requirement as the results judge it): when it
    // passed, step back and halve; the tenth halving ends the search. L then
    // always grows by s.
    void Advance(bool passed, bool met)
    {
        tried = L;
        triedMet = met;
        if (passed) {
            L -= s;
            s /= 2.0;
            ++halvings;
            if (halvings == 10) done = true;
        }
        L += s;
    }
};

// The step rule ends one final step (half the step of its last trial) below
// its last trial, on a length no trial has evaluated, and that length may
// fall short of the requirement the last trial met. `evaluate(L)` evaluates
// a length as a trial and tells whether it meets the requirement as the
// results judge it. The final length stands when it meets it; otherwise the
// search ends on its last trial. The last trial is then evaluated once more,
// so that what the trials leave behind is the last trial's, as without this
// look. A final length of 0 or less asks for no length at all and stands.
template <class Evaluate>
double LengthThatMeets(const StepSearch& search, Evaluate evaluate)
{
    if (search.L <= 0.0 || search.L == search.tried || !search.triedMet) return search.L;
    const bool finalMeets = evaluate(search.L);
    evaluate(search.tried);
    return finalMeets ? search.L : search.tried;
}

// What one trial of a level search tells the frame.
struct TrialOutcome {
    bool stepPass = false; // the criterion of the step rule holds (with its margin)
    bool meets = false;    // the required value itself is met (F >= req, e/L <= lim)
    // The requirement as the results judge the designed wall: F >= req,
    // e/L < the limit of the conditions searched.
    bool verdict = false;
};

// The fixed inputs of a level loop.
struct LevelLoopSetup {
    double H = 0.0;                  // m, design height
    int n = 0;                       // number of layers
    bool superimposed = false;
    double tierDepth = 0.0;          // m, depth of the upper tier's base below the top (U)
    double offset = 0.0;             // m, offset of the upper tier (D_u)
    bool resetHalvingsAtRepeat = false; // the repeated pass of the base starts counting again
    double bound = 0.0;              // m, the longest trial length
};

// How a level loop ended.
struct LevelLoopResult {
    bool complete = true;
    int unsatisfiedLevel = -1; // the level whose trial length passed the bound
};

// Runs the level loop over k = 0..n. `trial(k, Hk, L, repeated)` evaluates
// one trial; `store(k, L)` records the level's length (the stored length is
// never below 0, and meets the requirement as the results judge it:
// LengthThatMeets). A lower-tier level of superimposed walls is searched twice:
// from Hk/100 with the step Hk/1000, then from the offset plus Hk/100 up to
// the first trial that meets the requirement; the second pass replaces the
// first pass's length unless its very first trial already met it.
template <class Trial, class Store>
LevelLoopResult RunLevelLoop(const LevelLoopSetup& setup, const double* elevations, Trial trial, Store store)
{
    LevelLoopResult result;
    if (!SearchableHeight(setup.H, setup.bound)) {
        result.complete = false;
        result.unsatisfiedLevel = 0;
        return result;
    }
    StepSearch search;
    search.s = setup.H / 10.0;
    search.L = setup.H / 100.0;
    int p = 0;
    for (int k = 0; k <= setup.n; ++k) {
        const double Hk = setup.H - (k == 0 ? 0.0 : elevations[k - 1]);
        const bool lowerTier = setup.superimposed && Hk > setup.tierDepth;
        for (;;) {
            p = p == 1 ? 0 : 1;
            bool fail = false;
            bool lastMeets = false;
            if (k >= 1) {
                search.done = false;
                search.halvings = 0;
                search.s = lowerTier ? Hk / 1000.0 : Hk / 100.0;
                search.L = Hk / 100.0 + ((lowerTier && p == 0) ? setup.offset : 0.0);
            } else if (setup.superimposed && p == 0) {
                search.L = setup.H / 100.0 + setup.offset;
                search.done = false;
                if (setup.resetHalvingsAtRepeat && search.halvings > 9) search.halvings = 0;
            }
            const bool repeated = lowerTier && p == 0;
            // A level without a finite height has no finite length.
            bool unsatisfied = !std::isfinite(search.L) || !std::isfinite(search.s);
            long trials = 0;
            while (!search.done && !unsatisfied) {
                const TrialOutcome t = trial(k, Hk, search.L, repeated);
                lastMeets = t.meets;
                if (!t.meets) fail = true;
                if (repeated && t.meets) search.done = true;
                search.Advance(t.stepPass, t.verdict);
                ++trials;
                if (!search.done && (search.L > setup.bound || trials >= kMaxTrialsPerPass)) unsatisfied = true;
            }
            if (unsatisfied) {
                result.complete = false;
                result.unsatisfiedLevel = k;
                return result;
            }
            search.L = LengthThatMeets(search, [&](double L) { return trial(k, Hk, L, repeated).verdict; });
            if (!(repeated && lastMeets && !fail)) store(k, std::max(search.L, 0.0));
            if (lowerTier && p == 1) {
                search.done = false;
                continue;
            }
            break;
        }
    }
    return result;
}

// The largest of the lengths of the levels 1 to 100 (0 when there is none).
inline double LargestLevelLength(const double lengths[101])
{
    return *std::max_element(lengths + 1, lengths + 101);
}

} // namespace engine
