#pragma once
// The available reinforcement force along one layer cut by a slip circle:
// from the connection up to the long-term strength and down to the free
// end over the length that develops pullout, with the crossing of the
// circle. The global-stability screen fills the members (display units)
// and the point texts before it opens the screen.

#include "framework/ui/Dialog.h"

#include <string>

namespace fw {
class DC;
}

class CTdistribution : public fw::Dialog {
public:
    CTdistribution();

    int m_nLayer = 0;
    int m_view = 0;
    double m_x[6] = {};
    double m_t[6] = {};
    double m_xCircle = 0.0;
    std::string m_strT[6], m_strX[6];

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnPaint(fw::DC& dc);
    void OnHelpInfo();

private:
    static const fw::EventEntry kEvents[];
};

// The drawing at client size cx x cy; back-to-back walls draw six points.
// Without a force or a length to scale by only the axes are drawn.
void DrawTdistribution(fw::DC& dc, int cx, int cy, const double (&x)[6], const double (&t)[6], double xCircle,
                       bool backToBack);
