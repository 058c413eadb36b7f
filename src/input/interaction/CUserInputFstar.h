#pragma once
// "User Specified Experimental Values of F*": an experimental pullout value
// for every layer of the ANALYSIS layout (Ci for geosynthetics, F* itself
// for metal reinforcement), typed into the third column of a table that
// lists the layers' heights and lengths, with a graph of the values over
// the height beside it. Only the values are stored, on OK, and only when
// every value lies within 0.1 to 1000.
//
// The rows are the layout's layers: heights and lengths cannot be edited
// and no row can be deleted here (the layout editors own the layers).

#include "input/common/InputDialog.h"

#include <memory>

class CSpread_7065;

namespace fw {
class DC;
}

// What the graph shows, in display units.
struct UserFstarGraph {
    int width = 0, height = 0;      // client size W, Hc
    int layerCount = 0;             // N0
    const double* elevation = nullptr;
    const double* value = nullptr;
    double wallHeight = 0.0;        // H'
    double embedment = 0.0;         // E × length factor
};
void DrawUserFstarGraph(fw::DC& dc, const UserFstarGraph& g);

class CUserInputFstar : public input::InputDialog {
public:
    explicit CUserInputFstar(fw::Window* parent = nullptr);
    ~CUserInputFstar() override;

    bool OnInitDialog() override;
    void OnOK() override;
    // Each layer's F* of the design state outside what the table takes
    // (Error No.150), held to what the table shows for it.
    std::vector<fw::FieldCheck> Checks() override;

    static constexpr int kGrid = 2380;
    static constexpr int kDefault = 1013;
    static constexpr int kFormulaText = 2382, kArrow = 2383;

    int m_imperial = 0;
    double m_lengthFactor = 1.0;
    double m_layerElevation[110] = {};
    double m_layerLength[110] = {};
    double m_layerFstar[110] = {};
    int m_layerCount = 0; // N0
    int m_rowCount = 0;   // N
    int m_clientWidth = 0, m_clientHeight = 0;

    // Wall height H' of the current geometry, display units.
    double WallHeight() const;

private:
    static const fw::EventEntry kEvents[];
    void OnGridChange(int col, int row);
    void OnGridClick(int col, int row);
    void OnDefault();
    void OnPaint(fw::DC& dc);
    void SetUpGrid();
    bool IsBackToBack() const;
    // Reads the value column of rows 1 to N0; returns the first row whose
    // cell holds text that is not a number (its value unchanged), 0 when
    // none does. An empty cell reads as 0.
    int ReadValues();
    // The layer OK found unread (0: none), which its list refuses first.
    int m_unreadRow = 0;

    std::unique_ptr<CSpread_7065> m_spread;
};
