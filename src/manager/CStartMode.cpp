// The two mode buttons of the program manager. The first choice of a mode,
// and every press of the current mode's button, opens the limit values of
// that mode; a change between the modes asks first and then copies the set
// of the mode left onto the set of the mode entered.

#include "manager/CStart.h"
#include "manager/ModeSwitch.h"

#include "framework/ui/Ids.h"
#include "manager/CStartAnalysis.h"
#include "manager/CStartAnalysis_LRFD.h"
#include "manager/CStartDesign.h"
#include "manager/CStartDesignLRFD.h"
#include "manager/CWarningAnalysisDesign.h"
#include "manager/CWarningDesignAnalysis.h"
#include "messages/CPolicing.h"
#include "messages/CPolicingLarge.h"
#include "notes/Notes.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

namespace {

// Product-database marks above 1 go back to 0 once a mode is chosen.
void ClearTransientDatabaseMark(CQzApp& app)
{
    if (app.m_productDatabaseUsed > 1) app.m_productDatabaseUsed = 0;
}

} // namespace

// Each path decides first: a refused DESIGN (NCMA in force) and a
// cancelled switch leave the project as it was.
void CStart::OnDesignMode()
{
    if (!UpdateData(true)) return;
    CQzApp& app = App();

    if (app.m_ncmaActive == 1) {
        if (app.m_productDatabaseUsed == 1) {
            CWarningDatabase warning;
            warning.DoModal();
            if (warning.m_result == 1) {
                // Back to the mode in force: the radio follows it.
                m_modeChoice = app.m_mode;
                UpdateData(false);
                return;
            }
        }
        CPolicing dlg;
        dlg.SetError290();
        dlg.DoModal();
        // Refused: the mode in force stays (ANALYSIS, or none yet).
        m_modeChoice = app.m_mode;
    } else {
        m_previousMode = app.m_mode;
        if (m_previousMode == MODE_DESIGN || m_previousMode == MODE_NONE) {
            Enable(kRunButton, true);
            app.m_mode = MODE_DESIGN;
            app.m_resultsAvailable = 0;
            ClearTransientDatabaseMark(app);
            // DESIGN refuses NCMA: the radio is unavailable, as when the
            // window opens in DESIGN mode or the switch enters it.
            Enable(kMethodNcma, false);
            if (m_methodChoice == METHOD_AASHTO_98 || m_methodChoice == METHOD_AASHTO_2002) {
                CStartDesign limits;
                limits.DoModal();
            } else if (m_methodChoice >= METHOD_AASHTO_2007 && m_methodChoice <= METHOD_STIFFNESS_2020) {
                CStartDesignLRFD limits;
                limits.DoModal();
            }
        } else {
            CWarningAnalysisDesign confirm;
            confirm.DoModal();
            // The dialog's Change switches the mode (and copies); however it
            // closed, the radio follows the mode in force.
            const bool changed = app.m_mode == MODE_DESIGN;
            if (changed) {
                app.m_resultsAvailable = 0;
                ClearTransientDatabaseMark(app);
            }
            m_modeChoice = changed ? 0 : 1;
            Enable(kMethodNcma, !changed);
        }
    }
    if (app.m_mode == MODE_DESIGN && m_methodChoice == METHOD_STIFFNESS_2020) {
        // The stiffness method does not design: DESIGN goes on with AASHTO 2017-2020.
        CPolicingLarge note(this);
        note.SetNote185();
        note.DoModal();
        app.m_designMethod = m_methodChoice = METHOD_AASHTO_2017;
        // What the stiffness method greyed out is available again under
        // AASHTO 2017-2020, as when the window opens with it.
        Enable(kComplex, true);
        Enable(kMetalMat, true);
        Enable(kMetalStrip, true);
    }
    // The traffic question belongs to ANALYSIS; no Coherent Gravity option
    // in DESIGN mode, back with ANALYSIS.
    TrafficQuestionRule();
    CgmOptionRule();
    Derive();
    UpdateData(false);
}

void CStart::OnAnalysisMode()
{
    CQzApp& app = App();
    m_previousMode = app.m_mode;

    if (m_previousMode == MODE_ANALYSIS || m_previousMode == MODE_NONE) {
        Enable(kRunButton, true);
        m_modeChoice = 1;
        app.m_mode = MODE_ANALYSIS;
        app.m_resultsAvailable = 0;
        ClearTransientDatabaseMark(app);
        if (m_methodChoice >= METHOD_AASHTO_98 && m_methodChoice <= METHOD_AASHTO_2002) {
            CStartAnalysis limits;
            limits.DoModal();
        } else if (m_methodChoice >= METHOD_AASHTO_2007 && m_methodChoice <= METHOD_STIFFNESS_2020) {
            CStartAnalysis_LRFD limits;
            limits.DoModal();
            if (m_modeChoice == 1 && m_geometryChoice == 1) ShowTraffic(true);
            if (m_methodChoice == METHOD_STIFFNESS_2020) ShowTraffic(false);
        }
        Derive();
        UpdateData(false);
        return;
    }

    if (!HasDesignLengths(app) && app.m_noLengthsNoteShown == 0) {
        // No DESIGN run has produced lengths yet: refused once; the flag
        // (not saved) lets the next press go on to the confirmation (the
        // layout's own lengths are left alone, so no length is made up for
        // the copy).
        CWarningNoLengths note;
        note.DoModal();
        Enable(kMethodNcma, false);
        m_previousMode = MODE_DESIGN;
        m_modeChoice = 0;
        app.m_noLengthsNoteShown = 1;
    } else {
        CWarningDesignAnalysis confirm;
        confirm.DoModal();
        const bool changed = app.m_mode == MODE_ANALYSIS;
        if (changed) {
            app.m_resultsAvailable = 0;
            ClearTransientDatabaseMark(app);
        }
        m_modeChoice = changed ? 1 : 0;
        Enable(kMethodNcma, changed);
    }
    TrafficQuestionRule();
    CgmOptionRule();
    Derive();
    UpdateData(false);
}
