#pragma once
// The data of the single metal type of the DESIGN spacing options: gross
// width b, yield strength Fy, product name and, under the allowable-stress
// methods, the strength reduction factor FS with Fs = 1/FS beside it. One
// family of four:
//
//   class                    spacing   layout boxes   FS, Fs   b and Fy messages
//   CMetalEqualSpacing       uniform   D1, Sv, Sh     yes      249/250, 253
//   CMetalEqualSpacing_LRFD  uniform   D1, Sv, Sh     -        249/250, 253
//   CMetalOptimalData        optimal   -              yes      240/258, 239
//   CMetalOptimalData_LRFD   optimal   -              -        249/258, 253
//
// The state keeps these values per metal kind and, besides, the values
// confirmed last whatever the kind; OK writes both.

#include "input/common/InputDialog.h"

#include <string>

class CMetalSingleType : public input::InputDialog {
public:
    enum class Variant { EqualAsd, EqualLrfd, OptimalAsd, OptimalLrfd };

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;
    std::vector<input::OkCheck> OkChecks() override;

    bool HasStrengthFactor() const { return m_variant == Variant::EqualAsd || m_variant == Variant::OptimalAsd; }
    bool HasLayout() const { return m_variant == Variant::EqualAsd || m_variant == Variant::EqualLrfd; }
    bool IsLrfd() const { return !HasStrengthFactor(); }

    double m_d1 = 0, m_sv = 0, m_sh = 0; // display length
    double m_widthB = 0;                 // display width, mm or in
    double m_fy = 0;                     // display stress, MPa or ksi
    double m_fsFactor = 0;               // FS
    std::string m_productName;
    double m_designHeight = 0;           // Hd, display length

protected:
    explicit CMetalSingleType(Variant variant);

private:
    static const fw::EventEntry kEvents[];
    void OnDesignArea();
    void OnDefault();
    void OnTruncate();
    void OnDatabase();
    void OnKillFocusFS();
    void OnCalculator();
    void ShowFs(double fs);

    Variant m_variant;
    bool m_mats = false;
};
