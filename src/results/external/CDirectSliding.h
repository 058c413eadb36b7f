#pragma once
// Direct sliding after a DESIGN run (dialog 267): the lengths direct
// sliding requires at the foundation interface and at every layer level,
// static, seismic or the larger of the two, with the wall picture.

#include "results/external/CExternalScreen.h"

#include <string>

class CDirectSliding : public CExternalScreen {
public:
    CDirectSliding();

    double m_requiredFs = 1.0;
    std::string m_staticLengthUnit, m_seismicLengthUnit, m_designLengthUnit, m_baseLengthUnit;
    std::string m_seismicLengthText, m_staticLengthText, m_requiredStaticText, m_requiredSeismicText;
    std::string m_hintText, m_designLengthText, m_baseLengthLabel, m_baseLengthText;

    void OnGridClick(int col, int row) override;
    void OnStaticLengths();
    void OnSeismicLengths();
    void OnMinimumLengths();

    // The view's required length at level k (0 the interface), display length.
    double RequiredLength(int k) const;

protected:
    void InitExternal() override;
    void FillGrid() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    double BaseLength() const override { return RequiredLength(0); }
    void LevelLengths(double (&out)[101]) const override;
    void OpenChosenDetail() override;
    bool PointLoadNoteDue() const override;

private:
    static const fw::EventEntry kEvents[];
    void ChangeView(int view);
    void WriteTitleAndRows();
    void SetBaseLine();
};
