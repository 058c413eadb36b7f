#include "manager/run/CStartRun.h"

#include "engine/SizeBounds.h"
#include "engine/ValuesBeyondReach.h"
#include "manager/run/ReachedDialogChecks.h"
#include "messages/CPolicing.h"
#include "messages/CPolicingLarge.h"
#include "messages/CPolicingThree.h"
#include "messages/MendPlace.h"
#include "notes/NotesProgramManager.h"
#include "notes/NotesWarnings.h"
#include "projectfile/ProjectFieldPlaces.h"
#include "projectfile/ProjectFile.h"
#include "results/AnalysisResults.h"
#include "results/design/DesignResults.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "state/TerrainProfile.h"
#include "state/Units.h"

#include "framework/ui/DataExchange.h"
#include "framework/core/Text.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/MessageBox.h"
#include "framework/ui/WaitCursor.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

// The last reading of the dialogs: the bytes the project would have saved
// when it ended, what it found refused there, the dialogs it read, and the
// numbers it held.
struct CStartRun::Reading {
    std::string bytes;
    std::vector<reach::ValueRefused> refused;
    std::vector<run::DialogFound> found;
    struct Held {
        double* field;
        double value; // SI
    };
    std::vector<Held> held;
    bool readThisRun = false;
    // The state while the dialogs are read, kept from one reading to the
    // next; a run that does not read takes it for the state it found.
    std::unique_ptr<CQzApp> scratch;
    // What the last note at Open or as the global search started (No.2008)
    // said of the values the dialogs refuse.
    std::string refusedSaid;
};

CStartRun::CStartRun(CQzApp& app) : CStartEngine(app), m_reading(std::make_unique<Reading>()) {}

CStartRun::~CStartRun()
{
    reach::GiveBackSpareState(std::move(m_reading->scratch));
    reach::GiveBackSpareState(std::move(m_beforeRun));
}

struct CStartRun::RunCursor {
    std::optional<fw::WaitCursor> cursor;
};

void CStartRun::ShowRunWaitCursor(bool show)
{
    if (!m_runCursor) return;
    if (show && !m_runCursor->cursor) m_runCursor->cursor.emplace();
    if (!show) m_runCursor->cursor.reset();
}

void CStartRun::ShowPlainWarning(const std::string& text)
{
    CWarning1 warning;
    warning.m_message = text;
    warning.DoModal();
}

void CStartRun::OnRun()
{
    m_savedConnectionFlag = -1;
    m_placeToGo.reset();
    // The layer set-up and the per-run values are written before the
    // checks that may refuse the run; a refused run must not leave a
    // layout that no longer matches the results still shown and printed.
    // The reading's state is free between readings: one state serves both
    // until a run after a change reads again.
    if (!m_beforeRun) m_beforeRun = m_reading->scratch ? std::move(m_reading->scratch) : reach::TakeSpareState();
    *m_beforeRun = App();
    m_reading->held.clear();
    m_reading->readThisRun = false;
    RunCursor cursor;
    m_runCursor = &cursor;
    const bool driverStarted = RunSequence();
    m_runCursor = nullptr;
    if (!driverStarted) {
        App() = *m_beforeRun;
        PutBackWhatTheReadingHeld();
    }
    // Its tables would make the next search copy the project's first.
    reach::LetGoOfTheSearchTables(*m_beforeRun);

    // Whichever way the run ended: no later run or check sees the values
    // handed to the results screens, the dialogs that ask whether a run is
    // under way hear that none is, and an NCMA run's connection flag is
    // back.
    CQzApp& app = App();
    m_effectiveWidthWarning = 0;
    m_lengthCappedAtHalfDistance = 0;
    m_b2bSeismicLengthened = 0;
    app.m_outsideRun = 1;
    if (m_savedConnectionFlag >= 0) app.m_useConnectionCRultCRcr = m_savedConnectionFlag;
    m_savedConnectionFlag = -1;
    // The user asked to go where a refusal is mended.
    if (m_placeToGo) {
        const run::RefusalPlace place = *m_placeToGo;
        m_placeToGo.reset();
        run::GoToPlace(place, RunParentWindow());
    }
}

