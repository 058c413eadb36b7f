// The structure dialogs on the real widgets of the Qt backend (offscreen
// platform): each opens with its texts readable and inside the dialog, no
// line of its drawing through a label of the drawing or a text of the
// dialog over it, and leaves its picture in test-output/structures/ for a
// person to look at.

#include "structures/CBridgeAbut_Kr_Ka_Distrib.h"
#include "structures/CAbutmGeometry.h"
#include "structures/CBackToBack.h"
#include "structures/CAbutmGeometry_NHI.h"
#include "structures/CBridgeAbutm.h"
#include "structures/CBridgeAbutm_NHI.h"
#include "structures/CComplex.h"
#include "structures/CSuperImpos.h"
#include "structures/CTrapezoidal.h"

#include "framework/gfx/RecordingDC.h"
#include "framework/qt/LinesThroughTexts.h"
#include "examples/SampleProjects.h"
#include "framework/qt/QtSession.h"
#include "framework/ui/Control.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"
#include "support/TestEnv.h"
#include "faces/InstallButtonFaces.h"

#include <QDir>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using kolv::test::ProcessEvents;
using kolv::test::QtSession;

std::string Picture(const std::string& name)
{
    const std::string folder = kolv::test::OutputDir() + "/structures";
    QDir().mkpath(QString::fromStdString(folder));
    return folder + "/" + name;
}

class StructuresOnQt : public ::testing::Test {
protected:
    void SetUp() override { ResetAppForTesting(); }
    void TearDown() override { ResetAppForTesting(); }

    // Opens the dialog, checks its texts, keeps its picture, runs `more` and
    // leaves with Cancel unless `more` ended it.
    template <class Dlg>
    void Show(const char* resource, const std::string& png,
              std::function<void(QtSession&, QWidget&, fw::Dialog&)> more = {})
    {
        QtSession s;
        faces::InstallButtonFaces(s.Backend());
        s.OnDialog(resource, [&](QWidget& w, fw::Dialog& d) {
            ProcessEvents();
            for (const std::string& fault : kolv::test::UnreadableTexts(w)) ADD_FAILURE() << png << ": " << fault;
            for (const std::string& fault : kolv::test::LinesThroughDrawnLabels(w)) ADD_FAILURE() << png << ": " << fault;
            EXPECT_TRUE(w.grab().toImage().save(QString::fromStdString(Picture(png))));
            if (more) more(s, w, d);
            if (!d.HasEnded()) d.EndDialog(fw::IDCANCEL);
        });
        Dlg dlg;
        dlg.DoModal();
    }

    // What the dialog's drawing shows and what it leaves out, read from
    // the drawing recorded as the dialog paints it; and the colours of the
    // soils and loads in its picture on the screen.
    static void ExpectDrawn(QWidget& w, fw::Dialog& d, const std::vector<std::string>& shown,
                            const std::vector<std::string>& left, const std::vector<QColor>& colours)
    {
        const fw::Size size = d.GetClientSize();
        fw::RecordingDC dc(fw::RecordingDC::DeviceInfo{size.cx, size.cy});
        d.InvalidateRect(fw::Rect{0, 0, size.cx, size.cy});
        d.PaintOnly(dc);
        const std::vector<std::string> texts = dc.Texts();
        for (const std::string& t : shown)
            EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << "not drawn: " << t << " in "
                                                                          << ::testing::PrintToString(texts);
        for (const std::string& t : left)
            EXPECT_EQ(std::find(texts.begin(), texts.end(), t), texts.end()) << "drawn: " << t;
        const QImage image = w.grab().toImage();
        for (const QColor& c : colours) {
            int n = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == c;
            EXPECT_GT(n, 200) << "colour " << c.name().toStdString();
        }
    }
};

// The drawings' colours: retained soil, foundation soil, surcharge band.
const QColor kRetained(166, 202, 240), kFoundation(255, 251, 240), kSurchargeBand(251, 222, 179);
const QColor kReinforcedZone(0, 153, 102);

TEST_F(StructuresOnQt, SelectorWithTheBackToBackLampOn)
{
    theApp().m_structureKind = STRUCTURE_BACK_TO_BACK;
    Show<CComplex>("IDD_COMPLEX", "complex.png", [](QtSession&, QWidget&, fw::Dialog& d) {
        EXPECT_TRUE(d.GetDlgItem(1990)->IsWindowVisible());
        EXPECT_FALSE(d.GetDlgItem(1983)->IsWindowVisible());
    });
}

