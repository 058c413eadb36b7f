#pragma once
// The shared body of the available connection strength dialogs of the
// CRu/CRs form (CGeogridCRuCRs) and the CRult/CRcr form (CGeogridCRultCRcr):
// two five-point tables per reinforcement type, the type shown in two
// grids beside each other, type radios, Default, the raw-data converter,
// row deletion by the row numbers, and the graph of both curves below.
//
// The grids are the working copy of the type shown; every operation that
// needs its points reads them back first (type change, deletion, OK, the
// graph). Every given point is shown, also one whose stress repeats the
// next one; only points not given (a stress above 478800) show as empty
// rows. A grid sorts its rows as the user leaves it, never while he types
// (PointTable); the graph draws the curve OK keeps meanwhile, its points
// in order of Sigma and a ratio that falls raised.
//
// - A curve keeps its given points in ascending order of Sigma with none
//   not given before a given one, as the readers of the stored table need:
//   OK stores it so, and a stored curve with a gap (or out of order) shows
//   mended from the opening on, with the note line, and the reading at Open
//   holds it so (Checks).
// - Where the ratios may not fall as Sigma grows (CRult/CRcr), leaving a
//   cell changes no other row: the note line names a ratio that falls and
//   what it is taken as, and OK raises it in its cell, staying open once to
//   show it (the next OK closes; Escape there gives the cell back what it
//   held). Whether a ratio falls is judged as the cells show it (two
//   decimals): 0.596 after 0.60 stands. A stored curve that falls shows raised,
//   with the note, from the opening on, and OK stores it so, untouched or
//   not; the reading at Open holds it so too (Checks).
// - OK refuses only through the dialog's list (Checks): a cell that reads
//   as no number, a ratio below 0 (the range prompt, 0 to 1), a row of the
//   type shown that holds half a point (a Sigma or a ratio left blank
//   beside the other), then a ratio above 1.00 (as the cell shows it) of a
//   point shown in the types in use (the warning); each with the type it
//   names shown and the keys in its cell. Text that is no number and a
//   ratio below 0 are refused by the same checks as their cell is left. A
//   type switch and a deletion ask what OK asks of the type shown first.
// - A Sigma typed that makes no point (above 478800, or 0 or less in rows
//   2 to 5) stays in its row, after the points once the grid is left, and
//   the note line says it is left out.
// - OK writes all five types; a type never edited gives back its stored
//   numbers to the last bit, and so does every value of an edited type
//   still shown as it opened.

#include "connection/CurvePlot.h"
#include "connection/PointTable.h"
#include "framework/grid/CSpread_7065.h"
#include "input/common/InputDialog.h"

#include <functional>
#include <string>
#include <vector>

class CRawDataConverter;

namespace fw {
class DC;
}

class CConnectionStrengthDialog : public input::InputDialog {
public:
    static constexpr int kConvert = 2343;
    static constexpr int kTip = 2156;
    static constexpr int kNotation = 1735;
    static constexpr int kCalculator = 1857;
    static constexpr int kDefault = 1013;
    static constexpr int kKindLabel = 1877;
    static constexpr int kFirstType = 1168;
    static constexpr int kFirstGrid = 2362;
    static constexpr int kSecondGrid = 2363;

    struct Table {
        double sigma[6] = {}; // display units; the sixth holds the marker
        double ratio[5] = {};
    };
    struct TypeData {
        Table first, second; // CRu and CRs, or CRult and CRcr
    };
    // The design state's four arrays [type][point] of the two curves.
    struct StoredCurves {
        double (*firstSigma)[5];
        double (*first)[5];
        double (*secondSigma)[5];
        double (*second)[5];
    };

    bool OnInitDialog() override;
    void OnOK() override;
    std::vector<fw::FieldCheck> Checks() override;
    void OnType(int id);
    void OnDefault();
    void OnConvertRawData();
    void OnTip();
    void OnNotation() { OpenNotation(); }
    void OnCalculator();
    void OnPaint(fw::DC& dc);
    void OnGridClick(int which, int col, int row);
    void OnGridChange(int which, int col, int row);
    // The grid left and sorted.
    void OnTableLeft(int which);

    // The region of the graph, which the handlers repaint.
    fw::Rect GraphRegion() const;

    TypeData m_points[5];
    int m_curType = 0;
    int m_lastType = 0;
    double m_stressFactor = 1.0;
    std::string m_kindLabel, m_convertCaption, m_typeCaption[5];

