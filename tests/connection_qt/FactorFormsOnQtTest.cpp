// The connection factor forms and the bulging screens on the real widgets
// of the Qt backend (offscreen platform): no text cut off nor crossed by a
// line of a drawing, and a picture of each in test-output/connection/
// (forms_*, bulging_*) for a person to look at.

#include "connection/CBulging.h"
#include "connection/CBulgingSRW.h"
#include "connection/CGeogridRFactNew.h"
#include "connection/CNcmaBulging.h"
#include "connection/CNcmaCRuCRs.h"
#include "connection/CGeogridRFactors.h"
#include "connection/CMetalRFactors.h"
#include "connection/CNcmaRFactors.h"

#include "framework/qt/FramedText.h"
#include "framework/qt/LinesThroughTexts.h"
#include "examples/SampleProjects.h"
#include "framework/qt/QtSession.h"
#include "PointTableRows.h"
#include "framework/ui/Dialog.h"
#include "state/CQzApp.h"
#include "support/TestEnv.h"
#include "faces/InstallButtonFaces.h"

#include <QDir>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using kolv::test::QtSession;

// One screen of the picture test. The picture string is both the trace label and the file name, so
// two rows with the same string would overwrite each other's PNG. The show function opens the
// dialog and returns only once something ends it.
struct Row {
    const char* picture;
    std::function<void(CQzApp&)> prepare;
    std::function<void()> show;
};

// Builds the dialog inside the returned closure, not when the table is made, so its constructor
// runs after the row's prepare step has filled the design state. A negative facing case leaves the
// value the constructor gave.
template <class T>
std::function<void()> Form(int facingCase = -1)
{
    return [facingCase] {
        T form;
        // Lets one template serve forms with and without this member; for those without it the
        // argument is dropped at compile time.
        if constexpr (requires { form.m_facingCase; })
            if (facingCase >= 0) form.m_facingCase = facingCase;
        form.DoModal();
    };
}

// Sets the design fields and their Anl counterparts alike, so the same helper prepares forms
// opened in either mode.
void Products(CQzApp& a, int mode, int method, int kind = REINF_GEOGRID)
{
    a.m_mode = mode;
    a.m_designMethod = method;
    a.m_reinforcementKind = kind;
    a.m_spacingOption = SPACING_MULTIPLE;
    a.m_geoLastType = a.m_geoLastTypeAnl = 2;
    a.m_metalLastType = a.m_metalLastTypeAnl = 1;
    const char* names[5] = {"Uniaxial 5XT", "Uniaxial 8XT", "Uniaxial 10XT", "---", "---"};
    for (int k = 0; k < 5; ++k) a.m_reinfProductName[k] = names[k];
}

// Eight layers of a 4.8 m block wall, the upper ones short of the target.
void BulgingRun(CQzApp& a)
{
    // Zero means seismic applies: the engine's seismic checks run on this value.
    a.m_seismicNotApplicable = 0;
    a.m_layoutLayerCount = 8;
    a.m_runHeight = 4.8;
    a.m_ncmaFsBulging = 1.5;
    for (int i = 0; i < 8; ++i) {
        // Elevations run from 0.2 m to 0.2 + 0.6 * 7 = 4.4 m, so the top layer lies 0.4 m below
        // the 4.8 m crest and the depths used below stay positive, from 4.6 m down to 0.4 m.
        a.m_layoutElevation[i] = 0.2 + 0.6 * i;
        a.m_facingLateralStress[i] = 3.0 * (4.8 - a.m_layoutElevation[i]);
        a.m_tmaxDesign[i] = 1.2 + 0.4 * (4.8 - a.m_layoutElevation[i]);
        // The one force here that follows the layer index and not the depth: 5.0 at the bottom,
        // 2.9 at the top.
        a.m_connForceAnalysis[i] = 5.0 - 0.3 * i;
        a.m_bulgBlockWeight[i] = 12.0 * (4.8 - a.m_layoutElevation[i]);
        // Falls from 2.0 + 1.5 * 4.6 = 8.9 at the bottom layer to 2.6 at the top one; the
        // serviceability value goes from 5.6 to 1.4, below it at every layer.
        a.m_bulgUltCapacity[i] = 2.0 + 1.5 * (4.8 - a.m_layoutElevation[i]);
        a.m_bulgServCapacity[i] = 1.0 + 1.0 * (4.8 - a.m_layoutElevation[i]);
        a.m_geoLayerTypeAnl[i] = 1 + i % 2;
    }
    // Index 8 is one past the eight layers filled above, which use 0 to 7.
    a.m_intLevelValueC[8] = 0.0;
}

