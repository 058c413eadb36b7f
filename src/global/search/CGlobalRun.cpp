/*
 * Drives the stability search from a small window. OnOK builds the search from the design state,
 * reports any refusal and starts the first stage on a worker thread; each stage posts StageDone
 * back to the user-interface thread, which chooses the next stage or pass until Finish commits the
 * results. A timer copies the search's progress into the texts meanwhile. A non-null m_search
 * means a run is under way, and the worker has to be joined before that pointer is released.
 * Cancel and a late refusal drop the search without committing and put the deep-seated grid back.
 */
#include "global/search/CGlobalRun.h"

#include "framework/core/Format.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "framework/ui/UiTasks.h"
#include "global/search/GlobalSearch.h"
#include "messages/HelpTopics.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "state/Units.h"

#include <algorithm>
#include <cstring>

namespace {

using enum fw::ControlKind;
using namespace fw::st;

constexpr int IDC_STATUS = 2126, IDC_XC = 2124, IDC_YC = 2125, IDC_BEFORE_XC = 2121, IDC_BEFORE_YC = 2122;
constexpr int IDC_AFTER_YC = 2123, IDC_BEFORE_NUMBER = 2127, IDC_AFTER_NUMBER = 2128, IDC_NUMBER = 2129;
constexpr int IDC_TOE = 2131, IDC_PICTURE = 1664, IDC_NAME = 2346;

const fw::ControlTemplate kControls[] = {
    {IDC_STATUS, Static, "Static", {7, 6, 270, 9}},
    {IDC_BEFORE_XC, Static, "Slip circle ( Xc = ", {7, 20, 64, 9}},
    {IDC_XC, Static, "-192.35", {71, 20, 30, 9}, Right},
    {IDC_BEFORE_YC, Static, ",  Yc =", {102, 20, 24, 9}},
    {IDC_YC, Static, "-192.36", {127, 20, 30, 9}, Right},
    {IDC_AFTER_YC, Static, "),  emerging at the", {159, 20, 66, 9}},
    {IDC_TOE, Static, "TOE", {226, 20, 30, 9}},
    {IDC_BEFORE_NUMBER, Static, "intersection of layer", {7, 32, 104, 9}},
    {IDC_NUMBER, Static, "999", {112, 32, 22, 9}},
    {IDC_AFTER_NUMBER, Static, "and the facing is being analyzed.", {136, 32, 141, 9}},
    {IDC_PICTURE, Picture, "533", {17, 44, 250, 18}, Hidden},
    {fw::IDOK, DefButton, "OK", {77, 66, 50, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {157, 66, 50, 14}},
    {IDC_NAME, Static, "IDD_GLOBAL_RUN", {7, 77, 60, 8}},
};
const fw::DialogTemplate kTemplate{517, "IDD_GLOBAL_RUN", "  Progression of Bishop Analysis", {0, 0, 284, 86},
                                   {}, kControls, fw::ds::SysMenu | fw::ds::CenterOnOwner};

} // namespace

// What the deep-seated dialogs of a run may store; put back when the user cancels.
struct DeepGridSnapshot {
    double x1, y1, x2, y2;
    int nx, ny;
    // These arrays need the same element types and lengths as their counterparts in the design
    // state, because the copies below take their byte counts from here.
    double px1[100], py1[100], px2[100], py2[100];
    int pnx[100], pny[100], pOwn[100];
    double xpInitial, xpFinal;
    int np;

