#pragma once
// The table of up to five geosynthetic types for an ANALYSIS under the
// stiffness method: besides the columns of the other tables, the secant
// stiffness J(2%) with its calculator and the maximum strain. OK warns
// (note N1202) when a type in use has T-ult below 0.17 x J(2%) / Rc.
//
// Only the rows in use (the type count) are read, checked and stored; the
// disabled rows keep what the design state holds.

#include "input/common/InputDialog.h"
#include "input/reinforcement/GeosyntheticTypes.h"

#include <string>

class CFiveTypeGeogridA_Stifness : public input::InputDialog {
public:
    static constexpr int IDC_DATABASE = 2285;
    static constexpr int IDC_NAME = 2175;
    static constexpr int IDC_POLYMER = 1099;
    static constexpr int IDC_TULT = 1067;
    static constexpr int IDC_J2 = 2678;
    static constexpr int IDC_EPS_MAX = 2683;
    static constexpr int IDC_CAL_J = 2689;
    static constexpr int IDC_RFD = 1072;
    static constexpr int IDC_RFID = 1077;
    static constexpr int IDC_RFC = 1082;
    static constexpr int IDC_RC = 1181;
    static constexpr int IDC_TULT_UNIT = 1500;
    static constexpr int IDC_J2_UNIT = 1502;
    static constexpr int IDC_KIND = 1877;
    static constexpr int IDC_TARGET = 1294;
    static constexpr int IDC_NOTE = 2688;
    static constexpr int IDC_DEFAULT = 1013;
    static constexpr int IDC_TRUNCATE = 2098;
    static constexpr int IDC_CALCULATOR = 1857;

    CFiveTypeGeogridA_Stifness();

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;

    std::string m_productName[5], m_polymer[5];
    double m_tult[5]{}, m_j2[5]{}, m_epsMax[5]{}, m_rfd[5]{}, m_rfid[5]{}, m_rfc[5]{}, m_rc[5]{};
    input::CreepMemory m_creep[5];
    double m_targetValue = 0.0;
    std::string m_tultUnitLabel, m_j2UnitLabel, m_kindLabel;

private:
    static const fw::EventEntry kEvents[];
    void OnCloseupPolymer1();
    void OnCloseupPolymer2();
    void OnCloseupPolymer3();
    void OnCloseupPolymer4();
    void OnCloseupPolymer5();
    void OnDatabase(int id);
    void OnCalcJ(int id);
    void OnNote();
    void OnDefault();
    void OnTruncate();
    void OnCalculator();
    void PolymerClosed(int k);
    void ReadRowsQuietly();

    int m_typeCount = 1;
};
