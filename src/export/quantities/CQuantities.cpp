/*
 * Adds up the reinforcement of the wall layout per unit length of wall, split into five types, and
 * prices it with unit costs typed by the user. ComputeQuantities reads the application state into
 * a table, OnInitDialog copies that into the dialog's members and builds the captions, and each
 * edit then recomputes costs and total. The members are the shared state: the printout and the
 * text file read them, so both commands call UpdateData(true) first. Unit costs and remarks go
 * back to the application only when OnOK runs with the focus on the RETURN button.
 */
#include "export/quantities/CQuantities.h"

#include "framework/core/Format.h"
#include "framework/core/Text.h"
#include "framework/core/TextFile.h"
#include "framework/gfx/DC.h"
#include "framework/print/PrintService.h"
#include "framework/print/OnePageTextView.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Events.h"
#include "framework/ui/FileDialog.h"
#include "framework/ui/Ids.h"
#include "framework/ui/MessageBox.h"
#include "messages/CPolicing.h"
#include "results/tables/ResultTableGrid.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "state/Units.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace {

constexpr int kRemarks = 1060;
// Costs, quantities and cost texts each use five consecutive ids, and the code reaches type k (0
// to 4) as first id + k. Renumbering one control breaks its row.
constexpr int kFirstCost = 1294;     // edits 1294 to 1298
constexpr int kFirstQuantity = 2212; // statics 2212 to 2216
constexpr int kFirstCostText = 2217; // statics 2217 to 2221
constexpr int kTotal = 2222;
constexpr int kTypeHead = 2223;
constexpr int kTitle = 2225;
constexpr int kQuantityUnit = 2226;
constexpr int kCostUnit = 2227;
constexpr int kQuantityHead = 2228;
constexpr int kCostHead = 2229;
constexpr int kPrint = 2209;
constexpr int kSaveText = 2210;
constexpr int kLabel = 2346;
// Shared by the fixed captions, which no code here looks up.
constexpr int kNone = -1;
// Used both as the limit in DoDataExchange and as the end of the scan in CheckUnitCostText.
constexpr int kUnitCostChars = 15;

using enum fw::ControlKind;
using namespace fw::st;
const fw::ControlTemplate kControls[] = {
    {kTitle, Static, "", {10, 8, 365, 10}, Center},
    {kNone, Static, "Remarks:", {10, 26, 34, 8}},
    {kRemarks, Edit, "", {46, 24, 329, 12}},
    {kTypeHead, Static, "", {8, 44, 52, 18}, Center | Multiline},
    {kQuantityHead, Static, "", {64, 42, 116, 18}, Center | Multiline},
    {kQuantityUnit, Static, "", {64, 62, 116, 8}, Center},
    {kCostHead, Static, "", {186, 42, 84, 18}, Center | Multiline},
    {kCostUnit, Static, "", {186, 62, 84, 8}, Center},
    {kNone, Static, "Cost\n\n[ $ ]", {278, 42, 90, 28}, Center | Multiline},
    {kNone, Static, "# 1", {20, 80, 30, 8}},
    {kFirstQuantity, Static, "", {64, 80, 116, 8}, Center},
    {kFirstCost, Edit, "", {198, 78, 60, 12}},
    {kFirstCostText, Static, "", {278, 80, 90, 8}, Center},
    {kNone, Static, "# 2", {20, 98, 30, 8}},
    {kFirstQuantity + 1, Static, "", {64, 98, 116, 8}, Center},
    {kFirstCost + 1, Edit, "", {198, 96, 60, 12}},
    {kFirstCostText + 1, Static, "", {278, 98, 90, 8}, Center},
    {kNone, Static, "# 3", {20, 116, 30, 8}},
    {kFirstQuantity + 2, Static, "", {64, 116, 116, 8}, Center},
    {kFirstCost + 2, Edit, "", {198, 114, 60, 12}},
    {kFirstCostText + 2, Static, "", {278, 116, 90, 8}, Center},
    {kNone, Static, "# 4", {20, 134, 30, 8}},
    {kFirstQuantity + 3, Static, "", {64, 134, 116, 8}, Center},
    {kFirstCost + 3, Edit, "", {198, 132, 60, 12}},
    {kFirstCostText + 3, Static, "", {278, 134, 90, 8}, Center},
    {kNone, Static, "# 5", {20, 152, 30, 8}},
    {kFirstQuantity + 4, Static, "", {64, 152, 116, 8}, Center},
    {kFirstCost + 4, Edit, "", {198, 150, 60, 12}},
    {kFirstCostText + 4, Static, "", {278, 152, 90, 8}, Center},
    {kNone, Static, "Total :", {230, 174, 40, 8}, Right},
    {kTotal, Static, "", {278, 174, 90, 8}, Center},
    {kSaveText, Button, "&Save as text file", {10, 198, 80, 14}},
    {kPrint, Button, "&Print", {98, 198, 60, 14}},
    {fw::IDOK, DefButton, "&RETURN", {315, 198, 60, 14}},
    {kLabel, Static, "IDD_QUANTITIES", {10, 217, 80, 8}},
};
const fw::DialogTemplate kTemplate{689, "IDD_QUANTITIES", "   Calculate quantities and cost", {0, 0, 385, 229},
                                   {"MS Sans Serif", 8}, kControls, fw::ds::SysMenu | fw::ds::CenterOnOwner};

