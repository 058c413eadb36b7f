#pragma once
// The run of the program manager: from the options chosen and the design
// state to the results, in DESIGN or ANALYSIS mode. The program-manager
// window CStart derives from this class and calls OnRun from its run
// button, so the run builds and is tested without any window.
//
// A run is one call of OnRun on the user-interface thread: refusals of
// option combinations, warnings before any computation, the wall model and
// the run's layers, the input checks, the driver of the mode, warnings on
// the results and the results screen (opened by class name through the
// dialog registry). Every stop simply returns; the values handed to the
// results screens and m_outsideRun are put right at every end, and a run
// refused before its driver starts leaves the design state as it found it.

#include "engine/CStartEngine.h"
#include "manager/StartRules.h"
#include "manager/run/RefusalPlaces.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace fw {
class Window;
}
namespace reach {
struct ReachedOutcome;
struct ValueRefused;
}

class CStartRun : public CStartEngine {
public:
    explicit CStartRun(CQzApp& app);
    ~CStartRun() override;

    // One run: checks, the driver of the mode, the results screen.
    void OnRun();

    // The window over which the run's messages, notes and result screens
    // open (none for a run without a window).
    virtual fw::Window* RunParentWindow() { return nullptr; }

    // The run's layers: count, elevations and (ANALYSIS) given lengths,
    // copied into the design state. A layout the arrays cannot hold (no
    // layer, more than 100, a spacing that is not positive) is not set up;
    // m_layoutRefusal then says why and the run refuses to go on.
    void SetUpRunLayout();
    // 0 saves the 33 load and resistance factors and sets each to 1.0,
    // 1 puts the saved values back; any other value does nothing.
    void SaveOrRestoreFactors(int restore);
    // The drivers of the two modes.
    void RunDesign();
    void RunAnalysis(int trafficPass);
    // The input checks of a run, in their fixed order; m_inputCheckFailed
    // tells the run whether to stop. The first that fails is told, with
    // what the checks after it find named under it, in one stop.
    void CheckInputBeforeRun();

    // The values that no dialog lets the user change and the run computes
    // with, brought back where the file held what no dialog would take
    // (ValuesBeyondReach.h), and what the dialogs the project reaches
    // would refuse (ReachedDialogChecks.h): a number a dialog binds with a
    // range is held to it, any other refusal stands. When the project opens
    // (`run` false) a note names all of it; when a run starts, a note names
    // what was brought back and the first value a dialog refuses is told as
    // that dialog tells it, the others the run uses named under it (one
    // stop): false, the run stops there.
    bool BringBackValuesBeyondReach(bool run = false);
    // Before the global search starts: a value it alone uses that its
    // dialog refuses (a stratum of the terrain), told as that dialog tells
    // it; true when there is one and the search must not start. The
    // search's own initial values and grid are shown, and refused, as it
    // starts.
    bool RefuseGlobalSearch();
    // Error No.288 of a terrain with a stratum without shear strength, with
    // where it is entered; false when every stratum has some.
    bool RefuseStratumWithoutStrength();

    // Where the user asked to go from a refusal of the last run ("Go there"
    // in its message): opened when the run has ended, after the project is
    // as the run found it.
    std::optional<run::RefusalPlace> m_placeToGo;

    // Why the last layer set-up gave no run; empty when it did. The layer
    // whose height it refuses (its row in the layout table), 0 for none.
    std::string m_layoutRefusal;
    int m_layoutRefusalLayer = 0;

    // The DESIGN re-check loop ends when no check asks for longer layers;
    // as a backstop to the engine's own bounds it ends after this many
    // passes (enough for 1 % a pass to take a layer from H / 10 to 50 H),
    // and the layers the last pass still lengthened are reported.
    int m_maxRecheckPasses = 700;
    int m_recheckPasses = 0;          // passes of the last DESIGN run
    int m_recheckStillShort[100] = {}; // 1: lengthened by the last allowed pass

    // The re-check judges every check the lengths decide as the results
    // screens do; a failing one lengthens its layer (or the base) by 1 % a
    // pass. What fails at every length up to 50 H stops the run like a
    // search that gives up: marked here per check (the six of the length
    // searches, then static pullout) and level (0 the foundation).
    static constexpr int kRecheckPulloutStatic = kSearchKinds;
    static constexpr int kRecheckKinds = kSearchKinds + 1;
    int m_recheckUnmet[kRecheckKinds][101] = {};
    // Where marked: the figure the check judged at the longest length tried
    // (Fs, CDR or e/L) and its limit.
    double m_recheckUnmetValue[kRecheckKinds][101] = {};
    double m_recheckUnmetLimit[kRecheckKinds][101] = {};
    // One line per check the re-check could not meet; empty when none.
    std::string RecheckUnmetText() const;

