// The pullout screens on the real widgets of the Qt backend (offscreen
// platform): every screen shows its texts whole and leaves a picture in
// test-output/results/pullout/ for a person to look at.

#include "results/pullout/CPullout.h"
#include "results/pullout/CPulloutSynergy.h"
#include "results/pullout/CPulloutSynergyTable.h"
#include "results/pullout/CTdistribution.h"
#include "results/pullout/CTrapezData.h"
#include "results/pullout/CUnfactoredBearing.h"
#include "framework/gfx/OffscreenImage.h"
#include "results/external/ResultFramePictures.h"
#include "results/tables/ResultTablePictures.h"
#include "results/layouts/LayoutButtonFaces.h"

#include "framework/gfx/DC.h"
#include "framework/qt/QtSession.h"
#include "framework/qt/WindowCapture.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

#include "framework/core/Format.h"
#include <string>

namespace {

using kolv::test::QtSession;

// Creates the picture folder together with its parents and returns it without a trailing
// separator, so callers add "/" themselves. The result of mkpath is dropped; a folder that could
// not be made shows up later as a failed save.
std::string Folder()
{
    const std::string folder = kolv::test::OutputDir() + "/results/pullout";
    QDir().mkpath(QString::fromStdString(folder));
    return folder;
}

// Builds the function that turns a picture name into a bitmap of the picture's own size. A width
// of zero means "name not known here", so the size is asked of the frame pictures, then the
// tables, then the layout faces. Drawing goes through the same three sources in the same order;
// keep the two orders alike, or a name known to two sources would be drawn by one at the other's
// size.
fw::qt::BitmapProvider Pictures()
{
    return [](std::string_view name) -> fw::Bitmap {
        fw::Size size = external::ResultFramePictureSize(name);
        if (size.cx == 0) size = results::tables::ResultTablePictureSize(name);
        if (size.cx == 0) size = layouts::LayoutFaceSize(name);
        return fw::qt::RenderBitmap(size, [&](fw::DC& dc) {
            const fw::Rect r{0, 0, size.cx, size.cy};
            if (!external::DrawResultFramePicture(name, dc, r) && !results::tables::DrawResultTablePicture(name, dc, r))
                layouts::DrawLayoutFace(name, dc, r);
        });
    };
}

// The program's pictures: drawn at the size of each button, and at their
// own size for the picture controls.
void UsePictures(fw::qt::QtBackend& backend)
{
    backend.SetBitmapProvider(Pictures());
    // The chain stops at the first source that reports it drew the name, and the result is false
    // only if none of the three did.
    backend.SetPictureDrawer([](std::string_view name, fw::DC& dc, const fw::Rect& r) { return external::DrawResultFramePicture(name, dc, r) || results::tables::DrawResultTablePicture(name, dc, r) || layouts::DrawLayoutFace(name, dc, r); });
}

// Eight layers of a 6 m wall with a surcharge and water, as a DESIGN run
// leaves them.
void Wall(CQzApp& a, int kind, int method)
{
    // Expects a freshly reset app, since it sets only the fields listed here. Tests that need
    // another mode or unit system overwrite it after this call.
    a.m_mode = MODE_DESIGN;
    a.m_designMethod = method;
    a.m_reinforcementKind = kind;
    a.m_geometryKind = GEOMETRY_SIMPLE;
    a.m_wallHeight = 5.5;
    a.m_embedment = 0.5;
    a.m_runBackslopeAngle = 0.0;
    a.m_deadSurcharge = 10.0;
    a.m_liveSurcharge = 5.0;
    a.m_hasStripLoad = a.m_hasHorizontalLoad = 1;
    a.m_stripPvDead[0] = 30.0;
    a.m_stripD[0] = 2.0;
    a.m_stripB[0] = 1.0;
    a.m_horizPh[0] = 5.0;
    a.m_horizLb[0] = 1.0;
    a.m_horizZh[0] = 0.5;
    a.m_waterExists = 1;
    a.m_waterHw1 = 0.5;
    a.m_waterHw2 = 1.5;
    a.m_seismicNotApplicable = 0;
    a.m_minLe = 1.0;
    a.m_layoutLayerCount = 8;
    for (int i = 0; i < 8; ++i) {
        // Heights run from 0.4 m to 0.4 + 0.7 * 7 = 5.3 m, so all eight layers lie inside the 6 m
        // wall.
        const double z = 0.4 + 0.7 * i;
        a.m_layoutElevation[i] = a.m_intElevation[i] = z;
        a.m_layerRc[i] = 0.04;
        a.m_layerSh[i] = 0.75;
        a.m_layerFStar[i] = 0.8;
        a.m_tmaxPulloutDesign[i] = 6.0 + 1.5 * i;
        a.m_seisIntValueC[i] = 7.0 + 1.5 * i;
        a.m_tmdPulloutAnalysis[i] = 1.8;
        a.m_layerFaceX[i] = 0.0;
        // Repeats 5.5 + 0.5 from the wall height and embedment above; change them together.
        const double H = 6.0;
        // Kinds numbered from REINF_METAL_MAT upwards get a failure line that bends at mid-height:
        // 0.6 z below 3 m, then a constant 0.3 * 6 = 1.8 m. Both parts give 1.8 at z = 3, so the
        // line has no jump. The other kinds get a straight line, 0.2 m at the lowest layer and
        // 2.65 m at the top one. The test depends on the numeric order of the REINF_ constants.
        a.m_layerFailureX[i] = kind >= REINF_METAL_MAT ? (z < H / 2 ? 0.6 * z : 0.3 * H) : z * 0.5;
        // The static lengths run from 0.6 to 0.95 m, all under the 1.0 m of m_minLe, while the
        // seismic ones run from 1.2 to 1.76 m, all above it.
        a.m_pulloutLeRequiredStatic[i] = 0.6 + 0.05 * i;
        a.m_pulloutLeRequiredSeismic[i] = 1.2 + 0.08 * i;
    }
    a.m_intScalarA = 3.0;
    a.m_intScalarB = 0.0;
    a.m_intProfileRatio = 1.8;
    a.m_intProfileValue = 3.0;
}

// Each entry gets a reset app and its own session. The checks run inside the show hook while
// DoModal is blocking, and the hook itself ends the dialog.
TEST(PulloutScreensOnQt, EveryScreenShowsItsTextsWholeAndLeavesAPicture)
{
    struct Screen {
        std::string name;
        int kind, method, units, view, highlight;
        bool metal;
    };
    const Screen screens[] = {
        {"CPullout", REINF_GEOGRID, METHOD_AASHTO_2002, UNITS_SI, 0, 3, false},
        {"CPullout_seismic_LRFD_Imperial", REINF_GEOTEXTILE, METHOD_AASHTO_2007, UNITS_IMPERIAL, 1, 5, false},
        {"CPulloutMetal", REINF_METAL_STRIP, METHOD_AASHTO_98, UNITS_SI, 0, 102, true},
        {"CPulloutMetal_prevailing", REINF_METAL_MAT, METHOD_AASHTO_2017, UNITS_SI, 2, 2, true},
    };
    const std::string folder = Folder();
    for (const Screen& sc : screens) {
        SCOPED_TRACE(sc.name);
        // The app object is shared by all the tests, so values from the previous entry would
        // otherwise leak into this picture.
        ResetAppForTesting();
        CQzApp& a = theApp();
        Wall(a, sc.kind, sc.method);
        a.m_unitSystem = sc.units;
        QtSession s;
        UsePictures(s.Backend());
        int shown = 0;
        s.Backend().SetShowHook([&](QWidget& w, fw::Window* model) {
            kolv::test::ProcessEvents();
            // The hook may be handed other windows too; the cast lets only the pullout screens
            // through, the metal one included.
            auto* dlg = dynamic_cast<CPulloutScreen*>(model);
            if (!dlg) return;
            ++shown;
            // The view as a user reaches it: its push button, clicked.
            if (sc.view != 0) {
                kolv::test::LeftClick(s.Backend().ControlWidget(*dlg, sc.view == 1 ? 1529 : 1530));
                kolv::test::ProcessEvents();
            }
            // Written straight into the member, which by itself triggers no painting, hence the
            // repaint before the picture is taken.
            dlg->m_highlightLayer = sc.highlight;
            w.repaint();
            kolv::test::ProcessEvents();
            for (const std::string& fault : kolv::test::UnreadableTexts(w)) ADD_FAILURE() << fault;
            EXPECT_TRUE(w.grab().save(QString::fromStdString(folder + "/" + sc.name + ".png")));
            // Without this the modal loop would wait for a user and DoModal would not return.
            dlg->EndDialog(fw::IDOK);
        });
        if (sc.metal) {
            CPulloutMetal dlg;
            dlg.DoModal();
        } else {
            CPullout dlg;
            dlg.DoModal();
        }
        // Guards the hook: had the cast never matched, none of the checks in it would have run.
        EXPECT_EQ(shown, 1);
    }
}

TEST(PulloutScreensOnQt, LayoutScreensShowTheirTextsWholeAndLeaveAPicture)
{
    struct Screen {
        std::string name;
        int kind, method, mode, units;
        bool metal;
        double fs = 0.0; // every static Fs, static only; 0: the wall's own
    };
    const Screen screens[] = {
        {"CPulloutSynergy_analysis", REINF_GEOGRID, METHOD_AASHTO_2007, MODE_ANALYSIS, UNITS_SI, false},
        // The first wall of the README after its ANALYSIS run: every Fs off the
        // scale (30.17), each bar cut at 3.1 with its two dashes above.
        {"CPulloutSynergy_analysis_off_scale", REINF_GEOGRID, METHOD_AASHTO_2002, MODE_ANALYSIS, UNITS_SI, false, 30.17},
        {"CPulloutSynergy_design_ASD_Imperial", REINF_GEOGRID, METHOD_AASHTO_98, MODE_DESIGN, UNITS_IMPERIAL, false},
        {"CPulloutMetalSynergy", REINF_METAL_STRIP, METHOD_AASHTO_2007, MODE_ANALYSIS, UNITS_SI, true},
        {"CPulloutMetalSynergy_design", REINF_METAL_MAT, METHOD_AASHTO_98, MODE_DESIGN, UNITS_SI, true},
    };
    const std::string folder = Folder();
    for (const Screen& sc : screens) {
        SCOPED_TRACE(sc.name);
        ResetAppForTesting();
        CQzApp& a = theApp();
        Wall(a, sc.kind, sc.method);
        a.m_mode = sc.mode;
        a.m_unitSystem = sc.units;
        // Only the static values are pushed off the scale, so the seismic case is switched off for
        // this entry.
        if (sc.fs > 0.0) a.m_seismicNotApplicable = 1;
        for (int i = 0; i < 8; ++i) {
            a.m_layoutLength[i] = 4.2;
            // Static values climb from 0.9 to 3.0 and seismic ones from 0.8 to 2.55, so only the
            // lowest layer is below 1.0 and the highest bar stays just under the 3.1 cut.
            a.m_pulloutCdrStaticAnalysis[i] = a.m_pulloutFsDesign[i] = 0.9 + 0.3 * i;
            a.m_pulloutCdrSeismicAnalysis[i] = 0.8 + 0.25 * i;
            a.m_tmaxPulloutAnalysis[i] = 6.0 + 1.5 * i;
            a.m_tmaxPulloutAnalysisSeis[i] = 7.0 + 1.5 * i;
            // Has to follow the ramp above, which would overwrite it. m_pulloutFsDesign keeps the
            // ramp.
            if (sc.fs > 0.0) a.m_pulloutCdrStaticAnalysis[i] = sc.fs;
        }
        QtSession s;
        UsePictures(s.Backend());
        int shown = 0;
        s.Backend().SetShowHook([&](QWidget& w, fw::Window* model) {
            kolv::test::ProcessEvents();
            auto* dlg = dynamic_cast<CPulloutSynergyScreen*>(model);
            if (!dlg) return;
            ++shown;
            dlg->m_highlightLayer = 4;
            w.repaint();
            kolv::test::ProcessEvents();
            for (const std::string& fault : kolv::test::UnreadableTexts(w)) ADD_FAILURE() << fault;
            EXPECT_TRUE(w.grab().save(QString::fromStdString(folder + "/" + sc.name + ".png")));
            dlg->EndDialog(fw::IDOK);
        });
        if (sc.metal) {
            CPulloutMetalSynergy dlg;
            dlg.DoModal();
        } else {
            CPulloutSynergy dlg;
            dlg.DoModal();
        }
        EXPECT_EQ(shown, 1);
    }
}

// The smaller screens: each shown once, texts whole, a picture kept.
TEST(PulloutScreensOnQt, SmallScreensShowTheirTextsWholeAndLeaveAPicture)
{
    const std::string folder = Folder();
    // Shows one dialog that the caller has already filled in. Every call opens its own session, so
    // a hook with its references to local variables serves a single dialog.
    const auto show = [&](const std::string& name, fw::Dialog& dlg) {
        QtSession s;
        UsePictures(s.Backend());
        int shown = 0;
        s.Backend().SetShowHook([&](QWidget& w, fw::Window* model) {
            kolv::test::ProcessEvents();
            // Compared by address, not by type, because dialogs of unrelated classes pass through
            // here.
            if (model != &dlg) return;
            ++shown;
            w.repaint();
            kolv::test::ProcessEvents();
            for (const std::string& fault : kolv::test::UnreadableTexts(w)) ADD_FAILURE() << name << ": " << fault;
            EXPECT_TRUE(w.grab().save(QString::fromStdString(folder + "/" + name + ".png")));
            dlg.EndDialog(fw::IDOK);
        });
        dlg.DoModal();
        EXPECT_EQ(shown, 1) << name;
    };
    ResetAppForTesting();
    // One app state serves all the screens below, and each block changes only what it needs.
    // Moving a block therefore changes what the later ones show.
    CQzApp& a = theApp();
    Wall(a, REINF_GEOGRID, METHOD_AASHTO_2007);
    a.m_mode = MODE_ANALYSIS;
    for (int i = 0; i < 8; ++i) {
        a.m_layoutLength[i] = 4.2;
        a.m_tmaxPulloutAnalysis[i] = 6.0 + 1.5 * i;
        a.m_pulloutCdrStaticAnalysis[i] = 0.9 + 0.3 * i;
        a.m_pulloutCdrSeismicAnalysis[i] = 0.8 + 0.25 * i;
    }
    {
        CPulloutSynergyTable dlg;
        show("CPulloutSynergyTable", dlg);
    }
    a.m_reinforcementKind = REINF_METAL_STRIP;
    {
        CPulloutMetalSynergyTable dlg;
        show("CPulloutMetalSynergyTable", dlg);
    }
    a.m_bearingUnfactoredSeismic[0] = 180.0;
    a.m_bearingUnfactoredSeismic[1] = 3.5;
    a.m_bearingUnfactoredSeismic[2] = 0.51;
    a.m_bearingUnfactoredSeismic[3] = 72.87;
    a.m_unitSystem = UNITS_IMPERIAL;
    {
        CUnfactoredBearing dlg;
        dlg.m_view = 1;
        show("CUnfactoredBearing_seismic_Imperial", dlg);
    }
    // Back to SI, or the remaining pictures would stay in Imperial units.
    a.m_unitSystem = UNITS_SI;
    a.m_bearingBaseLengthStatic = 4.2;
    a.m_bearingEStatic = -1.05; // -L/4: a triangle from the right end
    a.m_bearingForcesStatic[4] = 180.0;
    a.m_bearingSigmaVStatic = 85.7;
    {
        CTrapezData dlg;
        dlg.m_nCase = 4;
        show("CTrapezData_triangle", dlg);
    }
    // An eccentricity of 0.3 m is within a sixth of the base (4.2 / 6 = 0.7 m), so the stress
    // covers the full length as a trapezoid; the 1.05 m before was outside it and gave a triangle.
    a.m_bearingEStatic = 0.3;
    {
        CTrapezData dlg;
        dlg.m_nCase = 4;
        show("CTrapezData_trapezoid", dlg);
    }
    // Hd 5.5 m. A base of 10.9 m, just under 2 Hd, reaches the window's
    // right edge at the full scale: the stress beside it still reads. A
    // base of 0.8 m is narrower than its value between the heads, and its
    // 1200.0 kPa wider than the room left of the diagram.
    a.m_wallHeight = 5.0;
    a.m_embedment = 0.5;
    // The eccentricity of 0.3 m and the force of 180 carry over from above. For the 0.8 m base the
    // loaded length is 3 * (0.4 - 0.3) = 0.3 m, and the peak 2 * 180 / 0.3 = 1200 kPa.
    for (const double base : {10.9, 0.8}) {
        a.m_bearingBaseLengthStatic = base;
        CTrapezData dlg;
        dlg.m_nCase = 4;
        show(fw::Format("CTrapezData_base_%.1f", base), dlg);
    }
    {
        CTdistribution dlg;
        // Only the first three points carry data and get labels below; the zeros just fill the six
        // slots.
        const double x[6] = {0.0, 1.2, 4.2, 0, 0, 0}, t[6] = {11.5, 18.0, 0.0, 0, 0, 0};
        for (int k = 0; k < 6; ++k) {
            dlg.m_x[k] = x[k];
            dlg.m_t[k] = t[k];
        }
        for (int k = 0; k < 3; ++k) {
            dlg.m_strX[k] = fw::Format("%.2f [m]", x[k]);
            dlg.m_strT[k] = fw::Format("%.2f [kN/m]", t[k]);
        }
        dlg.m_xCircle = 2.6;
        dlg.m_nLayer = 3;
        show("CTdistribution", dlg);
    }
}

// The backend draws the CALL_PAINT band with the screen's own routine.
TEST(PulloutScreensOnQt, BandOfTheStressDistributionsRendersOffScreen)
{
    ResetAppForTesting();
    CQzApp& a = theApp();
    Wall(a, REINF_GEOGRID, METHOD_AASHTO_2002);
    a.m_bearingBaseLengthStatic = 4.2;
    a.m_bearingForcesStatic[4] = 180.0;
    QtSession s;
    // The drawing callback captures nothing, so the size reaches it through the void pointer. It
    // must match the 600 by 400 of the bitmap.
    struct Ctx {
        int cx, cy;
    } ctx{600, 400};
    const fw::Bitmap b = fw::RenderOffscreen(
        fw::Size{600, 400},
        [](fw::DC& dc, void* c) {
            auto* p = static_cast<Ctx*>(c);
            DrawTrapezData(dc, theApp(), p->cx, p->cy, 4, 5.5);
        },
        &ctx);
    // Stops here on a null bitmap, as the checks below read its width and pixels.
    ASSERT_FALSE(b.IsNull());
    EXPECT_EQ(b.width, 600);
    // Counts pixels with all three channels under 60, so slightly softened black still counts.
    int dark = 0;
    for (const fw::Color& c : b.pixels)
        if (c.r < 60 && c.g < 60 && c.b < 60) ++dark;
    EXPECT_GT(dark, 100) << "the base lines are drawn";
}

} // namespace
