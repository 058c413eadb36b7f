// After a value is refused, the next keys go into that value: the handler
// that read it goes no further (no move along the Enter chain, no radio
// acted on, no value written back, no other dialog opened). Dialogs of the
// computations, the program manager, the connection data and the exports
// on the real widgets of the Qt backend; a picture of each after the user
// typed on is kept in test-output/refusals/.

#include "connection/CBlocks.h"
#include "connection/CFaciaFullHeight.h"
#include "engine/dialogs/CIdealFsAnalysis.h"
#include "export/dxf/CCreateDXFfile.h"
#include "faces/InstallButtonFaces.h"
#include "framework/qt/QtSession.h"
#include "framework/ui/Control.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Ids.h"
#include "manager/CStartDesign.h"
#include "state/CQzApp.h"
#include "support/TestEnv.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using kolv::test::LeftClick;
using kolv::test::ProcessEvents;
using kolv::test::QtSession;

class RefusedValueOnQt : public ::testing::Test {
protected:
    void SetUp() override { ResetAppForTesting(); }
    void TearDown() override { ResetAppForTesting(); }
};

template <class Dlg>
std::function<void()> Modal()
{
    return [] {
        Dlg dlg;
        dlg.DoModal();
    };
}

// x typed into `refused`, then what the user does (`act`) brings "Enter a
// number."; the 2 typed next replaces the x, `other` reads as before, the
// dialog stays open and `stored` keeps its value.
struct Case {
    const char* what;
    const char* resource;
    std::function<void()> open;
    int refused;
    std::function<void(QtSession&, fw::Dialog&)> act;
    int other;
    int messages; // the prompts shown: typing x into the DXF scale is one
    std::function<void(fw::Dialog&)> more = {};
    double CQzApp::*stored = nullptr;
};

QWidget* Widget(QtSession& s, fw::Dialog& d, int id) { return s.Backend().ControlWidget(d, id); }

auto Click(int id)
{
    return [id](QtSession& s, fw::Dialog& d) { LeftClick(Widget(s, d, id)); };
}

void PressEnter(QtSession&, fw::Dialog&) { kolv::test::PressKeyAsKeyboard(kolv::test::FocusWidget(), Qt::Key_Return); }

TEST_F(RefusedValueOnQt, TheKeysAfterARefusalGoIntoTheRefusedValue)
{
    const Case cases[] = {
        // Enter in Fs (strength, static) moves on to Fs (strength, seismic)
        // once a value is accepted.
        {"Targetted Fs-overall: Enter in a field", "IDD_IDEAL_Fs_ANALYSIS", Modal<CIdealFsAnalysis>(), 1294, PressEnter,
         1295, 1, {}, &CQzApp::m_targetFsStrength},
        // NEXT treats the click as Enter in the field that had the focus:
        // Wu, then Hu along its chain.
        {"Facing Data: NEXT clicked", "IDD_BLOCKS", Modal<CBlocks>(), 1548, Click(fw::IDOK), 1254, 1, {},
         &CQzApp::m_blockDepthWu},
        // Leaving a ratio writes the profile back into the edits.
        {"Connection force relationship: a ratio left", "IDD_FACIA_OTHERFACE", Modal<CFaciaOtherFace>(), 1247,
         Click(1248), 1248, 1, {}, nullptr},
        // The Rock radio reads the dialog first; had it gone on, it would
        // have greyed the refused e/L of soil with the keyboard in it.
        {"DESIGN -- Performance Criteria: Rock clicked", "IDD_START_DESIGN",
         [] {
             theApp().m_foundationMaterial = 1;
             Modal<CStartDesign>()();
         },
         CLimitValues::kELSoil, Click(CLimitValues::kRock), CLimitValues::kELRock, 1,
         [](fw::Dialog& d) {
             EXPECT_EQ(d.IsDlgButtonChecked(CLimitValues::kSoil), fw::BST_CHECKED);
             EXPECT_EQ(d.IsDlgButtonChecked(CLimitValues::kRock), fw::BST_UNCHECKED);
             EXPECT_TRUE(d.GetDlgItem(CLimitValues::kELSoil)->IsWindowEnabled());
             EXPECT_FALSE(d.GetDlgItem(CLimitValues::kELRock)->IsWindowEnabled());
         },
         &CQzApp::m_eLLimitSoil},
        // OK asks for the file name only after the dialog has been read.
        {"Create .DXF file: OK clicked", "IDD_CREATE_DXF_FILE",
         [] {
             CCreateDXFfile dlg;
             dlg.m_kind = 0;
             dlg.DoModal();
         },
         CCreateDXFfile::kScale, Click(fw::IDOK), CCreateDXFfile::kGeometry, 2, {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetAppForTesting();
        QtSession s;
        faces::InstallButtonFaces(s.Backend());
        for (int i = 0; i < c.messages; ++i) s.OnMessageBox([](QMessageBox& box) { LeftClick(box.button(QMessageBox::Ok)); });
        const double before = c.stored ? theApp().*c.stored : 0.0;
        s.OnDialog(c.resource, [&](QWidget& w, fw::Dialog& d) {
            ProcessEvents();
            const std::string otherText = d.GetDlgItemText(c.other);
            const int otherCheck = d.IsDlgButtonChecked(c.other);
            kolv::test::TypeInto(Widget(s, d, c.refused), "x");
            ProcessEvents();
            c.act(s, d);
            ProcessEvents();
            EXPECT_FALSE(d.HasEnded());
            EXPECT_EQ(d.GetFocusId(), c.refused);
            EXPECT_EQ(kolv::test::FocusWidget(), Widget(s, d, c.refused));
            kolv::test::TypeKeys("2");
            ProcessEvents();
            EXPECT_EQ(d.GetDlgItemText(c.refused), "2");
            EXPECT_EQ(d.GetDlgItemText(c.other), otherText);
            EXPECT_EQ(d.IsDlgButtonChecked(c.other), otherCheck);
            if (c.more) c.more(d);
            EXPECT_TRUE(w.grab().toImage().save(QString::fromStdString(
                kolv::test::OutputPicture("refusals", std::string(c.resource) + ".png"))));
            if (!d.HasEnded()) d.EndDialog(fw::IDCANCEL);
        });
        c.open();
        std::vector<std::string> shown{c.resource};
        for (int i = 0; i < c.messages; ++i) shown.push_back("box: Enter a number.");
        EXPECT_EQ(s.Shown(), shown);
        if (c.stored) {
            EXPECT_EQ(theApp().*c.stored, before);
        }
    }
}

} // namespace
