#pragma once
// The five tips with the check box "Do NOT show this window in subsequent
// runs": each click on the box rewrites the tip's switch file (and, for
// the LRFD and 2017-2020 tips, their design-state flag) at once; closing
// the tip writes nothing.

#include "notes/CNoteDialog.h"

#include <string_view>

inline constexpr int kDoNotShowId = 1107;

class CShowOrNotTip : public CNoteDialog {
public:
    CShowOrNotTip(const NoteTemplate& note, std::string_view switchFile, std::string_view topic, int* flag);
    void DoDataExchange(fw::DataExchange& dx) override;

    int m_doNotShow = 0; // the check box; starts cleared each showing

private:
    void OnDoNotShow();
    static const fw::EventEntry kEvents[];
    std::string_view m_file;
    std::string_view m_topic;
    int* m_flag; // m_showLrfdNote or m_show2020Note, else null
};

class CShowOrNotLogo final : public CShowOrNotTip {
public:
    CShowOrNotLogo();
};

class CShowOrNotPaint final : public CShowOrNotTip {
public:
    CShowOrNotPaint();
};

class CShowOrNotLRFD final : public CShowOrNotTip {
public:
    CShowOrNotLRFD();
};

// Statics 2509-2511 filled by the design method.
class CShowOrNot_2020 final : public CShowOrNotTip {
public:
    CShowOrNot_2020();
    void DoDataExchange(fw::DataExchange& dx) override;
    std::string m_text1, m_text2, m_text3;
    // Shown between the second and third texts: nothing where they are one
    // paragraph.
    std::string m_breakBeforeText3;

protected:
    void OnOpen() override;
};

// Static 2510 filled for the Stiffness Method 2020.
class CShowOrNotApprox_Stiff final : public CShowOrNotTip {
public:
    CShowOrNotApprox_Stiff();
    void DoDataExchange(fw::DataExchange& dx) override;
    std::string m_text;

protected:
    void OnOpen() override;
};
