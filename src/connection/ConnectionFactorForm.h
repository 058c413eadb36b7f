#pragma once
// The base of the reduction-factor forms of the facing chain: a table of
// five reinforcement types with factor columns, a few single entries (a
// seismic percentage, targets, a T-lot option) and the buttons NEXT (or
// OK), Cancel, Default, TRUNCATE and the calculator.
//
// A form describes itself as data: its columns and entries in the order the
// exchange reads and tests them (hidden and disabled ones included), which
// of them Enter walks through, and their defaults. The base does the rest:
// - the exchange stops at the first entry that fails its test (the
//   framework's "Enter a number between %1 and %2." and the like);
// - Enter moves the focus along the cycle of visible, enabled entries; only
//   with the focus on NEXT are the values stored and the form closed;
// - m_confirmed is 1 from construction and after NEXT, 0 after Cancel; the
//   navigator reads it after the modal loop.
//
// The layout is built from the same description (ConnectionFactorLayout).

#include "input/common/InputDialog.h"

#include <string>
#include <vector>

namespace connection {

// Control ids shared by the forms.
namespace formid {
inline constexpr int kTypeHeading = 1880;
inline constexpr int kNote = 1881;
inline constexpr int kBoxHeading = 1882;
inline constexpr int kSeismicBefore = 1883;
inline constexpr int kSeismicAfter = 1884;
inline constexpr int kGroupHeading1 = 1885;
inline constexpr int kGroupHeading2 = 1886;
inline constexpr int kQuote = 1887;
inline constexpr int kUnitLabel = 1888;
inline constexpr int kRadioCaption = 1889;
inline constexpr int kBreakPanel = 1891;   // "Target Fs as a Reference"
inline constexpr int kBreakPanelCdr = 1892; // "Target CDR as a Reference"
inline constexpr int kPulloutPanel = 1893;
inline constexpr int kBreakLabel = 1894;
inline constexpr int kPulloutLabel = 1895;
inline constexpr int kSeismic = 1290;
inline constexpr int kBreakTarget = 1295;
inline constexpr int kPulloutTarget = 1296;
inline constexpr int kTlotEqualsTult = 1297;
inline constexpr int kTlotUser = 1298;
inline constexpr int kDefault = 1013;
inline constexpr int kTruncate = 2098;
inline constexpr int kCalculator = 1857;
inline constexpr int kRowLabel = 2149; // 2149 to 2153
// First entry of each column (five ids, one per type) and its heading.
inline constexpr int kRFd = 1701;
inline constexpr int kRFc = 1711;
inline constexpr int kFsBreak = 1721;
inline constexpr int kFsPullout = 1731;
inline constexpr int kCRu = 1741;
inline constexpr int kTlot = 1751;
inline constexpr int kFsLongTerm = 1761;
inline constexpr int kMetalCRu = 1946;
inline constexpr int kHeadingOffset = 100; // heading of column c: c + 100 (1801 to 1861, 2046)
} // namespace formid

// How a form is laid out: which columns, which single entries.
struct FactorColumnLook {
    int firstId = 0;
    const char* heading = "";
    int slot = 0; // column position; two columns may share one
    int span = 1; // slots the heading spans
};
struct FactorFormLook {
    const char* boxHeading = nullptr; // a heading box above the table
    int boxHeight = 34;
    const char* group1 = nullptr;     // over slots 0-1
    const char* group2 = nullptr;     // over slots 2-3
    std::vector<FactorColumnLook> columns;
    bool seismic = false;             // a percentage line below the table
    const char* seismicBefore = "";
    const char* seismicAfter = "";
    const char* quote = nullptr;      // text below the percentage line
    const char* note = nullptr;
    bool tlotOption = false;          // the T-lot radio pair
    const char* radioCaption = "";
    bool breakTarget = false;
    const char* breakLabel = "For Break :";
    bool pulloutTarget = false;
    bool truncate = true;
    bool calculator = false;
    const char* okText = nullptr;     // null: the NEXT picture button
    int naSlot = -1;                  // a column of five "N/A" boxes at this slot
};
// Builds the template of a form: its controls (kept for the life of the
// program) and a size that holds them.
fw::DialogTemplate MakeFactorFormTemplate(int resourceId, std::string_view resourceName, std::string_view caption,
                                          const FactorFormLook& look);

class CConnectionFactorForm : public input::InputDialog {
public:
    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;
    void OnCancel() override;
    void OnDefault();
    void OnTruncate();
    void OnCalculator();
    void OnTlotEqualsTult();
    void OnTlotUser();

    int m_confirmed = 1;
    int m_lastTypeIndex = 0;
    std::string m_typeLabel[5];
    std::string m_typeCaption;

protected:
    CConnectionFactorForm(const fw::DialogTemplate& t, fw::Window* parent);

    // The exchange, in order.
    void AddColumn(int firstId, double* values, double min, double max, bool truncates);
    void AddNumber(int id, double& value);
    void AddInteger(int id, int& value, int min, int max);
    void AddRadio(int firstId, int& value);
    // Enter walks these, closing the loop.
    void SetCycle(std::vector<int> ids) { m_cycle = std::move(ids); }

    // Layout of the case, row labels, captions; before the members are shown.
    virtual void Arrange() {}
    virtual void Defaults() = 0;
    virtual void Store() = 0;
    // The T-lot entries follow the option (forms with a T-lot column).
    virtual void ApplyTlotOption() {}
    // The T-lot column offered, its heading and unit enabled, only for the user's own values.
    void ApplyTlotColumn(int tlotOption);

    // Disables the five entries of a column beyond the offered rows (or all).
    void OfferRows(int firstId, bool all = false);
    void ShowColumn(int firstId, bool show);
    void SetRowLabels();
    void SetTypeHeading(const char* geogrid, const char* geotextile);

private:
    enum class ItemKind { Column, Number, Integer, Radio };
    struct Item {
        ItemKind kind;
        int id;
        double* d;
        int* i;
        double min, max;
        bool ranged;
        bool truncates;
    };
    std::vector<Item> m_items;
    std::vector<int> m_cycle;
};

// TRUNCATE: three decimals, halves up.
double TruncateFactor(double value);

} // namespace connection
