#pragma once
// Dialog 808: the search refuses a terrain whose boundaries cross. It shows
// the message and number label of the conflict and opens the graphical
// explanation of the offending point.

#include "input/common/InputDialog.h"

#include <string>

// The message and the number label of a conflict code (1, 3, 4, 5, 6);
// empty for any other code.
std::string GlobalConflictMessage(int conflictCode);
std::string GlobalConflictNumber(int conflictCode);

class CGlobalConflict : public input::InputDialog {
public:
    explicit CGlobalConflict(fw::Window* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;

    int m_pointId = -1;     // 100 x code + profile point; -1: none
    double m_pointX = 0.0;  // m, relative to the toe
    double m_pointY = 0.0;
    std::string m_message;
    std::string m_errorNumber;

private:
    static const fw::EventEntry kEvents[];
    void OnViewExplanation();
    void OnHelpInfo();
};