// Decides how reinforcement is measured: these two kinds by area, the others by length. The
// quantities, captions, printout and text file all ask here, so that figures and units agree.
bool IsGeosynthetic(int kind) { return kind == REINF_GEOGRID || kind == REINF_GEOTEXTILE; }

// Exponents as superscripts, or with a caret where the labels are read so.
bool Superscripts(int unitLabelVariant) { return unitLabelVariant == 0 || unitLabelVariant == -1; }

// --- the printout ---

class QuantitiesPrintView final : public fw::OnePageTextView {
public:
    explicit QuantitiesPrintView(const CQuantities& dlg) : m_dlg(dlg) {}

    void OnPrint(fw::DC& dc, fw::PrintInfo&) override;
    std::string PrintTitle() const override { return "test"; }

private:
    // A reference, not a copy: the dialog has to outlive the view, and its members must be up to
    // date before printing starts.
    const CQuantities& m_dlg;
};

// Lays the page out in multiples of the text height, so it keeps its proportions at any printer
// resolution. The unit costs are printed as typed, while the text file shows the number read from
// them: "12abc" appears here unchanged and there as 12.00.
void QuantitiesPrintView::OnPrint(fw::DC& dc, fw::PrintInfo&)
{
    const CQzApp& app = theApp();
    const bool geo = IsGeosynthetic(app.m_reinforcementKind);
    const bool imperial = m_dlg.m_units != 0;
    const bool sup = Superscripts(app.m_unitLabelVariant);
    // 12 points at the printer's resolution.
    const int height = fw::RoundCoord(12.0 * dc.GetDeviceCaps(fw::DeviceCap::LogPixelsY) / 72.0);
    fw::Font font;
    font.face = "MS Sans Serif";
    font.height = -height;
    const fw::Font oldFont = dc.SelectFont(font);
    const fw::Pen oldPen = dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 10, fw::kBlack});

    // Measured after the font is selected, since all positions depend on it. A text height of 100
    // gives a line step V of 150 and puts the first rule, y1, at 100 + 1050 + 50 = 1200.
    const int P = dc.GetTextMetrics().height;
    const int V = 3 * P / 2;
    const int y0 = P;
    const int y1 = y0 + 7 * V + 50;
    auto text = [&](int xP, int y, std::string_view s) { dc.TextOut(xP * P, y, s); };
    auto rule = [&](int y) {
        dc.MoveTo(4 * P, y);
        dc.LineTo(33 * P, y);
    };

    text(6, y0 + V, m_dlg.m_title);
    text(6, y0 + 3 * V, m_dlg.m_remarks);
    rule(y1);
    if (geo) {
        text(3, y1 + V, app.m_reinforcementKind == REINF_GEOGRID ? " Geogrid" : " Geotextile");
        text(8, y1 + V, " Area of reinforcement");
        text(19, y1 + V, " Cost per unit area");
    } else {
        text(3, y1 + V, app.m_reinforcementKind == REINF_METAL_MAT ? " Metal Mats" : " Metal Strip");
        text(8, y1 + V, " Length of reinforcement");
        text(19, y1 + V, " Cost per unit length");
    }
    text(29, y1 + V, " Cost");
    text(4, y1 + 2 * V, " type");
    text(8, y1 + 2 * V, " per unit length of wall");
    if (geo) {
        text(11, y1 + 3 * V, imperial ? (sup ? " ft \u00B2 / ft." : " ft^2 / ft.") : (sup ? " m \u00B2 / m." : " m^2 / m."));
        text(22, y1 + 3 * V, imperial ? (sup ? " [$] / ft \u00B2" : " [$] / ft^2") : (sup ? " [$] / m \u00B2" : " [$] / m^2"));
    } else {
        text(10, y1 + 3 * V, imperial ? " [Lineal ft.] / ft." : " [Lineal m.] / m.");
        text(22, y1 + 3 * V, imperial ? " [$] / ft" : " [$] / m");
    }
    text(29, y1 + 3 * V, " [$]");
    rule(y1 + 4 * V);
    for (int k = 0; k < 5; ++k) {
        const int y = y1 + (5 + k) * V;
        text(5, y, fw::Format("  #%d", k + 1));
        text(11, y, m_dlg.m_quantityText[k]);
        text(23, y, m_dlg.m_unitCostText[k]);
        text(29, y, m_dlg.m_costText[k]);
    }
    rule(y1 + 10 * V);
    text(21, y1 + 11 * V, "Total :     $");
    text(29, y1 + 11 * V, m_dlg.m_totalText);

    dc.SelectPen(oldPen);
    dc.SelectFont(oldFont);
}

} // namespace

