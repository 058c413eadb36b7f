#pragma once
// The frame every connection result screen and extended table shares: it
// takes what it shows from BuildConnectionScreen (a plain function of the
// design state) when it opens, writes the grid through the one grid
// builder, switches the static and seismic views, draws the chart of the
// view, and opens the per-layer window on a click on a layer number.

#include "connection/ConnectionScreenModel.h"
#include "results/external/CResultFrame.h"

#include <string>

class CConnectionScreen : public CResultFrame {
public:
    CConnectionScreen(conn::ConnectionScreenKind kind, bool extendedTable);

    int m_openedFrom = 0;  // 1 navigator, 2 layout screen (set by the opener)
    int m_seismicView = 0; // 0 static, 1 seismic
    std::string m_staticStatement, m_seismicStatement, m_seismicStatementTail, m_clickHint, m_layerAxisLabel;

    const conn::ConnectionScreenModel& Model() const { return m_model; }

    void OnStaticResults();
    void OnSeismicResults();
    void OnHingeHeight();
    void OnEquationNote();
    void OnBulging();
    void OnLargerTable();
    void OnGridClick(int col, int row) override;
    void OnPaint(fw::DC& dc);
    // The chart of the current view over a client of w × h pixels.
    void DrawChart(fw::DC& dc, int w, int h) const;

protected:
    void InitScreen() override;
    void FillGrid() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    int OpenedFromCode() const override { return m_openedFrom; }

private:
    static const fw::EventEntry kEvents[];
    void ChangeView(int view);

    conn::ConnectionScreenKind m_kind;
    bool m_table;
    conn::ConnectionScreenModel m_model;
};
