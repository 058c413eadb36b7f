#pragma once
// Dialog 516: the initial values of every compound and global stability
// search: the reinforcement orientation ratio, the extent of the
// reinforced soil (the longest length, or a staircase of five points) and
// the method. Opening writes the kernel's starting centres; OK or the
// deep-seated button accepts, raising the last stratum-1 point where the
// terrain does not reach the top of the structure and clearing the
// previous search's fields.

#include "input/common/InputDialog.h"

#include <string>

class CGlobalROR : public input::InputDialog {
public:
    explicit CGlobalROR(fw::Window* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;
    void OnCancel() override;
    // The changed zone's points: each below the wall, the extents rising.
    std::vector<input::OkCheck> OkChecks() override;

    double m_rorValue = 0.0;
    int m_zoneChanged = 0;
    double m_pointY[5] = {}; // display lengths
    double m_pointL[5] = {};
    double m_longestLength = 0.0;
    std::string m_extentText;
    std::string m_questionText;
    int m_proceed = 1;
    int m_deepSeatedOnly = 0;

    static constexpr int kRor = 1294, kNo = 1168, kYes = 1169, kExtent = 2001, kQuestion = 2014;
    static constexpr int kY1 = 1060, kL1 = 1996, kDefault = 1013, kTruncate = 2098;
    static constexpr int kMethod = 2258, kDeepSeated = 2259, kCoordinates = 2214, kRorHelp = 2156, kDocument = 2699;

private:
    static const fw::EventEntry kEvents[];
    void OnDefault();
    void OnTruncate();
    void OnZoneNo();
    void OnZoneYes();
    void OnStabilityMethod();
    void OnDeepSeated();
    void OnCoordinates();
    void OnRorExplanation();
    void OnOpenPdf();
    void OnHelpInfo();
    void OnDrawExtent(fw::DC& dc, const fw::Rect& r);
    void OnDrawRor(fw::DC& dc, const fw::Rect& r);

    void SetCaptionByMethod();
    void SetExtentText();
    void EnablePoints(bool enable);
    void SetEnterLinksByZone();
    void AcceptInputs(int deepSeatedOnly);
    bool Trapezoidal() const;
    bool BackToBack() const;

    std::string m_unit;
};

// The kernel's starting centres of every exit point (m, wall frame), from
// the run's layout: on the perpendicular bisector between the facing of
// layer i and the tail of layer i + 1, two wall heights up; for the top
// layer above its tail; for the toe and the deep-seated slot above the toe.
void WriteGlobalStartCentres(struct CQzApp& app);
