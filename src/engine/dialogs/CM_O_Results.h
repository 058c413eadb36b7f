#pragma once
// Dialog 1022 " Kae -- Wedges": the critical static (Am = 0) and seismic
// (Am > 0) wedges that the seismic bearing check recorded, each over the
// wall's outline, with the two coefficients and a note when a search was
// cut short. It reads the design state only.

#include "framework/ui/Dialog.h"

#include <string>

class CQzApp;

// The two panels of the dialog in a client area of cx x cy pixels.
void DrawWedgeResultsFigure(fw::DC& dc, const CQzApp& app, int cx, int cy);

class CM_O_Results : public fw::Dialog {
public:
    CM_O_Results();

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;

    std::string m_kaeText;     // m_kae, "%.4f"
    std::string m_kaeZeroText; // m_kaeZero, "%.4f"

private:
    static const fw::EventEntry kEvents[];
    void OnPaint(fw::DC& dc);
};
