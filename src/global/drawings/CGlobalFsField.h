#pragma once
// Dialog 615: the factors of safety over the grid of centres of one exit
// point (a layer or the toe) as a coloured map or a 3D surface; CONTINUE
// goes on to the circle, RETURN back to the table, NOTE explains a status.

#include "global/drawings/FsFieldDrawing.h"

#include "framework/ui/Dialog.h"

#include <string>

struct CQzApp;

// The field of exit point e (0..99 layer, 100 toe) of a bank over its own
// grid when it has one, else the common grid; extremes found.
FsFieldData ReadExitFsField(const CQzApp& app, int exitPoint, int seismic);

class CGlobalFsField : public fw::Dialog {
public:
    CGlobalFsField();

    bool OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(fw::DataExchange& dx) override;

    int m_exitPoint = 0;
    int m_seismic = 0;
    int m_result = 2; // 1 RETURN, 2 CONTINUE (and any other close)
    int m_presentation = 0; // 0 coloured, 1 3D
    double m_fsScale = 0.22;
    int m_viewAngle = 30;

    const FsFieldData& Field() const { return m_field; }
    void DrawPicture(fw::DC& dc, fw::Size client);

    static constexpr int kTitle = 2130, kMaxText = 2120, kMinText = 2119, kLegend = 1852;
    static constexpr int kEnlarge = 2206, kReduce = 2205, kL = 2263, kM = 2264, kR = 2265;
    static constexpr int kColoured = 2204, k3d = 2203, kNote = 1792, kReturn = 2117;

protected:
    // The twin of a deep-seated point: its own template and title control.
    CGlobalFsField(const fw::DialogTemplate& t, int titleId);
    // Caption, field, status and title of what is shown.
    virtual void LoadField();
    // What the twin adds below the field.
    virtual void DrawBelow(fw::DC&, fw::Size) {}

    FsFieldData m_field;
    int m_status = 0;
    std::string m_titleText;

private:
    static const fw::EventEntry kEvents[];
    void OnPaint(fw::DC& dc);
    void OnDrawLegend(fw::DC& dc, const fw::Rect& r);
    void OnReturn();
    void On3d();
    void OnColoured();
    void OnEnlarge();
    void OnReduce();
    void OnLeftView();
    void OnMiddleView();
    void OnRightView();
    void OnNote();
    void OnHelpInfo();
    void Present(int presentation);
    void Repaint();
    void DrawStatusOverField(fw::DC& dc);
    int TitleBottom() const;
    double MostScale() const;
    int MostScaleSteps() const;
    void SetScaleSteps(int steps);
    void ShowWhetherEnlarges();
    void OnSize(int cx, int cy);

    int m_titleId = kTitle;
    double m_startScale = 0.22; // the scale the dialog opened with
    int m_scaleSteps = 0;       // presses of Enlarge less those of Reduce
    fw::Size m_client{0, 0};
    std::string m_maxText, m_minText;
};
