#pragma once
// The static notes of the global stability search: the warning that the
// minimum found may not be the absolute one, the point load that the
// search ignores, and how the strata boundaries are interpolated.

#include "notes/CNoteDialog.h"

class CGlobalNote final : public CNoteDialog {
public:
    CGlobalNote();

private:
    static const fw::EventEntry kEvents[];
    void OnHelpInfo();
};

class CGlobalImportantNote final : public CNoteDialog {
public:
    CGlobalImportantNote();

private:
    static const fw::EventEntry kEvents[];
    void OnHelpInfo();
};

// F1 opens the main topic, as the framework does by default.
KOLV_PLAIN_NOTE(CInterpolatedValues);
