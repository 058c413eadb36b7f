#pragma once
// Notes of the result screens: the CDR note, the three notes on loads
// that do not reach every layer, live load and seismicity, the
// approximated stress distribution and the clarification of the CGM.

#include "notes/CNoteDialog.h"

#include <string>
#include <utility>

KOLV_PLAIN_NOTE(CLRFD_RoLNote);
KOLV_PLAIN_NOTE(CNoteLiveLoad);
KOLV_PLAIN_NOTE(CHelpTmax);
KOLV_PLAIN_NOTE(CHelp_CGM);
// Kept for the bridge-abutment screens; their buttons are hidden.
KOLV_PLAIN_NOTE(CNoteExternalStability);

// The first and the last level a load affects (controls 2092, 2093),
// from the marks of its kind (1: not included at that level) over the
// levels 0 to layerCount: the lowest and the highest level marked 0, the
// base level counting as 1. 10000 and -1000 when no level is marked 0.
std::pair<int, int> LoadNoteLevels(const int marks[101], int layerCount);
// Whether a layout screen shows the note of a kind: the marks over the
// levels 0 to layerCount are not all equal and one of them is 1.
bool LoadNoteDue(const int marks[101], int layerCount);

class CLoadNotIncludedNote : public CNoteDialog {
public:
    void DoDataExchange(fw::DataExchange& dx) override;
    std::string m_first; // 2092
    std::string m_last;  // 2093

protected:
    CLoadNotIncludedNote(const NoteTemplate& note, const int* marks);
    void OnOpen() override;

private:
    const int* m_marks;
};

class CLoadNotIncludedIsolat final : public CLoadNotIncludedNote {
public:
    CLoadNotIncludedIsolat();
};
class CLoadNotIncludedPoint final : public CLoadNotIncludedNote {
public:
    CLoadNotIncludedPoint();
};
class CLoadNotIncludedStrip final : public CLoadNotIncludedNote {
public:
    CLoadNotIncludedStrip();
};
