#pragma once
// Notes of the reinforcement, interaction, facing and connection inputs:
// the Kr/Ka reference note with its printout, the pullout exception, the
// maximum strain, the default F* and rho of metal reinforcement (text by
// unit system), the connection notations (text by kind and method) and
// the facing note.

#include "notes/CNoteDialog.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The Kr/Ka note: 30 lines in list box 2505; "<--- PRINT" prints them.
class CHelpNhi024 final : public CNoteDialog {
public:
    CHelpNhi024();
    static std::span<const std::string_view> Lines();
    // The first 27 lines without their two leading blanks, a blank line as
    // " ", then one empty line.
    static std::vector<std::string> PrintLines();

protected:
    void OnOpen() override;

private:
    void OnPrint();
    static const fw::EventEntry kEvents[];
};

// Control 2793 only for AASHTO 2017-2020.
class CHelpPullout final : public CNoteDialog {
public:
    CHelpPullout();

protected:
    void OnOpen() override;
};

KOLV_PLAIN_NOTE(CNote101);
KOLV_PLAIN_NOTE(CNoteFacing);

// A note whose depth lines read "6 m" in SI and "19.7 ft" in Imperial.
class CNoteMetalDepth : public CNoteDialog {
public:
    struct Depth {
        std::span<const int> controls;
        std::string_view si;
        std::string_view imperial;
    };
    CNoteMetalDepth(const NoteTemplate& note, const Depth& depth);

protected:
    void OnOpen() override;

private:
    const Depth& m_depth;
};

#define KOLV_METAL_NOTE(Name)                                                                                          \
    class Name final : public CNoteMetalDepth {                                                                        \
    public:                                                                                                            \
        Name();                                                                                                        \
    }
KOLV_METAL_NOTE(CNoteMetalGridFstar);
KOLV_METAL_NOTE(CNoteMetalGridRo);
KOLV_METAL_NOTE(CNoteMetalStripFstarRibbed);
KOLV_METAL_NOTE(CNoteMetalStripFstarSmooth);
KOLV_METAL_NOTE(CNoteMetalStripRoRibbed);
KOLV_METAL_NOTE(CNoteMetalStripRoSmooth);
#undef KOLV_METAL_NOTE

// Controls 1879 and 1880 by the reinforcement kind.
class CNotationGeogridConn final : public CNoteDialog {
public:
    CNotationGeogridConn();
    void DoDataExchange(fw::DataExchange& dx) override;
    std::string m_stressLine; // 1879
    std::string m_tultLine;   // 1880

protected:
    void OnOpen() override;
};

// Seven lines by the reinforcement kind and the method; 2518 shown for
// AASHTO 2017-2020 and the Stiffness Method 2020.
class CNotationGeoConnNew final : public CNoteDialog {
public:
    CNotationGeoConnNew();
    void DoDataExchange(fw::DataExchange& dx) override;
    std::string m_1879, m_1880, m_2509, m_2510, m_2511, m_2516, m_2517;

protected:
    void OnOpen() override;
};
