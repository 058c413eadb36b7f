/*
 * Runs a table of five geosynthetic types for design and analysis, allowable stress and LRFD, as
 * one dialog class steered by a FiveTypeTwin entry. The constructor copies the stored values out
 * of the app state, then OnInitDialog turns T-ult into display units and hides or greys what the
 * twin or the type count leaves out. Handlers that change the rows first read the edits into the
 * member arrays and end by writing the members back to the dialog. OnOK copies the accepted values
 * to the app state before it opens the layout editor.
 */
#include "input/reinforcement/CFiveTypeGeogrid.h"

#include "framework/core/ProcessLauncher.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"
#include "framework/ui/MessageBox.h"
#include "input/common/InputRounding.h"
#include "state/CQzApp.h"

#include <array>
#include <cmath>
#include <vector>

namespace input {

// What tells the four tables apart.
struct FiveTypeTwin {
    fw::DialogTemplate dialog;
    // Goes to TypesCaption together with the type count; the caption built from them at opening
    // replaces the fixed title of the template.
    const char* captionEnding;
    bool analysis;          // the Anl set, m_geoLastTypeAnl
    bool fs;                // the Fs column
    bool lrfd;              // target CDR rather than target Fs
    bool rcEachElevation;   // the Rc-per-elevation box
    bool defaultEnablesRows; // Default enables the strength edits of every row
    // Name handed to fw::OpenDialog once OK has stored the table. The two design twins share one
    // editor and the two analysis twins the other.
    const char* layoutEditor;
};

} // namespace input