    struct Kind {
        const fw::DialogTemplate* tmpl;
        const char* firstName;  // "CRu"
        const char* secondName; // "CRs"
        fw::Color odd1, even1, odd2, even2;
        int wording;            // of the off-limit warning: 0 CRu/CRs, 1 CRult/CRcr
        connection::RatioPlotLayout plot;
        fw::Color firstColor, secondColor;
        int firstLabelDy, secondLabelDy;
        bool nonDecreasing = false; // the ratios may not fall as Sigma grows
    };
    // The note line that says which ratio was raised.
    static constexpr int kRaisedNote = 2511;
    std::string m_raisedNote;

protected:
    CConnectionStrengthDialog(const Kind& kind, std::span<const fw::EventEntry> events, fw::Window* parent);
    // The five types from the design state, SI.
    virtual void Load(TypeData (&points)[5]) const = 0;
    // The arrays of the design state the two curves are stored in.
    virtual StoredCurves CurvesOf() const = 0;
    // Writes the five types (SI) to the design state.
    virtual void Store(const TypeData (&points)[5]) = 0;
    virtual void DefaultPoints(TypeData& type) const = 0;
    // Runs the converter for the type shown; IDOK with its four arrays.
    virtual int Convert(double sigma1[6], double ratio1[5], double sigma2[6], double ratio2[5]) = 0;
    virtual void OpenNotation() = 0;
    CSpread_7065& Grid(int which) { return m_grid[which]; }

    static void LoadCurves(const StoredCurves& from, TypeData (&points)[5]);
    static void StoreCurves(const TypeData& type, int t, const StoredCurves& to);
    // Runs the converter for the type shown and hands back its four arrays.
    int RunConverter(CRawDataConverter& dlg, double sigma1[6], double ratio1[5], double sigma2[6], double ratio2[5]);

private:
    // A table whose ratios pass 1.00 in points the user can reach: its
    // type, which table, the first such point and the flags of all.
    struct RatiosOver {
        int type, which, first;
        int pointFlags[5];
    };
    // The points of table `which` of type t as the dialog holds them now:
    // the type shown as its grid stands (rows where they are typed), the
    // others as last read.
    Table CurrentTable(int t, int which);
    std::vector<RatiosOver> RatiosOverOne();
    // The off-limit warning of one such table, over the innermost dialog.
    fw::Teller TellRatiosOver(const RatiosOver& over) const;
    // What the dialog refuses of what it holds now, in the order OK asks
    // it, each check with the type whose table it names: a cell that reads
    // as no number, a ratio below 0 (as its cell is left too), a table
    // with a ratio above 1.00. `held`: the checks that hold the stored
    // numbers to what the dialog shows, whose numbers are not named again.
    using Refusals = connection::TypedChecks;
    Refusals MakeRefusals(const std::vector<fw::FieldCheck>* held);
    // Each stored number the dialog shows otherwise, held to what it shows.
    std::vector<fw::FieldCheck> Holds();
    // OK's refusals: the type of the first that fails shown, then the list
    // asked; false when one refused.
    bool PassesRefusals();
    // What OK asks of the type shown, as a type switch and a deletion ask
    // it before they read its tables (a deletion not of the row it
    // deletes: `deletedRow` of grid `deletedGrid`); false when one refused.
    bool PassesShownType(int deletedGrid = 0, int deletedRow = 0);
    // What the messages call the cells of table `which`.
    connection::PointCellNames NamesOf(int which) const;
    static int GridId(int which) { return which == 0 ? kFirstGrid : kSecondGrid; }
    // Both grids read back into the type shown, in order of Sigma.
    void ReadShown();
    void Edited(int which)
    {
        m_edited[m_curType][which] = true;
        m_raisedOnOpening[m_curType][which] = {};
        m_orderedOnOpening[m_curType][which] = false;
    }
    // The note line for a ratio of the grids that falls (the grid `which`
    // first), else for what the opening mended in the type shown.
    void NoteFalling(int which);
    void NoteOnOpening(int t);
    void NoteRaised(int which, const connection::RaisedRow& raised);
    // OK raises the falling ratios of the edited curves of the first type in
    // use where one falls; true when it raised one: that type is shown with
    // the note line and the keys in that cell.
    bool RaiseFallingCurves();
    // The types the user reaches (their buttons enabled).
    int LastTypeShown() const;
    // The SI table to store for an edited type's table.
    Table StoredTable(const Table& shown, const Table& opened) const;
    void ShowType(int t);
    void SetHeaders();
    void FillGrid(int which, const Table& table);

    const Kind& m_kind;
    CSpread_7065 m_grid[2];
    TypeData m_opened[5]; // SI, as stored when the dialog opened
    bool m_edited[5][2] = {}; // [type][table]
    // The first ratio of each table raised as the dialog opened, and the
    // tables whose points it put in order.
    connection::RaisedRow m_raisedOnOpening[5][2];
    bool m_orderedOnOpening[5][2] = {};
    int m_clientWidth = 0, m_clientHeight = 0;
};
