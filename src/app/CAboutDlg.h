#pragma once
// The about box (dialog 100): what KOLV is, the maker's contact card, the
// disclaimer, and the tiny "NV" button that switches the display of the
// dialogs' resource names and shows the version box.

#include "framework/ui/Dialog.h"

#include <string>

class CAboutDlg : public fw::Dialog {
public:
    CAboutDlg();
    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;

    std::string m_productLine;

private:
    void OnMakerContact();
    void OnDisclaimer();
    void OnToggleResourceNames();
    static const fw::EventEntry kEvents[];
};