// The prepare functions capture nothing and get the state as an argument, so building the table
// changes no design state; a row takes effect only when the test runs it.
std::vector<Row> Rows()
{
    return {
        {"forms_CGeogridRFactors_panels", [](CQzApp& a) { Products(a, MODE_DESIGN, 0); }, Form<CGeogridRFactors>(0)},
        {"forms_CGeogridRFactors_blocks", [](CQzApp& a) { Products(a, MODE_DESIGN, 0); }, Form<CGeogridRFactors>(1)},
        {"forms_CGeogridRFactorsA_panels", [](CQzApp& a) { Products(a, MODE_ANALYSIS, 0); }, Form<CGeogridRFactorsA>(2)},
        {"forms_CGeogridRFactorsA_blocks", [](CQzApp& a) { Products(a, MODE_ANALYSIS, 3, REINF_GEOTEXTILE); },
         Form<CGeogridRFactorsA>(1)},
        {"forms_CGeogridRFactorsD_LRFD", [](CQzApp& a) { Products(a, MODE_DESIGN, 3); }, Form<CGeogridRFactorsD_LRFD>(0)},
        {"forms_CGeogridRFactorsA_2020", [](CQzApp& a) { Products(a, MODE_ANALYSIS, 5); a.m_unitSystem = UNITS_IMPERIAL; },
         Form<CGeogridRFactorsA_2020>(0)},
        {"forms_CGeogridRFactNew_design", [](CQzApp& a) { Products(a, MODE_DESIGN, 2); }, Form<CGeogridRFactNew>()},
        {"forms_CGeogridRFactNew_analysis", [](CQzApp& a) { Products(a, MODE_ANALYSIS, 2); }, Form<CGeogridRFactNew>()},
        {"forms_CGeogridRFactNew_LRFD", [](CQzApp& a) { Products(a, MODE_ANALYSIS, 3); }, Form<CGeogridRFactNew_LRFD>()},
        {"forms_CGeogridRFactNew_2020", [](CQzApp& a) { Products(a, MODE_DESIGN, 5); a.m_tlotOption = TLOT_USER; },
         Form<CGeogridRFactNew_2020>()},
        {"forms_CMetalRFactors", [](CQzApp& a) { Products(a, MODE_DESIGN, 0, REINF_METAL_STRIP); }, Form<CMetalRFactors>()},
        {"forms_CMetalRFactorsA", [](CQzApp& a) { Products(a, MODE_ANALYSIS, 3, REINF_METAL_MAT); }, Form<CMetalRFactorsA>()},
        {"forms_CNcmaRFactors", [](CQzApp& a) { Products(a, MODE_ANALYSIS, 1); }, Form<CNcmaRFactors>()},
        {"forms_CNcmaCRuCRs", [](CQzApp& a) {
             Products(a, MODE_ANALYSIS, 1);
             // The fourth and fifth points are identical, so the form must also cope with a
             // repeated point at the end of its curves.
             const double w[5] = {2, 8, 20, 10000001, 10000001}, u[5] = {12, 18, 24, 24, 24}, s[5] = {6, 11, 15, 15, 15};
             for (int k = 0; k < 5; ++k) {
                 // Both curves share the same weights, and only the first row of each table is
                 // filled.
                 a.m_ncmaUltBlockWeight[0][k] = a.m_ncmaServBlockWeight[0][k] = w[k];
                 a.m_ncmaUltConnStrength[0][k] = u[k];
                 a.m_ncmaServConnStrength[0][k] = s[k];
             }
         }, Form<CNcmaCRuCRs>()},
        {"forms_CNcmaBulging", [](CQzApp& a) {
             // Unlike the connection data above, these curves start at the origin and have five
             // distinct loads.
             const double w[5] = {0, 2, 5, 30, 10000001}, u[5] = {0, 7, 60, 80, 80}, s[5] = {0, 7, 45, 50, 50};
             for (int k = 0; k < 5; ++k) {
                 a.m_ncmaBulgUltNormalLoad[k] = a.m_ncmaBulgServNormalLoad[k] = w[k];
                 a.m_ncmaBulgUltShear[k] = u[k];
                 a.m_ncmaBulgServShear[k] = s[k];
             }
         }, Form<CNcmaBulging>()},
        {"forms_CNcmaBulging_imperial", [](CQzApp& a) { a.m_unitSystem = UNITS_IMPERIAL; }, Form<CNcmaBulging>()},
        {"bulging_CBulging", BulgingRun, Form<CBulging>()},
        {"bulging_CBulging_imperial", [](CQzApp& a) { BulgingRun(a); a.m_unitSystem = UNITS_IMPERIAL; }, Form<CBulging>()},
        {"bulging_CBulgingSRW", BulgingRun, [] {
             // Form cannot serve here: this screen takes its numbers from m_input, which must be
             // filled from a computed bulging result before DoModal.
             CBulgingSRW srw;
             connection::BulgingSrwInputFrom(theApp(), connection::ComputeBulging(theApp(), 0), srw.m_input);
             srw.DoModal();
         }},
    };
}

