#pragma once
// Dialog 674: the moments of one critical circle of the last search, with
// its factor of safety formed from them by the current method. Reads the
// design state only.

#include "input/common/InputDialog.h"

#include <string>

class CDriveResistMoments : public input::InputDialog {
public:
    explicit CDriveResistMoments(fw::Window* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;

    int m_exitIndex = 0; // 0..99 layer, 100 toe, 1000 + p deep-seated point p
    int m_seismic = 0;
    double m_exitX = 0.0; // display lengths

    std::string m_header;
    std::string m_lines[4];
    std::string m_fs; // beside the formula of the method

    static constexpr int kHeader = 2161, kFsUpper = 2160, kFsModified = 2165;
    static constexpr int kLine1 = 2159, kLine2 = 2162, kLine3 = 2163, kLine4 = 2164;
    static constexpr int kFormulaDemo82 = 2194, kFormulaBishop = 2195, kFormulaModified = 2261;
    static constexpr int kTermsDemo82 = 2196, kTermsBishop = 2197, kTermsModified = 2260;

private:
    static const fw::EventEntry kEvents[];
    void OnDrawFormula(fw::DC& dc, const fw::Rect& r);
    void OnDrawTerms(fw::DC& dc, const fw::Rect& r);
    int m_method = 0;
};
