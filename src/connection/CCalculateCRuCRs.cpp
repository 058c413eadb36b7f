/*
 * Turns block weights and measured connection strengths of one reinforcement type into two sets of
 * points, Sigma with a ratio to Tult; a Kind adapts the one dialog class to its two variants.
 * OnInitDialog clears the result arrays and sets up both tables, and leaving a cell runs the list
 * from Checks through OnGridChange. OnOK puts the same list to the whole dialog and only then
 * reads the tables again and writes the arrays. Checks and OnOK take Wu and Tult from the same
 * sources, so the divisors are the values that were checked.
 */
#include "connection/CCalculateCRuCRs.h"

#include "connection/PointTable.h"
#include "engine/AnalysisColumns.h"
#include "framework/core/Format.h"
#include "framework/grid/Grid.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Ids.h"
#include "messages/CPolicing.h"
#include "messages/PolicingTeller.h"
#include "state/CQzApp.h"

#include <algorithm>

namespace {

using enum fw::ControlKind;
using namespace fw::st;

// Both variants use the grid ids 2362 and 2363, so the class can address either layout alike;
// Revised only swaps wording.
template <const char* Name, bool Revised>
struct Layout {
    static constexpr fw::ControlTemplate kControls[] = {
        {2362, GridControl, "", {4, 8, 126, 118}},
        {2363, GridControl, "", {136, 8, 126, 118}},
        {0, Frame, "", {20, 130, 1, 8}},
        {0, Frame, "", {21, 137, 5, 1}},
        {0, Static, "Click on button to delete a row", {60, 133, 146, 8}, Center},
        {0, Frame, "", {148, 130, 1, 8}},
        {0, Static, "Legend :", {13, 148, 60, 8}},
        {0, Static, "(1)  Confining stress between stacked blocks =", {13, 162, 160, 8}},
        {0, Static, " Weight of blocks", {176, 157, 90, 8}},
        {0, Frame, "", {176, 166, 86, 1}},
        {0, Static, " Wu, Depth of facing unit", {176, 168, 90, 8}},
        {0, Static, "(2)", {13, 186, 14, 8}},
        {0, Static, Revised ? "CRult =" : "CRu =", {30, 186, 30, 8}},
        {0, Static, "Tc-ult", {62, 181, 34, 8}, Center},
        {0, Frame, "", {62, 190, 34, 1}},
        {2509, Static, "Tult-i", {62, 192, 34, 8}, Center},
        {0, Static, "(3)", {130, 186, 14, 8}},
        {0, Static, Revised ? "CRcr =" : "CRs =", {147, 186, 30, 8}},
        {0, Static, Revised ? "Tcre" : "Tc-po", {179, 181, 34, 8}, Center},
        {0, Frame, "", {179, 190, 34, 1}},
        {2510, Static, "Tult-i", {179, 192, 34, 8}, Center},
        {0, Static, " Where :", {13, 206, 40, 8}},
        {2511, Static, "Tc-ult is peak rupture strength of the reinforcement at the connection.", {6, 216, 258, 8}},
        {2516, Static, "Tult-i is ultimate tensile strength of reinforcement type i .", {6, 226, 258, 8}},
        {0, Static, Revised ? "Tcre is the extrapolated (75 to 100 years) connection strength of reinforcement."
                            : "Tc-po is the peak pullout strength of reinforcement between stacked blocks.",
         {6, 236, 258, 8}},
        {input::kDialogIdLabel, Static, Name, {13, 252, 100, 8}},
        {fw::IDOK, DefButton, "&OK", {150, 249, 50, 14}},
        {fw::IDCANCEL, Button, "&Cancel", {206, 249, 50, 14}},
    };
};

// These must be named arrays with static storage: a string literal is not allowed as the template
// argument Name.
constexpr char kNameCRuCRs[] = "IDD_CALCULATE_CRuCRs";
constexpr char kNameCRultCRcr[] = "IDD_CALCULATE_CRultCRcr";
const fw::DialogTemplate kCRuCRs{863, kNameCRuCRs, "Raw Data Translated to \"CRu\" and \"CRs\"", {0, 0, 266, 270}, {},
                                 Layout<kNameCRuCRs, false>::kControls};
const fw::DialogTemplate kCRultCRcr{862, kNameCRultCRcr, "Raw Data Translated to \"Rult\" and \"CRcr\"",
                                    {0, 0, 266, 270}, {}, Layout<kNameCRultCRcr, true>::kControls};

// In this kind the column headers keep "#1" whatever the type, and the template's label texts stay
// as they are.
const CRawDataConverter::Kind kKindCRuCRs{&kCRuCRs, false, "Tc-po", true, fw::RGB(0x77, 0xFF, 0x77),
                                          fw::RGB(0xB7, 0xFF, 0xB7), fw::RGB(0xFF, 0xFF, 0x97),
                                          fw::RGB(0xFF, 0xFF, 0xB7)};
const CRawDataConverter::Kind kKindCRultCRcr{&kCRultCRcr, true, "Tcre", false, fw::RGB(0x96, 0xD5, 0xD5),
                                             fw::RGB(0xCE, 0xFF, 0xFF), fw::RGB(0xFF, 0xB0, 0x62),
                                             fw::RGB(0xFF, 0xDC, 0xB9)};

constexpr fw::Color kConverterGrey = fw::RGB(156, 156, 156);

} // namespace

