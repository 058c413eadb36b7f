#pragma once
// The seismicity of a project under the allowable-stress methods and NCMA
// 1997 (methods 0 to 2): acceleration A, the static-only switch, the
// seismic reductions of the factors of safety and of F*, the seismic e/L
// limits, kh of global stability, the kh of external stability and the
// Kae method. While the user works it shows Am(Int.) and the two external
// candidates.
//
// One class for the twins: CSeismicity (dialog 188, DESIGN) and
// CSeismicityAnalysis (dialog 322, ANALYSIS), whose differences are one row
// of the twin table in CSeismicity.cpp (texts, Enter chain, the painted
// limit-value panel of the analysis twin, NCMA, what "&Default" reads).
//
// Radio handlers read the typed numbers quietly before they show the
// working values again, so nothing typed is lost by a click.

#include "input/common/InputDialog.h"

#include <string>

class CSeismicity : public input::InputDialog {
public:
    enum class Twin { Design, Analysis };
    struct TwinTraits;

    explicit CSeismicity(fw::Window* parent = nullptr) : CSeismicity(Twin::Design, parent) {}

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;

    // Working values.
    int m_notApplicable = 1;
    double m_a = 0.1;
    double m_fsSliding = 75, m_eolSliding = 0.33, m_fsBearing = 75, m_eolBearing = 0.33;
    double m_fstar = 80, m_fsPullout = 75, m_fsOverall = 75;
    int m_globalChoice = 1, m_externalOption = 0, m_kaeMethod = 0;

    // Display values: the text of edit 2432 and the two external captions.
    std::string m_amText = "0";
    std::string m_caption1085, m_caption1086;

protected:
    CSeismicity(Twin twin, fw::Window* parent);

private:
    static const fw::EventEntry kEvents[];
    void OnStaticOnly();
    void OnRefreshKh();
    void OnKillfocusA();
    void OnGlobalRadio();
    void OnSameAsInternal();
    void OnDisplacementBased();
    void OnKaeEquation();
    void OnKaeWedge();
    void OnNote2099();
    void OnDefault();
    void OnCalculator();
    void OnPaint(fw::DC& dc);

    void RefreshDisplay(const double* displacementOverride = nullptr);
    void ApplySwitch();
    bool NcmaF() const;

    const TwinTraits& m_twin;
};

class CSeismicityAnalysis : public CSeismicity {
public:
    explicit CSeismicityAnalysis(fw::Window* parent = nullptr) : CSeismicity(Twin::Analysis, parent) {}
};

// The limit-value panel that the analysis twin paints in a client area of
// width x height pixels: the green area, its title, three frames with
// their titles and the labels of the edits that stand on it.
void PaintSeismicityLimitPanel(fw::DC& dc, int width, int height);
