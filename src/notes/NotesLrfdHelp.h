#pragma once
// Help notes of the seismicity, load and factor inputs: the site class
// and site factor pages, omega, user-specified Ka/Kae, the generic note,
// live strip loads, the barrier methodology and the two LRFD notes.

#include "notes/CNoteDialog.h"

#include <span>
#include <string>
#include <string_view>

KOLV_PLAIN_NOTE(CHelpLRFD_Aleph);
KOLV_PLAIN_NOTE(CHelpLRFD_Beth);
KOLV_PLAIN_NOTE(CHelpLRFD_Gimel);
KOLV_PLAIN_NOTE(CHelpLRFD_Dalet);
KOLV_PLAIN_NOTE(CHelpOmega);
KOLV_PLAIN_NOTE(CHelpUser_KaKae);
KOLV_PLAIN_NOTE(CLiveStripLoad);
KOLV_PLAIN_NOTE(CHelpNote2);
KOLV_PLAIN_NOTE(CLRFD_Deviation);

// Two caller-supplied texts: 1841 (shown) and 1842 (kept hidden).
class CNoteGeneric final : public CNoteDialog {
public:
    CNoteGeneric();
    void DoDataExchange(fw::DataExchange& dx) override;
    void SetKhReductionNote();
    void SetFacingInertiaNote();
    std::string m_text1;
    std::string m_text2;
};

// The 62 lines of the barrier methodology in list box 2505.
class CMethodology final : public CNoteDialog {
public:
    CMethodology();
    static std::span<const std::string_view> Lines();

protected:
    void OnOpen() override;
};