// m_kind is a reference, so a Kind must outlive its dialog; the two constants above do.
CRawDataConverter::CRawDataConverter(const Kind& kind, fw::Window* parent)
    : input::InputDialog(*kind.tmpl, {}, parent), m_kind(kind)
{
    SetBackgroundColor(kConverterGrey);
}

CCalculateCRuCRs::CCalculateCRuCRs(fw::Window* parent) : CRawDataConverter(kKindCRuCRs, parent) {}
CCalculateCRultCRcr::CCalculateCRultCRcr(fw::Window* parent) : CRawDataConverter(kKindCRultCRcr, parent) {}

void CRawDataConverter::DoDataExchange(fw::DataExchange& dx)
{
    // OnInitDialog leaves these strings empty for the CRu/CRs kind, so exchanging them would blank
    // the labels of the template.
    if (!m_kind.perTypeHeaders) return;
    fw::DDX_Text(dx, 2509, m_tultLabel1);
    fw::DDX_Text(dx, 2510, m_tultLabel2);
    fw::DDX_Text(dx, 2511, m_tcultNote);
    fw::DDX_Text(dx, 2516, m_tultNote);
}

bool CRawDataConverter::OnInitDialog()
{
    // Every opening starts with empty tables, whatever the arrays held.
    for (int k = 0; k < 6; ++k) m_sigma1[k] = m_sigma2[k] = connection::kPointNotGiven;
    // The Sigma arrays have a sixth entry. OnOK writes only five, so the marker set above stays in
    // the last one.
    for (int k = 0; k < 5; ++k) m_ratio1[k] = m_ratio2[k] = 0.0;
    SetWindowText(fw::Format("Raw Data for Connection Strength for Type #%d", m_typeIndex + 1));
    if (m_kind.perTypeHeaders) {
        const int method = theApp().m_designMethod;
        // Only the wording follows the design method here; the divisor comes from TultShown in
        // either case.
        const bool lot = method == METHOD_AASHTO_2017 || method == METHOD_STIFFNESS_2020;
        m_tultLabel1 = m_tultLabel2 = lot ? "T-lot-i" : "Tult-i";
        m_tcultNote = "Tc-ult is peak strength of the reinforcement at the connection.";
        m_tultNote = lot ? "T-lot-i is lot tensile strength of reinforcement type i ."
                         : "Tult-i is ultimate tensile strength of reinforcement type i .";
    }
    const std::string unit = UnitLabel(input::Quantity::ForcePerLength);
    const std::string n = m_kind.perTypeHeaders ? std::to_string(m_typeIndex + 1) : "1";
    // Gathers what differs between the two tables so that one loop sets up both. The sheet is a
    // reference because the member itself must stay attached after this function.
    struct Side {
        CSpread_7065& sheet;
        int id;
        std::string header;
        fw::Color odd, even;
        const double* sigma;
        const double* ratio;
    };
    Side sides[2] = {{m_grid1, 2362, "Tc-ult (#" + n + ")", m_kind.odd1, m_kind.even1, m_sigma1, m_ratio1},
                     {m_grid2, 2363, std::string(m_kind.secondStrength) + " (#" + n + ")", m_kind.odd2, m_kind.even2,
                      m_sigma2, m_ratio2}};
    for (Side& s : sides) {
        fw::Control* c = GetDlgItem(s.id);
        if (!c || !c->GetGrid()) continue;
        s.sheet.Attach(*c->GetGrid());
        connection::PointTableLook look{"Weight of Blocks", s.header, unit, unit, s.odd, s.even, 9.0, 8.0};
        connection::SetUpPointTable(s.sheet, look);
        connection::FillPointTable(s.sheet, s.sigma, s.ratio, engine::kConnectionPointNotGivenAbove);
        // The handler is called after this function has ended, so it captures the table's number
        // by value; a reference to s would then point to a local that is gone.
        const int which = s.id == 2362 ? 0 : 1;
        c->GetGrid()->SetChangeHandler([this, which](int col, int row) { OnGridChange(which, col, row); });
    }
    return input::InputDialog::OnInitDialog();
}

