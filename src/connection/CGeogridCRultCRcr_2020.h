#pragma once
// Available connection strength under AASHTO 2017-2020 and the stiffness
// method: per type up to five test points (normal load N, Tult-conn), from
// which the dialog derives Sigma = N / Wu, CRu = Tult-conn / T-lot and
// CRcr = CRu / RFc (non-decreasing), as the run derives them from the same
// points (engine::ConnectionCurves2020Of).
//
// - Tult-conn never falls as N grows: leaving a cell changes no other row,
//   but the line under the grid names a Tult-conn that falls and what it
//   is taken as, which the table beside the grid, both drawings and the
//   run take; OK raises it in its cell and stays open once to show it
//   (Escape there gives the cell back what it held).
// - The grid sorts its rows as the user leaves it, never while he types
//   (PointTable); the table beside it and the drawings take the points in
//   order of N meanwhile. OK stores the given points in that order, the
//   points not given after them; a stored type with a gap or out of order
//   shows so from the opening on, and the reading at Open holds it so
//   (Checks).
// - OK writes the raw points of the types edited and nothing else: the
//   CRult/CRcr tables belong to the other methods, which edit them
//   directly. A type left untouched keeps its stored numbers to the last
//   bit, as does every value of an edited type still shown as it opened.
// - OK refuses only through the dialog's list (Checks), each check with
//   its type shown and the keys in its cell: a cell that reads as no
//   number, a negative or repeated normal load, a Tult-conn below 0 (the
//   range prompt, 0 to 1000000; a stored one shows as stored, in any row,
//   never raised to the row before), a row of the type shown that holds
//   half a point (a Tult-conn left blank beside its N is no strength to
//   raise to the one before, nor an N left blank a load of 0), then
//   Tult-conn above T-lot (Error
//   No.613), which names the first such point of a type: the number to
//   mend, where the points after it may only show it raised; a type whose
//   button is disabled or a point not shown is not asked. The first four
//   are refused by the same checks as their cell is left. A type switch
//   and a deletion ask what OK asks of the type shown first.
// - Whether a Tult-conn falls is judged as the cells show it (two
//   decimals): 55.00 after 55.004 stands, at opening, in the note and at
//   OK alike.
// - A normal load typed that another point already has, as the table
//   shows them, is refused (Error No.615) with the keys in it: the curve
//   would keep one of the two. A normal load of 0 typed in rows 2 to 5
//   (or one above the bound) leaves the point out, the row still showing
//   it and the line under the grid saying so; a negative one is refused in
//   any row (Error No.616), as is a stored first one at Open. So is a
//   Tult-conn below 0 as its cell is left. A
//   file's repeated load shows its earlier point dropped (an empty row),
//   and the table beside the grid, both drawings, OK and the reading at
//   Open (Checks) keep the curve so: the dropped point takes the
//   Tult-conn of the one kept, and a falling Tult-conn its raised value.

#include "connection/PointTable.h"
#include "framework/grid/CSpread_7065.h"
#include "input/common/InputDialog.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fw {
class DC;
}

class CGeogridCRultCRcr_2020 : public input::InputDialog {
public:
    static constexpr int kGrid = 2362;
    static constexpr int kFirstType = 1168;
    static constexpr int kDefault = 1013;

    explicit CGeogridCRultCRcr_2020(fw::Window* parent = nullptr);
    bool OnInitDialog() override;
    void OnOK() override;
    std::vector<fw::FieldCheck> Checks() override;
    void OnType(int id);
    void OnDefault();
    void OnNotation();
    void OnTip();
    void OnCalculator();
    void OnPaint(fw::DC& dc);
    void OnGridChange(int col, int row);
    void OnGridClick(int col, int row);
    // The grid left and sorted.
    void OnTableLeft();

    void RecomputeRatios();
    // The shown points of type t in order, the points not shown after them
    // taking the last shown one: what the table beside the grid lists and
    // both drawings draw. N and Tult-conn in display units.
    struct ShownCurve {
        double n[5] = {}, tult[5] = {}, sigma[5] = {}, cru[5] = {}, crcr[5] = {};
        int count = 0;
    };
    ShownCurve ShownPointsOf(int t) const;

    int m_selectedType = 0;
    int m_lastTypeIndex = 0;
    double m_lengthFactor = 1.0, m_stressFactor = 1.0, m_forceFactor = 1.0;
    double m_normalLoad[5][6] = {};
    double m_tultConn[5][5] = {};
    double m_sigma[5][5] = {};
    double m_crU[5][5] = {};
    double m_crCr[5][5] = {};
    double m_openedLoad[5][5] = {}; // kN/m, as stored when the dialog opened
    double m_openedTult[5][5] = {};
    bool m_edited[5] = {};
    // The types in use whose stored points the opening put in order.
    bool m_orderedOnOpening[5] = {};
    std::string m_raisedNote;

    static constexpr int kRaisedNote = 2516;

private:
    void ShowType(int t);
    void FillGrid(int t, double notGivenAbove);
    void ReadShownType(bool duplicateRule);
    // The line under the grid for a Tult-conn of the grid that falls, else
    // for the type as stored.
    void NoteFalling();
    // OK raises the falling Tult-conn of the first edited type in use where
    // it falls; true when it raised one: that type shown, the line under
    // the grid, the keys in the first raised cell.
    bool RaiseFallingOnOk();
    // The line under the grid for the type shown at opening: the first
    // point shown whose stored Tult-conn was raised.
    void NoteRaisedOnOpening(int t);
    void NoteRaised(int row, double value);
    // Whether the grid shows point k of type t when the type is shown: a
    // given point whose normal load no later given point repeats.
    bool PointShown(int t, int k) const;
    // Each stored Tult-conn of type t that the dialog keeps otherwise, by
    // point, with what it keeps (display units): raised where it falls, and
    // a point dropped for its repeated load taking that of the point kept.
    std::array<std::optional<double>, 5> TultConnKeptOtherwise(int t) const;
    // The stored points of type t in display units, in the order the dialog
    // keeps them (`stored` their Tult-conn), with the Tult-conn it keeps.
    connection::PointOrder KeptPointsOf(int t, double n[6], double stored[5], double kept[5]) const;
    // What the dialog refuses of what it holds now, in the order OK asks
    // it, each check with the type it names: a cell that reads as no
    // number, a negative normal load (Error No.616), one another row of
    // the type shown shows alike (Error No.615), a Tult-conn below 0 (the
    // first four as their cell is left too, in the type shown), then the
    // first point above T-lot of each type (Error No.613). `held`: the checks that hold the stored numbers to what the
    // dialog shows, whose numbers are not named again.
    using Refusals = connection::TypedChecks;
    Refusals MakeRefusals(const std::vector<fw::FieldCheck>* held);
    // Each stored number the dialog shows otherwise, held to what it shows.
    std::vector<fw::FieldCheck> Holds();
    // OK's refusals: the type of the first that fails shown, then the list
    // asked; false when one refused.
    bool PassesRefusals();
    // The last type whose button is enabled and whose points are in use.
    int LastReachableType() const;
    // The first point of type t the user can reach whose Tult-conn exceeds
    // the type's Tlot (Error 613); -1: none.
    int FirstTultConnAboveTlot(int t) const;
    // The normal load to store for point k of an edited type.
    double StoredLoadOf(int t, int k) const;
    void ShowTexts();
    void Redraw();
    void DrawUpper(fw::DC& dc);
    void DrawLower(fw::DC& dc);

    CSpread_7065 m_grid;
    int m_clientWidth = 0, m_clientHeight = 0;
};