// Each layer adds its length times a factor to the sum of its type. The factor comes from the
// type's table entry for geosynthetics and from the layer's horizontal spacing for metal.
QuantityTable ComputeQuantities(const CQzApp& app)
{
    QuantityTable q;
    q.units = app.m_unitSystem;
    q.lengthFactor = q.units != 0 ? kFactorLength : 1.0;
    // Kept as stored, because the dialog title shows it; only the loop uses the clamped count.
    q.layerCount = app.m_layoutLayerCount;
    const double f = q.lengthFactor;
    const bool geo = IsGeosynthetic(app.m_reinforcementKind);
    const bool design = app.m_mode == MODE_DESIGN;
    // In design mode with one of the single spacing options, every layer counts as type 1 and the
    // stored layer types are ignored.
    const bool single = design && (app.m_spacingOption == SPACING_EQUAL_SINGLE || app.m_spacingOption == SPACING_OPTIMAL_SINGLE);
    const int n = std::clamp(q.layerCount, 0, 100);
    for (int i = 0; i < n; ++i) {
        int type;
        if (single)
            type = 1;
        else if (geo)
            type = design ? app.m_geoLayerType[i] : app.m_geoLayerTypeAnl[i];
        else
            type = design ? app.m_metalLayerType[i] : app.m_metalLayerTypeAnl[i];
        // Types are numbered from 1, the arrays from 0. A layer with a number outside 1 to 5 is
        // left out, which also keeps type - 1 a valid index.
        if (type < 1 || type > 5) continue;
        double factor;
        if (geo) {
            factor = design ? app.m_geosynRc[type - 1] : app.m_geosynRcAnl[type - 1];
        } else {
            // Bars per unit length of wall; a layer without a spacing adds nothing.
            const double sh = app.m_layerSh[i] * f;
            if (!std::isfinite(sh) || sh == 0.0) continue;
            factor = 1.0 / sh;
        }
        // A geosynthetic layer 4 m long with a factor of 0.8 adds 3.2 m² per m. Metal strips 4 m
        // long at a spacing of 0.5 m add 4 * 2 = 8 m per m; there the unit factor cancels out,
        // because length and spacing are both scaled.
        q.quantity[type - 1] += app.m_layoutLength[i] * f * factor;
    }
    return q;
}

// Reads the number at the start of the text and ignores what follows: "12abc" gives 12 and "1,50"
// gives 1. A minus sign is accepted, so the result can be negative. Empty text gives 0.
float ReadUnitCost(const std::string& text)
{
    std::size_t pos = 0;
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
    // std::from_chars skips no blanks and takes no plus sign, so both are stepped over by hand.
    if (pos < text.size() && text[pos] == '+') ++pos;
    float value = 0.0f;
    const char* first = text.data() + pos;
    // The decimal point is a dot whatever the locale. A number too large for a float, such as
    // 1e39, reports an error and so gives 0.
    const std::from_chars_result r = std::from_chars(first, text.data() + text.size(), value);
    // "inf" and "nan" are no cost: 0, as for a text without a number.
    return r.ec == std::errc() && std::isfinite(value) ? value : 0.0f;
}

