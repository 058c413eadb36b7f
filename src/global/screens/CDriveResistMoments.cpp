// Dialog 674: driving and resisting moments of a critical circle.

#include "global/screens/CDriveResistMoments.h"

#include "global/screens/CircleMoments.h"

#include "framework/core/Format.h"
#include "framework/gfx/DC.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/Ids.h"
#include "results/ResultRules.h"
#include "state/CQzApp.h"

namespace {

// A moment per unit length has the dimension of a force, so the length units cancel and the factor
// is just pounds per kilonewton: 100 kN.m/m becomes 22480 ft.lb/ft.
constexpr double kMomentImperial = 224.8; // kN.m/m -> ft.lb/ft

namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
using D = CDriveResistMoments;
// The three formula pictures share one rectangle and so do the three terms pictures; OnInitDialog
// shows the one of each set that fits the method. The value lines start at 104 and stand 16 units
// apart beside a terms picture that starts at 100 and is 70 high. OnDrawTerms scales from these
// numbers, so change both together.
const fw::ControlTemplate kControls[] = {
    {-1, Frame, "", {7, 7, 386, 72}},
    {D::kFormulaDemo82, Custom, "", {11, 11, 306, 64}},
    {D::kFormulaBishop, Custom, "", {11, 11, 306, 64}},
    {D::kFormulaModified, Custom, "", {11, 11, 306, 64}},
    {D::kFsUpper, Static, "", {320, 30, 68, 10}},
    {D::kFsModified, Static, "", {320, 46, 68, 10}},
    {D::kHeader, Static, "", {7, 86, 386, 10}, Center},
    {D::kTermsDemo82, Custom, "", {7, 100, 250, 70}},
    {D::kTermsBishop, Custom, "", {7, 100, 250, 70}},
    {D::kTermsModified, Custom, "", {7, 100, 250, 70}},
    {D::kLine1, Static, "", {262, 104, 131, 10}},
    {D::kLine2, Static, "", {262, 120, 131, 10}},
    {D::kLine3, Static, "", {262, 136, 131, 10}},
    {D::kLine4, Static, "", {262, 152, 131, 10}},
    {fw::IDOK, DefButton, "&RETURN", {343, 176, 50, 15}},
    {input::kDialogIdLabel, Static, "IDD_DRIVE_RESIST_MOMENT", {7, 180, 120, 8}},
};
const fw::DialogTemplate kTemplate{674, "IDD_DRIVE_RESIST_MOMENT", "   Driving/Resisting moments", {0, 0, 400, 198},
                                   {"Arial", 8}, kControls};
} // namespace layout

// Sets the colour on every call, so a blue title does not tint the text drawn after it.
void Text(fw::DC& dc, int x, int y, std::string_view text, fw::Color c = fw::kBlack)
{
    dc.SetTextColor(c);
    dc.TextOut(x, y, text);
}

} // namespace

using On = fw::On<CDriveResistMoments>;
// Three ids share one handler because the handlers choose their text by m_method, not by the
// control that asks for drawing.
const fw::EventEntry CDriveResistMoments::kEvents[] = {
    On::DrawItem(kFormulaDemo82, &CDriveResistMoments::OnDrawFormula),
    On::DrawItem(kFormulaBishop, &CDriveResistMoments::OnDrawFormula),
    On::DrawItem(kFormulaModified, &CDriveResistMoments::OnDrawFormula),
    On::DrawItem(kTermsDemo82, &CDriveResistMoments::OnDrawTerms),
    On::DrawItem(kTermsBishop, &CDriveResistMoments::OnDrawTerms),
    On::DrawItem(kTermsModified, &CDriveResistMoments::OnDrawTerms),
};

CDriveResistMoments::CDriveResistMoments(fw::Window* parent) : input::InputDialog(layout::kTemplate, kEvents, parent)
{
}