namespace {

using enum fw::ControlKind;
using namespace fw::st;
using C = CFiveTypeGeogrid;

// Row k uses the ids base + k and lies 20 units below row k - 1, so the code can reach a row by
// arithmetic on the id. The array is constexpr because WithoutFsColumn copies and shifts it at
// compile time.
constexpr fw::ControlTemplate kControls[] = {
    {1910, Static, "Retrieve \ndata from:", {4, 4, 44, 18}, Multiline | Center},
    {C::IDC_KIND, Static, "Geogrid", {4, 24, 44, 8}, Center},
    {1911, Static, "Type  #", {48, 24, 20, 18}, Multiline | Center},
    {1912, Static, "Product name *", {68, 34, 82, 8}, Center},
    {1913, Static, "Polymer", {154, 34, 70, 8}, Center},
    {1914, Static, "Ultimate \nstrength\nT-ult", {228, 4, 54, 26}, Multiline | Center},
    {C::IDC_TULT_UNIT, Static, "[kN/m]", {228, 34, 54, 8}, Center},
    {1915, Static, "Strength Reduction Factors", {288, 2, 172, 8}, Center},
    {1916, Static, "Durability\n\nRFd", {288, 12, 40, 26}, Multiline | Center},
    {1917, Static, "Installation\nDamage,\nRFid", {330, 12, 44, 26}, Multiline | Center},
    {1918, Static, "Creep\n\nRFc", {376, 12, 40, 26}, Multiline | Center},
    {1919, Static, "Overall\n\nFs", {420, 12, 40, 26}, Multiline | Center},
    {1920, Static, "Coverage ratio\nRc", {462, 20, 60, 18}, Multiline | Center},
    {C::IDC_DATABASE + 0, PictureButton, "DATABASE", {6, 44, 40, 16}},
    {1900, Static, "1", {50, 48, 14, 8}, Center},
    {C::IDC_NAME + 0, Edit, "", {68, 46, 82, 12}},
    {C::IDC_POLYMER + 0, ComboBox, "", {154, 46, 70, 60}, DropList | Sort | VScroll},
    {C::IDC_TULT + 0, Edit, "", {228, 46, 54, 12}},
    {C::IDC_RFD + 0, Edit, "", {288, 46, 40, 12}},
    {C::IDC_RFID + 0, Edit, "", {332, 46, 40, 12}},
    {C::IDC_RFC + 0, Edit, "", {376, 46, 40, 12}},
    {C::IDC_FS + 0, Edit, "", {420, 46, 40, 12}},
    {C::IDC_RC + 0, Edit, "", {468, 46, 48, 12}},
    {C::IDC_DATABASE + 1, PictureButton, "DATABASE", {6, 64, 40, 16}},
    {1901, Static, "2", {50, 68, 14, 8}, Center},
    {C::IDC_NAME + 1, Edit, "", {68, 66, 82, 12}},
    {C::IDC_POLYMER + 1, ComboBox, "", {154, 66, 70, 60}, DropList | Sort | VScroll},
    {C::IDC_TULT + 1, Edit, "", {228, 66, 54, 12}},
    {C::IDC_RFD + 1, Edit, "", {288, 66, 40, 12}},
    {C::IDC_RFID + 1, Edit, "", {332, 66, 40, 12}},
    {C::IDC_RFC + 1, Edit, "", {376, 66, 40, 12}},
    {C::IDC_FS + 1, Edit, "", {420, 66, 40, 12}},
    {C::IDC_RC + 1, Edit, "", {468, 66, 48, 12}},
    {C::IDC_DATABASE + 2, PictureButton, "DATABASE", {6, 84, 40, 16}},
    {1902, Static, "3", {50, 88, 14, 8}, Center},
    {C::IDC_NAME + 2, Edit, "", {68, 86, 82, 12}},
    {C::IDC_POLYMER + 2, ComboBox, "", {154, 86, 70, 60}, DropList | Sort | VScroll},
    {C::IDC_TULT + 2, Edit, "", {228, 86, 54, 12}},
    {C::IDC_RFD + 2, Edit, "", {288, 86, 40, 12}},
    {C::IDC_RFID + 2, Edit, "", {332, 86, 40, 12}},
    {C::IDC_RFC + 2, Edit, "", {376, 86, 40, 12}},
    {C::IDC_FS + 2, Edit, "", {420, 86, 40, 12}},
    {C::IDC_RC + 2, Edit, "", {468, 86, 48, 12}},
    {C::IDC_DATABASE + 3, PictureButton, "DATABASE", {6, 104, 40, 16}},
    {1903, Static, "4", {50, 108, 14, 8}, Center},
    {C::IDC_NAME + 3, Edit, "", {68, 106, 82, 12}},
    {C::IDC_POLYMER + 3, ComboBox, "", {154, 106, 70, 60}, DropList | Sort | VScroll},
    {C::IDC_TULT + 3, Edit, "", {228, 106, 54, 12}},
    {C::IDC_RFD + 3, Edit, "", {288, 106, 40, 12}},
    {C::IDC_RFID + 3, Edit, "", {332, 106, 40, 12}},
    {C::IDC_RFC + 3, Edit, "", {376, 106, 40, 12}},
    {C::IDC_FS + 3, Edit, "", {420, 106, 40, 12}},
    {C::IDC_RC + 3, Edit, "", {468, 106, 48, 12}},
    {C::IDC_DATABASE + 4, PictureButton, "DATABASE", {6, 124, 40, 16}},
    {1904, Static, "5", {50, 128, 14, 8}, Center},
    {C::IDC_NAME + 4, Edit, "", {68, 126, 82, 12}},
    {C::IDC_POLYMER + 4, ComboBox, "", {154, 126, 70, 60}, DropList | Sort | VScroll},
    {C::IDC_TULT + 4, Edit, "", {228, 126, 54, 12}},
    {C::IDC_RFD + 4, Edit, "", {288, 126, 40, 12}},
    {C::IDC_RFID + 4, Edit, "", {332, 126, 40, 12}},
    {C::IDC_RFC + 4, Edit, "", {376, 126, 40, 12}},
    {C::IDC_FS + 4, Edit, "", {420, 126, 40, 12}},
    {C::IDC_RC + 4, Edit, "", {468, 126, 48, 12}},
    {1921, Static, "*  Name will appear in some tables in printout", {6, 148, 220, 8}},
    {1922, GroupBox, "", {6, 160, 150, 30}},
    {1923, Static, "T-available =", {12, 172, 48, 8}},
    {1924, Static, "T- ult ", {62, 167, 90, 8}, Center},
    {-1, Frame, "", {72, 176, 70, 1}},
    {1925, Static, "RFd x RFid x RFc ", {62, 178, 90, 8}, Center},
    {1926, GroupBox, "", {162, 160, 130, 30}},
    {1927, Static, "T-allowable =", {168, 172, 48, 8}},
    {1928, Static, "T- available x Rc", {218, 167, 70, 8}, Center},
    {1930, Frame, "", {223, 176, 60, 1}},
    {1929, Static, "Fs", {218, 178, 70, 8}, Center},
    {C::IDC_TARGET_LABEL, Static, "Target Fs as a Reference", {300, 150, 96, 8}},
    {C::IDC_TARGET, Edit, "", {400, 148, 40, 12}},
    {C::IDC_RC_FRAME, GroupBox, "", {298, 162, 224, 22}},
    {C::IDC_RC_EACH_ELEVATION, CheckBox, "Specify Rc at each elevation in next dialog", {304, 170, 210, 10}, Auto},
    {C::IDC_CALCULATOR, PictureButton, "CALCULATOR", {6, 198, 60, 20}},
    {C::IDC_TRUNCATE, PictureButton, "TRUNCATE", {72, 198, 60, 20}},
    {C::IDC_DEFAULT, Button, "&Default", {334, 200, 56, 16}},
    {fw::IDOK, DefButton, "&OK", {398, 200, 56, 16}},
    {fw::IDCANCEL, Button, "&Cancel", {462, 200, 56, 16}},
    {input::kDialogIdLabel, Static, "IDD_FIVETYPE_GEOGRID", {140, 204, 150, 8}},
};

constexpr fw::DlgRect kRect{0, 0, 528, 224};

// The tables without the Fs column: Rc and everything right of it move
// into its place, and the T-allowable legend, without its fraction, stands
// level with its "=".
constexpr int kFsColumn = 44;
// The Fs controls stay in the copy and must be hidden at run time, because the moved Rc edits land
// on top of them: Rc goes from x = 468 to 424, while the Fs edit spans 420 to 460. By the same
// shift OK moves from 398 to 354 and the heading over the factors shrinks from 172 to 128.
constexpr auto WithoutFsColumn()
{
    auto out = std::to_array(kControls);
    for (fw::ControlTemplate& c : out) {
        const bool rc = (c.id >= C::IDC_RC && c.id < C::IDC_RC + 5) || c.id == 1920;
        const bool right = c.id == C::IDC_DEFAULT || c.id == fw::IDOK || c.id == fw::IDCANCEL;
        if (rc || right) c.rect.x -= kFsColumn;
        if (c.id == 1915 || c.id == C::IDC_RC_FRAME) c.rect.cx -= kFsColumn;
        if (c.id == C::IDC_RC_EACH_ELEVATION) c.rect.cx -= kFsColumn;
        if (c.id == 1928) c.rect.y += 5;
    }
    return out;
}
constexpr auto kControlsNoFs = WithoutFsColumn();
constexpr fw::DlgRect kRectNoFs{0, 0, 528 - kFsColumn, 224};

// The five flags stand in the order analysis, fs, lrfd, rcEachElevation, defaultEnablesRows. This
// is the one entry with the Fs column, so it alone takes the full control list and the wider
// rectangle.
const input::FiveTypeTwin kDesign{
    {153, "IDD_FIVETYPE_GEOGRID", "Five  types  of  REINFORCEMENT -- Design", kRect, {}, kControls},
    "Design", false, true, false, false, true, "CHeightAndStrength"};
const input::FiveTypeTwin kDesignLrfd{
    {960, "IDD_FIVETYPE_GEOGRID_LRFD", "Five  types  of  REINFORCEMENT -- Design (LRFD)", kRectNoFs, {}, kControlsNoFs},
    "Design (LRFD)", false, false, true, false, true, "CHeightAndStrength"};
const input::FiveTypeTwin kAnalysis{
    {216, "IDD_FIVETYPE_GEOGRID_A", "Five  types  of  REINFORCEMENT -- Analysis", kRectNoFs, {}, kControlsNoFs},
    "Analysis", true, false, false, false, false, "CHeightAndStrengthA"};
// The one entry with the Rc-per-elevation box, which OnInitDialog still hides unless the design
// method is METHOD_AASHTO_2017.
const input::FiveTypeTwin kAnalysisLrfd{
    {961, "IDD_FIVETYPE_GEOGRID_A_LRFD", "Five  types  of  REINFORCEMENT -- Analysis (LRFD)", kRectNoFs, {}, kControlsNoFs},
    "Analysis (LRFD)", true, false, true, true, false, "CHeightAndStrengthA"};

// Rounds to three decimals: 2.3456 becomes 2345.6, then 2346.1 with the half added, is cut to 2346
// and returns as 2.346.
double RoundedHalfUp(double v) { return std::trunc(v * 1000.0 + 0.5) / 1000.0; }

} // namespace

