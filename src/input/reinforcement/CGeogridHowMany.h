#pragma once
// How many geosynthetic types (1 to 5) the wall uses: the count is stored
// (as the count minus one) and the table of the types that fits the mode
// and the method opens at once. CGeogridHowMany serves DESIGN
// (m_geoLastType), CGeogridHowManyA ANALYSIS (m_geoLastTypeAnl).

#include "input/common/InputDialog.h"

class CGeogridHowMany : public input::InputDialog {
public:
    static constexpr int IDC_COUNT = 1301;
    static constexpr int IDC_NOTE = 1302;
    static constexpr int IDC_DEFAULT = 1013;

    CGeogridHowMany();

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;

    int m_index = 0; // number of types - 1

protected:
    CGeogridHowMany(const fw::DialogTemplate& t, bool analysis);

private:
    static const fw::EventEntry kEvents[];
    void OnDefault();
    bool m_analysis;
};

class CGeogridHowManyA : public CGeogridHowMany {
public:
    CGeogridHowManyA();
};
