#pragma once
// The acceleration-coefficient dialogs of external stability: the user
// sets the allowable lateral displacement d, sees the displacement-based
// coefficient Kh_d = lambda a (a / d)^0.25 and its amplification, and OK
// stores d (mm) in the design state.
//
// One class for the three members; what differs between them is one row
// of the member table in CSeismicExternal.cpp:
// - CSeismicExternal (993): FHWA-NHI-00-043 and AASHTO forms chosen by
//   radios, d in mm in both unit systems;
// - CSeismicExternal_LRFD (1015): AASHTO 2007 (A) and 2008-2010 (As) rows,
//   the active one fixed by the opener's edition; d in inches under
//   Imperial;
// - CSeismicExternal_LRFD_2020 (1079): one row on As, clamped silently.
// OK refuses a d out of range (Error 916) in the row the user can reach,
// with the keys in it; a greyed row keeps what the project held.
//
// The range test of d looks at the value rounded to the three decimals the
// dialog shows, so that the stored 25.4 mm (0.999998 inch) passes as 1 inch.
// No coefficient line ever shows inf or nan: where Kh_d is not defined the
// line says it cannot be computed.

#include "input/common/InputDialog.h"

#include <string>

class CSeismicExternalFamily : public input::InputDialog {
public:
    enum class Member { Aashto98, Lrfd, Lrfd2020 };
    struct Traits;

    explicit CSeismicExternalFamily(Member member, fw::Window* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;
    std::vector<fw::FieldCheck> Checks() override;
    void KeepOutOfReach(int id) override;

    // Inputs from the opener (fractions of g).
    double m_inputA = 0.0;
    double m_inputAs = 0.0;
    int m_inputSpec = 0;

    // Working values: the displacement of each row in the display unit
    // (mm, or inch for the LRFD members under Imperial) and the form of
    // CSeismicExternal (0 FHWA-NHI-00-043, 1 AASHTO).
    double m_displacement[2] = {0.0, 0.0};
    int m_form = 0;

    // The row that OK and the refresh buttons work on.
    int ActiveRow() const;
    double Lambda() const { return m_unitFactor == 1.0 ? 1.66 : 0.74; }
    double UnitFactor() const { return m_unitFactor; }
    // The lines as they are shown, by row: the acceleration line, the coefficient line.
    const std::string& Line(int row, int which) const { return m_lines[row][which]; }

private:
    static const fw::EventEntry kEvents[];
    void OnRefreshFirst() { OnRefreshRow(0); }
    void OnRefreshSecond() { OnRefreshRow(1); }
    void OnRefreshRow(int row);
    void OnForm();
    void OnDefault();
    void OnTruncate();
    void BuildLines(int row);
    void EnableRows();
    bool InRange(double displayValue) const;
    double Clamped(double displayValue) const;
    bool m_keep[2] = {false, false}; // a row out of reach at OK: not stored

    const Traits& m_traits;
    double m_unitFactor = 1.0; // display units per mm
    std::string m_lines[2][2];
};

class CSeismicExternal : public CSeismicExternalFamily {
public:
    explicit CSeismicExternal(fw::Window* parent = nullptr) : CSeismicExternalFamily(Member::Aashto98, parent) {}
};

class CSeismicExternal_LRFD : public CSeismicExternalFamily {
public:
    explicit CSeismicExternal_LRFD(fw::Window* parent = nullptr) : CSeismicExternalFamily(Member::Lrfd, parent) {}
};

class CSeismicExternal_LRFD_2020 : public CSeismicExternalFamily {
public:
    explicit CSeismicExternal_LRFD_2020(fw::Window* parent = nullptr) : CSeismicExternalFamily(Member::Lrfd2020, parent) {}
};