    explicit DeepGridSnapshot(const CQzApp& a)
        : x1(a.m_deepGridX1), y1(a.m_deepGridY1), x2(a.m_deepGridX2), y2(a.m_deepGridY2), nx(a.m_deepGridNx),
          ny(a.m_deepGridNy), xpInitial(a.m_deepXpInitial), xpFinal(a.m_deepXpFinal), np(a.m_deepNp)
    {
        std::memcpy(px1, a.m_deepPointGridX1, sizeof px1);
        std::memcpy(py1, a.m_deepPointGridY1, sizeof py1);
        std::memcpy(px2, a.m_deepPointGridX2, sizeof px2);
        std::memcpy(py2, a.m_deepPointGridY2, sizeof py2);
        std::memcpy(pnx, a.m_deepPointGridNx, sizeof pnx);
        std::memcpy(pny, a.m_deepPointGridNy, sizeof pny);
        std::memcpy(pOwn, a.m_deepPointOwnGrid, sizeof pOwn);
    }
    // Writes back every field, changed or not, so anything else that altered these fields since
    // the snapshot was taken is undone as well.
    void Restore(CQzApp& a) const
    {
        a.m_deepGridX1 = x1;
        a.m_deepGridY1 = y1;
        a.m_deepGridX2 = x2;
        a.m_deepGridY2 = y2;
        a.m_deepGridNx = nx;
        a.m_deepGridNy = ny;
        a.m_deepXpInitial = xpInitial;
        a.m_deepXpFinal = xpFinal;
        a.m_deepNp = np;
        std::memcpy(a.m_deepPointGridX1, px1, sizeof px1);
        std::memcpy(a.m_deepPointGridY1, py1, sizeof py1);
        std::memcpy(a.m_deepPointGridX2, px2, sizeof px2);
        std::memcpy(a.m_deepPointGridY2, py2, sizeof py2);
        std::memcpy(a.m_deepPointGridNx, pnx, sizeof pnx);
        std::memcpy(a.m_deepPointGridNy, pny, sizeof pny);
        std::memcpy(a.m_deepPointOwnGrid, pOwn, sizeof pOwn);
    }
};

using On = fw::On<CGlobalRun>;
const fw::EventEntry CGlobalRun::kEvents[] = {
    On::Timer(&CGlobalRun::OnTimer),
    On::Help(&CGlobalRun::OnHelp),
};

CGlobalRun::CGlobalRun(fw::Window* parent)
    : fw::Dialog(kTemplate, kEvents, parent), m_life(std::make_shared<CGlobalRun*>(this))
{
    SetBackgroundColor(fw::RGB(192, 192, 192));
    SetTextColor(fw::RGB(0, 0, 0));
    // The members repeat the template's texts because DoDataExchange covers these controls: an
    // empty member would blank its control at the first transfer to the window.
    m_statusText = "Static";
    m_xcValue = "-192.35";
    m_ycValue = "-192.36";
    m_textBeforeXc = "Slip circle ( Xc = ";
    m_textBeforeYc = ",  Yc =";
    m_textAfterYc = "),  emerging at the";
    m_textBeforeNumber = "intersection of layer";
    m_textAfterNumber = "and the facing is being analyzed.";
    m_numberText = "999";
    m_toeText = "TOE";
}

CGlobalRun::~CGlobalRun()
{
    m_life.reset(); // tasks still queued find no dialog
    // The worker holds a plain pointer to the search, so it is stopped and joined while m_search
    // still owns the object.
    if (m_worker.joinable()) {
        m_worker.request_stop();
        m_worker.join();
    }
}

void CGlobalRun::DoDataExchange(fw::DataExchange& dx)
{
    fw::DDX_Text(dx, IDC_STATUS, m_statusText);
    fw::DDX_Text(dx, IDC_XC, m_xcValue);
    fw::DDX_Text(dx, IDC_YC, m_ycValue);
    fw::DDX_Text(dx, IDC_BEFORE_XC, m_textBeforeXc);
    fw::DDX_Text(dx, IDC_BEFORE_YC, m_textBeforeYc);
    fw::DDX_Text(dx, IDC_AFTER_YC, m_textAfterYc);
    fw::DDX_Text(dx, IDC_BEFORE_NUMBER, m_textBeforeNumber);
    fw::DDX_Text(dx, IDC_AFTER_NUMBER, m_textAfterNumber);
    fw::DDX_Text(dx, IDC_NUMBER, m_numberText);
    fw::DDX_Text(dx, IDC_TOE, m_toeText);
}

bool CGlobalRun::OnInitDialog()
{
    const CQzApp& app = theApp();
    m_lengthFactor = app.m_unitSystem == UNITS_IMPERIAL ? kFactorLength : 1.0;
    m_statusText = "Click on   OK   button to start analysis";
    const bool b2b = app.m_geometryKind == GEOMETRY_COMPLEX && app.m_structureKind == STRUCTURE_BACK_TO_BACK;
    GetDlgItem(IDC_PICTURE)->ShowWindow(b2b ? fw::SW_SHOW : fw::SW_HIDE);
    GetDlgItem(IDC_NAME)->ShowWindow(app.m_hideDialogIds == 1 ? fw::SW_HIDE : fw::SW_SHOW);
    // Taken before any dialog of the run can store a grid, so a restore returns to the values the
    // window was opened with.
    m_deepGrid = std::make_unique<DeepGridSnapshot>(app);
    return fw::Dialog::OnInitDialog();
}

void CGlobalRun::OnHelp() { fw::ShowHelpTopic(help::kGlobalStability); }

// Reports the first refusal found, in the order slope model, grid, terrain conflict, restricted
// point, and shows no later one. It sets m_conflictCode and opens the message but leaves closing
// the window and releasing the search to the caller. It needs a live m_search.
bool CGlobalRun::Refuse()
{
    const GlobalSearch& s = *m_search;
    if (s.Model().refusal != SlopeModelRefusal::None) {
        m_conflictCode = 9;
        fw::DialogArgs args;
        args.parent = this;
        args.Set("m_pointId", -1);
        // A value that is not a number can also come from the layer data, so that message does not
        // send the user to the terrain input.
        const bool terrain = s.Model().refusal != SlopeModelRefusal::ValueNotANumber;
        args.SetText("m_message", s.Model().refusalReason +
                                      (terrain ? "\n\nPlease correct data in 'TERRAIN'." : "\n\nPlease correct."));
        args.SetText("m_errorNumber", "");
        fw::OpenDialog("CGlobalConflict", args);
        return true;
    }
    if (!s.GridRefusal().empty()) {
        m_conflictCode = 9;
        fw::DialogArgs args;
        args.parent = this;
        args.Set("m_pointId", -1);
        args.SetText("m_message", s.GridRefusal() + "\n\nPlease correct the search grid.");
        args.SetText("m_errorNumber", "");
        fw::OpenDialog("CGlobalConflict", args);
        return true;
    }
    if (s.Conflict().code != 0) {
        const TerrainConflict& c = s.Conflict();
        m_conflictCode = c.code;
        fw::DialogArgs args;
        args.parent = this;
        args.Set("m_pointId", c.pointId);
        args.Set("m_pointX", c.pointX);
        args.Set("m_pointY", c.pointY);
        args.SetText("m_message", c.message);
        args.SetText("m_errorNumber", c.errorNumber);
        fw::OpenDialog("CGlobalConflict", args);
        return true;
    }
    if (s.RestrictedPoint() != 0) {
        m_conflictCode = 1654;
        fw::DialogArgs args;
        args.parent = this;
        args.Set("m_pointNumber", s.RestrictedPoint());
        fw::OpenDialog("CGlobalNoteRestrict", args);
        return true;
    }
    return false;
}

void CGlobalRun::OnOK()
{
    if (m_search) return; // running
    GetDlgItem(fw::IDOK)->ShowWindow(fw::SW_HIDE);
    // hardware_concurrency may return 0 when the count is unknown; the lower bound of 1 covers
    // that.
    const int threads = m_threads > 0 ? m_threads : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    // The constructor reads the design state here, on the user-interface thread, before any worker
    // exists.
    m_search = std::make_unique<GlobalSearch>(
        theApp(), GlobalSearchOptions{.threads = threads, .rerun = m_rerun, .rerunExit = m_rerunExit,
                                      .rerunDeepPoint = m_rerunDeepPoint, .deepOnly = m_deepOnly});
    // No dialog of the run has stored anything yet, so the snapshot need not be restored. The
    // window closes with IDOK even so; the caller tells a refusal by m_completed being 0 and by
    // m_conflictCode.
    if (Refuse()) {
        m_search.reset();
        m_completed = 0;
        EndDialog(fw::IDOK);
        return;
    }
    if (m_rerun != 1 && m_deepOnly == 1) {
        fw::DialogArgs grid;
        grid.parent = this;
        grid.Set("m_gridMode", 0);
        // Preset to 0, so a grid dialog that closes without setting it counts as not accepted.
        grid.Set("m_accepted", 0);
        fw::OpenDialog("CGlobalReSearchGridDeep", grid);
        if (grid.Int("m_accepted") != 1) {
            // Only Cancel closes the window now.
            m_search.reset();
            GetDlgItem(fw::IDCANCEL)->ShowWindow(fw::SW_SHOW);
            return;
        }
        m_deepInProgress = 1;
        // The search took its copy of the grid before the dialog opened, so it has to read the
        // grid again to see what the user entered.
        if (!m_search->ReadDeepGrid(theApp())) {
            EndRefused();
            return;
        }
    }
    SetTimer(kProgressTimer, kProgressInterval);
    // Exit 101 stands for a deep-seated point, so a re-run of it starts with the deep stage, as a
    // deep-only run does. For a re-run m_deepOnly is ignored here.
    const bool deepFirst = (m_rerun != 1 && m_deepOnly == 1) || (m_rerun == 1 && m_rerunExit == 101);
    Start(0, deepFirst ? Stage::Deep : Stage::Exits);
}

void CGlobalRun::Start(int pass, Stage stage)
{
    m_pass = pass;
    m_stage = stage;
    const char* bank = pass == 0 ? "Static" : "Seismic";
    SetWindowText(stage == Stage::Deep ? fw::Format("  Progression Deep-Seated Analysis -- %s", bank)
                                       : fw::Format("  Progression of Bishop Analysis -- %s", bank));
    std::weak_ptr<CGlobalRun*> life = m_life;
    GlobalSearch* search = m_search.get();
    // Assigning to a jthread that is still joinable stops and joins the old thread first. The
    // previous stage has already posted its result by then, so that wait is short, and two stages
    // never share the search.
    m_worker = std::jthread([search, pass, stage, life](std::stop_token stop) {
        const bool finished = stage == Stage::Exits ? search->RunExits(pass, stop) : search->RunDeep(pass, stop);
        // Posted rather than called directly, because StageDone opens dialogs and changes
        // controls. The weak pointer lets a task that outlives the dialog do nothing.
        fw::PostToUiThread([life, finished] {
            if (auto dlg = life.lock()) (*dlg)->StageDone(finished);
        });
    });
}

void CGlobalRun::StageDone(bool finished)
{
    // Both tests are needed: a stage may finish and post true just before Cancel releases the
    // search, and that task still arrives afterwards.
    if (!finished || !m_search) return; // cancelled
    // The timer can lag by up to one interval, so the texts are brought up to the stage's last
    // centre here.
    ShowProgress();
    // A re-run covers one exit only and therefore never reaches the deep-seated question.
    if (m_stage == Stage::Exits && m_rerun != 1) AfterExits();
    else NextPass();
}

// The question is asked in the static pass alone; the seismic pass follows the answer through
// m_deepInProgress, so both passes cover the same analyses.
void CGlobalRun::AfterExits()
{
    if (m_pass == 0) {
        fw::DialogArgs ask;
        ask.parent = this;
        ask.Set("m_goDeep", 0);
        fw::OpenDialog("CDeepSeated_YN", ask);
        if (!m_search) return; // cancelled meanwhile
        // Done before the answer is looked at: when the user declines, the commit still replaces
        // deep-seated results of an earlier run with the not-computed marks.
        m_search->ResetDeep(0);
        if (ask.Int("m_goDeep") == 1) {
            m_deepInProgress = 1;
            if (!m_search->ReadDeepGrid(theApp())) {
                EndRefused();
                return;
            }
            Start(0, Stage::Deep);
            return;
        }
        NextPass();
        return;
    }
    m_search->ResetDeep(m_pass);
    if (m_deepInProgress == 1) {
        Start(m_pass, Stage::Deep);
        return;
    }
    NextPass();
}

void CGlobalRun::NextPass()
{
    // With two passes, the end of pass 0 starts pass 1 and the end of pass 1 finishes; with one
    // pass, the end of pass 0 finishes at once.
    if (m_pass + 1 >= m_search->Passes()) {
        Finish();
        return;
    }
    const bool deepFirst = (m_rerun != 1 && m_deepOnly == 1) || (m_rerun == 1 && m_rerunExit == 101);
    Start(m_pass + 1, deepFirst ? Stage::Deep : Stage::Exits);
}

void CGlobalRun::Finish()
{
    KillTimer(kProgressTimer);
    // StageDone runs from a task the worker posted, so the thread itself may not have returned
    // yet. Joining first keeps the search alive until it has.
    if (m_worker.joinable()) m_worker.join();
    m_search->Commit(theApp());
    m_search.reset();
    m_completed = 1;
    EndDialog(fw::IDOK);
}

void CGlobalRun::EndRefused()
{
    // Has to come first, since it reads the reason from the search that is released below.
    Refuse();
    KillTimer(kProgressTimer);
    if (m_worker.joinable()) m_worker.join();
    m_search.reset();
    if (m_deepGrid) m_deepGrid->Restore(theApp());
    m_completed = 0;
    EndDialog(fw::IDOK);
}

void CGlobalRun::OnCancel()
{
    // The join blocks the window, but only briefly: the pool tests the stop request at the start
    // of each chunk, so a thread finishes at most the centres it already holds.
    if (m_worker.joinable()) {
        m_worker.request_stop();
        m_worker.join();
    }
    KillTimer(kProgressTimer);
    m_search.reset();
    if (m_deepGrid) m_deepGrid->Restore(theApp()); // what the run's dialogs stored goes too
    m_completed = 0;
    EndDialog(fw::IDCANCEL);
}

void CGlobalRun::OnTimer(int id)
{
    // A timer message may still arrive after the search has been released.
    if (id == kProgressTimer && m_search) ShowProgress();
}

void CGlobalRun::ShowProgress()
{
    const GlobalSearchProgress p = m_search->Progress();
    // No exit has been reported yet; the present texts stay.
    if (p.exitSlot < 0) return;
    m_xcValue = fw::Format("%.2f", p.centreX * m_lengthFactor);
    m_ycValue = fw::Format("%.2f", p.centreY * m_lengthFactor);
    // A slot equal to the layer count is the toe as well, because RunExits places a re-run of such
    // a slot at the wall's origin. With 12 layers, slots 12 and 100 both read TOE, while slot 11
    // reads layer 12.
    const bool toe = p.exitSlot == 100 || (p.exitSlot == m_search->LayerCount() && p.exitSlot < 100);
    if (p.exitSlot == 101) {
        m_toeText.clear();
        m_statusText = "Performing Deep-Seated analysis         ";
        m_textBeforeXc = "( Xc = ";
        m_textBeforeYc = ",  Yc =";
        m_textAfterYc = ")";
        m_textBeforeNumber = "for point passing through  Xp = ";
        m_numberText = fw::Format("%.2f", p.deepXp * m_lengthFactor);
        // Points are counted from 0 inside and from 1 on the screen: deepPoint 0 reads Point # 1.
        m_textAfterNumber = fw::Format("and  Yp = 0.0   (i.e., Point # %d )", p.deepPoint + 1);
    } else {
        m_statusText.clear();
        m_textBeforeXc = "Slip circle ( Xc = ";
        m_textBeforeYc = ",  Yc =";
        m_textAfterYc = "),  emerging at the";
        if (toe) {
            m_toeText = "TOE";
            m_numberText.clear();
            m_textBeforeNumber = " ";
            m_textAfterNumber = " ";
        } else {
            m_toeText.clear();
            m_numberText = fw::Format("%d", p.exitSlot + 1);
            m_textBeforeNumber = "intersection of layer";
            m_textAfterNumber = "and the facing,  is being analyzed.";
        }
    }
    UpdateData(false);
}
