#pragma once
// The connection force ratio To/Tmax at the five depths Z/Hd = 0, 0.25,
// 0.5, 0.75 and 1, with its graph: the full-height and segmental panel
// profile (CFaciaFullHeight, accepted 0.7 to 1) and the profile of the
// other facings (CFaciaOtherFace, 0.5 to 1), each with an ANALYSIS twin
// (suffix A). OK stores; Cancel writes nothing.

#include "input/common/InputDialog.h"

#include <string>

namespace fw {
class DC;
}

class CFaciaRatioDialog : public input::InputDialog {
public:
    static constexpr int kDefault = 1013;
    static constexpr int kCalculator = 1857;

    void DoDataExchange(fw::DataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnDefault();
    void OnKillFocusRatio(int k); // edit k (0 to 4) lost the focus
    void OnKillFocus1() { OnKillFocusRatio(0); }
    void OnKillFocus2() { OnKillFocusRatio(1); }
    void OnKillFocus3() { OnKillFocusRatio(2); }
    void OnKillFocus4() { OnKillFocusRatio(3); }
    void OnKillFocus5() { OnKillFocusRatio(4); }
    void OnCalculator();
    void OnPaint(fw::DC& dc);

    // The graph's curve: the point k (0 to 4) in client pixels.
    fw::Point CurvePoint(int k) const;
    fw::Rect RepaintRegion() const;

    double m_ratio[5] = {};
    double m_nearProfile[5] = {}; // other facings: concentrated loads near the face
    double m_otherProfile[5] = {};
    int m_nearFace = 1;
    std::string m_text1930, m_text2372, m_text2509, m_text2510;

    struct Kind {
        const fw::DialogTemplate* tmpl;
        int firstEdit;
        bool otherFace;
        bool analysis;
        std::span<const fw::EventEntry> events;
    };

protected:
    CFaciaRatioDialog(const Kind& kind, fw::Window* parent);

private:
    double* Field() const;
    const Kind& m_kind;
    int m_clientWidth = 0, m_clientHeight = 0;
};

class CFaciaFullHeight : public CFaciaRatioDialog {
public:
    explicit CFaciaFullHeight(fw::Window* parent = nullptr);
};
class CFaciaFullHeightA : public CFaciaRatioDialog {
public:
    explicit CFaciaFullHeightA(fw::Window* parent = nullptr);
};
class CFaciaOtherFace : public CFaciaRatioDialog {
public:
    explicit CFaciaOtherFace(fw::Window* parent = nullptr);
};
class CFaciaOtherFaceA : public CFaciaRatioDialog {
public:
    explicit CFaciaOtherFaceA(fw::Window* parent = nullptr);
};
