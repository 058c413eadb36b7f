#pragma once
// Dialog 321: the screen that closes every ANALYSIS run. The wall and its
// overall results are drawn (LayoutDrawing), the per-layer results stand in
// grid 2352 (methods 0 to 5) or 2363 (method 6, with the strain), the radios
// switch both between static and seismic results, and the buttons open the
// detailed screens, the global search, the summaries and the exports.
// What the table shows was derived by engine::DeriveAnalysisScreenValues
// when the screen opened; the screen only formats it.

#include "results/layouts/LayoutScreen.h"

#include <string>

class CAnalysisLayout : public layouts::LayoutScreen {
public:
    CAnalysisLayout();

    bool OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(fw::DataExchange& dx) override;

    CSpread_7065& Grid() { return m_grid; }
    CSpread_7065& GridStiffness() { return m_gridStiffness; }

    // Cleared by MODIF_REINF: the run then leaves the results unavailable.
    int m_keepResults = 1;

    // Requirement set.
    double m_minPullout = 0.0, m_minSliding = 0.0, m_maxEoverL = 0.0, m_minBearing = 0.0;
    double m_seismicSlidingPercent = 100.0, m_seismicBearingPercent = 100.0;
    double m_seismicPulloutPercent = 100.0, m_seismicOverallPercent = 100.0;
    int m_stripLiveActive = 0;
    // Stiffness method: whether a layer's strain has a value, and its limit (%).
    int m_strainDefined[100] = {};
    double m_layerEpsMax[100] = {};

    std::string m_bearingText, m_slidingText, m_eolText;
    std::string m_eccButtonLabel, m_connButtonLabel, m_bearingLabel, m_slidingLabel;

    // Result tables of the opening, one value per layer.
    double m_pulloutStatic[100] = {}, m_pulloutSeismic[100] = {};
    double m_slidingStatic[100] = {}, m_slidingSeismic[100] = {};
    double m_eccStatic[100] = {}, m_eccSeismic[100] = {};
    double m_strengthStatic[100] = {}, m_strengthSeismic[100] = {};
    double m_connPulloutStatic[100] = {}, m_connPulloutSeismic[100] = {};
    double m_connBreakStatic[100] = {}, m_connBreakSeismic[100] = {};
    double m_connStrengthStatic[100] = {}, m_connStrengthSeismic[100] = {};

private:
    static const fw::EventEntry kEvents[];

    void OnStaticResults();
    void OnSeismicResults();
    void ShowView(int view);
    // The per-layer results the run derived, from the design state.
    void ReadColumns();
    void OnStrengs();
    void OnConnecs();
    void OnPulls();
    void OnLargeTable();
    void OnCalculator();
    void OnIdealUlt();
    void OnIdealMetal();
    void OnSaveAsText();
    void OnSaveAsBitmap();
    void OnModifyReinforcement();
    void OnBarrier();
    void OnStiffnessDocument();
    void OnSearchOutcome(int completed) override;

    void BuildHead(CSpread_7065& sheet, bool stiffness);
    void FillRows(CSpread_7065& sheet, bool stiffness, bool seismic);
    void MarkNotApplicable(CSpread_7065& sheet, bool stiffness);
    void CloseBlocks(CSpread_7065& sheet, int lastCol);

    CSpread_7065 m_grid;          // control 2352
    CSpread_7065 m_gridStiffness; // control 2363
};
