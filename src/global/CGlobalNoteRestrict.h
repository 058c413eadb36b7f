#pragma once
// The note that a point of the first terrain stratum lies under the face
// of the wall. The first stratum's OK and the global stability search show
// it and then refuse their own step.

#include "notes/CNoteDialog.h"

#include <string>

class CGlobalNoteRestrict final : public CNoteDialog {
public:
    CGlobalNoteRestrict();
    void DoDataExchange(fw::DataExchange& dx) override;

    int m_pointNumber = 0; // 1-based, set by the caller
    std::string m_pointText;

protected:
    void OnOpen() override;

private:
    void OnHelp();
    static const fw::EventEntry kEvents[];
};