using On = fw::On<CFiveTypeGeogrid>;
// The close-up handlers receive no row number, hence one handler for each list. The database
// buttons share a range entry instead, which passes the control id so that OnDatabase can work out
// the row; their ids must therefore stay consecutive.
const fw::EventEntry CFiveTypeGeogrid::kEvents[] = {
    On::CloseUp(IDC_POLYMER + 0, &CFiveTypeGeogrid::OnCloseupPolymer1),
    On::CloseUp(IDC_POLYMER + 1, &CFiveTypeGeogrid::OnCloseupPolymer2),
    On::CloseUp(IDC_POLYMER + 2, &CFiveTypeGeogrid::OnCloseupPolymer3),
    On::CloseUp(IDC_POLYMER + 3, &CFiveTypeGeogrid::OnCloseupPolymer4),
    On::CloseUp(IDC_POLYMER + 4, &CFiveTypeGeogrid::OnCloseupPolymer5),
    On::CommandRange(IDC_DATABASE, IDC_DATABASE + 4, &CFiveTypeGeogrid::OnDatabase),
    On::Defaults(IDC_DEFAULT, &CFiveTypeGeogrid::OnDefault),
    On::Command(IDC_TRUNCATE, &CFiveTypeGeogrid::OnTruncate),
    On::Command(IDC_CALCULATOR, &CFiveTypeGeogrid::OnCalculator),
    On::Command(IDC_RC_EACH_ELEVATION, &CFiveTypeGeogrid::OnRcAtEachElevation),
};