// The opener sets m_exitIndex, m_seismic and m_exitX beforehand. The texts and m_method are filled
// before the base class takes its turn, because DoDataExchange and both draw handlers read them.
bool CDriveResistMoments::OnInitDialog()
{
    const CQzApp& app = theApp();
    const int e = m_exitIndex;
    const bool imperial = app.m_unitSystem != 0;
    std::string caption;
    // Stored indices count from 0 and the numbers shown from 1: layer 0 reads #1. Deep-seated
    // points are coded 1000 + p, so subtracting 999 turns 1004 into #5.
    if (e <= 99)
        caption = fw::Format("   Driving/Resisting moments for Reinforcement Layer #%d", e + 1);
    else if (e == 100)
        caption = "   Driving/Resisting moments for the TOE";
    else
        caption = fw::Format("   Driving/Resisting moments for Deep-Seated Analysis point #%d", e - 999);
    SetWindowText(caption + (m_seismic ? " - Seismic" : " - Static"));

    // The Asian-Pacific label set writes a plain x where the others use the middle dot, a two-byte
    // UTF-8 character.
    const bool caret = app.m_unitLabelVariant == UNIT_LABELS_ASIAN_PACIFIC;
    const char* unit = caret ? (imperial ? "  ft x lb / ft." : "  m x kN / m.")
                             : (imperial ? "  ft \xC2\xB7 lb / ft." : "  m \xC2\xB7 kN / m.");
    // m_exitX is already in display lengths, so it gets a unit but no conversion.
    if (e <= 99)
        m_header = fw::Format("Moments for circle emerging at reinforcement layer  #%d", e + 1);
    else if (e == 100)
        m_header = "Moments for circle emerging at the toe";
    else
        m_header = "Moments for deep-seated circle passing through X = " + fw::Format("%.2f", m_exitX) +
                   (imperial ? " ft." : " m.");

    // These moments stay in kN.m/m; conversion happens while formatting. MomentsFs therefore works
    // on the stored values, and the factor of safety is the same in both unit systems.
    const CircleMoments m = StoredCircleMoments(app, e, m_seismic);
    const double factor = imperial ? kMomentImperial : 1.0;
    // Rounds to whole units after converting: 150.4 kN.m/m reads 150 in metric and 33810 in
    // imperial.
    auto line = [&](double v) { return fw::Format("%.0f", v * factor) + unit; };
    m_method = app.m_globalMethod;
    const bool bishop = m_method == GLOBAL_METHOD_BISHOP;
    m_lines[0] = line(m.driving);
    m_lines[1] = line(m.soil);
    // The third and fourth lines change meaning with the method and must keep the order of the
    // labels in OnDrawTerms: under Bishop, bishopE stands beside the M(t) t label and bishopF
    // beside M(t) b. The other methods have three terms, so their fourth line is blank.
    m_lines[2] = line(bishop ? m.bishopE : m.reinforcement);
    m_lines[3] = bishop ? line(m.bishopF) : std::string();

    // A zero or non-finite denominator has no factor: "N/A".
    m_fs = results::RatioText(MomentsFs(m, m_method), "%.3f");
    // The modified method writes its formula on a lower line of the picture, so its factor has a
    // box of its own, 16 units below the other.
    const bool modified = m_method == GLOBAL_METHOD_DEMO82_MODIFIED;
    ShowControl(kFsUpper, !modified);
    ShowControl(kFsModified, modified);
    ShowControl(kFormulaDemo82, m_method == GLOBAL_METHOD_DEMO82);
    ShowControl(kTermsDemo82, m_method == GLOBAL_METHOD_DEMO82);
    ShowControl(kFormulaBishop, bishop);
    ShowControl(kTermsBishop, bishop);
    ShowControl(kFormulaModified, modified);
    ShowControl(kTermsModified, modified);
    return input::InputDialog::OnInitDialog();
}

// Both factor boxes are written each time and the one not in use gets an empty text. The factor
// passes through local copies, so an exchange back from the controls cannot alter m_fs.
void CDriveResistMoments::DoDataExchange(fw::DataExchange& dx)
{
    fw::DDX_Text(dx, kHeader, m_header);
    const int lines[4] = {kLine1, kLine2, kLine3, kLine4};
    for (int i = 0; i < 4; ++i) fw::DDX_Text(dx, lines[i], m_lines[i]);
    std::string upper = m_method == GLOBAL_METHOD_DEMO82_MODIFIED ? std::string() : m_fs;
    std::string modified = m_method == GLOBAL_METHOD_DEMO82_MODIFIED ? m_fs : std::string();
    fw::DDX_Text(dx, kFsUpper, upper);
    fw::DDX_Text(dx, kFsModified, modified);
}

