#pragma once
// The base of the five structure dialogs (bridge abutment under AASHTO and
// under FHWA-NHI-10-024, superimposed, trapezoidal and back-to-back walls).
// What they share is here once: the load boxes with their View / Modify
// buttons, the embedment button, CALCULATOR, TRUNCATE, LS?, the live-load
// radios with their note, Default, the OK protocol, the drawing area and
// the coordinate read-out. What differs between them is one row of data
// (SharedControls); each dialog adds its fields, defaults, checks and
// drawing.

#include "input/common/InputDialog.h"
#include "structures/StructureDrawing.h"

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace structures {

inline constexpr int kDefaultButton = 1013;
inline constexpr int kEmbedmentButton = 1225;
inline constexpr int kCalculatorButton = 1857;
inline constexpr int kTruncateButton = 2098;
inline constexpr int kLiveHelpButton = 2156;
inline constexpr int kReadoutX = 2334;
inline constexpr int kReadoutY = 2335;
inline constexpr int kDeadEdit = 1052;
inline constexpr int kLiveEdit = 1786;
inline constexpr int kLoadChecks[4] = {1053, 1054, 1055, 1056};
inline constexpr int kViewButtons[4] = {1142, 1143, 1144, 1145};

// One row of the table of differences between the five dialogs.
struct SharedControls {
    // The load boxes the dialog carries, of 1053 to 1056.
    std::array<bool, 4> loads{};
    // Bridge abutment: the boxes toggle the dialog's own flags and open the
    // bridge-seat load dialogs, after which ef is recomputed.
    bool abutmentLoads = false;
    // The edit whose value the embedment dialog is handed as H.
    int embedmentHeightId = 1022;
    bool truncateActs = true;
    bool liveHelp = true;
    // First of the three live-load radios; 0 when the dialog has none.
    int liveRadio = 1168;
    // Default repaints the drawing area (all but the NHI abutment).
    bool defaultRepaints = true;
    // Drawing area from x = a * w; read-out scale k * h / D, origin (ox w, oy h).
    double areaA = 0.48;
    double readoutK = 0.25;
    double originX = 0.58, originY = 0.55;
};

extern const SharedControls kAbutmentControls;
extern const SharedControls kAbutmentNhiControls;
extern const SharedControls kSuperimposedControls;
extern const SharedControls kTrapezoidalControls;
extern const SharedControls kBackToBackControls;

// The names of the load dialogs of the four boxes.
inline constexpr const char* kLoadDialogs[4] = {"CStripload", "CIsolatedLoad", "CPointLoad", "CHorizontalLoad"};
inline constexpr const char* kBridgeLoadDialogs[4] = {"CStriploadBridge", "", "", "CHorizontalLoadBridge"};

class StructureDialog : public input::InputDialog {
public:
    StructureDialog(const fw::DialogTemplate& t, const SharedControls& shared, fw::Window* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;

    // The frame of the drawing and the read-out at the current client size
    // and values (an invalid frame before the first paint).
    DrawingFrame Frame() const;
    // The drawing area: (floor(a w), 0) to (w, floor(0.69 h)).
    fw::Rect DrawingArea() const;

    // Display units; the load flags follow the boxes 1053 to 1056.
    std::array<int, 4> m_loads{};
    int m_liveTmaxOption = 0;
    std::string m_readoutX, m_readoutY;
    // The client size of the last paint (0 before it).
    int m_clientWidth = 0, m_clientHeight = 0;

protected:
    // The dialog's defaults in the current unit system, load flags included.
    virtual void ApplyDefaults() = 0;
    // D of the read-out: the drawn height in display units.
    virtual double DrawingSpan() const = 0;
    virtual void Draw(fw::DC& dc, const DrawingFrame& frame) = 0;
    // After a bridge-seat load dialog or its View / Modify (abutment).
    virtual void AfterAbutmentLoad() {}
    // The embedment dialog's H, as shown.
    virtual double EmbedmentHeight() const = 0;

    // The values TRUNCATE rounds.
    void SetTruncated(std::initializer_list<double*> values) { m_truncated.assign(values); }
    // E in display units.
    double EmbedmentShown() const;
    // The concentrated loads of the design state in display units, with
    // this dialog's load flags.
    LoadSet Loads() const;
    // The abutment's soil note: the fill's unit weight and phi, worded for
    // a spread footing or for piles.
    std::string AbutmentSoilNote(bool piles) const;
    // The front ground of the design state, bench and slope height in
    // display units.
    FrontGround FrontGroundShown() const;

    // OK and Enter: moves along the Enter chain, and with the focus on OK asks the dialog's checks in order; true when the
    // dialog may store and close.
    bool OkPasses();
    void RepaintDrawing();

    const SharedControls& Shared() const { return m_shared; }

private:
    static const fw::EventEntry kEvents[];
    void OnDefault();
    void OnLoadBox(int id);
    void OnViewModify(int id);
    void OnEmbedment();
    void OnCalculator();
    void OnTruncate();
    void OnLiveHelp();
    void OnLiveAll();
    void OnLiveIgnored();
    void OnLiveNotPullout();
    void OnPaint(fw::DC& dc);
    void OnMouseMove(unsigned flags, fw::Point point);
    void LiveOption(int code);
    void OpenLoad(int index);

    const SharedControls& m_shared;
    std::vector<double*> m_truncated;
};

} // namespace structures
