#pragma once
// The frame the three detail screens of a level share: display factors,
// the load snapshot taken at open, the view (zoom, pan, client size) with
// its transform to pixels, the cursor read-out, the zoom and arrow
// buttons, "&Default", "&RETURN" (the one place that keeps the view), the
// nine load toggles and the static/seismic radios of the sliding and
// eccentricity screens.

#include "framework/ui/Dialog.h"

#include <string>

class CQzApp;

namespace detail {

enum class DetailKind { Sliding, Eccentricity, Tmax };
struct LevelDetailSet;

// The surcharge and the concentrated loads of the active geometry, in display units.
struct DetailLoadSnapshot {
    double surcharge = 0.0;        // dead plus live
    double structureOffset = 0.0;  // abutment seat d, superimposed offset, else 0
    double footingHeight = 0.0;    // abutment back footing h′, else 0
    double liveShare = 0.0;        // live percent / 100
    int hasStrip = 0, hasIsolated = 0, hasPoint = 0, hasHorizontal = 0;
    double pointD = 0.0;
    double abutmentSeat = 0.0;
    double stripPv[3] = {}, stripD[3] = {}, stripB[3] = {}, stripY[3] = {};
    double isoP[3] = {}, isoD[3] = {}, isoB[3] = {}, isoY[3] = {};
    double horizPh[2] = {}, horizLb[2] = {}, horizZh[2] = {};
    double superOffset = 0.0, superRise = 0.0, embedmentE1 = 0.0;
};

struct DetailFactors {
    double length = 1.0, pressure = 1.0, forcePerLength = 1.0, force = 1.0, unitWeight = 1.0;
};

DetailLoadSnapshot TakeDetailSnapshot(const CQzApp& app, const DetailFactors& f);

// The nine load toggles in the order the paint reads them.
enum DetailToggle { kHoriz1, kHoriz2, kIso1, kIso2, kIso3, kPoint, kStrip1, kStrip2, kStrip3, kToggleCount };
inline constexpr int kToggleIds[kToggleCount] = {1118, 1117, 1115, 1113, 1114, 1109, 1107, 1108, 1112};

class CDetailFrame : public fw::Dialog {
public:
    // --- set by the opener between construction and DoModal ---
    int m_layer = 0;             // -1 the base, i layer i counted from 0
    double m_massHeight = 0.0;   // display units
    double m_massLength = 0.0;   // display units
    int m_condition = 0;         // 1 static, 2 seismic ("RESULTS")
    std::string m_source;        // "RESULTS" or "SYNERGY"
    double m_viewWallHeight = 0.0;

    // --- taken at open ---
    int m_imperial = 0;
    double m_fLength = 1.0, m_fPressure = 1.0, m_fForcePerLength = 1.0, m_fForce = 1.0, m_fUnitWeight = 1.0;
    double m_viewBatter = 0.0, m_viewBackslope = 0.0;
    DetailLoadSnapshot m_loads;

    // --- the view ---
    double m_zoom = 1.0;
    int m_panY = 0, m_panX = 0;
    int m_clientWidth = 0, m_clientHeight = 0;

    int m_staticSeismic = 0;
    int m_toggles[kToggleCount] = {};
    std::string m_xText, m_yText;
    // Ft, Pae and Pir of the seismic combination (sliding and eccentricity).
    std::string m_ftText, m_paeText, m_pirText;

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    // "&RETURN" and Enter: the view is kept for the next opening.
    void OnOK() override;

    void OnBigger();
    void OnSmaller();
    void OnUp();
    void OnDown();
    void OnLeft();
    void OnRight();
    void OnDefault();
    void OnToggle(int id);
    void OnNote();

    DetailKind Kind() const { return m_kind; }
    // Pixels per display unit (metres: per metre); 0 where the scale is not defined.
    double Scale(bool metres = false) const;
    double OriginX() const;
    double OriginY() const;
    // Length of the reinforced mass at the level, metres (sliding and eccentricity).
    virtual double MassLengthMetres() const { return 0.0; }
    bool SeismicShown() const { return m_staticSeismic == 1 || m_condition == 2; }
    // The lowest edge, in pixels, of the controls shown along the top of
    // the screen (toggles, captions, the seismic combination): the drawing
    // keeps below it.
    int TopBandBottom() const;

protected:
    CDetailFrame(const fw::DialogTemplate& t, DetailKind kind);

    void ShowControl(int id, bool show);
    void EnableControl(int id, bool enable);
    void InvalidateFraction(double left, double top, double right, double bottom);
    // Shows the seismic combination of the set, or hides and empties it.
    void ShowCombination(bool show, const LevelDetailSet& d);
    // The screen's own texts and statics, inside the opening sequence.
    virtual void InitScreen() {}
    // The view has changed: controls loaded, whole client repainted.
    void ViewChanged();
    // Moves the view by (dx, dy) pixels.
    void Pan(int dx, int dy);
    void OnMouseMove(unsigned flags, fw::Point point);

private:
    static const fw::EventEntry kEvents[];
    DetailKind m_kind;
};

} // namespace detail