    // The report of the bounded searches and capped layouts of the last
    // driver, one line per kind naming the layers; empty when nothing was
    // bounded.
    std::string BoundsReportText() const;

    // Names of the results screens, opened through the dialog registry.
    static constexpr const char* kDesignResults = "CStartResults";
    static constexpr const char* kAnalysisResults = "CAnalysisLayout";

protected:
    // What the repairs at Open that a dialog would refuse, and the choices,
    // derived of a project as it opened, for the note of the reading at
    // Open to name (it names them once).
    std::vector<ValueDerived> m_derivedAtOpen;

private:
    // The run up to the end of its results screen; OnRun puts right what
    // every end of a run must. False when the run was refused before a
    // driver started (so is each mode's part).
    bool RunSequence();
    bool RunPreliminarySteps();
    bool RefuseLayout();
    bool RunDesignMode();
    bool RunAnalysisMode();
    void RecheckDesignLayout(double baseLength);
    // After a pass of the re-check: lengthens what a check the lengths
    // decide finds short; true when a length changed.
    bool LengthenWhereChecksFail();
    // The internal passes both drivers make: static pullout once with the
    // pass flag and once without; seismic internal stability without and
    // with the live load, then seismic pullout the same two ways.
    void RunPulloutPasses();
    void RunSeismicInternalPasses();
    void ClearBoundReports();
    void ShowBoundsReport();
    void ShowPlainWarning(const std::string& text);
    bool StiffnessLoadOverReinforcement() const;
    // Shows a refusal of the run's own (`show` shows its message): a
    // message whose place the table knows names it (with row `row` of its
    // table) and offers to go there. `others` is what else stops the run
    // (OthersText), named in the same stop.
    void TellRunRefusal(const std::function<void()>& show, int row = 0, const std::string& others = {});
    // Where a message of the run's own is mended: the table's place, or
    // that of the field the reading found refused with the same number.
    std::optional<run::RefusalPlace> PlaceOfRunMessage(int number, int row) const;
    // Tells a value a dialog refuses as the dialog does, naming where it is
    // changed and offering to go there.
    void TellRefusedField(const reach::ValueRefused& r, const std::string& others);
    // A value a dialog refuses, as one line of a stop's list.
    static std::string OtherStopOf(const reach::ValueRefused& r);
    // What this run's reading found refused that the run uses, as lines of
    // a stop's list, but for the message numbers and lines named already.
    std::vector<std::string> OtherStopsOfTheReading(const std::vector<int>& numbersNamed,
                                                    const std::vector<std::string>& named) const;
    // Where the user changes a value a dialog refuses.
    static run::RefusalPlace PlaceOfRefused(const reach::ValueRefused& r);

    // The wait cursor of a run: from the mark of the modified project until
    // the computations end.
    void ShowRunWaitCursor(bool show);
    struct RunCursor;
    RunCursor* m_runCursor = nullptr;

    int m_savedConnectionFlag = -1; // m_useConnectionCRultCRcr kept by an ANALYSIS run; -1 none

    // The reading of the dialogs (BringBackValuesBeyondReach). It reads
    // what the project would save; the outcome of the last one is kept
    // with those bytes, so that a run of a project nobody changed since
    // (the first run after opening, a run after a run) does not read every
    // dialog again. The numbers it held are kept too: what the note said
    // the project holds, it holds, whether or not the run then goes on.
    struct Reading;
    std::unique_ptr<Reading> m_reading;
    // The design state as the run found it, for a run refused before its
    // driver started; kept between runs so that no run asks for fresh pages.
    std::unique_ptr<CQzApp> m_beforeRun;
    void PutBackWhatTheReadingHeld();
    // Every dialog read, or, with `useKept`, what the last reading found
    // when the project has not changed since.
    reach::ReachedOutcome ReadTheDialogs(bool useKept);
    // BringBackValuesBeyondReach, when the project opened, a run or the
    // global search starts: the search, which reads again only after a
    // change, says nothing the last note said.
    enum class When { Opened, RunStarts, SearchStarts };
    bool ReadAndTell(When when);
    void TellRefusal(const reach::ValueRefused& r, const std::string& others = {});
};