using On = fw::On<CQuantities>;
const fw::EventEntry CQuantities::kEvents[] = {
    On::Change(kFirstCost, &CQuantities::OnCost1Change),
    On::Change(kFirstCost + 1, &CQuantities::OnCost2Change),
    On::Change(kFirstCost + 2, &CQuantities::OnCost3Change),
    On::Change(kFirstCost + 3, &CQuantities::OnCost4Change),
    On::Change(kFirstCost + 4, &CQuantities::OnCost5Change),
    On::Command(kPrint, &CQuantities::PrintQuantities),
    On::Command(kSaveText, &CQuantities::OnSaveAsText),
};

// Takes over the unit costs and remarks kept by the application. The "0.00" texts are placeholders
// that OnInitDialog replaces.
CQuantities::CQuantities(fw::Window* parent) : fw::Dialog(kTemplate, kEvents, parent)
{
    // Black text on light grey.
    SetBackgroundColor(fw::RGB(192, 192, 192));
    SetTextColor(fw::kBlack);
    const CQzApp& app = theApp();
    for (int k = 0; k < 5; ++k) {
        // Held as text, so that reopening the dialog shows what was typed and not a reformatted
        // number.
        m_unitCostText[k] = app.m_quantityUnitCost[k];
        m_costText[k] = "0.00";
        m_quantityText[k] = "0.00";
    }
    m_remarks = app.m_quantityRemarks;
    m_totalText = "0.00";
}

// One list serves both directions: UpdateData(true) fills the members from the controls, and
// UpdateData(false) shows the members. A member changed in code therefore stays invisible until
// the second call.
void CQuantities::DoDataExchange(fw::DataExchange& dx)
{
    fw::DDX_Text(dx, kTitle, m_title);
    fw::DDX_Text(dx, kTypeHead, m_typeLabel);
    for (int k = 0; k < 5; ++k) {
        fw::DDX_Text(dx, kFirstCost + k, m_unitCostText[k]);
        fw::DDV_MaxChars(dx, m_unitCostText[k], kUnitCostChars);
        fw::DDX_Text(dx, kFirstCostText + k, m_costText[k]);
        fw::DDX_Text(dx, kFirstQuantity + k, m_quantityText[k]);
    }
    fw::DDX_Text(dx, kTotal, m_totalText);
    fw::DDX_Text(dx, kCostUnit, m_costUnitLabel);
    fw::DDX_Text(dx, kQuantityUnit, m_quantityUnitLabel);
    fw::DDX_Text(dx, kQuantityHead, m_quantityLabel);
    fw::DDX_Text(dx, kCostHead, m_costLabel);
    fw::DDX_Text(dx, kRemarks, m_remarks);
}

// Sets the member texts before calling the base class, because that is where, as in MFC, they
// first reach the controls; there is no UpdateData(false) here.
bool CQuantities::OnInitDialog()
{
    const CQzApp& app = theApp();
    const QuantityTable q = ComputeQuantities(app);
    m_units = q.units;
    m_lengthFactor = q.lengthFactor;
    m_layerCount = q.layerCount;
    for (int k = 0; k < 5; ++k) {
        m_quantity[k] = q.quantity[k];
        m_quantityText[k] = fw::Format("%.2f", m_quantity[k]);
    }

    const int kind = app.m_reinforcementKind;
    const bool geo = IsGeosynthetic(kind);
    const bool imperial = m_units != 0;
    const bool sup = Superscripts(app.m_unitLabelVariant);
    const std::string kindName = results::tables::KindName(kind);
    m_title = std::string(app.m_mode == MODE_DESIGN ? "DESIGN mode : Quantities for " : "ANALYSIS mode : Quantities for ") +
              fw::Format("%d", m_layerCount);
    // A kind without a name leaves the title ending after the layer count and the type heading
    // empty.
    if (!kindName.empty()) m_title += " layers of " + kindName + ".";
    m_typeLabel = kindName.empty() ? std::string() : kindName + "\ntype";
    if (geo) {
        m_quantityLabel = "Area of reinforcement per unit length of wall";
        m_costLabel = "Cost per unit area";
        if (imperial) {
            m_quantityUnitLabel = sup ? "ft \u00B2 / ft" : "ft^2 / ft";
            m_costUnitLabel = sup ? "[ $ ] / ft \u00B2" : "[ $ ] / ft^2";
        } else {
            m_quantityUnitLabel = sup ? "m \u00B2 / m" : "m^2 / m";
            m_costUnitLabel = sup ? "[ $ ] / m \u00B2" : "[ $ ] / m^2";
        }
    } else {
        m_quantityLabel = "Length of reinforcement per unit length of wall";
        m_costLabel = "Cost per unit length";
        m_quantityUnitLabel = imperial ? "(Lineal ft.) / ft" : "(Lineal m.) / m";
        m_costUnitLabel = imperial ? "[ $ ] / ft" : "[ $ ] / m";
    }
    // The costs of the unit costs kept from the last opening.
    ComputeCosts();

    const bool result = fw::Dialog::OnInitDialog();
    // The label can be looked up only once the controls exist, hence after the base class call.
    if (app.m_hideDialogIds == 1)
        if (fw::Control* label = GetDlgItem(kLabel)) label->ShowWindow(fw::SW_HIDE);
    return result;
}