// The public constructors only choose a twin entry. The entries are constants at file level, so
// the reference kept in m_twin stays valid for as long as the dialog lives.
CFiveTypeGeogrid::CFiveTypeGeogrid() : CFiveTypeGeogrid(kDesign) {}
CFiveTypeGeogridLRFD::CFiveTypeGeogridLRFD() : CFiveTypeGeogrid(kDesignLrfd) {}
CFiveTypeGeogridA::CFiveTypeGeogridA() : CFiveTypeGeogrid(kAnalysis) {}
CFiveTypeGeogridA_LRFD::CFiveTypeGeogridA_LRFD() : CFiveTypeGeogrid(kAnalysisLrfd) {}

CFiveTypeGeogrid::CFiveTypeGeogrid(const input::FiveTypeTwin& twin)
    : input::InputDialog(twin.dialog, kEvents), m_twin(twin)
{
    const CQzApp& app = theApp();
    const bool a = twin.analysis;
    // The app state holds the index of the last type, counted from 0, so an index of 2 means three
    // types. A count outside 1 to 5, such as the 0 that comes from an index of -1, falls back to
    // one type.
    m_typeCount = 1 + (a ? app.m_geoLastTypeAnl : app.m_geoLastType);
    if (m_typeCount < 1 || m_typeCount > 5) m_typeCount = 1;
    for (int k = 0; k < 5; ++k) {
        // Product names and Fs have a single set in the app state, shared by design and analysis;
        // the other columns have an Anl set of their own.
        m_productName[k] = app.m_reinfProductName[k];
        m_polymer[k] = a ? app.m_geosynPolymerAnl[k] : app.m_geosynPolymer[k];
        m_tult[k] = a ? app.m_geosynTultAnl[k] : app.m_geosynTult[k];
        m_rfd[k] = a ? app.m_geosynRFdAnl[k] : app.m_geosynRFd[k];
        m_rfid[k] = a ? app.m_geosynRFidAnl[k] : app.m_geosynRFid[k];
        m_rfc[k] = a ? app.m_geosynRFcAnl[k] : app.m_geosynRFc[k];
        m_rc[k] = a ? app.m_geosynRcAnl[k] : app.m_geosynRc[k];
        m_fs[k] = app.m_geosynFs[k];
        m_creep[k] = a ? input::CreepMemory{app.m_geosynAuxCAnl[k], app.m_geosynAuxEAnl[k]}
                       : input::CreepMemory{app.m_geosynAuxC[k], app.m_geosynAuxE[k]};
    }
    m_targetValue = twin.lrfd ? app.m_reqCdrStrength : app.m_reqFsStrength;
    m_rcAtEachElevation = app.m_rcPerElevation;
    // Enter runs along each row in use and on to the next; from the last
    // row in use back to the first.
    std::vector<input::EnterLink> links;
    // With two types and no Fs column, row 0 gives polymer, T-ult, RFd, RFid, RFc, Rc and then the
    // polymer of row 1, while row 1 ends at the polymer of row 0. With one type the row closes on
    // itself.
    for (int k = 0; k < m_typeCount; ++k) {
        std::vector<int> row = {IDC_POLYMER + k, IDC_TULT + k, IDC_RFD + k, IDC_RFID + k, IDC_RFC + k};
        if (twin.fs) row.push_back(IDC_FS + k);
        row.push_back(IDC_RC + k);
        row.push_back(IDC_POLYMER + (k + 1 < m_typeCount ? k + 1 : 0));
        for (size_t i = 0; i + 1 < row.size(); ++i) links.push_back({row[i], row[i + 1]});
    }
    SetEnterLinks(std::move(links));
}

