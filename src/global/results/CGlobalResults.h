#pragma once
// Dialog 519: the critical circles of a compound/global run, in three
// tables (circles emerging at the face, the toe, deep-seated points), static
// or seismic, with the governing circle marked and the row commands.

#include "global/results/GlobalResultsScreen.h"

class CGlobalResults final : public GlobalResultsScreen {
public:
    CGlobalResults();

    void FindGoverningCircles() override;

    void OnToe();
    void OnLayerGridClick(int col, int row);
    void OnToeGridClick(int col, int row);

    bool OnExcelLayers();
    bool OnPrintLayers();
    bool OnExcelToe();
    bool OnPrintToe();

    CSpread_7065& LayerSheet() { return m_gridLayers; }
    CSpread_7065& ToeSheet() { return m_gridToe; }

    int m_layerRowCount = 0;
    double m_layerElevationDisplay[100] = {};

    static constexpr int kGridLayers = 2376, kGridToe = 2377, kToe = 2016;

protected:
    void InitScreen() override;
    void FillOtherRows() override;

private:
    static const fw::EventEntry kEvents[];
    void SetUpLayerTable();
    void SetUpToeTable();
    void OnExcelLayersCommand() { OnExcelLayers(); }
    void OnPrintLayersCommand() { OnPrintLayers(); }
    void OnExcelToeCommand() { OnExcelToe(); }
    void OnPrintToeCommand() { OnPrintToe(); }
    void OnExcelDeepCommand() { OnExcelDeep(); }
    void OnPrintDeepCommand() { OnPrintDeep(); }

    CSpread_7065 m_gridLayers;
    CSpread_7065 m_gridToe;
};
