#pragma once
// The connection reduction factors of geosynthetic reinforcement for panels
// and for modular blocks with the AASHTO 98 connection data:
// CGeogridRFactors (DESIGN), CGeogridRFactorsA (ANALYSIS),
// CGeogridRFactorsD_LRFD (DESIGN, methods 3 and 4) and
// CGeogridRFactorsA_2020 (methods 5 and 6, both modes). The caller sets
// m_facingCase (FACING_CASE_*) before the modal loop and reads m_confirmed
// after it. A form offers the rows of the reinforcement's types and writes
// nothing until NEXT, which stores that count for the test tables.

#include "connection/ConnectionFactorForm.h"

class CQzApp;

inline constexpr int FACING_CASE_FULL_HEIGHT = 0;
inline constexpr int FACING_CASE_BLOCKS = 1;
inline constexpr int FACING_CASE_SEGMENTAL = 2;

// What the four forms hold; each uses its own part.
class CGeogridFactorForm : public connection::CConnectionFactorForm {
public:
    int m_facingCase = FACING_CASE_FULL_HEIGHT;
    double m_rfd[5] = {};
    double m_rfc[5] = {};
    double m_fsBreak[5] = {};
    double m_fsPullout[5] = {};
    double m_cru[5] = {};
    double m_tlot[5] = {}; // display units while the form is open
    int m_seismicPercent = 80;
    double m_breakTarget = 1.5;
    double m_pulloutTarget = 1.5;
    int m_tlotOption = 0;

    bool PanelsLayout() const { return m_facingCase == FACING_CASE_FULL_HEIGHT || m_facingCase == FACING_CASE_SEGMENTAL; }

protected:
    using CConnectionFactorForm::CConnectionFactorForm;
};

class CGeogridRFactors : public CGeogridFactorForm {
public:
    explicit CGeogridRFactors(fw::Window* parent = nullptr);

protected:
    void Arrange() override;
    void Defaults() override;
    void Store() override;
};

class CGeogridRFactorsA : public CGeogridFactorForm {
public:
    explicit CGeogridRFactorsA(fw::Window* parent = nullptr);

protected:
    void Arrange() override;
    void Defaults() override;
    void Store() override;
};

class CGeogridRFactorsD_LRFD : public CGeogridFactorForm {
public:
    explicit CGeogridRFactorsD_LRFD(fw::Window* parent = nullptr);

protected:
    void Arrange() override;
    void Defaults() override;
    void Store() override;
};

class CGeogridRFactorsA_2020 : public CGeogridFactorForm {
public:
    explicit CGeogridRFactorsA_2020(fw::Window* parent = nullptr);

protected:
    void Arrange() override;
    void Defaults() override;
    void Store() override;
    void ApplyTlotOption() override;

private:
    double m_forceFactor = 1.0;
};

// The single-type spacing options of DESIGN mode offer one type.
bool SingleTypeSpacing(int spacingOption);

// The last type (count minus one) whose connection data a form of DESIGN
// (`designForm`) or ANALYSIS offers: the reinforcement's type count, one
// type under a single-type spacing of DESIGN.
int OfferedConnectionTypes(const CQzApp& app, bool designForm);