std::optional<run::RefusalPlace> CStartRun::PlaceOfRunMessage(int number, int row) const
{
    // The place is found among the dialogs this run's reading read; looking
    // it up reads none.
    if (std::optional<run::RefusalPlace> found = run::PlaceOfRefusal(m_reading->found, number, row)) return found;
    // A check of the run's that a dialog makes too (a size of the wall)
    // names that dialog's field, where the reading found it refused.
    for (const reach::ValueRefused& r : m_reading->refused)
        if (r.refusal.listed && r.refusal.number == number) return PlaceOfRefused(r);
    return std::nullopt;
}

namespace {

// A stop whose window shows no place (a note drawn with pictures) cannot
// name the others under it: they follow in a message of their own.
void TellOthersAlone(const std::string& others)
{
    if (!others.empty()) policing::TellAtPlace(others, {});
}

} // namespace

void CStartRun::TellRunRefusal(const std::function<void()>& show, int row, const std::string& others)
{
    std::optional<run::RefusalPlace> found;
    bool othersNamed = false;
    policing::MendPlaceScope places([&](int number) -> std::optional<policing::MendPlace> {
        found = PlaceOfRunMessage(number, row);
        othersNamed = true;
        if (!found) {
            if (others.empty()) return std::nullopt;
            return policing::MendPlace{"", false, others};
        }
        return policing::MendPlace{run::PlaceLine(*found), run::CanGoTo(*found), others};
    });
    show();
    if (!othersNamed) TellOthersAlone(others);
    if (places.Chosen() != 0 && !m_placeToGo && found && found->number == places.Chosen()) m_placeToGo = found;
}

bool CStartRun::RunSequence()
{
    // No result of an earlier run outlives this one; a run refused before
    // its driver starts gives the project back as it found it.
    App().ClearRunResults();
    if (!RunPreliminarySteps()) return false;
    return App().m_mode == MODE_DESIGN ? RunDesignMode() : RunAnalysisMode();
}

bool CStartRun::StiffnessLoadOverReinforcement() const
{
    const CQzApp& app = App();
    const int n = std::clamp(app.m_layoutLayerCount, 0, 100);
    for (int i = 0; i < n; ++i) {
        const double L = app.m_geoLayerLengthAnl[i];
        for (int k = 0; k < 3; ++k) {
            if ((app.m_stripPvDead[k] > 0.001 || app.m_stripPvLive[k] > 0.001) && app.m_hasStripLoad == 1 &&
                app.m_stripD[k] - app.m_stripB[k] / 2.0 < L)
                return true;
            if ((app.m_isoPvDead[k] > 0.001 || app.m_isoPvLive[k] > 0.001) && app.m_hasIsolatedLoad == 1 &&
                app.m_isoD[k] - app.m_isoB[k] / 2.0 < L)
                return true;
        }
        if (app.m_pointPv > 0.001 && app.m_hasPointLoad == 1 && app.m_pointD < L) return true;
        for (int k = 0; k < 2; ++k)
            if (app.m_horizPh[k] > 0.001 && app.m_hasHorizontalLoad == 1 && app.m_horizLb[k] < L) return true;
    }
    return false;
}

