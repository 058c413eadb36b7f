#pragma once
// The editors of the terrain: one for each of the five strata and one for
// the water line, all one design. Each shows the 11 points of its boundary
// in a table (elevations raised by a datum so that they read positive),
// the stratum's soil (not for the water line), and a plot of the section
// beside the table that follows every edit. The first stratum also holds
// the X of the wall's toe: its table shows the points in front of the wall
// at the finished grade, and its OK places the wall on the terrain.
//
// The opener sets the wall outline (the WallOutline members) before
// DoModal. The design state changes only at a successful OK.

#include "framework/gfx/Geometry.h"
#include "input/common/InputDialog.h"
#include "input/terrain/TerrainSection.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

class CSpread_7065;

class CTerrainStratum : public input::InputDialog, public WallOutline {
public:
    // 1 to 5 a stratum, 0 the water line.
    explicit CTerrainStratum(int stratum);
    ~CTerrainStratum() override;

    int Stratum() const { return m_stratum; }

    bool OnInitDialog() override;
    void OnOK() override;

    // Control ids shared by every editor.
    static constexpr int kGrid = 2374;
    static constexpr int kToeX = 1367;
    static constexpr int kAxisTop = 1386, kAxisMiddle = 1387, kAxisBottom = 1388;
    static constexpr int kAxisXMiddle = 1390, kAxisXRight = 1391;
    static constexpr int kReadoutX = 2333, kReadoutY = 2334;
    static constexpr int kDefault = 1013;
    static constexpr int kCalculator = 1857, kYellowArrow = 2156, kTruncate = 2098, kCoordinates = 2214;
    // The soil edits of this editor (0 for the water line).
    int GammaId() const;
    int PhiId() const;
    int CohesionId() const;
    // The "Modify Layer k" button, 0 when this editor has none.
    int ModifyLayerId(int k) const;

    // --- working values, display units ---
    double m_lenFactor = 1.0;
    double m_pressureFactor = 1.0;
    double m_unitWeightFactor = 1.0;
    double m_datumOffset = 100.0;
    double m_markerX = 0.0, m_markerY = 0.0;
    // The points as the table holds them; elevations with the datum and,
    // in the first stratum, without the raise of the finished grade.
    double m_pointX[kTerrainPoints] = {};
    double m_pointY[kTerrainPoints] = {};
    double m_gamma = 0.0;
    double m_cohesion = 0.0;
    double m_phi = 0.0;
    double m_toeX = 0.0;       // first stratum
    int m_crestPoint = 0;      // first stratum: the crest kept when no point lies below the crest level
    StructureFigures m_figures;
    int m_clientWidth = 0, m_clientHeight = 0;

    // The toe and crest the first stratum's points and toe X give now.
    ToeAndCrest CurrentToeAndCrest() const;

private:
    void OnDefault();
    void OnTruncate();
    void OnCalculator();
    void OnYellowArrow();
    void OnCoordinates();
    void OnKillfocusToeX();
    void OnPaint(fw::DC& dc);
    void OnMouseMove(unsigned flags, fw::Point point);
    void OnModifyLayer1() { ModifyLayer(1); }
    void OnModifyLayer2() { ModifyLayer(2); }
    void OnModifyLayer3() { ModifyLayer(3); }
    void OnModifyLayer4() { ModifyLayer(4); }
    void OnModifyLayer5() { ModifyLayer(5); }
    void ModifyLayer(int stratum);
    void OnChangeGrid(int col, int row);
    void OnClickGrid();
    // The table left after a change: its rows sorted by X.
    void OnLeaveGrid();

    void SetUpGrid();
    // Writes the working copy into the table ("%.2f"); the first stratum
    // shows the points left of the toe at the finished grade. `exact`:
    // the cells give back the working values until typed into, else what
    // they show.
    void WriteRows(bool exact = true);
    // Reads the table into the working copy. A cell that is not a number
    // leaves its value as it was (its list refuses it).
    void ReadRows();
    // A cell of the table: row 1..11, column 1 (X) or 2 (Y); row 0 none.
    struct BadCell {
        int row = 0;
        int col = 0;
    };
    // The numbers a cell takes, display units: what a project holds once
    // stored (+-1e15 after the datum, the raise and the unit factor), and
    // no more than +-1e15 as shown, rounded inward to a figure that reads
    // (-900000000000000, not -999999999999899.5). `x` is the row's X,
    // which decides the raise of an elevation.
    struct CellRange {
        double lo = 0.0, hi = 0.0;
    };
    CellRange RangeOf(int col, double x) const;
    // Why a cell's text is refused, naming the cell and the table ("Enter a
    // number for X of point #3 of the first layer."): it is blank or no
    // number, or one outside its range (the range is named); empty when it
    // is taken. The list refuses the cell the keys leave (it keeps the
    // text typed, to mend, and the user), and at OK the first such cell.
    std::string CellRefusal(int col, int row) const;
    // The cell the keys leave, whose check the list asks alone; row 0:
    // every cell, as OK reads the table.
    BadCell m_leaving;
    // The check of a cell's text in the list: its first.
    static constexpr std::size_t kCellCheck = 0;
    // A check of OK that names a point: the user is put on its cell (column
    // 1 X, 2 Y; row = point), the keys in the table.
    void TakeKeysToCell(int col, int row);
    // The rows in order of increasing X.
    void SortRowsByX();
    void InvalidatePlot();
    double Raise(double x) const; // the finished grade above the stored point at x (first stratum, in front of the toe)
    // The stored number (m) behind a working X (column 1) or Y (column 2)
    // that is still one shown at opening; none for a value typed or set by
    // Default, which is stored converted. So OK without an edit stores
    // what it found, to the bit.
    std::optional<double> StoredNumber(int col, double v) const;
    bool CheckAndStore();
    // The soil's own checks.
    std::vector<input::OkCheck> OkChecks() override;
    // Every check OK asks, the points' and the soil's.
    std::vector<fw::FieldCheck> Checks() override;
    double PlacedX(double x) const;
    bool PhiBeyondReach() const;
    static void TellPhiBeyondReach();

    static const fw::EventEntry kEvents[];
    int m_stratum;
    std::unique_ptr<CSpread_7065> m_spread;
    struct StoredPoint {
        double x = 0.0, y = 0.0;           // m, as stored
        double shownX = 0.0, shownY = 0.0; // the working copy made of them at opening
    };
    StoredPoint m_stored[kTerrainPoints];
};

// The editors under their own names.
class CTerrainFirstL final : public CTerrainStratum {
public:
    CTerrainFirstL() : CTerrainStratum(1) {}
};
class CTerrainSecondL final : public CTerrainStratum {
public:
    CTerrainSecondL() : CTerrainStratum(2) {}
};
class CTerrainThirdL final : public CTerrainStratum {
public:
    CTerrainThirdL() : CTerrainStratum(3) {}
};
class CTerrainFourthL final : public CTerrainStratum {
public:
    CTerrainFourthL() : CTerrainStratum(4) {}
};
class CTerrainFifthL final : public CTerrainStratum {
public:
    CTerrainFifthL() : CTerrainStratum(5) {}
};
class CTerrainWaterL final : public CTerrainStratum {
public:
    CTerrainWaterL() : CTerrainStratum(0) {}
};

// Builds the editor of a stratum (0 the water line), hands it the wall
// outline and runs it modally; returns its result.
int RunTerrainEditor(int stratum, const WallOutline& outline);
