#pragma once
// What the two DESIGN screens of required lengths share (direct sliding and
// eccentricity): the view radio buttons (static, seismic, the larger of the
// two), the required length at every level of the chosen view, the grid of
// levels and its title, the level chosen in the grid and its detail screen.

#include "results/external/CExternalScreen.h"

#include <string>

class CQzApp;

class CRequiredLengthScreen : public CExternalScreen {
public:
    // Where a screen differs: its required lengths (m, index 0 the
    // interface), the grid header's argument, the detail screen and the
    // parts of the client repainted on a view change, as fractions of the
    // client (left, top, right, bottom); the first is also repainted on a
    // grid click.
    struct Lengths {
        double (CQzApp::*staticLengths)[101];
        double (CQzApp::*seismicLengths)[101];
        int headerTitleCols;
        const char* detailClass;
        double repaint[3][4];
    };

    CRequiredLengthScreen(const fw::DialogTemplate& t, const ResultFrameInfo& info, ExternalScreenKind kind,
                          const Lengths& required);

    std::string m_hintText;

    void OnGridClick(int col, int row) override;
    void OnStaticLengths();
    void OnSeismicLengths();
    void OnMinimumLengths();

    // The view's required length at level k (0 the interface), display length.
    double RequiredLength(int k) const;

protected:
    void InitScreen() override;
    void FillGrid() override;
    double BaseLength() const override { return RequiredLength(0); }
    void LevelLengths(double (&out)[101]) const override;
    void OpenChosenDetail() override;
    bool PointLoadNoteDue() const override;

    // The grid's title cell of the view, up to its length.
    virtual std::string ViewTitle(int view) const = 0;
    // A view change: the screen's own texts, then the controls are written,
    // the picture repainted and the grid rewritten.
    virtual void OnViewChanged() {}
    void WriteTitleAndRows();
    void RepaintPart(int i);
    const double* StaticLengths() const;
    const double* SeismicLengths() const;

    Lengths m_required;

private:
    static const fw::EventEntry kEvents[];
    void ChangeView(int view);
};
