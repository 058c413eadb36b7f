#pragma once
// The input file of the slope-stability program Pelro: the wall of the
// current run as three soils, three soil-boundary polylines, the
// reinforcement types and layers, loads, options, project texts and a
// phreatic line, in fixed-width lines that end in CR LF, one byte per
// character (ISO 8859-1).
//
// One object per export: it takes what the layout screen handed (which
// screen, the longest layer, the front slope, the length factor) and reads
// the rest of the design state when it writes. Nothing survives from one
// export to the next.

#include <string>

struct CQzApp;

// What the layout screen took when it opened and hands the export.
struct PelroScreen {
    bool design = false;           // the DESIGN layout (else the ANALYSIS layout)
    double maxLength = 0.0;        // m, the longest layer, 0 when none is longer
    double frontSlopeH = 0.0;      // m, D, the drop of the slope in front
    double frontSlopeExtent = 1.0; // m, F, its horizontal run
    double fLength = 1.0;          // display length factor
};

class CPelroFile {
public:
    static constexpr int kMaxPoints = 20;

    struct Point {
        double x = 0.0, y = 0.0; // m, x from the face into the backfill, y up from the levelling pad
    };

    CPelroFile(const CQzApp& app, const PelroScreen& screen);

    // Fills the three point lists and their counts K1, K2, K3, and the load
    // origin X0.
    void BuildSoilBoundaries();
    // The values of the two type lines of type t (1 to 5) and its name.
    void FillTypeRecord(int t);
    // Rc of metal type t, from the first layer of that type (or layer 1).
    double MetalTypeCoverageRatio(int t) const;
    // The connection strength of layer i (1 to N) as a whole percentage of
    // the strength of its reinforcement.
    int LayerConnectionPercent(int i) const;

    // The whole file: BuildSoilBoundaries, then every line from the header
    // to the phreatic line.
    std::string Write();

    // Filled by BuildSoilBoundaries.
    Point m_points[3][kMaxPoints];
    int m_count[3] = {0, 0, 0};
    double m_loadOriginX = 0.0; // m, X0: where the surcharge and strip loads are measured from

    // Filled by FillTypeRecord.
    double m_lineA[5] = {};
    double m_lineB[5] = {};
    int m_lineBCount = 0;
    std::string m_productName; // ISO 8859-1, at most 49 characters

private:
    bool IsGeosynthetic() const;
    int MetalRow() const;
    int LayerCount() const;
    int TypeCount() const;
    void Add(int boundary, double x, double y);

    const CQzApp& m_app;
    PelroScreen m_screen;
};

// The file name the save dialog proposes from the project's path: the
// project file's extension (its last five characters) replaced by ".PLR";
// "Not saved.PLR" for a project without a file; "*.PLR" for a path of
// more than 495 characters.
std::string ProposePelroFileName(const std::string& documentPath);
