// Dialog 260: the DESIGN results dialog.

#include "results/design/CStartResults.h"

#include "framework/gfx/DC.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "notes/NotesWarnings.h"
#include "results/ResultsLook.h"
#include "results/design/CIntermResults.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include <algorithm>

namespace {

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
// The hidden static's words are drawn by OnPaint, so a change of its text here does not show on
// screen. RETURN is the default button, and OnInitDialog gives it the focus.
const fw::ControlTemplate kControls[] = {
    {1459, PictureButton, "LAYOUT", {28, 28, 110, 62}, TabStop},
    {2024, PictureButton, "INTERM_RESULTS", {152, 28, 110, 62}, TabStop},
    {-1, Static, "Minimum values required for each design criterion", {150, 94, 120, 18}, Hidden | Multiline | Center},
    {2157, PictureButton, "SAVE_DOC", {280, 28, 52, 30}, TabStop},
    {2172, PictureButton, "SAVE_BITMAP", {340, 28, 52, 30}, TabStop},
    {1562, Button, "COMPOUND", {280, 64, 52, 26}, Hidden},
    {1990, Button, "COMPOUND_RESULTS", {340, 64, 52, 26}, Hidden},
    {fw::IDOK, DefButton, "&RETURN", {296, 128, 80, 18}},
    {fw::IDCANCEL, Button, "CANCEL", {210, 128, 60, 18}, Hidden},
    {1785, PictureButton, "NV2", {390, 152, 12, 10}},
    {2346, Static, "IDD_START_RESULTS", {6, 154, 90, 8}},
};
const fw::DialogTemplate kTemplate{260, "IDD_START_RESULTS", "RESULTS", {0, 0, 407, 167},
                                   {"MS Sans Serif", 8}, kControls};
} // namespace layout

// Both kinds must match: the structure kind counts just under the complex geometry, and a simple
// wall gives false whatever m_structureKind holds.
bool IsBackToBack(const CQzApp& app)
{
    return app.m_geometryKind == GEOMETRY_COMPLEX && app.m_structureKind == STRUCTURE_BACK_TO_BACK;
}

// The comparison is strict: a layer exactly as long as m_b2bDistanceW does not count. Without
// layers the answer is false.
bool AnyLayerLongerThanTheDistance(const CQzApp& app)
{
    const int n = std::clamp(app.m_layoutLayerCount, 0, kMaxLayers);
    for (int i = 0; i < n; ++i)
        if (app.m_layoutLength[i] > app.m_b2bDistanceW) return true;
    return false;
}

// Some layer cannot develop pullout within half the distance.
bool AnyLayerWithoutPullout(const CQzApp& app)
{
    const int n = std::clamp(app.m_layoutLayerCount, 0, kMaxLayers);
    const bool seismic = app.m_seismicNotApplicable == 0;
    for (int i = 0; i < n; ++i) {
        // The small threshold treats a value near zero as no pullout: 0.00003 counts, 0.00005 does
        // not.
        if (app.m_pulloutFsDesign[i] < 4e-05) return true;
        // The seismic value is read just where seismicity applies, so a leftover value cannot
        // raise the note.
        if (seismic && app.m_pulloutCdrSeismicAnalysis[i] < 4e-05) return true;
    }
    return false;
}

} // namespace

namespace results {

// Shows its note just for a back-to-back wall with too long a layer. It is kept apart from
// OpenDesignLayout because the intermediate results need it alone.
void ShowBackToBackLengthWarning()
{
    const CQzApp& app = theApp();
    if (!IsBackToBack(app) || !AnyLayerLongerThanTheDistance(app)) return;
    CWarningWTW note;
    note.DoModal();
}

// The notes are modal and run one after another before the layout screen opens, and none of them
// stops it. Other structures skip straight to the screen.
void OpenDesignLayout(fw::Window* parent, int showSymmetryNote, int showSeismicPulloutNote, int& globalSearchDone)
{
    const CQzApp& app = theApp();
    if (IsBackToBack(app)) {
        ShowBackToBackLengthWarning();
        if (showSymmetryNote == 1) {
            CWtwSymmetryNote note;
            note.DoModal();
        }
        if (showSeismicPulloutNote == 1) {
            CWtwSeismicPullout note;
            note.DoModal();
        }
        if (AnyLayerWithoutPullout(app)) {
            CWtWDesignWedge note;
            note.DoModal();
        }
    }
    fw::DialogArgs args;
    args.parent = parent;
    args.Set("m_globalSearchDone", globalSearchDone);
    fw::OpenDialog("CDesignLayout", args);
    // The screen hands its result back through the same argument. The current value is the
    // default, so the flag keeps its state if the argument is absent.
    globalSearchDone = args.Int("m_globalSearchDone", globalSearchDone);
}

// Reads the two note flags from the arguments, runs the dialog or its shortcut, and writes the
// global-search flag back for the caller.
int OpenStartResults(fw::DialogArgs& args)
{
    CQzApp& app = theApp();
    const int symmetry = args.Int("m_showSymmetryNote", 0);
    const int seismicPullout = args.Int("m_showSeismicPulloutNote", 0);
    if (app.m_designMethod == METHOD_AASHTO_2017 || app.m_designMethod == METHOD_STIFFNESS_2020) {
        // The dialog would end itself as by OK and show the layout screen.
        app.m_outsideRun = 1;
        // The flag lives in a local here and the caller gets 0, the same outcome as OnOK, which
        // clears the member.
        int globalSearchDone = 0;
        OpenDesignLayout(args.parent, symmetry, seismicPullout, globalSearchDone);
        args.Set("m_globalSearchDone", 0);
        return fw::IDOK;
    }
    CStartResults dlg(args.parent);
    dlg.m_showSymmetryNote = symmetry;
    dlg.m_showSeismicPulloutNote = seismicPullout;
    const int result = dlg.DoModal();
    // After RETURN this is 0, because OnOK clears it; OnCancel leaves it as the layout screen last
    // set it.
    args.Set("m_globalSearchDone", dlg.m_globalSearchDone);
    return result;
}

} // namespace results