bool CFiveTypeGeogrid::OnInitDialog()
{
    CQzApp& app = theApp();
    const double f = FactorOf(input::Quantity::ForcePerLength);
    for (int k = 0; k < 5; ++k) {
        // The constructor left T-ult in stored units; from here on m_tult is in display units. The
        // scaling must run once per opening, since a second pass would multiply by the factor
        // again.
        m_tult[k] *= f;
        if (m_productName[k] == input::kNotUsed) m_productName[k] = "---";
        // The lists are filled before the base class initialisation at the end, so that the
        // strings are there when a transfer has to select one of them. A list that cannot be found
        // is passed over.
        if (fw::Control* list = GetDlgItem(IDC_POLYMER + k))
            for (std::string_view p : input::kPolymers) list->AddString(p);
    }
    SetWindowText(input::TypesCaption(m_typeCount, m_twin.captionEnding));
    m_tultUnitLabel = UnitLabel(input::Quantity::ForcePerLength);
    m_kindLabel = app.m_reinforcementKind == REINF_GEOGRID      ? "Geogrid"
                  : app.m_reinforcementKind == REINF_GEOTEXTILE ? "Geotextile"
                                                                : "";
    SetDlgItemText(input::kDialogIdLabel, m_twin.dialog.name);
    // The same fs flag keeps these edits out of DoDataExchange and out of the Enter chain, so the
    // three places must stay in step. Otherwise a number the user cannot see would be checked, or
    // Enter would lead to a hidden edit.
    if (!m_twin.fs) {
        for (int k = 0; k < 5; ++k) ShowControl(IDC_FS + k, false);
        ShowControl(1919, false);
        ShowControl(1929, false);
        ShowControl(1930, false);
    }
    ShowControl(IDC_TARGET, m_twin.analysis);
    ShowControl(IDC_TARGET_LABEL, m_twin.analysis);
    SetDlgItemText(IDC_TARGET_LABEL, m_twin.lrfd ? "Target CDR as a Reference" : "Target Fs as a Reference");
    // The greying is more than looks: Taken asks for the enabled state of these edits to decide
    // whether a row beyond the type count is read and stored.
    for (int k = m_typeCount; k < 5; ++k)
        for (int base : {IDC_DATABASE, IDC_NAME, IDC_POLYMER, IDC_TULT, IDC_RFD, IDC_RFID, IDC_RFC, IDC_FS, IDC_RC})
            EnableControl(base + k, false);
    if (m_twin.rcEachElevation) {
        // Under another design method the box is cleared as well as hidden, and OnOK then stores
        // that 0 in m_rcPerElevation.
        if (app.m_designMethod != METHOD_AASHTO_2017) {
            m_rcAtEachElevation = 0;
            ShowControl(IDC_RC_EACH_ELEVATION, false);
            ShowControl(IDC_RC_FRAME, false);
        }
        // This flag follows the box at opening and at each click, without waiting for OK, whereas
        // this dialog writes m_rcPerElevation only in OnOK.
        app.m_rcPerElevationOpen = m_rcAtEachElevation ? 1 : 0;
        if (m_rcAtEachElevation) EnableRcOfRowsInUse(false);
    } else {
        ShowControl(IDC_RC_EACH_ELEVATION, false);
        ShowControl(IDC_RC_FRAME, false);
    }
    return input::InputDialog::OnInitDialog();
}

