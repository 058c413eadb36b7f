// The pullout screens on the real widgets of the Qt backend (offscreen
// platform): every screen shows its texts whole and leaves a picture in
// test-output/results/pullout/ for a person to look at.

#include "results/pullout/CPullout.h"
#include "results/pullout/CPulloutSynergy.h"
#include "results/external/ResultFramePictures.h"
#include "results/tables/ResultTablePictures.h"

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
#include <string>

namespace {

using kolv::test::QtSession;

std::string Folder()
{
    const std::string folder = kolv::test::OutputDir() + "/results/pullout";
    QDir().mkpath(QString::fromStdString(folder));
    return folder;
}

fw::qt::BitmapProvider Pictures()
{
    return [](std::string_view name) -> fw::Bitmap {
        fw::Size size = external::ResultFramePictureSize(name);
        if (size.cx == 0) size = results::tables::ResultTablePictureSize(name);
        return fw::qt::RenderBitmap(size, [&](fw::DC& dc) {
            const fw::Rect r{0, 0, size.cx, size.cy};
            if (!external::DrawResultFramePicture(name, dc, r)) results::tables::DrawResultTablePicture(name, dc, r);
        });
    };
}

// Eight layers of a 6 m wall with a surcharge and water, as a DESIGN run
// leaves them.
void Wall(CQzApp& a, int kind, int method)
{
    a.m_mode = MODE_DESIGN;
    a.m_designMethod = method;
    a.m_reinforcementKind = kind;
    a.m_geometryKind = GEOMETRY_SIMPLE;
    a.m_wallHeight = 5.5;
    a.m_embedment = 0.5;
    a.m_runBackslopeAngle = 0.0;
    a.m_deadSurcharge = 10.0;
    a.m_liveSurcharge = 5.0;
    a.m_waterExists = 1;
    a.m_waterHw1 = 0.5;
    a.m_waterHw2 = 1.5;
    a.m_seismicNotApplicable = 0;
    a.m_minLe = 1.0;
    a.m_layoutLayerCount = 8;
    for (int i = 0; i < 8; ++i) {
        const double z = 0.4 + 0.7 * i;
        a.m_layoutElevation[i] = a.m_intElevation[i] = z;
        a.m_layerRc[i] = 0.04;
        a.m_layerSh[i] = 0.75;
        a.m_layerFStar[i] = 0.8;
        a.m_tmaxPulloutDesign[i] = 6.0 + 1.5 * i;
        a.m_seisIntValueC[i] = 7.0 + 1.5 * i;
        a.m_tmdPulloutAnalysis[i] = 1.8;
        a.m_layerFaceX[i] = 0.0;
        const double H = 6.0;
        a.m_layerFailureX[i] = kind >= REINF_METAL_MAT ? (z < H / 2 ? 0.6 * z : 0.3 * H) : z * 0.5;
        a.m_pulloutLeRequiredStatic[i] = 0.6 + 0.05 * i;
        a.m_pulloutLeRequiredSeismic[i] = 1.2 + 0.08 * i;
    }
    a.m_intScalarA = 3.0;
    a.m_intScalarB = 0.0;
    a.m_intProfileRatio = 1.8;
    a.m_intProfileValue = 3.0;
}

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
        ResetAppForTesting();
        CQzApp& a = theApp();
        Wall(a, sc.kind, sc.method);
        a.m_unitSystem = sc.units;
        QtSession s;
        s.Backend().SetBitmapProvider(Pictures());
        int shown = 0;
        s.Backend().SetShowHook([&](QWidget& w, fw::Window* model) {
            kolv::test::ProcessEvents();
            auto* dlg = dynamic_cast<CPulloutScreen*>(model);
            if (!dlg) return;
            ++shown;
            dlg->m_highlightLayer = sc.highlight;
            w.repaint();
            kolv::test::ProcessEvents();
            for (const std::string& fault : kolv::test::UnreadableTexts(w)) ADD_FAILURE() << fault;
            EXPECT_TRUE(w.grab().save(QString::fromStdString(folder + "/" + sc.name + ".png")));
            dlg->EndDialog(fw::IDOK);
        });
        // The view as the screen opens it; the switches are driven in the
        // headless tests.
        if (sc.metal) {
            CPulloutMetal dlg;
            dlg.m_view = sc.view;
            dlg.DoModal();
        } else {
            CPullout dlg;
            dlg.m_view = sc.view;
            dlg.DoModal();
        }
        EXPECT_EQ(shown, 1);
    }
}

TEST(PulloutScreensOnQt, LayoutScreensShowTheirTextsWholeAndLeaveAPicture)
{
    struct Screen {
        std::string name;
        int kind, method, mode, units;
        bool metal;
    };
    const Screen screens[] = {
        {"CPulloutSynergy_analysis", REINF_GEOGRID, METHOD_AASHTO_2007, MODE_ANALYSIS, UNITS_SI, false},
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
        for (int i = 0; i < 8; ++i) {
            a.m_layoutLength[i] = 4.2;
            a.m_pulloutCdrStaticAnalysis[i] = a.m_pulloutFsDesign[i] = 0.9 + 0.3 * i;
            a.m_pulloutCdrSeismicAnalysis[i] = 0.8 + 0.25 * i;
            a.m_tmaxPulloutAnalysis[i] = 6.0 + 1.5 * i;
            a.m_tmaxPulloutAnalysisSeis[i] = 7.0 + 1.5 * i;
        }
        QtSession s;
        s.Backend().SetBitmapProvider(Pictures());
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

} // namespace