using On = fw::On<CStartResults>;
const fw::EventEntry CStartResults::kEvents[] = {
    On::Command(1459, &CStartResults::OnLayout),   On::Command(2024, &CStartResults::OnIntermResults),
    On::Command(2157, &CStartResults::OnSaveDoc),  On::Command(2172, &CStartResults::OnSaveBitmap),
    On::Command(1785, &CStartResults::OnAbout),    On::Paint(&CStartResults::OnPaint),
};

CStartResults::CStartResults(fw::Window* parent) : fw::Dialog(layout::kTemplate, kEvents, parent)
{
    results::ApplyResultsBackground(*this);
}

// Any option other than the two single-type ones gets the heading for given height and strength.
const char* CStartResults::HeadingText(int spacingOption)
{
    if (spacingOption == SPACING_EQUAL_SINGLE) return "Design Based on Equally Spaced Single Type of  Reinforcement";
    if (spacingOption == SPACING_OPTIMAL_SINGLE) return "Design Based on Optimal Spacing, Single Type of  Reinforcement";
    return "Design Based on Given Height and Strength of  Reinforcement Layers";
}

// The values are copied from the application state at opening, so later changes there do not reach
// m_values. The focus is set after the base call, so that the base class cannot move it
// afterwards.
bool CStartResults::OnInitDialog()
{
    m_globalSearchDone = 0;
    // What the run derived; the dialog keeps the sets as its own members.
    m_values = results::DesignResultsValuesOf(theApp());
    results::HideResourceNameIfAsked(*this);
    fw::Dialog::OnInitDialog();
    // Enter means RETURN, not the picture button first in the tab order.
    SetFocus(fw::IDOK);
    // By the Windows dialog convention, false says that the focus has already been set.
    return false;
}

// Marks the run as left and drops the search flag before the base class ends the dialog.
void CStartResults::OnOK()
{
    theApp().m_outsideRun = 1;
    m_globalSearchDone = 0;
    fw::Dialog::OnOK();
}

void CStartResults::OnCancel()
{
    theApp().m_outsideRun = 1;
    fw::Dialog::OnCancel();
}

// The flag is passed by reference, so a search done on the layout screen is remembered when LAYOUT
// is pressed again.
void CStartResults::OnLayout()
{
    results::OpenDesignLayout(this, m_showSymmetryNote, m_showSeismicPulloutNote, m_globalSearchDone);
}

void CStartResults::OnIntermResults()
{
    results::ShowBackToBackLengthWarning();
    CIntermResults dlg;
    dlg.DoModal();
}

void CStartResults::OnSaveDoc()
{
    CNote_Print_Doc note;
    note.DoModal();
}

void CStartResults::OnSaveBitmap()
{
    fw::DialogArgs args;
    args.parent = this;
    fw::OpenDialog("CSaveAsBitmap", args);
}

void CStartResults::OnAbout()
{
    fw::DialogArgs args;
    args.parent = this;
    fw::OpenDialog("CNevAbout", args);
}

// Draws the heading and the caption afresh at each paint, taking the client width anew for the
// heading's left margin: 5 percent, so 30 pixels at a width of 600.
void CStartResults::OnPaint(fw::DC& dc)
{
    m_clientWidth = GetClientSize().cx;
    dc.SetBkColor(results::kResultsGrey);
    dc.SetBkMode(fw::BkMode::Opaque);
    dc.SetTextColor(fw::RGB(255, 255, 0));
    fw::Font heading;
    heading.face = "Arial Rounded MT Bold";
    heading.height = -16; // 12 points
    // This is the font the DC came with. It is put back at the end, so the later SelectFont need
    // not keep its result.
    const fw::Font old = dc.SelectFont(heading);
    fw::OutlinedTextOut(dc, static_cast<int>(m_clientWidth * 0.05), 0, HeadingText(theApp().m_spacingOption)); // yellow, outlined to read on the silver

    // The words of the hidden static under INTERM_RESULTS, in blue.
    fw::Font words;
    words.face = "Arial";
    words.height = -12;
    words.weight = fw::FW_BOLD;
    dc.SelectFont(words);
    dc.SetTextColor(fw::RGB(0, 0, 255));
    dc.SetBkMode(fw::BkMode::Transparent);
    const fw::Rect r = MapDialogRect({150, 94, 114, 20});
    // With centred alignment the x given to TextOut is the middle of the line, hence the midpoint
    // of the mapped rectangle.
    const int cx = (r.left + r.right) / 2;
    dc.SetTextAlign(fw::TA_CENTER | fw::TA_TOP);
    dc.TextOut(cx, r.top, "Minimum values required");
    dc.TextOut(cx, r.top + 14, "for each design criterion");
    // Alignment and font are put back after the caption, since the centred setting would otherwise
    // apply to later text on this DC.
    dc.SetTextAlign(fw::TA_LEFT | fw::TA_TOP);
    dc.SelectFont(old);
}