bool CStartRun::RunPreliminarySteps()
{
    CQzApp& app = App();
    fw::Window* parent = RunParentWindow();
    const bool metalChoice = IsMetalReinforcement(m_reinforcementChoice);

    for (int f = 0; f < 4; ++f) app.m_moWedgeFlag[f] = 0;
    m_layoutCapped = 0;
    m_layoutStopped = 0;

    const bool methodUpTo4 = m_methodChoice >= METHOD_AASHTO_98 && m_methodChoice <= METHOD_FHWA_NHI_10_024;
    if (app.m_interactionValueSource == INTERACTION_EXPERIMENTAL_FSTAR && (app.m_mode == MODE_DESIGN || methodUpTo4)) {
        CPolicing msg(parent);
        msg.SetError170();
        TellRunRefusal([&msg] { msg.DoModal(); });
        return false;
    }

    if ((m_methodChoice == METHOD_AASHTO_98 || m_methodChoice == METHOD_AASHTO_2002) && metalChoice &&
        app.m_internalMethod == INTERNAL_COHERENT_GRAVITY) {
        CPolicing msg(parent);
        msg.SetError117();
        TellRunRefusal([&msg] { msg.DoModal(); });
        return false;
    }

    int facingFlag = 0;
    if (app.m_mode == MODE_DESIGN && app.m_facingType == FACING_MODULAR_BLOCKS) facingFlag = 1;
    if (app.m_mode == MODE_ANALYSIS && app.m_facingTypeAnl == FACING_MODULAR_BLOCKS) facingFlag = 1;
    if (IsMetalReinforcement(app.m_reinforcementKind)) facingFlag = 0;
    if (app.m_productDatabaseUsed == 1 && facingFlag == 1) {
        CWarningDatabase warning;
        warning.DoModal();
        if (warning.m_result == 1) return false;
        app.m_productDatabaseUsed = 0;
    }

    app.m_useEquivalentBackslopeI = 0;
    if ((app.m_designMethod == METHOD_AASHTO_2017 || app.m_designMethod == METHOD_STIFFNESS_2020) &&
        app.m_batter > 10.0 && app.m_backslope > 0.0) {
        CBackslopeInternal note;
        note.DoModal();
    }
    ShowRunWaitCursor(true);

    app.m_waterInRun = app.m_waterExists == 1 && app.m_geometryKind == GEOMETRY_SIMPLE ? 1 : 0;
    if (app.m_reinforcementKind == REINF_NONE) {
        CPolicing msg(parent);
        msg.SetError102();
        TellRunRefusal([&msg] { msg.DoModal(); });
        return false;
    }

    if (app.m_mode == MODE_ANALYSIS && app.m_designMethod == METHOD_STIFFNESS_2020) {
        // The types in use, as the stiffness table checks them: the rows
        // beyond them are greyed there, and the layers carry none of them.
        bool weak = false;
        for (int k = 0; k <= std::clamp(app.m_geoLastTypeAnl, 0, 4); ++k)
            if (0.17 * app.m_geosynJ2[k] > app.m_geosynTultAnl[k]) weak = true;
        if (weak) {
            CPolicingThree msg(parent);
            msg.SetNoteN1202();
            msg.DoModal();
            if (msg.m_returnToChange == 1) return false;
        }
    }

    if (app.m_mode == MODE_DESIGN && app.m_geometryKind == GEOMETRY_COMPLEX &&
        app.m_structureKind == STRUCTURE_SUPERIMPOSED && app.m_spacingOption == SPACING_OPTIMAL_SINGLE) {
        app.m_spacingOption = -1;
        CPolicing msg(parent);
        msg.SetError103();
        msg.DoModal();
    }

    if (!BringBackValuesBeyondReach(true)) return false;
    app.m_kaRootTerm = 1.0;
    PrepareWallModel();
    SetUpRunLayout();
    if (RefuseLayout()) return false;

    if (app.m_designMethod == METHOD_STIFFNESS_2020 && StiffnessLoadOverReinforcement()) {
        CPolicingThree msg(parent);
        msg.m_kind = CPolicingThree::KIND_DEVIATION_STIFFNESS;
        msg.SetNoteN192();
        msg.DoModal();
        if (msg.m_returnToChange == 1) return false;
    }

    m_aborted = 0;
    return true;
}

