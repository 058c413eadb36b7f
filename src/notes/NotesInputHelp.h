#pragma once
// Notes and help pages of the input dialogs: seismicity warnings and help,
// the live-load table, the backslope warning, the back-to-back notes, the
// coordinate system, ROR, the default layout, the minimum-length option,
// the designer's name and the disclaimer.

#include "notes/CNoteDialog.h"

#include <string>
#include <vector>

// "Contin&ue" leaves 0, "&Cancel" (Esc, the close box) 1.
class CAlpha0 final : public CNoteDialog {
public:
    CAlpha0();
    void OnOK() override;
    void OnCancel() override;
    int m_result = 0;
};

class CAlpha_045 final : public CNoteDialog {
public:
    CAlpha_045();
};

class CHelpCoulomb final : public CNoteDialog {
public:
    CHelpCoulomb();
};

class CHelpIncline final : public CNoteDialog {
public:
    CHelpIncline();
};

class CHelpInertia final : public CNoteDialog {
public:
    CHelpInertia();
};

// The first line (2509) names AASHTO 2010 for methods 5 and 6, else
// AASHTO LRFD Section 3.11.6.4.
class CHelpLiveLoad final : public CNoteDialog {
public:
    CHelpLiveLoad();
    void DoDataExchange(fw::DataExchange& dx) override;
    std::string m_firstLine;

protected:
    void OnOpen() override;
};

// "&CONTINUE" leaves 0, "&RETURN TO CORRECT" sets 1; Esc leaves 0.
class CBataLessThanPhi final : public CReturnToCorrectNote {
public:
    CBataLessThanPhi();
};

class CBackToBackNote final : public CNoteDialog {
public:
    CBackToBackNote();
};

class CCoordinatesNote final : public CNoteDialog {
public:
    CCoordinatesNote();
};

// The ROR help page. (The bearing-factor table of the methods 5 and 6
// belongs to the engine, not here.)
class CAAA final : public CNoteDialog {
public:
    CAAA();
};

// "&OK" writes m_defaultSpacingAnswer = 0, "&Cancel" and Esc write 1.
class CDefaultSpacing final : public CNoteDialog {
public:
    CDefaultSpacing();
    void OnOK() override;
    void OnCancel() override;
};

class CHelpLengths final : public CNoteDialog {
public:
    CHelpLengths();
};

class CDesignerName final : public CNoteDialog {
public:
    CDesignerName();
};

// "&PRINT" prints the heading and 27 lines on one page.
class CDisclaimer final : public CNoteDialog {
public:
    CDisclaimer();
    // The printed lines: the three paragraphs broken at word boundaries
    // into lines of at most 75 characters, an empty line between them.
    static std::vector<std::string> PrintLines();

private:
    void OnPrint();
    static const fw::EventEntry kEvents[];
};

// Breaks a paragraph at blanks into lines of at most `width` characters.
std::vector<std::string> WrapWords(std::string_view text, std::size_t width);
