#pragma once
// Warnings of the program manager and the run, of the result screens, and
// the back-to-back wall notes.

#include "notes/CNoteDialog.h"

#include <string>

// The caller's message in static 2001.
class CWarning1 final : public CNoteDialog {
public:
    CWarning1();
    void DoDataExchange(fw::DataExchange& dx) override;
    std::string m_message;
};

// "&CONTINUE" leaves 0, "&RETURN", Esc and the close box 1.
class CWarningDatabase final : public CNoteDialog {
public:
    CWarningDatabase();
    void OnOK() override;
    void OnCancel() override;
    int m_result = 0;
};

KOLV_PLAIN_NOTE(CWarningNoLengths);
KOLV_PLAIN_NOTE(CNote_920);
KOLV_PLAIN_NOTE(CTerminate);
KOLV_PLAIN_NOTE(CWarningTooShort);

// The experimental angle delta (edit 2787), from m_backslope. OK stores it
// in m_slipAngleValue with m_slipAngleNonAashto = 1; Cancel writes 0.
class CBrenTolk final : public CNoteDialog {
public:
    CBrenTolk();
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;
    void OnCancel() override;
    double m_angle; // degrees
};

KOLV_PLAIN_NOTE(CWarningAnalysisEoL);
KOLV_PLAIN_NOTE(CWarningPullout);
KOLV_PLAIN_NOTE(CNote_Print_Doc);
KOLV_PLAIN_NOTE(CTmaxTmd);
KOLV_PLAIN_NOTE(CNoteStiffness);

// Static 2001: the final-layout text for kind 2, else the minimum-length one.
class CWarningTmd final : public CNoteDialog {
public:
    CWarningTmd();
    void DoDataExchange(fw::DataExchange& dx) override;
    int m_kind = 0;
    std::string m_text;

protected:
    void OnOpen() override;
};

KOLV_PLAIN_NOTE(CWarningWTW);
KOLV_PLAIN_NOTE(CWtwSymmetryNote);
KOLV_PLAIN_NOTE(CWtwSeismicPullout);
KOLV_PLAIN_NOTE(CWtWDesignWedge);
KOLV_PLAIN_NOTE(CWtWAnalysisWedge);
