// No geometry kind is a dead end: for each special structure the engineer
// opens the project, chooses mode and method in the program manager, goes
// through the navigator's "Geometry and Surcharge" to the selector, picks
// the kind, leaves its dialog with OK, closes the selector and runs; the
// run reaches its results screen. Notes that the run raises on the way
// are answered by default: this walk checks the way, not the numbers.

#include "RunSession.h"
#include "SampleSession.h"

#include "projectfile/ProjectFile.h"
#include "state/Codes.h"

#include <bit>
#include <cstdint>
#include <iomanip>
#include <sstream>

namespace {

using fw::headless::Driver;
using kolv::test::S;
using kolv::test::SessionTest;

struct Walk {
    const char* what;
    int kind;       // m_structureKind
    int button;     // of the selector
    const char* dialog;
    int mode;
    int method;
    int reinforcement;
};

int MethodButton(int method)
{
    switch (method) {
    case METHOD_AASHTO_98: return CStart::kMethodAashto98;
    case METHOD_AASHTO_2002: return CStart::kMethodAashto2002;
    case METHOD_FHWA_NHI_10_024: return CStart::kMethodFhwa;
    default: return CStart::kMethodAashto2002;
    }
}

// A 5.5 m wall with a wrap-around facing and an ANALYSIS layout of five
// layers, saved as the given complex structure.
void WriteProject(const std::string& path, const Walk& w)
{
    CQzApp p = theApp();
    p.m_mode = MODE_NONE;
    p.m_designMethod = METHOD_AASHTO_98;
    p.m_geometryKind = GEOMETRY_COMPLEX;
    p.m_structureKind = w.kind;
    p.m_reinforcementKind = w.reinforcement;
    p.m_embedment = 0.5;
    p.m_embedmentE1 = 0.0;
    p.m_phiRetained = 30.0;
    p.m_phiReinforced = 34.0;
    p.m_facingType = p.m_facingTypeAnl = FACING_WRAP_AROUND;
    p.m_lengthOption = LENGTH_UNIFORM;
    p.m_spacingOption = SPACING_EQUAL_SINGLE;
    p.m_uniformSpacingBy = UNIFORM_BY_SPACING;
    p.m_uniformBottomHeight = 0.2;
    p.m_uniformSpacing = 0.6;
    p.m_metalSvStrips = 0.75;
    p.m_metalD1Strips = 0.375;
    p.m_seismicNotApplicable = 1;
    p.m_trapBackslope = 20.0;
    p.m_superBackslope1 = 20.0;
    p.m_b2bReinfLength = 4.5;
    const int n = 5;
    p.m_geoLayerCountAnl = p.m_metalLayerCountAnl = n;
    for (int i = 0; i < 100; ++i) {
        const bool used = i < n;
        p.m_geoLayerElevationAnl[i] = p.m_metalLayerElevationAnl[i] = used ? 0.3 + i * 0.5 : kUnusedElevation;
        p.m_geoLayerLengthAnl[i] = p.m_metalLayerLengthAnl[i] = used ? 4.5 : 0.0;
        p.m_geoLayerTypeAnl[i] = p.m_metalLayerTypeAnl[i] = used ? 1 : 0;
    }
    ASSERT_TRUE(kolv::file::SaveProject(p, path).ok);
}

using StructureWalk = kolv::test::RunSession;

TEST_F(StructureWalk, EveryKindReachesItsResults)
{
    std::vector<Walk> walks;
    for (int method : {METHOD_AASHTO_98, METHOD_AASHTO_2002}) {
        for (int mode : {MODE_DESIGN, MODE_ANALYSIS}) {
            walks.push_back({"superimposed", STRUCTURE_SUPERIMPOSED, 1662, "IDD_SUPER_IMPOS", mode, method,
                             REINF_GEOGRID});
            walks.push_back({"back to back", STRUCTURE_BACK_TO_BACK, 1664, "IDD_BACKtoBACK", mode, method,
                             REINF_GEOGRID});
            walks.push_back({"bridge abutment", STRUCTURE_BRIDGE_ABUTMENT, 1661, "IDD_BRIDGE_ABUTM", mode, method,
                             REINF_GEOGRID});
        }
        // Trapezoidal walls are designed, not analysed.
        walks.push_back({"trapezoidal", STRUCTURE_TRAPEZOIDAL, 1663, "IDD_TRAPEZOIDAL", MODE_DESIGN, method,
                         REINF_GEOGRID});
    }
    for (int mode : {MODE_DESIGN, MODE_ANALYSIS})
        walks.push_back({"NHI abutment on strips", STRUCTURE_BRIDGE_ABUTMENT, 1661, "IDD_BRIDGE_ABUTM_NHI", mode,
                         METHOD_FHWA_NHI_10_024, REINF_METAL_STRIP});

    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    // Whatever the choices and the run say on the way is answered by default.
    S().AllowUnscripted(true);
    for (const Walk& w : walks) {
        SCOPED_TRACE(std::string(w.what) + (w.mode == MODE_DESIGN ? " DESIGN" : " ANALYSIS") + " method " +
                     std::to_string(w.method));
        const std::string path = m_root + "/structure.ZIRk";
        WriteProject(path, w);
        S().OnFileDialog(path);
        Command(ID_FILE_OPEN);
        ASSERT_NE(m_app->Document(), nullptr);
        CStart* manager = Manager();
        ASSERT_NE(manager, nullptr);
        Driver pm(S(), *manager);
        pm.Click(w.mode == MODE_DESIGN ? CStart::kDesignMode : CStart::kAnalysisMode);
        pm.Click(MethodButton(w.method));
        pm.Click(CStart::kUnitsSi);

        bool structureOk = false;
        S().OnDialog("IDD_MODIFY_INPUT", [&](Driver& nav) {
            S().OnDialog("IDD_COMPLEX", [&](Driver& selector) {
                S().OnDialog(w.dialog, [&](Driver& d) {
                    d.SetFocus(fw::IDOK);
                    d.Click(fw::IDOK);
                    structureOk = !d.IsOpen();
                });
                selector.Click(w.button);
                selector.Click(fw::IDOK);
                EXPECT_FALSE(selector.IsOpen());
            });
            nav.Click(1028);
            nav.PressEscape();
        });
        pm.Click(CStart::kModifyInput);
        EXPECT_TRUE(structureOk);
        EXPECT_EQ(theApp().m_structureKind, w.kind);

        m_screens.clear();
        pm.Click(CStart::kRunButton);
        ASSERT_EQ(m_screens.size(), 1u) << "the run reached its results screen";
        EXPECT_EQ(m_screens[0], w.mode == MODE_DESIGN ? CStartRun::kDesignResults : CStartRun::kAnalysisResults);

        S().OnAnyMessageBox(fw::IDNO);
        Command(ID_FILE_CLOSE);
        ASSERT_EQ(m_app->Document(), nullptr);
    }
}

// After a DESIGN run of examples/back_to_back.ZIRk the back-to-back dialog
// in ANALYSIS showed the designed length L = 3.7648882487675 m, cut by its
// box to "3.764888". It shows six significant digits ("3.76489"), and OK
// with the box untouched keeps L to the last bit.
TEST_F(StructureWalk, BackToBackLengthAfterADesignRunShowsRounded)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true); // notes of the run, answered by default
    OpenFromMenu(kolv::test::ExamplesFolder() + "back_to_back.ZIRk");
    ASSERT_NE(m_app->Document(), nullptr);
    Driver pm(S(), *Manager());
    if (theApp().m_mode != MODE_DESIGN) {
        S().OnDialog("IDD_WARNING_ANALYSIS_DESIGN", [](Driver& d) { d.Click(fw::IDOK); });
        pm.Click(CStart::kDesignMode);
    }
    ASSERT_EQ(theApp().m_mode, MODE_DESIGN);
    m_screens.clear();
    pm.Click(CStart::kRunButton);
    ASSERT_EQ(m_screens, std::vector<std::string>{CStartRun::kDesignResults});
    S().OnDialog("IDD_WARNING_DESIGN_ANALYSIS", [](Driver& d) { d.Click(fw::IDOK); });
    pm.Click(CStart::kAnalysisMode);
    ASSERT_EQ(theApp().m_mode, MODE_ANALYSIS);
    const double designed = theApp().m_b2bReinfLength;
    std::ostringstream sixDigits;
    sixDigits << std::setprecision(6) << designed;
    std::ostringstream allDigits;
    allDigits << std::setprecision(15) << designed;
    ASSERT_NE(sixDigits.str(), allDigits.str()) << "a designed length with more than six digits";

    std::string shown;
    S().OnDialog("IDD_MODIFY_INPUT", [&](Driver& nav) {
        S().OnDialog("IDD_COMPLEX", [&](Driver& selector) {
            S().OnDialog("IDD_BACKtoBACK", [&](Driver& d) {
                shown = d.Text(1295);
                d.SetFocus(fw::IDOK);
                d.Click(fw::IDOK);
                EXPECT_FALSE(d.IsOpen());
            });
            selector.Click(1664);
            selector.Click(fw::IDOK);
        });
        nav.Click(1028);
        nav.PressEscape();
    });
    pm.Click(CStart::kModifyInput);
    EXPECT_EQ(shown, sixDigits.str()) << "L = " << allDigits.str();
    EXPECT_EQ(std::bit_cast<std::uint64_t>(theApp().m_b2bReinfLength), std::bit_cast<std::uint64_t>(designed));
    S().OnAnyMessageBox(fw::IDNO);
    Command(ID_FILE_CLOSE);
}

} // namespace