namespace {

constexpr std::size_t kSymbol = 8; // the longest symbol a label ends with: "Gu", "D", "A = PGA"

// A label as long as a paragraph ("Horizontal distance to the center of
// gravity of facing unit, including aggregate fill, measured from the front
// of the unit, Gu") by its first clause and its symbol ("Horizontal
// distance to the center of gravity of facing unit, Gu"); a leader of dots
// dropped, and a comma its symbol, drawn beside it, would follow ("Batter,").
// One that is still too long is cut at a word.
std::string ShortLabel(std::string label)
{
    constexpr std::size_t kLongest = 60;
    while (label.ends_with(" .") || label.ends_with(" ") || label.ends_with(",")) label.pop_back();
    if (label.size() <= kLongest) return label;
    std::vector<std::string> clauses;
    for (std::size_t from = 0;;) {
        const std::size_t comma = label.find(", ", from);
        clauses.push_back(label.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos) break;
        from = comma + 2;
    }
    std::string shortened = clauses.front();
    if (shortened.size() > kLongest) {
        const std::size_t blank = shortened.rfind(' ', kLongest);
        shortened = shortened.substr(0, blank == std::string::npos ? kLongest : blank) + " ...";
    }
    const auto symbol = std::find_if(clauses.begin() + 1, clauses.end(),
                                     [](const std::string& c) { return !c.empty() && c.size() <= kSymbol; });
    if (symbol != clauses.end()) shortened += ", " + *symbol;
    return shortened;
}

// The label of a number of the design state as the user meets it: the
// stored field's own name where the file knows it ("Cohesion of the
// foundation soil" for "c equiv."), unless that is a bare symbol ("Gu")
// beside the dialog's words; else the dialog's label.
std::string LabelOfNumber(const double* field, const std::string& label)
{
    if (field)
        if (const std::string name = kolv::file::NameOfStoredNumber(theApp(), field); !name.empty()) {
            std::string named = kolv::file::FieldLabelAsTheUserSeesIt(name);
            if (named.size() > kSymbol || label.size() <= named.size()) return named;
        }
    return ShortLabel(label);
}

// Where the user meets a field a dialog refuses: `label (dialog "title")`;
// what a dialog checks as a whole, by the dialog; a choice of the program
// manager, there.
std::string PlaceOf(const reach::ValueRefused& r)
{
    const fw::FieldRefusal& f = r.refusal;
    if (f.number != 0)
        if (const std::optional<run::RefusalPlace> manager = run::ManagerPlaceOf(f.number))
            return run::PlaceWords(*manager);
    std::string label = LabelOfNumber(f.bound ? f.bound->field : nullptr, f.label);
    if (f.control == 0 && label.empty()) return "The dialog \"" + r.dialog + "\" as a whole";
    if (label.empty()) label = "a field";
    return label + " (dialog \"" + r.dialog + "\")";
}

// What the dialog tells of it: "No.425: Distributed surcharge should be
// positive or zero." or "Enter a number between 1 and 1000."
std::string WhyRefused(const fw::FieldRefusal& r)
{
    const std::string said = fw::OneLine(r.message);
    return r.number != 0 ? "No." + std::to_string(r.number) + ": " + said : said;
}

// The unit a dialog shows beside a number, the degree of an angle written
// as the project writes it ("deg.", "degrees" and "°" alike).
bool IsDegreeUnit(const std::string& unit)
{
    return unit == "deg" || unit == "deg." || unit == "degrees" || unit == "\u00b0";
}
// The unit of a refused value: its number's, else the one its dialog
// writes beside the field or over its column.
std::string UnitOf(const fw::FieldRefusal& r)
{
    if (r.bound && !r.bound->unit.empty()) return r.bound->unit;
    return r.unit;
}
std::string UnitAsWritten(const std::string& unit, const CQzApp& app)
{
    if (!IsDegreeUnit(unit)) return unit;
    return app.m_unitLabelVariant == UNIT_LABELS_ASIAN_PACIFIC ? "deg." : "\u00b0";
}

} // namespace

bool CStartRun::BringBackValuesBeyondReach(bool run) { return ReadAndTell(run ? When::RunStarts : When::Opened); }