TEST_F(StructuresOnQt, KrKaOrigin)
{
    theApp().m_abutKrKaDatum = ABUT_Z0_ROADWAY;
    Show<CBridgeAbut_Kr_Ka_Distrib>("IDD_BRIDGE_ABUT_KR_KA_DISTRIB", "bridge_abut_kr_ka_distrib.png");
}

TEST_F(StructuresOnQt, BridgeAbutmentWithItsDrawing)
{
    CQzApp& app = theApp();
    app.m_abutDeadSurcharge = 10.0;
    app.m_abutHasHorizontalLoad = 1;
    app.m_abutLoadDistance = 1.0;
    Show<CBridgeAbutm>("IDD_BRIDGE_ABUTM", "bridge_abutm.png", [](QtSession&, QWidget& w, fw::Dialog&) {
        const QImage image = w.grab().toImage();
        // Below the foot of the face, the foundation soil; behind the face, the retained soil.
        EXPECT_EQ(image.pixelColor(static_cast<int>(0.75 * w.width()), static_cast<int>(0.6 * w.height() + 5)),
                  QColor(255, 251, 240));
        EXPECT_EQ(image.pixelColor(static_cast<int>(0.8 * w.width()), static_cast<int>(0.5 * w.height())),
                  QColor(166, 202, 240));
    });
    // On piles, the note of how the load is taken reads in full below the
    // eccentricity texts, in ink that reads on the silver.
    app.m_abutFoundation = ABUT_ON_PILES;
    Show<CBridgeAbutm>("IDD_BRIDGE_ABUTM", "bridge_abutm_piles.png", [](QtSession&, QWidget& w, fw::Dialog& d) {
        ExpectDrawn(w, d, {"KOLV assumes that the resultant horizontal force, F1, due to lateral earth "}, {}, {});
    });
}

TEST_F(StructuresOnQt, AbutmentGeometry)
{
    theApp().m_designMethod = METHOD_AASHTO_2017;
    Show<CAbutmGeometry>("IDD_ABUTM_GEOMETRY", "abutm_geometry.png");
}

TEST_F(StructuresOnQt, NhiAbutmentWithItsDrawing)
{
    CQzApp& app = theApp();
    app.m_designMethod = METHOD_FHWA_NHI_10_024;
    app.m_abutDeadSurcharge = 10.0;
    Show<CBridgeAbutm_NHI>("IDD_BRIDGE_ABUTM_NHI", "bridge_abutm_nhi.png", [](QtSession&, QWidget& w, fw::Dialog& d) {
        ExpectDrawn(w, d, {"Foundation  soil", "Uniform", "surcharge", "Vertical dead load", "Vertical live load"}, {},
                    {kRetained, kFoundation, kSurchargeBand});
    });
    app.m_abutDeadSurcharge = 0.0;
    app.m_abutLiveSurcharge = 0.0;
    Show<CBridgeAbutm_NHI>("IDD_BRIDGE_ABUTM_NHI", "bridge_abutm_nhi_no_surcharge.png", [](QtSession&, QWidget& w, fw::Dialog& d) {
        ExpectDrawn(w, d, {"Foundation  soil"}, {"Uniform", "surcharge"}, {kRetained, kFoundation});
    });
}

TEST_F(StructuresOnQt, NhiFootingWithItsDrawing)
{
    theApp().m_abutEf = 0.1;
    Show<CAbutmGeometry_NHI>("IDD_ABUTM_GEOMETRY_NHI", "abutm_geometry_nhi.png", [](QtSession&, QWidget& w, fw::Dialog& d) {
        ExpectDrawn(w, d, {"b", "bf+cf", "cf", "ef", "Pv-sw", "<--- Back face of the wall"}, {}, {});
    });
}

TEST_F(StructuresOnQt, BackToBackWithItsDrawing)
{
    CQzApp& app = theApp();
    app.m_mode = MODE_ANALYSIS;
    app.m_b2bDistanceW = 10.0;
    app.m_b2bReinfLength = 4.0;
    app.m_b2bBackslope = 15.0;
    app.m_b2bBackslopeRise = 1.0;
    app.m_b2bDeadSurcharge = 10.0;
    app.m_b2bHasStripLoad = 1;
    app.m_b2bHasHorizontalLoad = 1;
    Show<CBackToBack>("IDD_BACKtoBACK", "back_to_back.png", [](QtSession&, QWidget& w, fw::Dialog& d) {
        ExpectDrawn(w, d, {"Foundation  soil", "Reinforced soil (length=L)", "C", "Uniform surcharge", "Horizontal Load", "Strip Load"},
                    {"Isolated Load", "Point Load"}, {kRetained, kFoundation, kSurchargeBand, kReinforcedZone});
    });
    // DESIGN finds the lengths: no reinforced zones yet, and no loads left unticked.
    app.m_mode = MODE_DESIGN;
    app.m_b2bDeadSurcharge = 0.0;
    app.m_b2bHasStripLoad = 0;
    app.m_b2bHasHorizontalLoad = 0;
    Show<CBackToBack>("IDD_BACKtoBACK", "back_to_back_design.png", [](QtSession&, QWidget& w, fw::Dialog& d) {
        ExpectDrawn(w, d, {"Foundation  soil", "C"},
                    {"Reinforced soil (length=L)", "Uniform surcharge", "Horizontal Load", "Strip Load"},
                    {kRetained, kFoundation});
    });
}