// A row in use counts even while one of its edits is greyed, as Rc is when it is given per
// elevation. Beyond the type count the enabled state decides, and a control that cannot be found
// counts as not taken.
bool CFiveTypeGeogrid::Taken(int id, int k) const
{
    if (k < m_typeCount) return true;
    const fw::Control* c = GetDlgItem(id);
    return c && c->IsWindowEnabled();
}

void CFiveTypeGeogrid::DoDataExchange(fw::DataExchange& dx)
{
    // All five rows; the edits of the rows beyond those in use are greyed
    // until Default opens them, and OK stores only what was taken.
    const bool saving = dx.IsSaving();
    // On saving, the range check looks at the value that the transfer has just read, so the two
    // calls must keep this order.
    auto numbers = [&](int base, double* values, double lo, double hi) {
        for (int k = 0; k < 5; ++k) {
            fw::DDX_Text(dx, base + k, values[k]);
            fw::DDV_MinMaxDouble(dx, values[k], lo, hi);
        }
    };
    // On loading, all five rows are shown. On saving, polymer and product name are read for the
    // rows in use alone, and the other rows keep what their members hold.
    const int rows = saving ? m_typeCount : 5;
    if (m_twin.fs) numbers(IDC_FS, m_fs, 1.0, 1000.0);
    for (int k = 0; k < rows; ++k) fw::DDX_CBString(dx, IDC_POLYMER + k, m_polymer[k]);
    numbers(IDC_RFC, m_rfc, 1.0, 1000.0);
    numbers(IDC_RFD, m_rfd, 1.0, 1000.0);
    numbers(IDC_RFID, m_rfid, 1.0, 1000.0);
    numbers(IDC_TULT, m_tult, 0.0, 10000000.0);
    numbers(IDC_RC, m_rc, 0.05, 1.0);
    fw::DDX_Text(dx, IDC_TULT_UNIT, m_tultUnitLabel);
    fw::DDX_Text(dx, IDC_KIND, m_kindLabel);
    for (int k = 0; k < rows; ++k) fw::DDX_Text(dx, IDC_NAME + k, m_productName[k]);
    if (m_twin.analysis) fw::DDX_Text(dx, IDC_TARGET, m_targetValue);
    if (m_twin.rcEachElevation) fw::DDX_Check(dx, IDC_RC_EACH_ELEVATION, m_rcAtEachElevation);
}

void CFiveTypeGeogrid::OnOK()
{
    if (!UpdateData(true)) return;
    // Enter in an edit also arrives here. Unless the OK button has the focus, it only moves to the
    // next control of the chain and nothing is stored; because the transfer comes first, Enter
    // does not move on while the checks fail.
    if (GetFocusId() != fw::IDOK) {
        MoveAlongEnterChain();
        return;
    }
    CQzApp& app = theApp();
    const bool a = m_twin.analysis;
    const double f = FactorOf(input::Quantity::ForcePerLength);
    // These columns go by the type count alone, because Default does not open them in the rows
    // beyond it.
    for (int k = 0; k < m_typeCount; ++k) {
        app.m_reinfProductName[k] = m_productName[k];
        (a ? app.m_geosynPolymerAnl : app.m_geosynPolymer)[k] = m_polymer[k];
        (a ? app.m_geosynRcAnl : app.m_geosynRc)[k] = m_rc[k];
        (a ? app.m_geosynAuxCAnl : app.m_geosynAuxC)[k] = m_creep[k].polyester;
        (a ? app.m_geosynAuxEAnl : app.m_geosynAuxE)[k] = m_creep[k].other;
        if (m_twin.fs) app.m_geosynFs[k] = m_fs[k];
    }
    // The strength columns of the rows beyond the type count only where
    // Default has opened them to the user.
    for (int k = 0; k < 5; ++k) {
        if (Taken(IDC_RFC + k, k)) (a ? app.m_geosynRFcAnl : app.m_geosynRFc)[k] = m_rfc[k];
        if (Taken(IDC_RFD + k, k)) (a ? app.m_geosynRFdAnl : app.m_geosynRFd)[k] = m_rfd[k];
        if (Taken(IDC_RFID + k, k)) (a ? app.m_geosynRFidAnl : app.m_geosynRFid)[k] = m_rfid[k];
        if (Taken(IDC_TULT + k, k)) {
            double& tult = (a ? app.m_geosynTultAnl : app.m_geosynTult)[k];
            // m_tult is in display units, so it goes back through StoredValue with the unit factor
            // and the value stored so far, not by plain assignment.
            tult = fw::StoredValue(m_tult[k], f, tult);
        }
    }
    // Just the analysis twins show the target edit; the design twins leave both stored targets as
    // they are.
    if (a) (m_twin.lrfd ? app.m_reqCdrStrength : app.m_reqFsStrength) = m_targetValue;
    if (m_twin.rcEachElevation) app.m_rcPerElevation = m_rcAtEachElevation;
    // The whole table is in the app state by now, so an editor that reads it from there finds the
    // new values.
    fw::OpenDialog(m_twin.layoutEditor);
    EndDialog(fw::IDOK);
}