class FactorFormsOnQt : public ::testing::Test {
protected:
    // The dialogs work on the shared theApp(), so it is reset on both sides of a test to keep
    // values from leaking in or out.
    void SetUp() override { ResetAppForTesting(); }
    void TearDown() override { ResetAppForTesting(); }
};

TEST_F(FactorFormsOnQt, EveryScreenShowsItsTextsWhole)
{
    const std::string folder = kolv::test::OutputDir() + "/connection";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
    for (const Row& r : Rows()) {
        SCOPED_TRACE(r.picture);
        // SetUp runs once for the whole test, so without this an imperial row would pass its units
        // on to the next one.
        ResetAppForTesting();
        r.prepare(theApp());
        QtSession s;
        faces::InstallButtonFaces(s.Backend());
        int shown = 0;
        // Called from within r.show() while the dialog is up, so the locals captured by reference
        // are still alive.
        s.Backend().SetShowHook([&](QWidget& w, fw::Window* model) {
            kolv::test::ProcessEvents();
            auto* dlg = dynamic_cast<fw::Dialog*>(model);
            ++shown;
            // Faults are added as non-fatal failures: all of them get reported, and the hook still
            // reaches EndDialog.
            for (const std::string& fault : kolv::test::UnreadableTexts(w)) ADD_FAILURE() << fault;
            for (const std::string& fault : kolv::test::LinesThroughDrawnLabels(w)) ADD_FAILURE() << fault;
            for (const std::string& fault : kolv::test::PointRowsHidden(w)) ADD_FAILURE() << fault;
            // A second window would otherwise overwrite the first one's picture under the same
            // name.
            if (shown == 1) {
                EXPECT_TRUE(w.grab().save(QString::fromStdString(folder + "/" + r.picture + ".png")));
            }
            // No user is there to close the dialog; without this DoModal would not return.
            if (dlg) dlg->EndDialog(fw::IDCANCEL);
        });
        r.show();
        // Zero would mean that nothing opened and no check ran; more than one, that an unexpected
        // window came up too.
        EXPECT_EQ(shown, 1);
    }
}

// The NCMA form's note that RFd and RFc are 1.00, in its frame: its
// letters stood against the frame's line. They keep 2 pixels from it.
TEST_F(FactorFormsOnQt, TheNcmaNoteStandsInsideItsFrame)
{
    Products(theApp(), MODE_ANALYSIS, 1);
    QtSession s;
    faces::InstallButtonFaces(s.Backend());
    // Stays at -1 if the dialog never opens or the note is not found as a QLabel, so the final
    // check fails then as well.
    int room = -1;
    s.OnDialog("IDD_NCMA_R_FACTORS", [&](QWidget& w, fw::Dialog& d) {
        const QImage image = kolv::test::ReadableShot(w, kolv::test::OutputPicture("connection", "ncma_note_in_frame.png"));
        if (auto* note = qobject_cast<QLabel*>(s.Backend().ControlWidget(d, connection::formid::kBoxHeading)))
            room = kolv::test::RoomInFrame(w, image, *note);
        d.EndDialog(fw::IDCANCEL);
    });
    CNcmaRFactors form;
    form.DoModal();
    EXPECT_GE(room, 2);
}

// The modular-block sample's two NCMA charts (FACIA, then the arrow twice):
// the end numbers of the weight axis, "100" among them, read beside the
// OK and Cancel buttons, which stand below the chart.
TEST_F(FactorFormsOnQt, NcmaChartsOfTheSampleWallReadBesideTheirButtons)
{
    const auto& samples = examples::SampleProjects();
    const auto ncma = std::find_if(samples.begin(), samples.end(),
                                   [](const examples::SampleProject& p) { return std::string(p.file) == "ncma_wall.ZIRk"; });
    // Fatal on purpose, as the iterator is dereferenced in the loop below.
    ASSERT_NE(ncma, samples.end());
    for (const char* resource : {"IDD_NCMA_CRuCRs", "IDD_NCMA_BULGING"}) {
        SCOPED_TRACE(resource);
        ResetAppForTesting();
        examples::BuildSample(*ncma, theApp());
        QtSession s;
        faces::InstallButtonFaces(s.Backend());
        s.OnDialog(resource, [&](QWidget& w, fw::Dialog& d) {
            kolv::test::ReadableShot(w, kolv::test::OutputPicture("connection", std::string("ncma_sample_") + resource + ".png"));
            d.EndDialog(fw::IDCANCEL);
        });
        // Compared as a std::string because == on two C strings would compare their addresses.
        if (std::string(resource) == "IDD_NCMA_CRuCRs") {
            CNcmaCRuCRs dlg;
            dlg.DoModal();
        } else {
            CNcmaBulging dlg;
            dlg.DoModal();
        }
    }
}

} // namespace