// The method's name and formula; the factor stands after its "=".
void CDriveResistMoments::OnDrawFormula(fw::DC& dc, const fw::Rect& r)
{
    dc.FillSolidRect(r, fw::kWhite);
    dc.SetBkMode(fw::BkMode::Transparent);
    dc.SelectFont(dc.PointFont(90, "Arial", fw::FW_BOLD));
    const int x = r.left + 6, y = r.top + 4;
    const fw::Color blue = fw::RGB(0, 0, 160);
    const int right = r.right - 6;
    dc.SetTextAlign(fw::TA_LEFT | fw::TA_TOP);
    switch (m_method) {
    case GLOBAL_METHOD_BISHOP:
        Text(dc, x, y, "Comprehensive Bishop", blue);
        dc.SelectFont(dc.PointFont(85, "Arial"));
        // The escapes are UTF-8 bytes. A hex escape runs on through any following hex digit, so
        // the character after one must not be 0-9 or a-f; here it is M or a space.
        Text(dc, x, y + 26, "Fs  =  ( \xCE\xA3M R  \xE2\x88\x92  \xCE\xA3M(t) t )  /  ( \xCE\xA3M D  \xE2\x88\x92  \xCE\xA3M(t) b )");
        break;
    case GLOBAL_METHOD_DEMO82_MODIFIED:
        Text(dc, x, y, "Dravik modification of Demo 82 approach", blue);
        dc.SelectFont(dc.PointFont(80, "Arial"));
        Text(dc, x, y + 18, "M imbalance = M driving \xE2\x88\x92 M resisting-soil  (Bishop, design soil strength)");
        Text(dc, x, y + 34, "Fs \xC2\xB7 M imbalance = M resisting-reinf.:  Fs applies to the available force");
        Text(dc, x, y + 54, "Fs  =  M resisting-reinf.  /  M imbalance");
        break;
    default:
        Text(dc, x, y, "Demo 82 approach", blue);
        dc.SelectFont(dc.PointFont(85, "Arial"));
        Text(dc, x, y + 26,
             "Fs  =  ( \xCE\xA3M resisting-soil  +  \xCE\xA3M resisting-reinf. )  /  \xCE\xA3M driving");
        break;
    }
    dc.SetTextAlign(fw::TA_RIGHT | fw::TA_TOP);
    // Right-aligned at the picture's edge, on the line of the formula. The picture ends at 317 and
    // the factor boxes begin at 320, so the value reads as the right side of the equation.
    Text(dc, right, m_method == GLOBAL_METHOD_DEMO82_MODIFIED ? y + 54 : y + 26, "=");
    dc.SetTextAlign(fw::TA_LEFT | fw::TA_TOP);
}

// The labels of the four moment lines, row by row beside them.
void CDriveResistMoments::OnDrawTerms(fw::DC& dc, const fw::Rect& r)
{
    dc.SetBkMode(fw::BkMode::Transparent);
    dc.SelectFont(dc.PointFont(80, "Arial"));
    dc.SetTextAlign(fw::TA_RIGHT | fw::TA_TOP);
    const int x = r.right - 4;
    // Multiplying before dividing keeps the integer result close: a height of 113 pixels gives 25,
    // while 113 / 70 * 16 would give 16. The first label then starts a quarter step down, the 4
    // units between the picture's top and the first value line.
    const int step = r.Height() * 16 / 70; // the lines stand 16 units apart in a 70-unit picture
    const int y = r.top + step / 4;
    if (m_method == GLOBAL_METHOD_BISHOP) {
        Text(dc, x, y, "Driving moment,  \xCE\xA3M D  =");
        Text(dc, x, y + step, "Soil resisting moment,  \xCE\xA3M R  =");
        Text(dc, x, y + 2 * step,
             "\xCE\xA3M(t) t = R \xC2\xB7 \xCE\xA3 (T available) i \xC2\xB7 sin \xCE\xB8i \xC2\xB7 tan \xCF\x86i / m\xCE\xB1i  =");
        Text(dc, x, y + 3 * step, "\xCE\xA3M(t) b = R \xC2\xB7 \xCE\xA3 (T available) i \xC2\xB7 cos(\xCE\xB8 tang. i \xE2\x88\x92 \xCE\xB8i)  =");
    } else {
        Text(dc, x, y, "Driving moment  =");
        Text(dc, x, y + step, "Soil resisting moment (Fs = 1.0 on soil strength)  =");
        Text(dc, x, y + 2 * step, "Reinforcement resisting moment  =");
    }
    dc.SetTextAlign(fw::TA_LEFT | fw::TA_TOP);
}
