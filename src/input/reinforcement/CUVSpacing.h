#pragma once
// One geosynthetic type at equal vertical spacing (DESIGN): the number of
// layers or the spacing between them, and the height of the bottom layer.
// OK stores the four values and opens the properties of the single type.

#include "input/common/InputDialog.h"

#include <string>

class CUVSpacing : public input::InputDialog {
public:
    static constexpr int IDC_BY_COUNT = 1401;
    static constexpr int IDC_COUNT = 1402;
    static constexpr int IDC_BY_SPACING = 1403;
    static constexpr int IDC_SPACING = 1404;
    static constexpr int IDC_SPACING_UNIT = 1405;
    static constexpr int IDC_D1 = 1406;
    static constexpr int IDC_D1_UNIT = 1407;
    static constexpr int IDC_DEFAULT = 1013;
    static constexpr int IDC_TRUNCATE = 2098;

    CUVSpacing();

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;
    std::vector<input::OkCheck> OkChecks() override;

    int m_count = 0;
    double m_spacing = 0.0; // display length
    double m_d1 = 0.0;      // display length
    int m_rule = 0;         // UNIFORM_BY_*
    double m_designHeightDisp = 0.0;
    std::string m_spacingUnit, m_d1Unit;

private:
    static const fw::EventEntry kEvents[];
    void OnByLayerCount();
    void OnBySpacing();
    void OnDefault();
    void OnTruncate();
    void EnableByRule();
};