// Recomputes all five costs and the total from the unit cost texts, in the members only; showing
// them is left to the caller.
void CQuantities::ComputeCosts()
{
    for (int k = 0; k < 5; ++k) {
        // Uses the unrounded quantity, so a cost can differ from the product of the displayed
        // figures: 3.336 is shown as 3.34, but at a unit cost of 100 it gives 333.60.
        m_cost[k] = static_cast<double>(ReadUnitCost(m_unitCostText[k])) * m_quantity[k];
        m_costText[k] = fw::Format("%.2f", m_cost[k]);
    }
    m_totalText = fw::Format("%.2f", Total());
}

// Adds the unrounded costs, so the total can be a cent off the sum of the displayed ones. The
// result is narrowed to float, which keeps about seven digits: 1234567.89 becomes 1234567.875 and
// is shown as 1234567.88.
double CQuantities::Total() const
{
    double sum = 0.0;
    for (double c : m_cost) sum += c;
    return static_cast<double>(static_cast<float>(sum));
}

// Here type counts from 0. The row's new cost is shown before the characters are checked, so it is
// already visible while a message is open. UpdateTotal comes last and reads the controls again. If
// the first exchange fails, the costs stay as they were.
void CQuantities::OnUnitCostChange(int type)
{
    if (!UpdateData(true)) return;
    m_cost[type] = static_cast<double>(ReadUnitCost(m_unitCostText[type])) * m_quantity[type];
    m_costText[type] = fw::Format("%.2f", m_cost[type]);
    UpdateData(false);
    CheckUnitCostText(type);
    UpdateTotal();
}

// Only warns and leaves text and cost alone. Each character other than a digit or a dot brings its
// own message, so "1,5x" gives two. A minus sign is also reported, although ReadUnitCost accepts
// it.
void CQuantities::CheckUnitCostText(int type)
{
    const std::string& text = m_unitCostText[type];
    for (std::size_t i = 0; i < static_cast<std::size_t>(kUnitCostChars) && i < text.size(); ++i) {
        const char c = text[i];
        if ((c < '0' || c > '9') && c != '.') CheckCharacter(c);
    }
}

void CQuantities::CheckCharacter(char)
{
    CPolicing msg;
    // The same message whatever the character was, which is why the parameter has no name. DoModal
    // holds up the scan until the message is closed.
    msg.SetError1100();
    msg.DoModal();
}

void CQuantities::UpdateTotal()
{
    if (!UpdateData(true)) return;
    ComputeCosts();
    UpdateData(false);
}

void CQuantities::OnOK()
{
    if (!UpdateData(true)) return;
    // Enter also arrives here, through the default button, so the focus tells a real RETURN from
    // an Enter typed in an edit. From the fifth unit cost Enter goes to the remarks, and from
    // there to the first. With the focus on any other control nothing happens.
    const int focus = GetFocusId();
    if (focus == fw::IDOK) {
        CQzApp& app = theApp();
        // The texts are stored as typed, including any that CheckUnitCostText complained about.
        for (int k = 0; k < 5; ++k) app.m_quantityUnitCost[k] = m_unitCostText[k];
        app.m_quantityRemarks = m_remarks;
        EndDialog(fw::IDOK);
        return;
    }
    // Enter walks the remarks and the five unit costs in a ring.
    if (focus == kRemarks)
        SetFocus(kFirstCost);
    else if (focus >= kFirstCost && focus < kFirstCost + 4)
        SetFocus(focus + 1);
    else if (focus == kFirstCost + 4)
        SetFocus(kRemarks);
}