TEST_F(StructuresOnQt, SuperimposedWithItsDrawing)
{
    CQzApp& app = theApp();
    app.m_superOffset = 1.0;
    app.m_superBackslope2 = 20.0;
    app.m_superBackslopeRise2 = 2.0;
    app.m_superDeadSurcharge = 10.0;
    app.m_superHasIsolatedLoad = 1;
    app.m_embedmentE1 = 0.3;
    Show<CSuperImpos>("IDD_SUPER_IMPOS", "super_impos.png", [](QtSession&, QWidget& w, fw::Dialog& d) {
        ExpectDrawn(w, d, {"Foundation  soil", "H1", "H2", "E1", "E2", "S2*", "Offset", "Uniform surcharge", "Isolated Load"},
                    {"Strip Load", "Point Load", "Horizontal Load"}, {kRetained, kFoundation, kSurchargeBand});
    });
    // No rise between the walls: S2* has no span between its arrowheads
    // and still reads clear of them.
    app.m_superBackslope2 = 0.0;
    app.m_superBackslopeRise2 = 0.0;
    Show<CSuperImpos>("IDD_SUPER_IMPOS", "super_impos_level.png", [](QtSession&, QWidget& w, fw::Dialog& d) {
        ExpectDrawn(w, d, {"S2*"}, {}, {});
    });
}