// Builds the list afresh from the cells as they now stand and tells which cell was left, so
// leaving a cell and OK share one set of rules.
void CRawDataConverter::OnGridChange(int which, int col, int row)
{
    connection::PassesCellChecks(*this, Checks(), which == 0 ? 2362 : 2363, col, row);
}

// The index is held to 0..4, so an index of 7 reads entry 4. Design mode has its own array of
// Tult; every other mode uses the second one. The factor brings the value to the display unit of
// the typed strengths, so they can be compared and divided directly.
double CRawDataConverter::TultShown() const
{
    const CQzApp& app = theApp();
    const int type = std::clamp(m_typeIndex, 0, 4);
    return (app.m_mode == MODE_DESIGN ? app.m_geosynTult : app.m_geosynTultAnl)[type] *
           FactorOf(input::Quantity::ForcePerLength);
}

namespace {
template <class Entry>
fw::Teller Tell(Entry entry)
{
    return policing::TellerOf(entry, 0);
}
} // namespace

// In the order OK asks them: a cell that reads as no number (as its cell is
// left too); row by row a strength above Tult (Error No.911) and, in the
// CRu/CRs converter, a value typed below 0 (Error No.912), the keys in the
// cell; a row that holds half a point or whose weight makes no point;
// a table left blank beside one filled (Error No.913); then Wu and Tult,
// which the translation divides by and which are no field of this dialog:
// the message names the value, the keys stay put.
std::vector<fw::FieldCheck> CRawDataConverter::Checks()
{
    std::vector<fw::FieldCheck> checks;
    if (!GetDlgItem(2362) || !GetDlgItem(2363)) return checks;
    // Nothing typed: OK translates nothing, and refuses nothing.
    if (connection::PointTableIsBlank(m_grid1) && connection::PointTableIsBlank(m_grid2)) return checks;
    const std::string second = std::string(m_kind.secondStrength);
    const connection::PointCellNames names1{"the weight", "Tc-ult", "Tc-ult"}, names2{"the weight", second, second};
    for (fw::FieldCheck& check : connection::UnreadCellChecks(m_grid1, 2362, names1)) checks.push_back(std::move(check));
    for (fw::FieldCheck& check : connection::UnreadCellChecks(m_grid2, 2363, names2)) checks.push_back(std::move(check));
    double w1[5], t1[5], w2[5], t2[5];
    connection::ReadPointTable(m_grid1, w1, t1);
    connection::ReadPointTable(m_grid2, w2, t2);
    const double tult = TultShown();
    for (int k = 0; k < 5; ++k) {
        // At most one check per row, the left table first: with Tult 50, strengths of 60 and 55 in
        // row 2 give one check, on table 2362, column 2, row 2. A strength equal to Tult passes.
        // The closing false keeps the test for OK, so the cell can be left meanwhile.
        if (t1[k] > tult || t2[k] > tult)
            checks.push_back(connection::CellCheck(t1[k] > tult ? 2362 : 2363, 2, k + 1,
                                                   Tell([k, tult](CPolicing& p) { p.SetError911(k, tult); }), false));
        if (!m_kind.checksNegative) continue;
        // As typed: a weight below 0 after row 1 reads as no point.
        const struct {
            CSpread_7065* sheet;
            int grid, col;
        } cells[] = {{&m_grid1, 2362, 1}, {&m_grid1, 2362, 2}, {&m_grid2, 2363, 1}, {&m_grid2, 2363, 2}};
        // The order is left weight, left strength, right weight, right strength, and the first
        // negative one takes the row's single message. A cell that gives no number is passed over.
        for (const auto& c : cells)
            if (double typed = 0.0; connection::ReadCell(*c.sheet, c.col, k + 1, typed) && typed < 0.0) {
                checks.push_back(
                    connection::CellCheck(c.grid, c.col, k + 1, Tell([k](CPolicing& p) { p.SetError912(k); }), false));
                break;
            }
    }
    // No row typed is dropped without a word: the converter has no line to say so.
    for (fw::FieldCheck& check : connection::HalfPointChecks(m_grid1, 2362, engine::kConnectionPointNotGivenAbove,
                                                             names1, true))
        checks.push_back(std::move(check));
    for (fw::FieldCheck& check : connection::HalfPointChecks(m_grid2, 2363, engine::kConnectionPointNotGivenAbove,
                                                             names2, true))
        checks.push_back(std::move(check));
    // One table left blank gives no point to translate: the keys go to its
    // first row. Both blank is no refusal: OK then translates nothing.
    const bool blank1 = connection::PointTableIsBlank(m_grid1), blank2 = connection::PointTableIsBlank(m_grid2);
    if (blank1 != blank2)
        checks.push_back(connection::CellCheck(blank1 ? 2362 : 2363, 1, 1, Tell([](CPolicing& p) { p.SetError913(); }),
                                               false));
    const double wu = theApp().m_blockDepthWu * FactorOf(input::Quantity::Length);
    // The test returns true when the value is refused. In the form !(wu > 0.0) it also catches a
    // NaN, which wu <= 0.0 would let through. The values are captured by copy because the list is
    // used after this function has returned.
    checks.push_back({0, [wu] { return !(wu > 0.0); }, Tell([](CPolicing& p) { p.SetError114(); })});
    // With Tult at 0, a typed strength of 10 is already refused by the row test, which stands
    // earlier in the list; this entry covers strengths that are all 0.
    checks.push_back({0, [tult] { return !(tult > 0.0); }, Tell([tult](CPolicing& p) { p.SetError911(0, tult); })});
    return checks;
}