void CFiveTypeGeogrid::PolymerClosed(int k)
{
    // The old polymer has to be copied before ReadForList overwrites the member. SwapCreepFactor
    // takes both names, along with RFc and the row's two remembered creep factors, and the final
    // transfer shows the resulting RFc.
    const std::string oldPolymer = m_polymer[k];
    if (!ReadForList(IDC_POLYMER + k, m_polymer[k])) return;
    input::SwapCreepFactor(oldPolymer, m_polymer[k], m_rfc[k], m_creep[k]);
    UpdateData(false);
}

void CFiveTypeGeogrid::OnCloseupPolymer1() { PolymerClosed(0); }
void CFiveTypeGeogrid::OnCloseupPolymer2() { PolymerClosed(1); }
void CFiveTypeGeogrid::OnCloseupPolymer3() { PolymerClosed(2); }
void CFiveTypeGeogrid::OnCloseupPolymer4() { PolymerClosed(3); }
void CFiveTypeGeogrid::OnCloseupPolymer5() { PolymerClosed(4); }

// Unlike UpdateData(true), this reading does not refuse: no range is tested, so a number out of
// range can stay in the members until OK or TRUNCATE runs the checks. Taken is asked edit by edit,
// so in the rows beyond the type count only enabled edits are read.
void CFiveTypeGeogrid::ReadRowsQuietly()
{
    auto number = [&](int base, double* values) {
        for (int k = 0; k < 5; ++k)
            if (Taken(base + k, k)) ReadNumberQuietly(base + k, values[k]);
    };
    if (m_twin.fs) number(IDC_FS, m_fs);
    number(IDC_TULT, m_tult);
    number(IDC_RFD, m_rfd);
    number(IDC_RFID, m_rfid);
    number(IDC_RFC, m_rfc);
    number(IDC_RC, m_rc);
    for (int k = 0; k < m_typeCount; ++k) {
        m_productName[k] = GetDlgItemText(IDC_NAME + k);
        // With nothing selected the index is negative, and m_polymer keeps its former value.
        if (const fw::Control* list = GetDlgItem(IDC_POLYMER + k); list && list->GetCurSel() >= 0)
            m_polymer[k] = list->GetLBText(list->GetCurSel());
    }
    if (m_twin.analysis) ReadNumberQuietly(IDC_TARGET, m_targetValue);
    if (m_twin.rcEachElevation) m_rcAtEachElevation = IsDlgButtonChecked(IDC_RC_EACH_ELEVATION);
}

void CFiveTypeGeogrid::OnDatabase(int id)
{
    // The third button has the id IDC_DATABASE + 2 and gives k = 2. The database targets count
    // from 1, so that row is passed on as 3, for example as "Ncma3".
    const int k = id - IDC_DATABASE;
    if (k < 0 || k >= 5) return;
    // What was typed in the other rows stays: read without a message first.
    ReadRowsQuietly();
    CQzApp& app = theApp();
    // The NCMA database serves the allowable-stress analysis only, and only while m_ncmaActive is
    // 1. In the other cases the facing chooses the database dialog and the reinforcement kind the
    // target.
    if (m_twin.analysis && !m_twin.lrfd && app.m_ncmaActive == 1)
        input::OpenProductDatabase("CDatabaseNcma", "Ncma" + std::to_string(k + 1), nullptr);
    else
        input::OpenProductDatabase(input::DatabaseDialogForFacing(app.m_facingDatabaseName),
                                   input::GeosyntheticTarget(app.m_reinforcementKind, k + 1), nullptr);
    // The row is read back from the app state, so a chosen product must have been written there by
    // the time the call returns. Polymer, Fs and Rc are not fetched again. T-ult is converted
    // before it is rounded, so the three decimals apply to the number on display.
    const bool a = m_twin.analysis;
    m_productName[k] = app.m_reinfProductName[k];
    m_tult[k] = RoundedHalfUp((a ? app.m_geosynTultAnl : app.m_geosynTult)[k] * FactorOf(input::Quantity::ForcePerLength));
    m_rfd[k] = RoundedHalfUp((a ? app.m_geosynRFdAnl : app.m_geosynRFd)[k]);
    m_rfid[k] = RoundedHalfUp((a ? app.m_geosynRFidAnl : app.m_geosynRFid)[k]);
    m_rfc[k] = RoundedHalfUp((a ? app.m_geosynRFcAnl : app.m_geosynRFc)[k]);
    UpdateData(false);
}