// A value typed into the real edit and OK clicked: the refusal names the
// field, the dialog stays open with the focus in it, nothing is stored.
// Both pictures are kept: the message, and the dialog behind it.
TEST_F(StructuresOnQt, RefusalsNameTheirField)
{
    struct Case {
        const char* resource;
        int edit;
        const char* typed;
        int message;
        const char* line;
        const char* png;
    };
    const Case cases[] = {
        {"IDD_BACKtoBACK", 1836, "0", 552, "Distance between walls, WtW, should be longer than zero.",
         "back_to_back_no_distance"},
        {"IDD_SUPER_IMPOS", 1822, "-1", 201, "Height H1 should be at least 0.27432 m.", "super_impos_negative_h1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resource);
        ResetAppForTesting();
        CQzApp& app = theApp();
        app.m_mode = MODE_DESIGN;
        app.m_b2bDistanceW = 10.0;
        app.m_embedmentE1 = 0.0;
        QtSession s;
        faces::InstallButtonFaces(s.Backend());
        int refused = 0;
        s.OnDialog(c.resource, [&](QWidget& w, fw::Dialog& d) {
            ProcessEvents();
            kolv::test::TypeInto(s.Backend().ControlWidget(d, c.edit), c.typed);
            kolv::test::LeftClick(s.Backend().ControlWidget(d, fw::IDOK));
            ProcessEvents();
            EXPECT_EQ(refused, 1);
            EXPECT_FALSE(d.HasEnded());
            EXPECT_EQ(d.GetFocusId(), c.edit);
            EXPECT_TRUE(w.grab().toImage().save(QString::fromStdString(Picture(std::string(c.png) + ".png"))));
            d.EndDialog(fw::IDCANCEL);
        });
        s.OnMessage(c.message, [&](QWidget& w, fw::Dialog& m) {
            ++refused;
            ProcessEvents();
            for (const std::string& fault : kolv::test::UnreadableTexts(w)) ADD_FAILURE() << fault;
            EXPECT_NE(m.GetMessageText().find(c.line), std::string::npos) << m.GetMessageText();
            EXPECT_TRUE(
                w.grab().toImage().save(QString::fromStdString(Picture(std::string(c.png) + "_message.png"))));
            kolv::test::LeftClick(s.Backend().ControlWidget(m, fw::IDOK));
        });
        if (c.message == 552) {
            CBackToBack dlg;
            EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
        } else {
            CSuperImpos dlg;
            EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
        }
        EXPECT_EQ(refused, 1);
        EXPECT_EQ(app.m_b2bDistanceW, 10.0);
        EXPECT_EQ(app.m_superH1, 2.5);
    }
}

// The embedment lines ("adjoining finished grade to top of excavated") and
// the cluster note ("(reinforcement in each cluster is of equal length)")
// were 7 units high and lost the tails of g, j and q; so were the
// superimposed dialog's embedment lines. The grid was drawn through the
// cluster heights' labels "H1" and "H2".
TEST_F(StructuresOnQt, TrapezoidalWithItsDrawing)
{
    CQzApp& app = theApp();
    app.m_trapDeadSurcharge = 10.0;
    app.m_trapHasStripLoad = 1;
    app.m_trapHasPointLoad = 1;
    Show<CTrapezoidal>("IDD_TRAPEZOIDAL", "trapezoidal.png", [](QtSession&, QWidget& w, fw::Dialog& d) {
        ExpectDrawn(w, d, {"Foundation  soil", "Uniform surcharge", "Strip Load", "Point Load"},
                    {"Isolated Load", "Horizontal Load"}, {kRetained, kFoundation, kSurchargeBand});
    });
}

// The heights of the bottoms of clusters 1 and 2 beside "H1" and "H2": a
// shaft from the base up to the bottom and an arrowhead at its top, black
// and 1 px as the other dimensions. Drawn after the white grid, they were
// drawn with its pen and vanished into it.
TEST_F(StructuresOnQt, TrapezoidalClusterHeightsInBlack)
{
    Show<CTrapezoidal>("IDD_TRAPEZOIDAL", "trapezoidal_cluster_heights.png", [](QtSession&, QWidget& w, fw::Dialog& d) {
        const fw::Size size = d.GetClientSize();
        fw::RecordingDC dc(fw::RecordingDC::DeviceInfo{size.cx, size.cy});
        d.InvalidateRect(fw::Rect{0, 0, size.cx, size.cy});
        d.PaintOnly(dc);
        const QImage image = w.grab().toImage();
        for (const char* label : {"H1", "H2"}) {
            SCOPED_TRACE(label);
            const fw::RecordedItem* text = dc.FindText(label);
            ASSERT_NE(text, nullptr);
            // The shaft stands 5 px left of the label, its tip at the label's top.
            const fw::Point tip{text->points[0].x - 5, text->points[0].y};
            const auto shaft = std::find_if(dc.Items().begin(), dc.Items().end(), [&](const fw::RecordedItem& i) {
                return i.kind == fw::ItemKind::Line && i.points[0].x == tip.x && i.points[1] == tip;
            });
            const auto head = std::find_if(dc.Items().begin(), dc.Items().end(), [&](const fw::RecordedItem& i) {
                return i.kind == fw::ItemKind::Polyline && i.points.size() == 3 && i.points[1] == tip;
            });
            ASSERT_NE(shaft, dc.Items().end());
            ASSERT_NE(head, dc.Items().end());
            for (const fw::RecordedItem* mark : {&*shaft, &*head}) {
                EXPECT_EQ(mark->pen.color, fw::kBlack);
                EXPECT_LE(mark->pen.width, 1);
                EXPECT_EQ(mark->pen.style, fw::PenStyle::Solid);
            }
            // On the screen: the shaft's middle is black over the soils and the grid.
            const int x = tip.x, y = (shaft->points[0].y + tip.y) / 2;
            EXPECT_EQ(image.pixelColor(x, y), QColor(Qt::black)) << x << ", " << y;
        }
    });
}

// The bridge-abutment sample with metal strips under FHWA-NHI-10-024
// (Geometry, Bridge abutments, View / Modify): the footing's drawing sets
// "Pv-sw" clear of the width "b" of the back wall beside it.
TEST(NhiDrawings, SelfWeightLabelClearOfB)
{
    ResetAppForTesting();
    const auto& samples = examples::SampleProjects();
    const auto abutment = std::find_if(samples.begin(), samples.end(), [](const examples::SampleProject& p) {
        return std::string(p.file) == "bridge_abutment.ZIRk";
    });
    ASSERT_NE(abutment, samples.end());
    examples::BuildSample(*abutment, theApp());
    theApp().m_reinforcementKind = REINF_METAL_STRIP;
    theApp().m_designMethod = METHOD_FHWA_NHI_10_024;
    QtSession s;
    faces::InstallButtonFaces(s.Backend());
    s.OnDialog("IDD_ABUTM_GEOMETRY_NHI", [](QWidget& w, fw::Dialog& d) {
        kolv::test::ReadableShot(w, Picture("abutm_geometry_nhi_sample.png"));
        d.EndDialog(fw::IDCANCEL);
    });
    CAbutmGeometry_NHI dlg;
    dlg.DoModal();
    ResetAppForTesting();
}

} // namespace
