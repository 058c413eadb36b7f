#pragma once
// One geosynthetic type at optimal vertical spacing (DESIGN): the bounds
// D-max and D-min of the spacing search and the height D1 of the bottom
// layer. OK stores them and closes; Run() then shows the properties of the
// single type, so that this window is gone while that one is open.

#include "input/common/InputDialog.h"

#include <string>

namespace fw {
class DC;
struct Rect;
}

class COptimalSpacing : public input::InputDialog {
public:
    static constexpr int IDC_DMAX = 1501;
    static constexpr int IDC_DMIN = 1502;
    static constexpr int IDC_D1 = 1503;
    static constexpr int IDC_DMAX_UNIT = 1504;
    static constexpr int IDC_DMIN_UNIT = 1505;
    static constexpr int IDC_D1_UNIT = 1506;
    static constexpr int IDC_DEFAULT = 1013;
    static constexpr int IDC_TRUNCATE = 2098;
    static constexpr int IDC_PICTURE = 1513;

    COptimalSpacing();

    // Shows the dialog; after its OK, the single-type dialog of the method.
    int Run();

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;
    std::vector<input::OkCheck> OkChecks() override;

    double m_dmax = 0.0, m_dmin = 0.0, m_d1 = 0.0; // display length
    double m_designHeightDisp = 0.0;
    std::string m_units[3];

private:
    static const fw::EventEntry kEvents[];
    void OnDefault();
    void OnTruncate();
    void OnDrawPicture(fw::DC& dc, const fw::Rect& r);
};