// Refreshes the members first, as the view prints them directly. The view is a local object and
// lives only as long as this call.
void CQuantities::PrintQuantities()
{
    if (!UpdateData(true)) return;
    QuantitiesPrintView view(*this);
    fw::PrintView(view);
}

// Builds the report without line ends, which OnSaveAsText adds. It reads members and not controls,
// so the caller has to run UpdateData(true) beforehand.
std::vector<std::string> CQuantities::QuantitiesTextLines() const
{
    const CQzApp& app = theApp();
    const int kind = app.m_reinforcementKind;
    const bool geo = IsGeosynthetic(kind);
    const bool imperial = m_units != 0;
    const bool sup = Superscripts(app.m_unitLabelVariant);
    const std::string rule(65, '=');
    std::vector<std::string> lines = {m_title, m_remarks, "  ", "", "", "", rule};
    if (geo) {
        lines.push_back(kind == REINF_GEOGRID ? " Geogrid      Area of reinforcement   Cost per unit area   Cost"
                                              : " Geotextile   Area of reinforcement   Cost per unit area   Cost");
        lines.push_back("   type       per unit length of wall");
        if (sup)
            lines.push_back(imperial ? "                      ft\u00B2 / ft.           [$] / ft\u00B2        [$]"
                                     : "                       m\u00B2 / m.            [$] / m\u00B2         [$]");
        else
            lines.push_back(imperial ? "                      ft^2/ ft.           [$] / ft^2       [$]"
                                     : "                       m^2/ m.            [$] / m^2        [$]");
    } else {
        lines.push_back(kind == REINF_METAL_MAT ? " Metal Mats   Length of reinforcement        Cost per      Cost"
                                                : " Metal Strip  Length of reinforcement        Cost per      Cost");
        lines.push_back("   type       per unit length of wall      unit length");
        lines.push_back(imperial ? "               [Lineal ft.] / ft.           [$] / ft       [$]"
                                 : "               [Lineal m.] / m.             [$] / m        [$]");
    }
    lines.push_back(rule);
    // Fixed widths put the right edges of the numbers in columns 27, 47 and 63, under the headings
    // in a fixed-pitch font. A number wider than its field pushes the rest of its row to the
    // right.
    for (int k = 0; k < 5; ++k)
        lines.push_back(fw::Format("    #%d %20.2f%20.2f%16.2f", k + 1, m_quantity[k],
                                   static_cast<double>(ReadUnitCost(m_unitCostText[k])), m_cost[k]));
    lines.push_back(rule);
    lines.push_back(std::string(42, ' ') + "Total:    $ " + fw::Format("%.2f", Total()));
    lines.insert(lines.end(), {"  ", "", "", ""});
    return lines;
}

// Collects the whole text before writing it in one go. If no path comes back from the file dialog,
// nothing is written and no message appears; a failed write is reported with its reason.
void CQuantities::OnSaveAsText()
{
    if (!UpdateData(true)) return;
    fw::FileDialogRequest request;
    request.save = true;
    request.defaultExtension = "txt";
    request.initialPath = fw::ProposedFileName(theApp().m_projectTitle, "txt");
    request.overwritePrompt = true;
    request.owner = this;
    const std::optional<std::string> path = fw::GetSaveFileName(request);
    if (!path) return;
    std::string content;
    // The superscript two takes two bytes in UTF-8 but one in Latin-1, so the conversion also
    // keeps the heading aligned when a viewer counts bytes.
    for (const std::string& line : QuantitiesTextLines()) content += fw::Utf8ToLatin1(line) + "\r\n";
    const fw::FileResult written = fw::WriteTextFile(*path, content);
    if (!written)
        fw::AfxMessageBox("The quantities could NOT be saved:\n" + written.message, fw::MB_OK | fw::MB_ICONWARNING);
}
