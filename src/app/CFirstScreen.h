#pragma once
// The first screen (dialog 852), shown before the main window exists: the
// product and its update label, the disclaimer, the overview document and
// the maker's pages. The user accepts the disclaimer or leaves the
// program; leaving ends the run with exit code 2019.

#include "framework/ui/Dialog.h"

#include <string>

class CFirstScreen : public fw::Dialog {
public:
    static constexpr int kNoChoice = 100;
    static constexpr int kAccepted = 0;
    static constexpr int kExit = 1;

    CFirstScreen();
    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;

    int m_choice = kNoChoice;
    std::string m_productLine;

private:
    void OnAccept();
    void OnExit();
    void OnDisclaimer();
    void OnUpdate();
    void OnWebSite();
    void OnOverview();
    static const fw::EventEntry kEvents[];
};

// The overview document that button 2695 opens.
inline constexpr const char* kOverviewDocument = "Working with KOLV.pdf";
