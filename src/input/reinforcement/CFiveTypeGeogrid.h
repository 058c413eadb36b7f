#pragma once
// The table of up to five geosynthetic types: per type the product name,
// polymer, T-ult, the reduction factors RFd, RFid and RFc, the overall
// factor of safety Fs (allowable-stress DESIGN only) and the coverage
// ratio Rc. OK stores the types in use and opens the layer layout editor
// of the mode.
//
// One dialog in four twins, told apart by their FiveTypeTwin entry:
// CFiveTypeGeogrid (DESIGN, allowable stress), CFiveTypeGeogridLRFD
// (DESIGN, LRFD), CFiveTypeGeogridA (ANALYSIS, allowable stress) and
// CFiveTypeGeogridA_LRFD (ANALYSIS, LRFD, with Rc per elevation).
//
// Only what the user can edit is read, checked and stored: the rows in use
// (the type count), and of the rows beyond them the strength edits that
// Default enables in DESIGN; every disabled entry keeps what the design
// state holds.

#include "input/common/InputDialog.h"
#include "input/reinforcement/GeosyntheticTypes.h"

#include <string>

namespace input {
struct FiveTypeTwin;
}

class CFiveTypeGeogrid : public input::InputDialog {
public:
    // Control ids of row k = 0 to 4: base + k.
    static constexpr int IDC_DATABASE = 2285;
    static constexpr int IDC_NAME = 2175;
    static constexpr int IDC_POLYMER = 1099;
    static constexpr int IDC_TULT = 1067;
    static constexpr int IDC_RFD = 1072;
    static constexpr int IDC_RFID = 1077;
    static constexpr int IDC_RFC = 1082;
    static constexpr int IDC_FS = 1087;
    static constexpr int IDC_RC = 1181;
    static constexpr int IDC_TULT_UNIT = 1500;
    static constexpr int IDC_KIND = 1877;
    static constexpr int IDC_TARGET = 1294;
    static constexpr int IDC_TARGET_LABEL = 1295;
    static constexpr int IDC_RC_EACH_ELEVATION = 2781;
    static constexpr int IDC_RC_FRAME = 2509;
    static constexpr int IDC_DEFAULT = 1013;
    static constexpr int IDC_TRUNCATE = 2098;
    static constexpr int IDC_CALCULATOR = 1857;

    CFiveTypeGeogrid();

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;

    int TypeCount() const { return m_typeCount; }

    std::string m_productName[5], m_polymer[5];
    double m_tult[5]{}, m_rfd[5]{}, m_rfid[5]{}, m_rfc[5]{}, m_fs[5]{}, m_rc[5]{}; // T-ult in display units
    input::CreepMemory m_creep[5];
    double m_targetValue = 0.0;
    int m_rcAtEachElevation = 0;
    std::string m_tultUnitLabel, m_kindLabel;

protected:
    explicit CFiveTypeGeogrid(const input::FiveTypeTwin& twin);

private:
    static const fw::EventEntry kEvents[];
    void OnCloseupPolymer1();
    void OnCloseupPolymer2();
    void OnCloseupPolymer3();
    void OnCloseupPolymer4();
    void OnCloseupPolymer5();
    void OnDatabase(int id);
    void OnDefault();
    void OnTruncate();
    void OnCalculator();
    void OnRcAtEachElevation();
    void PolymerClosed(int k);
    void ReadRowsQuietly();
    // Whether the edit `id` of row k is read: rows in use, and enabled edits.
    bool Taken(int id, int k) const;
    void EnableRcOfRowsInUse(bool enable);

    const input::FiveTypeTwin& m_twin;
    int m_typeCount = 1;
};

class CFiveTypeGeogridLRFD : public CFiveTypeGeogrid {
public:
    CFiveTypeGeogridLRFD();
};

class CFiveTypeGeogridA : public CFiveTypeGeogrid {
public:
    CFiveTypeGeogridA();
};

class CFiveTypeGeogridA_LRFD : public CFiveTypeGeogrid {
public:
    CFiveTypeGeogridA_LRFD();
};