bool CStartRun::ReadAndTell(When when)
{
    const bool run = when == When::RunStarts;
    CQzApp& app = App();
    const std::vector<sizes::ValueBroughtBack> changed = sizes::BringBackValuesBeyondReach(app);
    m_reading->readThisRun = run;
    const reach::ReachedOutcome reached = ReadTheDialogs(run);
    using Unit = CPolicingLarge::Unit;
    const UnitFactors f = UnitFactorsFor(app.m_unitSystem);
    std::vector<CPolicingLarge::ValueSetBack> shown;
    // Codes and factors of the file that its choices decide otherwise, as
    // stored: codes as codes.
    // A code by the option its dialog shows, where one is known.
    const std::optional<kolv::file::ProjectReach> reach = kolv::file::ReachOf(app.m_mode, app.m_reinforcementKind);
    const auto code = [&reach](const std::string& field, double was, double now) {
        CPolicingLarge::ValueSetBack v{kolv::file::FieldAsTheUserSeesIt(field, reach), was, now, Unit::Given, ""};
        v.wasOption = kolv::file::ChoiceAsTheUserSeesIt(field, was);
        v.nowOption = kolv::file::ChoiceAsTheUserSeesIt(field, now);
        return v;
    };
    if (when == When::Opened)
        for (const ValueDerived& d : m_derivedAtOpen) shown.push_back(code(d.field, d.was, d.now));
    m_derivedAtOpen.clear();
    for (const sizes::ValueBroughtBack& c : changed) {
        double factor = 1.0;
        Unit unit = Unit::Angle;
        if (c.kind == sizes::ValueKind::Length) {
            factor = f.length;
            unit = Unit::Length;
        } else if (c.kind == sizes::ValueKind::UnitWeight) {
            factor = f.unitWeight;
            unit = Unit::UnitWeight;
        } else if (c.kind == sizes::ValueKind::ForcePerLength) {
            factor = f.forcePerLength;
            unit = Unit::ForcePerLength;
        } else if (c.kind == sizes::ValueKind::Choice) {
            shown.push_back(code(c.field, c.was, c.now));
            continue;
        } else if (c.kind == sizes::ValueKind::Ratio) {
            unit = Unit::Given;
        }
        shown.push_back({kolv::file::FieldAsTheUserSeesIt(c.field, reach), c.was * factor, c.now * factor, unit, ""});
    }
    for (const reach::NumberHeld& h : reached.held) {
        // A number its table shows in an empty cell before and after (a
        // point not given) changes nothing the user sees.
        if (h.bound.ShowsEmpty(h.was) && h.bound.ShowsEmpty(h.now)) continue;
        // One change of the dialog's that moved many numbers (a point left
        // out, the rows after it moved up), once, by its words.
        if (!h.bound.heldAs.empty()) {
            CPolicingLarge::ValueSetBack change;
            change.what = h.bound.heldAs + " (dialog \"" + h.dialog + "\")";
            change.asAWhole = true;
            if (std::ranges::none_of(shown, [&](const auto& v) { return v.what == change.what; }))
                shown.push_back(std::move(change));
            continue;
        }
        const bool angle = IsDegreeUnit(h.bound.unit);
        CPolicingLarge::ValueSetBack v{LabelOfNumber(h.bound.field, h.label) + " (dialog \"" + h.dialog + "\")",
                                       h.was,
                                       h.now,
                                       angle ? Unit::Angle : Unit::Given,
                                       angle ? "" : h.bound.unit};
        v.ranged = true;
        v.least = h.bound.least;
        v.most = h.bound.most;
        v.wasEmpty = h.bound.ShowsEmpty(h.was);
        v.nowEmpty = h.bound.ShowsEmpty(h.now);
        shown.push_back(v);
    }
    std::vector<CPolicingLarge::ValueRefused> refused;
    std::string refusedSaid; // what the note says of them
    if (!run)
        for (const reach::ValueRefused& r : reached.refused) {
            CPolicingLarge::ValueRefused line{PlaceOf(r), r.refusal.control == 0 ? std::string() : r.refusal.value,
                                              WhyRefused(r.refusal), UnitAsWritten(UnitOf(r.refusal), app),
                                              !r.wallRun};
            // One message two dialogs tell of one cause is named once.
            if (std::ranges::any_of(refused, [&line](const CPolicingLarge::ValueRefused& named) {
                    return named.what == line.what && named.value == line.value && named.why == line.why;
                }))
                continue;
            refusedSaid += line.what + line.value + line.why + "\n";
            refused.push_back(std::move(line));
        }
    // As the global search starts, what the note said of the values the
    // dialogs refuse is not said again: only what the project's changes
    // since set back or brought to be refused.
    const bool saidBefore = when == When::SearchStarts && shown.empty() && refusedSaid == m_reading->refusedSaid;
    if (!run) m_reading->refusedSaid = std::move(refusedSaid);
    if ((!shown.empty() || !refused.empty()) && !saidBefore) {
        CPolicingLarge note(RunParentWindow());
        note.m_kind = CPolicingLarge::KIND_NOTE;
        note.SetNote2008(shown, refused);
        note.DoModal();
    }
    if (!run) return true;
    // A size of the wall its dialog refuses is told first, by the run's own
    // check: what the dialogs refuse besides may follow from it (a spacing
    // above a wall of no height).
    if (sizes::WallSizeRefused(app)) return true;
    // The first the run uses stops it, in one stop that names the others.
    const reach::ValueRefused* first = nullptr;
    std::vector<std::string> others;
    for (const reach::ValueRefused& r : reached.refused) {
        if (!r.wallRun || r.shownBeforeUse) continue;
        if (!first) {
            first = &r;
            others.push_back(OtherStopOf(r)); // what the stop tells is not named again under it
            continue;
        }
        if (std::string line = OtherStopOf(r); std::ranges::find(others, line) == others.end())
            others.push_back(std::move(line));
    }
    if (first) others.erase(others.begin());
    if (!first) return true;
    TellRefusal(*first, run::OthersText(others));
    return false;
}

