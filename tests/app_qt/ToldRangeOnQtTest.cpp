// A numbered message that gives a range gives it in the unit its field
// shows, and the number it gives is one the field takes. On the real
// widgets: a value out of range typed, the message read, then the number
// the message gives typed with real keys, and the dialog takes it.

#include "app/SampleSession.h"
#include "faces/InstallButtonFaces.h"
#include "framework/qt/QtSession.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Ids.h"
#include "input/interaction/CInteraction_TaVO_Input.h"
#include "input/reinforcement/CMetalEqualSpacing.h"
#include "input/reinforcement/CMetalMatsData.h"
#include "input/reinforcement/COptimalSpacing.h"
#include "input/seismicity/CSeismicExternal.h"
#include "input/seismicity/CSeismicity.h"
#include "projectfile/ProjectFile.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "structures/CTrapezoidal.h"
#include "support/TestEnv.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

namespace {

using kolv::test::LeftClick;
using kolv::test::ProcessEvents;
using kolv::test::QtSession;

constexpr int kMessageText = 1490; // the text of a numbered message

struct ToldRange {
    const char* what;
    std::function<void()> open;   // the project, then the dialog (or the one that opens it)
    const char* opener;           // a dialog that opens `resource` with a click on `opening`, or null
    int opening;
    const char* resource;         // the dialog the value is typed in
    int field;
    int unitLabel;                // the label that gives the field's unit
    const char* unit;             // as the label gives it
    const char* refused;          // typed first
    int message;
    const char* told;             // the number the message gives, in the field's unit
    bool tab = false;             // the field is checked as it is left (Tab), else at OK
};

void Load(const char* sample)
{
    ResetAppForTesting();
    ASSERT_TRUE(kolv::file::LoadProject(theApp(), kolv::test::ExamplesFolder() + sample).ok()) << sample;
}

template <class Dlg>
void Show()
{
    Dlg dlg;
    dlg.DoModal();
}

// The refused value, its message, then the number the message gives, each
// typed as a person types; the dialog takes that number: OK closes it, or
// Tab leaves the field without a second message.
void ExpectTheToldNumberTaken(const ToldRange& c)
{
    SCOPED_TRACE(c.what);
    QtSession s;
    faces::InstallButtonFaces(s.Backend());
    std::string text;
    s.OnMessage(c.message, [&](QWidget&, fw::Dialog& m) {
        text = m.GetDlgItemText(kMessageText);
        LeftClick(s.Backend().ControlWidget(m, fw::IDOK));
    });
    if (c.opener)
        s.OnDialog(c.opener, [&](QWidget&, fw::Dialog& d) {
            ProcessEvents();
            LeftClick(s.Backend().ControlWidget(d, c.opening));
            if (!d.HasEnded()) d.EndDialog(fw::IDCANCEL);
        });
    std::string told;
    s.OnDialog(c.resource, [&](QWidget&, fw::Dialog& d) {
        ProcessEvents();
        EXPECT_NE(d.GetDlgItemText(c.unitLabel).find(c.unit), std::string::npos) << d.GetDlgItemText(c.unitLabel);
        QWidget* field = s.Backend().ControlWidget(d, c.field);
        const auto act = [&] {
            if (c.tab)
                kolv::test::PressKeyAsKeyboard(field, Qt::Key_Tab);
            else
                LeftClick(s.Backend().ControlWidget(d, fw::IDOK));
            ProcessEvents();
        };
        kolv::test::TypeInto(field, c.refused);
        act();
        ASSERT_FALSE(d.HasEnded());
        std::smatch number;
        ASSERT_TRUE(std::regex_search(text, number, std::regex(c.told))) << text;
        told = number[1];
        kolv::test::TypeInto(field, told);
        act();
        if (c.tab) EXPECT_NE(d.GetFocusId(), c.field) << told << " kept the keys";
        else EXPECT_TRUE(d.HasEnded()) << told << " was not taken";
        if (!d.HasEnded()) d.EndDialog(fw::IDCANCEL);
    });
    c.open();
    std::vector<std::string> shown;
    if (c.opener) shown.push_back(c.opener);
    shown.insert(shown.end(), {c.resource, "message " + std::to_string(c.message)});
    EXPECT_EQ(s.Shown(), shown) << "told " << told;
}

class ToldRangeOnQt : public ::testing::Test {
protected:
    void SetUp() override { ResetAppForTesting(); }
    void TearDown() override { ResetAppForTesting(); }
};

// The allowable displacement of Seismic Parameters is typed in mm in both
// unit systems (of the AASHTO 2007-2010 editions in inches under
// Imperial): Error No.916 gives its range so, and 200 mm, or 8 inch, is
// taken.
TEST_F(ToldRangeOnQt, TheDisplacementsRangeIsGivenInItsFieldsUnit)
{
    const ToldRange cases[] = {
        {"ASD, Imperial: d in mm", [] {
             Load("seismic_asd_imperial.ZIRk");
             theApp().m_displacementFormula = DISPLACEMENT_AASHTO;
             Show<CSeismicityAnalysis>();
         }, "IDD_SEISMICITY_ANALYSIS", 1086, "IDD_SEISMIC_EXTERN", 2437, 1855, "mm", "300", 916,
         "through ([0-9.]+) mm"},
        {"LRFD, Imperial: d in inches", [] {
             Load("steel_strip_wall_imperial.ZIRk");
             CSeismicExternal_LRFD dlg;
             dlg.m_inputA = 0.3;
             dlg.m_inputAs = 0.36;
             dlg.m_inputSpec = SEISMIC_AASHTO_2007;
             dlg.DoModal();
         }, nullptr, 0, "IDD_SEISMIC_EXTERN_LRFD", 2486, 1855, "inch", "10", 916, "through ([0-9.]+) inch"},
    };
    for (const ToldRange& c : cases) ExpectTheToldNumberTaken(c);
}

// Each message of a reinforcement dialog under Imperial gives its bound in
// the field's unit as a number the field takes: Z of the straps in feet (6 m
// = 19.68504 ft, not 19.7), D-min in feet and metres (not 1/6 of a foot, not
// 5 cm), Fy as 14.5032 kips/in² (the bound: 14.5 is below it), the mats'
// thickness from 0.039 in (not 0.0039), and D1 below Hd = 6.45 m = 21.1614
// ft given as 21.16 (21.2 is above it).
TEST_F(ToldRangeOnQt, EachReinforcementBoundIsANumberItsFieldTakes)
{
    const auto imperial = [](int kind) {
        ResetAppForTesting();
        CQzApp& app = theApp();
        app.m_unitSystem = UNITS_IMPERIAL;
        app.m_mode = MODE_DESIGN;
        app.m_reinforcementKind = kind;
        app.m_geometryKind = GEOMETRY_SIMPLE;
        app.m_wallHeight = 6.0;
        app.m_embedment = 0.45;
    };
    constexpr int kD1 = 3801, kUnitD1 = 3821, kFy = 3806, kUnitFy = 3826; // the single metal type
    constexpr int kThickness = 3301, kUnitT = 3321;                        // the bar mats' row #1
    const ToldRange cases[] = {
        {"the straps' Z2, in ft", [&] {
             imperial(REINF_GEOTEXTILE);
             Show<CInteraction_TaVO_Input>();
         }, nullptr, 0, "IDD_INTERACTION_TAVO_INPUT", CInteraction_TaVO_Input::Z2Id(0),
         CInteraction_TaVO_Input::DepthLabelId(0, 1), "ft", "25", 147, "exceed ([0-9.]+) ft"},
        {"D-min, in ft", [&] {
             imperial(REINF_GEOGRID);
             Show<COptimalSpacing>();
         }, nullptr, 0, "IDD_OPTIMAL_SPACING", COptimalSpacing::IDC_DMIN, COptimalSpacing::IDC_DMIN_UNIT, "ft", "0.1",
         305, "D-min should be greater than +([0-9.]+) ft"},
        {"D-min, in m", [&] {
             imperial(REINF_GEOGRID);
             theApp().m_unitSystem = UNITS_SI;
             Show<COptimalSpacing>();
         }, nullptr, 0, "IDD_OPTIMAL_SPACING", COptimalSpacing::IDC_DMIN, COptimalSpacing::IDC_DMIN_UNIT, "m", "0.01",
         305, "D-min should be greater than +([0-9.]+) m\\."},
        {"Fy, in kips/in²", [&] {
             imperial(REINF_METAL_STRIP);
             Show<CMetalEqualSpacing>();
         }, nullptr, 0, "IDD_METAL_EQUAL_SPACING", kFy, kUnitFy, "kips/in", "10", 253, "than ([0-9.]+) kip/in"},
        {"D1 below Hd, in ft", [&] {
             imperial(REINF_METAL_STRIP);
             Show<CMetalEqualSpacing>();
         }, nullptr, 0, "IDD_METAL_EQUAL_SPACING", kD1, kUnitD1, "ft", "30", 232, "Hd = ([0-9.]+) ft"},
        {"the mats' thickness, in inches", [&] {
             imperial(REINF_METAL_MAT);
             theApp().m_matThicknessT[0] = 10.0;
             theApp().m_matBarSpacingSt[0] = 300.0;
             Show<CMetalMatsData>();
         }, nullptr, 0, "IDD_METAL_MATS_DATA", kThickness, kUnitT, "inch", "0.001", 256, "than ([0-9.]+) in\\."},
    };
    for (const ToldRange& c : cases) ExpectTheToldNumberTaken(c);
}

// The trapezoidal wall's backslope against phi of the retained soil, 33.6996
// (no seismicity): Error No.678 gives 33.69, which Beta takes; 33.70 (the
// limit less 0.004, rounded) it would not.
TEST_F(ToldRangeOnQt, TheBackslopeLimitIsGivenAsANumberBetaTakes)
{
    ExpectTheToldNumberTaken({"beta of the trapezoidal wall", [] {
                                  CQzApp& app = theApp();
                                  app.m_structureKind = STRUCTURE_TRAPEZOIDAL;
                                  app.m_seismicNotApplicable = 1;
                                  app.m_phiRetained = 33.6996;
                                  app.m_trapH = 6.0;
                                  Show<CTrapezoidal>();
                              },
                              nullptr, 0, "IDD_TRAPEZOIDAL", 1049, 1049, "", "40", 678, "exceed ([0-9.]+) when", true});
}

} // namespace
