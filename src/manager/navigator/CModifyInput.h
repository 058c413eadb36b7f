#pragma once
// "Modify Input Data" (dialog 879): the input navigator from which the
// user reaches every input dialog of the project. Which dialog a button
// opens follows the mode, method, NCMA, reinforcement, facing, geometry and
// structure (NavigatorRouting.h); the dialogs open through the registry of
// dialogs by class name. A painted status panel compares the number of
// reinforcement types with the number the connection data cover, and OK
// closes only when the consistency checks pass. Esc closes at once and
// keeps what the buttons and radios have changed.
//
// A chain of facing dialogs hands each dialog its facing context as the
// value "facingContext" and reads back "continue" (1 NEXT or OK, 0
// Cancel); a dialog that hands back no "continue" (as an unregistered one)
// counts as cancelled.

#include "framework/gfx/Geometry.h"
#include "framework/ui/Dialog.h"

#include <string>
#include <vector>

namespace navigator {
struct DialogStep;
}

class CModifyInput : public fw::Dialog {
public:
    static constexpr fw::Color kBackground = fw::RGB(243, 243, 255);

    explicit CModifyInput(fw::Window* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    // What OK refuses of the project as a whole, in the order it asks.
    std::vector<fw::FieldCheck> Checks() override;

    // The rectangle of the status panel that the refresh repaints, from the
    // client size of the last paint.
    fw::Rect StatusPanelRect() const;

    int m_clientWidth = 0;
    int m_clientHeight = 0;
    std::string m_reinforcementCaption;
    std::string m_limitsCaption;
    std::string m_faciaCaption;
    int m_internalMethodRadio = 0;
    std::string m_cgmOptionCaption;

private:
    static const fw::EventEntry kEvents[];
    void OnGeneralInformation();
    void OnGeometry();
    void OnSoilData();
    void OnWater();
    void OnReinforcement();
    void OnFacia();
    void OnSeismicParameters();
    void OnStrata();
    void OnLimitValues();
    void OnInternalFactors();
    void OnExternalFactors();
    void OnSimplifiedMethod();
    void OnCoherentGravityMethod();
    void OnCgmOption();
    void OnOKCommand();
    void OnPaint(fw::DC& dc);

    // Sets m_faciaCaption and m_facingDatabaseName together.
    void ComputeFacingLabel();
    // Opens the dialogs of a chain one after the other; false when one of
    // them was cancelled and ended the chain.
    bool OpenChain(const std::vector<navigator::DialogStep>& chain);
    void RefreshStatusPanel();
    void ShowControl(int id, bool show);
    void EnableControl(int id, bool enable);
    const char* CgmOptionCaption() const;
};
