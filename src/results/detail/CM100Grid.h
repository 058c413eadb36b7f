#pragma once
// Dialog 268: the free body of direct sliding at one level, with the load
// distributions on the back of the reinforced mass.

#include "results/detail/CDetailFrame.h"
#include "results/detail/LevelDetail.h"

#include <string>

class CM100Grid : public detail::CDetailFrame {
public:
    CM100Grid();

    std::string m_layerText;

    void DoDataExchange(fw::DataExchange& dx) override;
    double MassLengthMetres() const override;
    // The detail set the paint draws, for the current view.
    detail::LevelDetailSet DetailSet() const;

    void OnStatic();
    void OnSeismic();

protected:
    void InitScreen() override;

private:
    void OnPaint(fw::DC& dc);
    static const fw::EventEntry kEvents[];
};
