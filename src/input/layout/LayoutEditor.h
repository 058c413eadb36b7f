#pragma once
// The base of the four layer layout editors (DESIGN and ANALYSIS, for
// geosynthetic and metal reinforcement). It holds the whole mechanics:
//
// - a working list of 110 slots in display units, bottom layer first;
//   slots above the top layer hold type 0 and an elevation above 100000;
// - the layer grid: 100 rows, sorted by height when the user leaves it
//   (never under his typing), a click on a row number deletes that layer;
// - "Click to add top layer", "Click to delete top layer", "&Default";
// - a cell that holds no number, a height below 0, a type no project
//   holds, an Rc or a length beyond its range is refused as the user
//   leaves it, the text kept to mend and the layer named by its row's
//   numeral; so is a "Type #" of an added top layer no project holds;
// - OK: only with the focus on OK; the cells first, as the table shows
//   them (the first refused), then every check in its order and every
//   failure reported, the keys then in the cell the first one names; only
//   a list without failure is written back in SI with the fill values
//   above the layer count. The checks compare lengths as the grid shows
//   them (two decimals, display units).
//
// What an editor has of its own is data: the columns of its grid, its
// checks in their order and its write-back (LayoutStore rows), plus its
// picture. No editor creates a 101st layer: the grid has 100 rows and
// the add button refuses.

#include "input/common/InputDialog.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class CSpread_7065;

namespace layoutedit {

inline constexpr int kSlots = 110;
inline constexpr int kMaxLayers = 100;

// What a grid column holds.
enum class LayerField : unsigned char { Elevation, Length, Sh, Type, Rc };

// One write-back row: slot i of the working list / lengthFactor (or as is)
// into values[i] (or types[i]) below the count, `fill` from the count to 99.
struct LayoutStore {
    LayerField field;
    double* values = nullptr;
    int* types = nullptr;
    double fill = 0.0;
};

// The cell a failed check of OK names: the layer (its row) and the column
// the user mends it in.
struct FailedCell {
    LayerField field = LayerField::Elevation;
    int row = 0;
};
// One check of OK, on the layers as the table shows them: the layer it
// refuses (its row, 0 when it passes), the column the user mends it in,
// and its message, worded for that layer. A question the user may go past
// (`question`) is asked at OK only, and is no refusal. (What a cell holds
// alone is its cell's check: LayoutEditor::CellChecks.)
struct LayoutCheck {
    LayerField field = LayerField::Elevation;
    std::function<int()> failingRow;
    std::function<fw::Teller(int row)> tell;
    // Shows its question for the row; true when the user returns to change.
    std::function<bool(int row)> question = {};
};

// Control ids of the editors.
inline constexpr int kGrid = 2374;
inline constexpr int kGridRc = 2375;
inline constexpr int kNewSpacing = 1520;
inline constexpr int kNewLength = 1521;
inline constexpr int kNewHorzSpacing = 1522;
inline constexpr int kNewType = 1523;
inline constexpr int kAddTop = 1524;
inline constexpr int kDeleteTop = 1525;
inline constexpr int kDefault = 1013;
inline constexpr int kTip = 2156;
inline constexpr int kHdText = 1530;
inline constexpr int kHalfHdText = 1531;
inline constexpr int kSpacingUnit = 1532;
inline constexpr int kLengthUnit = 1533;
inline constexpr int kHorzSpacingUnit = 1534;
inline constexpr int kXReadout = 1535;
inline constexpr int kYReadout = 1536;
inline constexpr int kTAllowDenominator = 1537;
inline constexpr int kFormulaAvailable = 1540;   // T available = ...
inline constexpr int kFormulaLongTerm = 1541;    // T long-term strength = ...
inline constexpr int kFormulaAllowable = 1542;   // T allowable <= T available

class LayoutEditor : public input::InputDialog {
public:
    struct Variant {
        bool analysis = false;
        bool metal = false;
    };
    LayoutEditor(const fw::DialogTemplate& t, Variant variant);
    ~LayoutEditor() override;

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;
    // The checks of LayoutChecks, as the reading of the dialogs asks them.
    std::vector<fw::FieldCheck> Checks() override;

    // --- display factors (fixed at opening) ---
    int m_imperial = 0;
    double m_lengthFactor = 1.0;
    double m_pressureFactor = 1.0, m_strengthFactor = 1.0, m_forceFactor = 1.0, m_unitWeightFactor = 1.0;
    double m_mmFactor = 1.0, m_stressFactor = 1.0, m_areaFactor = 1.0;
    double m_spacingInputFactor = 0.01; // cm (SI) or inch (Imperial) to display length

    // --- the working list, display units ---
    int m_layerCount = 0;
    int m_clearedUpTo = 0; // OK clears the slots below this past the layers: those that held one, all after Default
    double m_layerElevation[kSlots] = {};
    double m_layerLength[kSlots] = {};
    double m_layerShEntry[kSlots] = {};
    double m_layerRcEntry[kSlots] = {};
    int m_layerType[kSlots] = {};
    int m_lastType = 0;

    // --- geometry, display length ---
    double m_wallHeightDisp = 0.0;
    double m_superOffsetDisp = 0.0, m_superStepRiseDisp = 0.0, m_superE1Disp = 0.0;
    double m_wallBatter = 0.0, m_wallBackslope = 0.0; // degrees

    // --- the new top layer, as typed ---
    double m_newSpacing = 1.0;     // cm or inch
    double m_newLength = 1.0;      // display length
    double m_newHorzSpacing = 1.0; // cm or inch
    double m_newType = 1.0;        // an integer edit but in the metal ANALYSIS editor

