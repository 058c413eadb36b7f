#pragma once
// Dialog 1038 "Top of Wall is . . . .": where Z = 0 lies for the Kr/Ka and
// F* distribution of a bridge abutment on metal reinforcement, at the base
// of the footing (0) or at the roadway surface (1). OK writes
// m_abutKrKaDatum; Cancel writes nothing.

#include "input/common/InputDialog.h"

class CBridgeAbut_Kr_Ka_Distrib : public input::InputDialog {
public:
    explicit CBridgeAbut_Kr_Ka_Distrib(fw::Window* parent = nullptr);

    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;

    // ABUT_Z0_BASE_OF_FOOTING 0, ABUT_Z0_ROADWAY 1.
    int m_datum = 0;

private:
    static const fw::EventEntry kEvents[];
    void OnDefault();
    void OnHelp();
};
