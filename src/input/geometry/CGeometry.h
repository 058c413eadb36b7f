#pragma once
// Dialog 135 " SIMPLE WALL - Geometry / Surcharge": height, batter,
// backslope, backslope rise and the uniform surcharges of the simple wall,
// which concentrated loads act, how the live load enters Tmax and the
// vehicular impact option, with a live sketch on the right. Enter moves
// along the fields; only OK with the focus on it checks and stores.

#include "engine/SizeBounds.h"
#include "input/common/InputDialog.h"

#include <string>
#include <vector>

class CGeometry : public input::InputDialog {
public:
    explicit CGeometry(fw::Window* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;
    // Negative surcharges (Error No.671), a backslope without a rise (No.672).
    std::vector<input::OkCheck> OkChecks() override;

    // Display units.
    double m_height = 0, m_batter = 0, m_backslope = 0, m_rise = 0, m_dead = 0, m_live = 0;
    int m_strip = 0, m_isolated = 0, m_point = 0, m_horizontal = 0;
    int m_liveTmaxOption = 0, m_barrierKind = 0, m_ruptureAtConnection = 1, m_ignoredSeismic = 0;
    int m_livePercent = 100;
    std::string m_unitHeight, m_unitRise, m_unitDead, m_unitLive;
    std::string m_liveCaption, m_liveAll, m_liveIgnored, m_liveNotPullout;
    std::string m_readoutX = "X = N/A", m_readoutY = "Y = N/A";
    // The client size of the last paint.
    int m_clientWidth = 0, m_clientHeight = 0;

private:
    static const fw::EventEntry kEvents[];
    void OnDefault();
    void OnKillfocusHeight();
    void OnKillfocusBatter();
    void OnKillfocusBackslope();
    void OnKillfocusOther();
    void OnStripLoad();
    void OnIsolatedLoad();
    void OnPointLoad();
    void OnHorizontalLoad();
    void OnViewStripLoad();
    void OnViewIsolatedLoad();
    void OnViewPointLoad();
    void OnViewHorizontalLoad();
    void OnEmbedment();
    void OnLiveTmaxAll();
    void OnLiveTmaxIgnored();
    void OnLiveTmaxNotPullout();
    void OnTrafficBarrier();
    void OnFlexiblePostBarrier();
    void OnBarrierNote();
    void OnMethodology();
    void OnLiveLoadHelp();
    void OnTruncate();
    void OnCalculator();
    void OnPaint(fw::DC& dc);
    void OnMouseMove(unsigned flags, fw::Point point);

    void LoadBox(int checkId, int& member, int viewId, const char* loadDialog);
    void OpenLoadDialog(const char* className);
    void OpenBarrierDialog(int kind);
    void LiveOption(int code);
    void RepaintSketch();
    // The sizes and angles of the table shared with the run, as shown.
    sizes::SimpleWall Shown() const;
    void CheckOnLeaving(int id);
};