std::string CStartRun::OtherStopOf(const reach::ValueRefused& r)
{
    const std::string where = run::PlaceWords(PlaceOfRefused(r));
    if (r.refusal.number != 0) return "No." + std::to_string(r.refusal.number) + ": " + where;
    return where + ": " + WhyRefused(r.refusal);
}

std::vector<std::string> CStartRun::OtherStopsOfTheReading(const std::vector<int>& numbersNamed,
                                                           const std::vector<std::string>& named) const
{
    // A size of the wall the run's checks refuse leaves what the dialogs
    // refuse besides to be named with them: what they named is not named
    // twice.
    std::vector<std::string> lines;
    for (const reach::ValueRefused& r : m_reading->refused) {
        if (!r.wallRun || r.shownBeforeUse) continue;
        if (r.refusal.number != 0 && std::ranges::find(numbersNamed, r.refusal.number) != numbersNamed.end())
            continue;
        std::string line = OtherStopOf(r);
        if (std::ranges::find(named, line) != named.end() || std::ranges::find(lines, line) != lines.end()) continue;
        lines.push_back(std::move(line));
    }
    return lines;
}

reach::ReachedOutcome CStartRun::ReadTheDialogs(bool useKept)
{
    CQzApp& app = App();
    // A project unchanged since the last reading reads as it did then.
    reach::ReachedOutcome reached;
    std::string bytes = kolv::file::WriteProjectBytes(app);
    if (useKept && bytes == m_reading->bytes) {
        reached.refused = m_reading->refused;
        return reached;
    }
    if (!m_reading->scratch) m_reading->scratch = reach::TakeSpareState();
    reached = reach::CheckReachedDialogs(app, *m_reading->scratch);
    for (const reach::NumberHeld& h : reached.held) m_reading->held.push_back({h.bound.field, *h.bound.field});
    if (!reached.held.empty()) bytes = kolv::file::WriteProjectBytes(app);
    m_reading->bytes = std::move(bytes);
    m_reading->refused = reached.refused;
    m_reading->found = reached.found;
    return reached;
}

void CStartRun::TellRefusal(const reach::ValueRefused& r, const std::string& others)
{
    // As its dialog tells it; the framework's own words, or what a check
    // outside the dialog's list told, say where.
    if (r.refusal.listed && r.refusal.number != 0 && r.refusal.tell) return TellRefusedField(r, others);
    const std::string text = r.refusal.control == 0
                                 ? PlaceOf(r) + ":\n\n" + WhyRefused(r.refusal)
                                 : PlaceOf(r) + ":  " + r.refusal.value + "\n\n" + WhyRefused(r.refusal);
    // Where it is changed, and Go there, as a numbered message says it.
    const run::RefusalPlace place = PlaceOfRefused(r);
    if (policing::TellAtPlace(text, {run::PlaceLine(place), run::CanGoTo(place), others}) && !m_placeToGo)
        m_placeToGo = place;
}

bool CStartRun::RefuseGlobalSearch()
{
    // The search starts from a results screen, over a project read when
    // the run started; what changed since is read now, and named as a run
    // names it.
    if (kolv::file::WriteProjectBytes(App()) != m_reading->bytes) ReadAndTell(When::SearchStarts);
    // A stratum without shear strength first, where its editor takes it.
    if (RefuseStratumWithoutStrength()) return true;
    for (const reach::ValueRefused& r : m_reading->refused) {
        if (r.wallRun || r.shownBeforeUse) continue;
        TellRefusal(r);
        // The user asked to go where it is mended: over the results screen.
        if (m_placeToGo) {
            const run::RefusalPlace place = *m_placeToGo;
            m_placeToGo.reset();
            run::GoToPlace(place, nullptr);
        }
        return true;
    }
    return false;
}

bool CStartRun::RefuseStratumWithoutStrength()
{
    const int stratum = StratumWithoutShearStrength(App());
    if (stratum == 0) return false;
    const std::optional<run::RefusalPlace> place = run::PlaceOfStratumStrength(288, stratum);
    policing::MendPlaceScope places([&place](int number) -> std::optional<policing::MendPlace> {
        if (number != 288 || !place) return std::nullopt;
        return policing::MendPlace{run::PlaceLine(*place), run::CanGoTo(*place), {}};
    });
    CPolicing msg(RunParentWindow());
    msg.SetError288(stratum);
    msg.DoModal();
    // The user asked to go there: over the results screen.
    if (places.Chosen() != 0 && place) run::GoToPlace(*place, nullptr);
    return true;
}

