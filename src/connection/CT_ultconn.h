#pragma once
// The test tables of one NCMA facing product against the weight of blocks:
// Tultconn, Tconn@3/4", Vu (peak) and Vu' (service), one design. The caller
// sets m_callerTag, m_itemIndex, m_weight and m_value (display units, never
// converted), runs the dialog and copies the ten values back whatever
// closed it. "DataBase" edits (OK, Cancel, deletion by the row numbers,
// row 1 included); any other tag only shows (RETURN). Cancel hands back
// the values the table opened with, also after a refused OK.

#include "framework/grid/CSpread_7065.h"
#include "input/common/InputDialog.h"

#include <string>
#include <vector>

class CPolicing;

class CBlockWeightTable : public input::InputDialog {
public:
    static constexpr int kGrid = 2362;
    static constexpr int kReturn = 2117;
    static constexpr int kHint = 1852;

    struct Kind {
        const fw::DialogTemplate* tmpl;
        const char* titlePrefix;
        const char* valueHeader;
        fw::Color odd, even;
        void (CPolicing::*valueBelowZero)(int);
    };

    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnOkClicked();
    // What OK and leaving a cell refuse, in editing only.
    std::vector<fw::FieldCheck> Checks() override;
    void OnReturn();
    void OnGridClick(int col, int row);

    int m_units = 0;
    std::string m_callerTag;
    int m_itemIndex = 0;
    double m_weight[5] = {};
    double m_value[5] = {};

protected:
    CBlockWeightTable(const Kind& kind, fw::Window* parent);
    bool Editing() const { return m_callerTag == "DataBase"; }

private:
    const Kind& m_kind;
    CSpread_7065 m_grid;
    double m_openedWeight[5] = {};
    double m_openedValue[5] = {};
};

class CT_ultconn : public CBlockWeightTable {
public:
    explicit CT_ultconn(fw::Window* parent = nullptr);
};
class CT_conn3o4 : public CBlockWeightTable {
public:
    explicit CT_conn3o4(fw::Window* parent = nullptr);
};
class CVuu : public CBlockWeightTable {
public:
    explicit CVuu(fw::Window* parent = nullptr);
};
class CVup : public CBlockWeightTable {
public:
    explicit CVup(fw::Window* parent = nullptr);
};
