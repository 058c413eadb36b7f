// A run that stops at a value its dialog refuses says where
// the value is changed, whatever words refuse it: a range of the
// framework's ("Enter a number between 0.001 and 1.45.") as a numbered
// message does, with "Go there".

#include "SampleSession.h"

#include "framework/headless/Driver.h"
#include "state/Codes.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using fw::headless::Driver;
using kolv::test::S;

constexpr int kMessage = 1490;
constexpr int kPlace = 2776;
constexpr int kGoThere = 2777;
constexpr int kSeismicA = 1240;

class RunStops : public kolv::test::RunSession {};

// FHWA-NHI-10-024 with a coefficient A of 3, which the seismic dialog
// takes from 0.001 to 1.45: the run stops with the dialog's words, the
// field and its dialog, and Go there; Go there opens the dialog with the
// keys in A, 0.2 typed there, the next run computes. Before, a bare box
// said the range, and nothing led to the field.
TEST_F(RunStops, AStopOnARangeSaysWhereAndGoesThere)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true);
    OpenChanged("geogrid_wall.ZIRk", [](CQzApp& a) {
        a.m_designMethod = METHOD_FHWA_NHI_10_024;
        a.m_seismicNotApplicable = 0;
        a.m_seismicA = 3.0;
    });
    std::string said, place;
    S().OnDialog("IDD_POLICING", [&](Driver& d) {
        said = d.Text(kMessage);
        place = d.Text(kPlace);
        EXPECT_TRUE(d.IsVisible(kGoThere));
        d.Click(kGoThere);
    });
    bool opened = false;
    S().OnDialog("IDD_SEISMICITY_DESIGN_LRFD", [&](Driver& d) {
        opened = true;
        EXPECT_EQ(d.FocusId(), kSeismicA);
        EXPECT_EQ(d.Text(kSeismicA), "3");
        d.Type(kSeismicA, "0.2");
        d.Click(fw::IDOK);
    });
    m_screens.clear();
    Run();
    EXPECT_TRUE(m_screens.empty()) << "the run stopped";
    EXPECT_NE(said.find("Enter a number between 0.001 and 1.45."), std::string::npos) << said;
    EXPECT_NE(place.find("in the dialog \" Seismicity -- Design\""), std::string::npos) << place;
    EXPECT_TRUE(opened);
    EXPECT_EQ(theApp().m_seismicA, 0.2);
    Run();
    EXPECT_EQ(m_screens.size(), 1u) << "the next run computes";
    Close();
}

} // namespace