void CStartRun::PutBackWhatTheReadingHeld()
{
    // What the note of this run said the project holds, it holds.
    if (!m_reading->readThisRun) return;
    CQzApp& app = App();
    sizes::BringBackValuesBeyondReach(app);
    for (const Reading::Held& h : m_reading->held) *h.field = h.value;
}

run::RefusalPlace CStartRun::PlaceOfRefused(const reach::ValueRefused& r)
{
    // A message whose cause is a choice of the program manager is mended
    // there, whichever dialog tells it.
    if (r.refusal.number != 0)
        if (std::optional<run::RefusalPlace> manager = run::ManagerPlaceOf(r.refusal.number)) return *manager;
    // A number among many (a strip's width, a point of the terrain) by its
    // own name, which says its row; what the dialog checks as a whole is
    // changed in the dialog.
    std::string label =
        r.refusal.cell ? LabelOfNumber(r.refusal.bound->field, r.refusal.label) : ShortLabel(r.refusal.label);
    if (label.empty() && r.refusal.control != 0) label = "the field";
    return run::PlaceOfField(r.refusal.number, r.dialog, r.refusal.control, label, r.openedAs, r.refusal.col,
                             r.refusal.row);
}

void CStartRun::TellRefusedField(const reach::ValueRefused& r, const std::string& others)
{
    const run::RefusalPlace place = PlaceOfRefused(r);
    bool othersNamed = false;
    policing::MendPlaceScope places([&](int number) -> std::optional<policing::MendPlace> {
        if (number != r.refusal.number) return std::nullopt;
        othersNamed = true;
        return policing::MendPlace{run::PlaceLine(place), run::CanGoTo(place), others};
    });
    r.refusal.tell();
    if (!othersNamed) TellOthersAlone(others);
    if (places.Chosen() != 0 && !m_placeToGo) m_placeToGo = place;
}

bool CStartRun::RefuseLayout()
{
    const CQzApp& app = App();
    // The optimal-spacing layout has said why it stopped (Error 613).
    if (app.m_mode == MODE_DESIGN && app.m_spacingOption == SPACING_OPTIMAL_SINGLE && m_layoutStopped == 1)
        return true;
    if (m_layoutRefusal.empty()) return false;
    // A layer's height is changed in its row of the layout table.
    if (m_layoutRefusalLayer > 0)
        if (std::optional<run::RefusalPlace> place = run::PlaceOfLayerHeight(m_reading->found, m_layoutRefusalLayer)) {
            if (policing::TellAtPlace(m_layoutRefusal, {run::PlaceLine(*place), run::CanGoTo(*place), ""}) && !m_placeToGo)
                m_placeToGo = place;
            return true;
        }
    ShowPlainWarning(m_layoutRefusal);
    return true;
}

bool CStartRun::RunDesignMode()
{
    CQzApp& app = App();
    fw::Window* parent = RunParentWindow();

    m_inputCheckFailed = 0;
    CheckInputBeforeRun();
    if (m_inputCheckFailed != 0) return false;

    ShowRunWaitCursor(true);
    m_resultsSuppressed = 0;
    RunDesign();
    ShowRunWaitCursor(false);
    // A search that gave up has said so.
    if (m_aborted == 1) return true;
    // The layout now carries lengths of a DESIGN run.
    app.m_noLengthsNoteShown = 0;
    ShowBoundsReport();

    if (app.m_phiReinforced >= 40.0) {
        CPolicingThree msg(parent);
        msg.m_kind = CPolicingThree::KIND_DEVIATION_AASHTO;
        msg.SetNoteN1201();
        msg.DoModal();
        if (msg.m_returnToChange == 1) return true;
    }

    if (m_resultsSuppressed != 0) return true;
    // The marks, required values and connection results are in the design
    // state before any screen, report or export reads them.
    results::DeriveDesignResults(app);
    fw::DialogArgs args;
    args.parent = parent;
    args.Set("m_showSymmetryNote", m_lengthCappedAtHalfDistance);
    args.Set("m_showSeismicPulloutNote", m_b2bSeismicLengthened);
    // The run relies on nothing the dialog returns; without the screen the
    // run ends as if it had closed.
    fw::OpenDialog(kDesignResults, args);

    app.m_resultsAvailable = 1;
    m_lengthCappedAtHalfDistance = 0;
    m_b2bSeismicLengthened = 0;
    if (app.m_designMethod == METHOD_AASHTO_2017) {
        CPolicing msg(parent);
        msg.SetNote1125();
        msg.DoModal();
    }
    return true;
}