void CRawDataConverter::OnOK()
{
    if (!UpdateData(true)) return;
    // Both tables left blank: nothing was entered, so OK translates nothing
    // and leaves the opener's points as they are, as Cancel does.
    if (connection::PointTableIsBlank(m_grid1) && connection::PointTableIsBlank(m_grid2)) {
        // Going on instead would reach the divisions with Wu and Tult unchecked, because Checks
        // returns an empty list for two blank tables.
        EndDialog(fw::IDCANCEL);
        return;
    }
    if (!PassesChecks()) return;
    double w1[5], t1[5], w2[5], t2[5];
    connection::ReadPointTable(m_grid1, w1, t1);
    connection::ReadPointTable(m_grid2, w2, t2);
    // Weights are forces per length and Wu is a length, both in display units, so the quotient is
    // a stress: 30 kN/m over 0.3 m gives 100 kPa.
    const double wu = theApp().m_blockDepthWu * FactorOf(input::Quantity::Length);
    const double tult = TultShown();
    for (int k = 0; k < 5; ++k) {
        // A point not given keeps the plain marker, whatever Wu is.
        m_sigma1[k] = w1[k] == connection::kPointNotGiven ? connection::kPointNotGiven : w1[k] / wu;
        // A strength of 20 against Tult 50 gives 0.4. Checks has refused strengths above Tult, so
        // the ratio does not exceed 1. A point not given is marked in its Sigma alone.
        m_ratio1[k] = t1[k] / tult;
        m_sigma2[k] = w2[k] == connection::kPointNotGiven ? connection::kPointNotGiven : w2[k] / wu;
        m_ratio2[k] = t2[k] / tult;
    }
    EndDialog(fw::IDOK);
}
