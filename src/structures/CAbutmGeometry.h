#pragma once
// Dialog 340 " Bridge abutment geometry": the spread footing of an AASHTO
// bridge abutment (bf, cf and d = bf + cf, the back wall h', the widths b
// and t, the bearing plate fh and fw) and, under AASHTO 2017-2020, how h'
// enters the seismic external stability. OK writes the footing and the
// load distance e = d - b - fw/2 straight into the design state; a load
// too close to the wall only warns here (the abutment dialog refuses it).

#include "input/common/InputDialog.h"

class CAbutmGeometry : public input::InputDialog {
public:
    explicit CAbutmGeometry(fw::Window* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;
    std::vector<input::OkCheck> OkChecks() override;
    void OnCancel() override;

    // Display units.
    double m_d = 0, m_bf = 0, m_cf = 0, m_hPrime = 0, m_t = 0, m_b = 0, m_fh = 0, m_fw = 0;
    // Handed in by the abutment dialog.
    int m_verticalLoad = 0;
    // 0 h' ignored in Pae and Pir, 1 used in Pae but neglected in Pir.
    int m_hPrimeOption = 0;

private:
    static const fw::EventEntry kEvents[];
    void OnKillfocusWidths();
    void OnHPrimeIgnored();
    void OnHPrimeInPae();
    void OnDefault();
    void OnTruncate();
};