bool CStartRun::RunAnalysisMode()
{
    CQzApp& app = App();
    fw::Window* parent = RunParentWindow();

    m_savedConnectionFlag = app.m_useConnectionCRultCRcr;
    if (app.m_ncmaActive == 1 && app.m_useConnectionCRultCRcr == 1) app.m_useConnectionCRultCRcr = 0;

    m_inputCheckFailed = 0;
    CheckInputBeforeRun();
    m_trafficPass = app.m_designMethod == METHOD_FHWA_NHI_10_024 && app.m_geometryKind == GEOMETRY_SIMPLE &&
                            app.m_considerTrafficImpact == 1
                        ? 1
                        : 0;
    if (m_inputCheckFailed != 0) return false;

    if (m_trafficPass == 1) RunAnalysis(1);

    m_stripLiveLoad = 0;
    if (app.m_hasStripLoad == 1)
        for (int k = 0; k < 3; ++k)
            if (app.m_stripPvLive[k] > 0.01) m_stripLiveLoad = 1;
    if (app.m_internalMethod == INTERNAL_COHERENT_GRAVITY && IsMetalReinforcement(app.m_reinforcementKind) &&
        (app.m_liveSurcharge > 0.01 || m_stripLiveLoad == 1) && app.m_liveLoadTmaxOption == LIVE_TMAX_NOT_PULLOUT) {
        const double liveSurcharge = app.m_liveSurcharge;
        double stripLive[3];
        for (int k = 0; k < 3; ++k) stripLive[k] = app.m_stripPvLive[k];
        app.m_liveSurcharge = 0.0;
        for (int k = 0; k < 3; ++k) app.m_stripPvLive[k] = 0.0;
        app.m_intPassFlagA = 1;
        app.m_intPassFlagB = 1;
        RunAnalysis(0);
        app.m_liveSurcharge = liveSurcharge;
        for (int k = 0; k < 3; ++k) app.m_stripPvLive[k] = stripLive[k];
        const int n = LayerCount();
        for (int i = 0; i < n; ++i) app.m_anaPulloutValueB[i] = app.m_pulloutCdrStaticAnalysis[i];
    }

    app.m_intPassFlagA = 0;
    app.m_intPassFlagB = 222;
    RunAnalysis(0);
    ShowRunWaitCursor(false);
    ShowBoundsReport();

    if (m_tooManyShortLayers == 1) {
        CWarningTooShort warning;
        warning.DoModal();
        return true;
    }

    if (app.m_ncmaActive == 1) {
        const int n = LayerCount();
        for (int i = 0; i < n; ++i) {
            if (app.m_layoutLength[i] - app.m_blockDepthWu < app.m_layerFailureX[i] - app.m_layerFaceX[i]) {
                CPolicing msg(parent);
                msg.SetError614();
                msg.DoModal();
                return true;
            }
        }
        bool lowCoverage = false;
        for (int i = 0; i < n; ++i)
            if (app.m_layerRc[i] < 1.0) lowCoverage = true;
        if (lowCoverage) {
            CPolicingThree msg(parent);
            msg.m_kind = CPolicingThree::KIND_PROBLEM;
            msg.SetError3615();
            msg.DoModal();
            if (msg.m_returnToChange == 1) return true;
        }
    }

    if (app.m_phiReinforced >= 40.0) {
        CPolicingThree msg(parent);
        msg.m_kind = CPolicingThree::KIND_DEVIATION_AASHTO;
        msg.SetNoteN1201();
        msg.DoModal();
        if (msg.m_returnToChange == 1) return true;
    }

    // The per-layer results and the strain are in the design state before
    // any screen, report or export reads them.
    results::DeriveAnalysisResults(app);
    fw::DialogArgs args;
    args.parent = parent;
    args.Set("m_eolWarningPending", m_effectiveWidthWarning);
    // 1 unless the screen was left through its modify-reinforcement
    // button; a run without the screen ends as if it had closed normally.
    args.Set("m_keepResults", 1);
    fw::OpenDialog(kAnalysisResults, args);
    m_effectiveWidthWarning = 0;
    app.m_resultsAvailable = args.Int("m_keepResults", 1) == 0 ? 0 : 1;
    return true;
}