void CFiveTypeGeogrid::OnDefault()
{
    // Brings in the current polymer choices first, since the creep default depends on them, and
    // keeps typed product names from being overwritten by the transfer at the end.
    UpdateDataQuietly();
    // The default T-ult is 1000 in stored units. By the legend of the dialog, a polyester row then
    // has T-available = 1000 / (2 x 3 x 2.5) = 66.67, and with Fs = 1.5 and Rc = 1 a T-allowable
    // of 44.44.
    const double tult = input::RoundHalfUp3(1000.0 * FactorOf(input::Quantity::ForcePerLength));
    for (int k = 0; k < 5; ++k) {
        if (m_twin.fs) m_fs[k] = 1.5;
        m_rfd[k] = 2.0;
        m_rfid[k] = 3.0;
        m_tult[k] = tult;
        m_rc[k] = 1.0;
        // Every polymer other than polyester gets 5.0, and so does a row with no polymer chosen.
        m_rfc[k] = m_polymer[k] == input::kPolyester ? 2.5 : 5.0;
    }
    if (m_twin.analysis) m_targetValue = m_twin.lrfd ? 1.0 : 1.5;
    // Relies on the ids of T-ult, RFd, RFid and RFc being consecutive: 1067 to 1086 are exactly
    // the 20 edits of these four columns, and Fs begins at 1087. Once enabled, the rows beyond the
    // type count pass Taken, so OK stores their strength values too.
    if (m_twin.defaultEnablesRows)
        for (int id = IDC_TULT; id <= IDC_RFC + 4; ++id) EnableControl(id, true);
    UpdateData(false);
}

void CFiveTypeGeogrid::OnTruncate()
{
    // Nothing is cut unless the whole table passes its checks. Fs and Rc keep their decimals; the
    // cut values reach the app state only through OK.
    if (!UpdateData(true)) return;
    for (int k = 0; k < 5; ++k) {
        m_tult[k] = input::Truncate3(m_tult[k]);
        m_rfd[k] = input::Truncate3(m_rfd[k]);
        m_rfid[k] = input::Truncate3(m_rfid[k]);
        m_rfc[k] = input::Truncate3(m_rfc[k]);
    }
    UpdateData(false);
}

void CFiveTypeGeogrid::OnCalculator()
{
    // Starts a separate program and takes no number back from it; the table is left as it is, and
    // a failed start is reported as a warning.
    const fw::LaunchResult result = fw::StartCalculator();
    if (!result.ok()) fw::AfxMessageBox(result.message, fw::MB_OK | fw::MB_ICONWARNING);
}

void CFiveTypeGeogrid::EnableRcOfRowsInUse(bool enable)
{
    // Stops at the type count, so clearing the box does not open the Rc edits of unused rows.
    for (int k = 0; k < m_typeCount; ++k) EnableControl(IDC_RC + k, enable);
}

void CFiveTypeGeogrid::OnRcAtEachElevation()
{
    if (!ReadForCheck(IDC_RC_EACH_ELEVATION, m_rcAtEachElevation)) return;
    m_rcAtEachElevation = IsDlgButtonChecked(IDC_RC_EACH_ELEVATION);
    // Greying leaves the numbers in m_rc untouched: they come back into use when the box is
    // cleared, and OK stores them for the rows in use either way.
    EnableRcOfRowsInUse(!m_rcAtEachElevation);
    theApp().m_rcPerElevationOpen = m_rcAtEachElevation ? 1 : 0;
    UpdateData(false);
}
