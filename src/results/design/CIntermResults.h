#pragma once
// The intermediate results navigator (dialog 537): the DESIGN run's door
// to what each check required on its own. It computes nothing; each button
// opens the detailed screen of one check through the dialog registry.

#include "framework/ui/Dialog.h"

#include <string>

class CIntermResults : public fw::Dialog {
public:
    CIntermResults();

    bool OnInitDialog() override;

    // The class a button opens for the current reinforcement kind, and the
    // value it hands over ("" when none).
    static std::string ClassFor(int buttonId, bool metal);

private:
    static const fw::EventEntry kEvents[];
    void OnBearing();
    void OnSliding();
    void OnEccentricity();
    void OnStrength();
    void OnConnection();
    void OnPullout();
    void OnLiveLoad();
    void Open(int buttonId, const char* member, double value);
};

namespace results {
// Live surcharge of the wall kind above 0.001 with seismicity: the navigator
// offers the live-load note (strip live loads do not count here).
bool NavigatorShowsLiveLoadNote();
} // namespace results
