#pragma once
// Notes and warnings of the input dialogs, and the reference documents.

#include "notes/CNoteDialog.h"

#include <string>

// "C&ONTINUE" (and Cancel, Esc) leave 0, "RETURN TO &CORRECT" sets 1.
class CPhiGreaterThanBeta final : public CReturnToCorrectNote {
public:
    CPhiGreaterThanBeta();
};

KOLV_PLAIN_NOTE(CQuestion);
KOLV_PLAIN_NOTE(CQuestion2);
KOLV_PLAIN_NOTE(CTrapezoidalNote);
KOLV_PLAIN_NOTE(CWarning12);
KOLV_PLAIN_NOTE(CWarning18);

// The signed ratio ef / bf of the abutment footing, shown "%.3f" in 1841.
class CWarning19 final : public CNoteDialog {
public:
    CWarning19();
    void DoDataExchange(fw::DataExchange& dx) override;
    double m_ratio = 0.0;
    std::string m_text;

protected:
    void OnOpen() override;
};

// The caller's message in static 1758.
class CWarning5 final : public CNoteDialog {
public:
    CWarning5();
    void DoDataExchange(fw::DataExchange& dx) override;
    std::string m_message;
};

// The terrain point number, "%d" in static 1428.
class CWarning8 final : public CNoteDialog {
public:
    CWarning8();
    void DoDataExchange(fw::DataExchange& dx) override;
    int m_point = 0;
    std::string m_text;

protected:
    void OnOpen() override;
};

// Static 2509 shows the text that SetLiveLoadNote puts in m_message.
class CWarningGeneric final : public CNoteDialog {
public:
    CWarningGeneric();
    void DoDataExchange(fw::DataExchange& dx) override;
    void SetLiveLoadNote();
    std::string m_message;
};

// Statics 2509 and 2510 only for the methods 5 and 6.
class CWhatIsDelta final : public CNoteDialog {
public:
    CWhatIsDelta();

protected:
    void OnOpen() override;
};

// Eleven buttons, each opening a reference document kept with the program.
class CRelevantDocuments final : public CNoteDialog {
public:
    CRelevantDocuments();
    struct Document {
        int id;
        std::string_view caption;
        std::string_view file;
    };
    static std::span<const Document> Documents();
};
