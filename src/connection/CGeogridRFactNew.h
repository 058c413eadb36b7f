#pragma once
// The connection factors of modular blocks whose long-term connection
// strength is known from testing: CGeogridRFactNew (methods other than 3 to
// 6), CGeogridRFactNew_LRFD (methods 3 and 4), CGeogridRFactNew_2020
// (methods 5 and 6). One set of fields serves both modes. The caller reads
// m_confirmed after the modal loop.

#include "connection/ConnectionFactorForm.h"

class CGeogridRFactNewForm : public connection::CConnectionFactorForm {
public:
    double m_rfd[5] = {};
    double m_fs[5] = {};
    double m_tlot[5] = {}; // display units while the form is open
    int m_rs = 80;
    double m_target = 1.5;
    int m_tlotOption = 0;

protected:
    explicit CGeogridRFactNewForm(const fw::DialogTemplate& t, fw::Window* parent);
    void Arrange() override;
    void Store() override;
    virtual void ArrangeMode(bool design) = 0;
};

class CGeogridRFactNew : public CGeogridRFactNewForm {
public:
    explicit CGeogridRFactNew(fw::Window* parent = nullptr);

protected:
    void ArrangeMode(bool design) override;
    void Defaults() override;
    void Store() override;
};

class CGeogridRFactNew_LRFD : public CGeogridRFactNewForm {
public:
    explicit CGeogridRFactNew_LRFD(fw::Window* parent = nullptr);

protected:
    void ArrangeMode(bool design) override;
    void Defaults() override;
    void Store() override;
};

class CGeogridRFactNew_2020 : public CGeogridRFactNewForm {
public:
    explicit CGeogridRFactNew_2020(fw::Window* parent = nullptr);

protected:
    void ArrangeMode(bool design) override;
    void Defaults() override;
    void Store() override;
    void ApplyTlotOption() override;

private:
    double m_forceFactor = 1.0;
};
