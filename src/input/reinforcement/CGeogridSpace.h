#pragma once
// The one geosynthetic type of a DESIGN with equal or optimal spacing:
// type #1 of the DESIGN set. CGeogridSpace serves the allowable-stress
// methods (with the overall factor of safety Fs), CGeogridSpace_LRFD the
// LRFD methods (without it).

#include "input/common/InputDialog.h"
#include "input/reinforcement/GeosyntheticTypes.h"

#include <string>

class CGeogridSpace : public input::InputDialog {
public:
    static constexpr int IDC_NAME = 1701;
    static constexpr int IDC_POLYMER = 1702;
    static constexpr int IDC_TULT = 1703;
    static constexpr int IDC_RFD = 1704;
    static constexpr int IDC_RFID = 1705;
    static constexpr int IDC_RFC = 1706;
    static constexpr int IDC_FS = 1707;
    static constexpr int IDC_RC = 1708;
    static constexpr int IDC_TULT_UNIT = 1709;
    static constexpr int IDC_CALCULATOR = 1857;
    static constexpr int IDC_DATABASE = 2285;
    static constexpr int IDC_DEFAULT = 1013;
    static constexpr int IDC_TRUNCATE = 2098;

    CGeogridSpace();

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;

    std::string m_name, m_polymer, m_tultUnit;
    double m_tult = 0.0; // display force per length
    double m_rfd = 0.0, m_rfid = 0.0, m_rfc = 0.0, m_fs = 0.0, m_rc = 0.0;
    input::CreepMemory m_creep;

protected:
    CGeogridSpace(const fw::DialogTemplate& t, bool lrfd);

private:
    static const fw::EventEntry kEvents[];
    void OnPolymerCloseUp();
    void OnDefault();
    void OnTruncate();
    void OnCalculator();
    void OnDatabase();
    bool m_lrfd;
};

class CGeogridSpace_LRFD : public CGeogridSpace {
public:
    CGeogridSpace_LRFD();
};
