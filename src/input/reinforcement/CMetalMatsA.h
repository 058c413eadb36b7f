#pragma once
// The ANALYSIS entry windows of metal reinforcement: CMetalMatsA (mats or
// grids) and CMetalStripA (strips). A panel of buttons that open the type
// count with the tables and layout, the grid or strip data with the
// interaction parameters, the K dialogs, the database and the notes. One
// family; it stores nothing of its own.

#include "input/common/InputDialog.h"

#include <string>

class CMetalHubA : public input::InputDialog {
public:
    bool OnInitDialog() override;
    void OnOK() override;

protected:
    CMetalHubA(const fw::DialogTemplate& t, bool mats);

private:
    static const fw::EventEntry kEvents[];
    void OnSpecifyLayers();
    void OnInteractionParameters();
    void OnInternalK();
    void OnExternalK();
    void OnDatabase();
    void OnNhiNote();
    void OnPulloutNote();
    void OnHelpInfo();

    bool m_mats = false;
};

class CMetalMatsA final : public CMetalHubA {
public:
    CMetalMatsA();
};

class CMetalStripA final : public CMetalHubA {
public:
    CMetalStripA();
};
