#pragma once
// The warning that points of one connection test table exceed the ratio
// limit of 1.00: the type, the table and the flagged points. The caller
// sets the members between construction and DoModal; only flags equal to 1
// count.

#include "input/common/InputDialog.h"

#include <string>

class CWarningCRuCRs : public input::InputDialog {
public:
    explicit CWarningCRuCRs(fw::Window* parent = nullptr);
    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;

    int m_typeNumber = -1;
    int m_sigmaFlags[5] = {-1, -1, -1, -1, -1};
    int m_pointFlags[5] = {-1, -1, -1, -1, -1};
    int m_tableKind = -1;   // 0 the first curve (CRu or CRult), else the second
    int m_listKind = -1;    // the same codes, for the names in the ratio list
    int m_ratioWording = 0; // 0 CRu/CRs, else CRult/CRcr

    std::string m_message, m_typeLine, m_tableLine, m_sigmaList, m_ratioList;
};
