#pragma once
// The point tables of a product's connection ratios against the confining
// stress: CRu and CRs (blocks database, AASHTO 98) and CRult and CRcr
// (blocks database, revised Demo 82). One design; the four classes differ
// in the ratio's name, the message numbers and the row colours.
//
// The opener sets m_origin, m_itemIndex, m_sigma (display units) and
// m_ratio, runs the dialog and copies the two arrays back whatever closed
// it. "DataBase" as origin edits the table (OK, Cancel, row deletion by a
// click on the row number); any other origin only shows it (RETURN).
// Cancel hands back the points the table opened with, also after an OK
// that a check refused. OK refuses only through the list (Checks), which
// refuses text that is no number and a value below 0 as its cell is left
// too.

#include "connection/PointTable.h"
#include "framework/grid/CSpread_7065.h"
#include "input/common/InputDialog.h"

#include <string>
#include <vector>

class CPolicing;

class CRatioPointTable : public input::InputDialog {
public:
    static constexpr int kOkButton = 1;
    static constexpr int kReturn = 2117;
    static constexpr int kHint = 1852;
    static constexpr int kMark1 = 1841;
    static constexpr int kMark2 = 1842;

    struct Kind {
        const fw::DialogTemplate* tmpl;
        int gridId;
        const char* ratioName;   // "CRu"
        void (CPolicing::*below)(int);
        void (CPolicing::*above)(int);
        fw::Color odd, even;
    };

    bool OnInitDialog() override;
    void OnOK() override;     // OK button and Enter
    void OnCancel() override;
    void OnOkButton();
    void OnReturn();
    void OnGridClick(int col, int row);
    // A cell left: text that is no number, or a value below 0, is refused
    // in it by the checks of the list.
    void OnGridChange(int col, int row);
    std::vector<fw::FieldCheck> Checks() override;

    std::string m_origin;
    int m_itemIndex = 0;
    double m_sigma[5] = {};
    double m_ratio[5] = {};
    int m_units = 0;

protected:
    explicit CRatioPointTable(const Kind& kind, fw::Window* parent);
    bool EditMode() const { return m_origin == "DataBase"; }

private:
    const Kind& m_kind;
    CSpread_7065 m_grid;
    double m_openedSigma[5] = {};
    double m_openedRatio[5] = {};
};

class CCRu : public CRatioPointTable {
public:
    explicit CCRu(fw::Window* parent = nullptr);
};
class CCRs : public CRatioPointTable {
public:
    explicit CCRs(fw::Window* parent = nullptr);
};
class CCRult : public CRatioPointTable {
public:
    explicit CCRult(fw::Window* parent = nullptr);
};
class CCRcr : public CRatioPointTable {
public:
    explicit CCRcr(fw::Window* parent = nullptr);
};