    std::string m_hdText, m_halfHdText, m_xReadout = "X = N/A", m_yReadout = "Y = N/A";

    // Client size recorded by the last paint; the read-outs and the
    // redrawn areas are fractions of it.
    int m_clientWidth = 0, m_clientHeight = 0;

    // The design height Hd = E + H in display length.
    double DesignHeight() const;
    // The grid being edited (the one shown).
    CSpread_7065* ActiveGrid() const;
    bool ShowsRcGrid() const { return m_rcGridShown; }

protected:
    // --- what each editor gives ---
    virtual std::vector<LayerField> Columns(bool rcGrid) const = 0;
    // Header cells and widths of a grid (after the base has set the shape).
    virtual void BuildHeaders(CSpread_7065& grid, bool rcGrid) = 0;
    virtual std::vector<LayoutCheck> LayoutChecks() = 0;
    virtual std::vector<LayoutStore> Stores() = 0;
    // The layout in the design state, read when the dialog opens (SI).
    virtual void LoadLayout() = 0;
    // The count and the new-layer values written with the layout.
    virtual void StoreExtras() = 0;
    // Sh of the ten default layers and of the slots above them.
    virtual double DefaultSh() const { return 0.0; }
    virtual double DefaultShFill() const { return 0.0; }
    // The type a cell reads as.
    virtual int TypeOfCell(double value) const;
    // The picture and its read-outs.
    virtual void DrawPicture(fw::DC& dc) = 0;
    virtual void UpdateReadouts(fw::Point at) = 0;
    // Areas redrawn after a change of the list, in client pixels.
    virtual fw::Rect ChangedArea() const = 0;
    virtual fw::Rect AddDeleteArea() const { return ChangedArea(); }
    // Rc of a new row of the Rc grid (the ANALYSIS Rc of its type).
    virtual double NewRowRc(int type) const;

    // --- shared checks, in the wording of their messages ---
    LayoutCheck CheckCount();
    LayoutCheck CheckFacingGap();                 // 167, superimposed walls
    LayoutCheck CheckLowerTierLength();           // 3166, superimposed walls
    LayoutCheck CheckTypes(bool onlyBelowSentinel); // 164
    LayoutCheck CheckAboveWall(bool needsLength); // 165
    LayoutCheck CheckSameElevation();             // 161
    LayoutCheck CheckZero(LayerField field);      // 163 (Length), 162 (Sh); not the walls' own lengths

    // A header cell spanning `cols` x `rows` from (col, header row index
    // `row`, 0 the top one), its text wrapped.
    static void Header(CSpread_7065& grid, int col, int row, int cols, int rows, std::string_view text);
    const char* LengthUnitLabel() const { return m_imperial ? "[ft.]" : "[m]"; }

    bool IsSuperimposed() const;
    // The bottom of the upper tier's facing, a = H2 + E, display length.
    double FacingGapBottom() const;
    bool IsBackToBack() const;
    double BackToBackLength() const;
    Variant m_variant;
    bool m_rcGridShown = false;

    // Handlers, for the editors' event tables.
    void OnAddTopLayer();
    void OnDeleteTopLayer();
    void OnDefault();
    void OnTip();
    void OnPaint(fw::DC& dc);
    void OnMouseMove(unsigned flags, fw::Point point);

    static const fw::EventEntry kEvents[];

private:
    void SetUpGrid(CSpread_7065& grid, bool rcGrid);
    // Sorts the rows that hold data by height, whole rows moving.
    void SortRows(CSpread_7065& grid);
    void OnGridChange(int col, int row);
    // The user left the table after a change: its rows are sorted by height.
    void OnGridLeft();
    void OnGridClick(int col, int row);
    int ColumnOf(LayerField field) const;
    // Writes rows 1..count from the slots and empties the rows above.
    void RewriteRows();
    void WriteRow(int row);
    void EmptyRow(int row);
    // Reads rows 1..n into slots 0..n-1; a cell that is not a number reads
    // as 0 (its check refuses it). With `onOk`, all 100 rows are read and an
    // empty or non-positive height above the first row becomes 1000000.
    void ReadRows(int n, bool onOk);
    // The id of the table shown.
    int GridId() const { return m_rcGridShown ? kGridRc : kGrid; }
    // The checks of the cells of the table as it stands, each naming the
    // layer by the numeral of its row: text that is no number, a height
    // below 0, a type outside those a project holds (type 0 marks a slot
    // above the top layer, never a layer), an Rc outside its range, a
    // length beyond the bound of the length searches (each asked too as
    // its cell is left), and a cell
    // left blank in a row that holds a layer (at OK: while the user is
    // in the table the row may be half typed). Only cell (col, row) when
    // given. OK asks them before anything moves a row.
    std::vector<fw::FieldCheck> CellChecks(int onlyCol = 0, int onlyRow = 0);
    // The number stored for the cell of layer `row` in column `field`, with
    // its range, for a reading to name; none for Rc and the type.
    std::optional<fw::BoundNumber> StoredNumberOf(LayerField field, int row);
    void ClearSlotsFrom(int first, double elevation, double shFill);
    // A length of the working list back in metres: the stored value it was
    // shown from when it is one of those, to the last bit (x · f / f need
    // not give x back), else value / factor.
    double ToStored(LayerField field, double display) const;
    void Redraw(const fw::Rect& area);

    std::unique_ptr<CSpread_7065> m_grid, m_gridRc;
    double m_rcRead[kMaxLayers] = {};
    // The stored lengths by the display values they were shown as, per
    // field (elevation, length, Sh).
    std::map<double, double> m_storedOf[3];
};

} // namespace layoutedit
