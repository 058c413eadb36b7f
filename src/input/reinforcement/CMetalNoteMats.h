#pragma once
// The corrosion guidance notes with their live example: CMetalNoteMats for
// the bars of metal grids, CMetalNoteStrip for strips. One family: the
// strip note has the nominal thickness En and width b where the bar note has
// the nominal diameter Dn and the bar count n. They store nothing.

#include "input/common/InputDialog.h"

#include <string>

class CMetalCorrosionNote : public input::InputDialog {
public:
    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;

    bool IsStrip() const { return m_strip; }

    // The example's inputs (display units are mm, um and years).
    int m_serviceLife = 75;
    double m_zincThickness = 86.0;
    int m_firstPeriod = 2;
    int m_zincRateFirst = 15;
    int m_zincRateAfter = 4;
    double m_steelRate = 12.0;
    double m_nominal = 10.0; // Dn of the bars, En of the strip
    int m_barCount = 4;      // n (bars)
    double m_width = 50.0;   // b (strip)

protected:
    CMetalCorrosionNote(const fw::DialogTemplate& t, bool strip);

private:
    static const fw::EventEntry kEvents[];
    void OnInputChanged();
    void OnCalculator();
    // Reads the inputs without a message; false when one is empty, not a
    // number or out of its range.
    bool ReadInputsQuietly();
    void Show(int id, const std::string& text);
    void ShowResults(bool valid);

    bool m_strip = false;
};

class CMetalNoteMats final : public CMetalCorrosionNote {
public:
    CMetalNoteMats();
};

class CMetalNoteStrip final : public CMetalCorrosionNote {
public:
    CMetalNoteStrip();
};
