#pragma once
// Target design values (dialog 778): the external requirements at the
// foundation level and, per designed layer, the required Fs or CDR of each
// internal criterion as the DESIGN derivation stored them, static or
// seismic. Reads only.

#include "framework/grid/CSpread_7065.h"
#include "framework/ui/Dialog.h"

#include <string>

class CRequiredDesignV : public fw::Dialog {
public:
    CRequiredDesignV();

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;

    int m_view = 0; // 0 static, 1 seismic
    std::string m_staticBearingText, m_staticSlidingText, m_staticEolText;
    std::string m_seismicBearingText, m_seismicSlidingText, m_seismicEolText;
    std::string m_bearingLabel = "Fs  for Bearing Capacity :";
    std::string m_slidingLabel = "Foundation interface:  Fs  for Direct Sliding :";
    int m_units = 0;
    double m_fLength = 1.0;
    double m_minSliding = 0.0, m_maxEoverL = 0.0, m_minBearing = 0.0;
    double m_seismicSlidingPercent = 100.0, m_seismicBearingPercent = 100.0;
    int m_layerCount = 0;
    double m_layerElevation[100] = {};

    CSpread_7065& Sheet() { return m_grid; }

private:
    static const fw::EventEntry kEvents[];
    void OnStaticValues();
    void OnSeismicValues();
    void OnExcel();
    void OnPrintTable();
    void BuildHead();
    void FillRows();

    CSpread_7065 m_grid;
};
