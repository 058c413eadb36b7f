/*
 * Tells the user which points of a connection test table went over the ratio limit of 1.00.
 * OnInitDialog turns the codes and flags set by the caller into five strings, and DoDataExchange
 * ties these to the static texts. The strings are overwritten on opening, so the caller sets the
 * codes and not the texts.
 */
#include "connection/CWarningCRuCRs.h"

#include "framework/ui/DataExchange.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"

namespace {
using enum fw::ControlKind;
using namespace fw::st;
const fw::ControlTemplate kControls[] = {
    {2301, Static, "", {7, 6, 213, 26}, Center | Multiline},
    {0, Frame, "", {7, 36, 213, 1}},
    {1796, Static, "", {20, 42, 190, 8}},
    {1807, Static, "", {20, 53, 190, 8}},
    {0, Frame, "", {7, 65, 213, 1}},
    {1797, Static, "", {20, 70, 90, 48}, Multiline},
    {1802, Static, "", {118, 70, 100, 48}, Multiline},
    {fw::IDOK, DefButton, "&RETURN", {88, 122, 50, 14}},
    {input::kDialogIdLabel, Static, "IDD_WARNING_CRuCRs", {146, 126, 78, 8}},
};
const fw::DialogTemplate kTemplate{378, "IDD_WARNING_CRuCRs", "Warning: Some values are off limit",
                                   {0, 0, 227, 141}, {"Arial", 8}, kControls};
} // namespace

CWarningCRuCRs::CWarningCRuCRs(fw::Window* parent) : input::InputDialog(kTemplate, {}, parent) {}

bool CWarningCRuCRs::OnInitDialog()
{
    const bool second = m_ratioWording != 0;
    m_message = second ? "The values of CRult or CRcr are limited to a maximum of 1.00.\n\nPlease check:"
                       : "The values of CRu or CRs are limited to a maximum of  1.00.\n\nPlease check:";
    const int kind = theApp().m_reinforcementKind;
    // The type number is printed as given, with no 1 added, unlike the point numbers below. For a
    // kind that is neither geogrid nor geotextile the line is the number alone.
    m_typeLine = std::string(kind == REINF_GEOGRID ? "Geogrid type #" : kind == REINF_GEOTEXTILE ? "Geotextile type #" : "") +
                 std::to_string(m_typeNumber);
    const char* tables[2][2] = {{"CRu vs. Sigma", "CRs vs. Sigma"}, {"CRult vs. Sigma", "CRcr vs. Sigma"}};
    // Any code but 0 selects the second table, the initial -1 included, so a caller must set 0 for
    // the first. Wording 1 with table 0 gives "Table: CRult vs. Sigma".
    m_tableLine = std::string("Table: ") + tables[second][m_tableKind != 0];
    const char* names[2][2] = {{"\nCRu at data point #", "\nCRs at data point #"},
                               {"\nCRult at data point #", "\nCRcr at data point #"}};
    m_sigmaList = " ";
    m_ratioList = " ";
    // Each entry starts with a line break, so the entries begin below the first line. Flags 1, 0,
    // 1 name points #1 and #3; a list without flags stays a single space.
    for (int k = 0; k < 5; ++k) {
        if (m_sigmaFlags[k] == 1) m_sigmaList += "\nSigma at data point #" + std::to_string(k + 1);
        if (m_pointFlags[k] == 1) m_ratioList += names[second][m_listKind != 0] + std::to_string(k + 1);
    }
    return input::InputDialog::OnInitDialog();
}

void CWarningCRuCRs::DoDataExchange(fw::DataExchange& dx)
{
    fw::DDX_Text(dx, 2301, m_message);
    fw::DDX_Text(dx, 1796, m_typeLine);
    fw::DDX_Text(dx, 1807, m_tableLine);
    fw::DDX_Text(dx, 1797, m_sigmaList);
    fw::DDX_Text(dx, 1802, m_ratioList);
}
