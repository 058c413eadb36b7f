#pragma once
// The number of metal reinforcement types, 1 to 5: CMetalHowMany (DESIGN)
// and CMetalHowManyA (ANALYSIS). One family: they differ in the count they
// store and the five-type table they open.

#include "input/common/InputDialog.h"

class CMetalTypeCount : public input::InputDialog {
public:
    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;

    int m_lastType = 0; // index of the list entry: the number of types - 1

protected:
    CMetalTypeCount(const fw::DialogTemplate& t, bool analysis);

private:
    static const fw::EventEntry kEvents[];
    void OnDefault();
    bool m_analysis = false;
};

class CMetalHowMany final : public CMetalTypeCount {
public:
    CMetalHowMany();
};

class CMetalHowManyA final : public CMetalTypeCount {
public:
    CMetalHowManyA();
};
