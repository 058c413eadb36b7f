#pragma once
// The DESIGN results dialog (dialog 260, "RESULTS"): the gate of a DESIGN
// run. The run has already derived the marks, required values and
// connection results (results/design/DesignResults.h); the dialog shows the
// design's heading and leads to the design layout screen, the intermediate
// results, the text-report note, the bitmap export and the about box.
//
// Under methods 5 and 6 the dialog is never shown: its opener ends the run
// as its OK would and opens the design layout screen at once.

#include "framework/ui/Dialog.h"
#include "results/design/DesignResults.h"

namespace fw {
class DC;
struct DialogArgs;
}

class CStartResults : public fw::Dialog {
public:
    explicit CStartResults(fw::Window* parent = nullptr);

    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    // Set by the run before the dialog opens.
    int m_showSymmetryNote = 0;
    int m_showSeismicPulloutNote = 0;
    // 1 once a global stability search ran from the layout screen; handed
    // to it and taken back, cleared at opening and by OK.
    int m_globalSearchDone = 0;

    // The requirement sets, layers and static strength ratios of the run.
    results::DesignResultsValues m_values;
    int m_clientWidth = 0;

    // The heading of the spacing option (yellow, above the buttons).
    static const char* HeadingText(int spacingOption);

private:
    static const fw::EventEntry kEvents[];
    void OnLayout();
    void OnIntermResults();
    void OnSaveDoc();
    void OnSaveBitmap();
    void OnAbout();
    void OnPaint(fw::DC& dc);
};

namespace results {

// The LAYOUT action: the back-to-back notes (results not valid, symmetry,
// seismic pullout, overlapping) in their order, then the design layout
// screen through the dialog registry, handing the global-search flag in and
// taking it back.
void OpenDesignLayout(fw::Window* parent, int showSymmetryNote, int showSeismicPulloutNote, int& globalSearchDone);

// The first back-to-back note alone (INTERM_RESULTS shows only this one).
void ShowBackToBackLengthWarning();

// What the run's opening of "CStartResults" amounts to: the dialog, or
// under methods 5 and 6 the OK and the layout screen at once.
int OpenStartResults(fw::DialogArgs& args);

} // namespace results
