// Every dialog built so far (the shell's, the option and factor dialogs of
// the computations, the numbered messages with their longest texts) on the
// real widgets of the Qt backend: no text of a static, button, check box,
// radio button or group box is cut off, and no control lies outside its
// dialog. A picture of each is kept in test-output/dialogs/ for a person
// to look at. (The notes have the same check in the notes' Qt test.)

#include "app/AppTestFixture.h"
#include "app/CAboutDlg.h"
#include "app/CFirstScreen.h"
#include "app/CNevAbout.h"
#include "app/CProjectDescription.h"
#include "app/CSixScreens.h"
#include "app/CVERIN.h"
#include "app/DesktopHooks.h"
#include "engine/dialogs/CAmount_Fines.h"
#include "engine/dialogs/CDeltaCoulomb.h"
#include "engine/dialogs/CEarthCoherentMass.h"
#include "engine/dialogs/CEarthPressure.h"
#include "engine/dialogs/CExternalK.h"
#include "engine/dialogs/CIdealFsAnalysis.h"
#include "engine/dialogs/CIdealMetals.h"
#include "engine/dialogs/CIdealPlastics.h"
#include "engine/dialogs/CM_O_External.h"
#include "engine/dialogs/CM_O_Results.h"
#include "engine/dialogs/CModifyResistFactorsEXT.h"
#include "engine/dialogs/CModifyResistFactorsINT.h"
#include "engine/dialogs/CNHI_HelpForces.h"
#include "engine/dialogs/CNcmaEarthInternal.h"
#include "engine/dialogs/CNcmaExternal.h"
#include "engine/dialogs/CNote102.h"
#include "engine/dialogs/CPresumptiveQult.h"
#include "engine/dialogs/CUserInput_Ka.h"
#include "framework/qt/QtSession.h"
#include "framework/ui/Dialog.h"
#include "manager/messages/CPolicing.h"
#include "manager/messages/CPolicingLarge.h"
#include "manager/messages/CPolicingThree.h"
#include "manager/messages/CPolicingTwo.h"
#include "manager/messages/CPolicing_1094.h"
#include "manager/messages/CPolicing_NY.h"

#include <QDialog>
#include <QDir>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using kolv::test::AppTest;
using kolv::test::QtSession;

struct Row {
    const char* what;
    std::function<void()> show;
};

template <class T>
std::function<void()> Modal()
{
    return [] {
        T dlg;
        dlg.DoModal();
    };
}

#define ROW(T) Row{#T, Modal<T>()}

std::vector<Row> Rows()
{
    return {
        ROW(CFirstScreen),
        ROW(CProjectDescription),
        ROW(CAboutDlg),
        ROW(CNevAbout),
        ROW(CVERIN),
        ROW(CSixScreens),
        ROW(CAmount_Fines),
        ROW(CDeltaCoulomb),
        ROW(CEarthCoherentMass),
        ROW(CEarthPressure),
        ROW(CEarthPressureA),
        ROW(CEarthPressureMetalGrid),
        ROW(CEarthPressureMetalStrip),
        ROW(CExternalK),
        ROW(CIdealFsAnalysis),
        ROW(CIdealMetals),
        ROW(CIdealPlastics),
        ROW(CIdealNoteMetals),
        ROW(CIdealNotePlastics),
        ROW(CM_O_External),
        ROW(CM_O_Results),
        ROW(CModifyResistFactorsEXT),
        ROW(CModifyResistFactorsINT),
        ROW(CModifyResistFactorsINT_Stiffness),
        ROW(CNHI_HelpForces),
        ROW(CNcmaEarthInternal),
        ROW(CNcmaExternal),
        ROW(CNote102),
        ROW(CPresumptiveQult),
        ROW(CUserInput_Ka),
        // The numbered messages with their longest texts.
        Row{"CPolicing 115", [] { CPolicing d; d.SetError115(); d.DoModal(); }},
        Row{"CPolicing 1124", [] { CPolicing d; d.SetNote1124(); d.DoModal(); }},
        Row{"CPolicing 199", [] { CPolicing d; d.SetError199(); d.DoModal(); }},
        Row{"CPolicingLarge G1142", [] { CPolicingLarge d; d.m_kind = CPolicingLarge::KIND_CGM_ANSWER; d.SetNoteG1142(); d.DoModal(); }},
        Row{"CPolicingLarge 2011", [] { CPolicingLarge d; d.SetNote2011(2); d.DoModal(); }},
        Row{"CPolicingThree 3203", [] { CPolicingThree d; d.m_kind = CPolicingThree::KIND_WARNING_WEDGE_BUTTONS; d.SetError3203(26.5); d.DoModal(); }},
        Row{"CPolicingTwo 221", [] { CPolicingTwo d; d.SetStatement221(); d.DoModal(); }},
        Row{"CPolicing_1094", [] { CPolicing_1094 d; d.SetError1094(); d.DoModal(); }},
        Row{"CPolicing_NY", [] { CPolicing_NY d; d.SetNote4005(); d.DoModal(); }},
    };
}

class DialogsOnQt : public AppTest {};

TEST_F(DialogsOnQt, EveryDialogShowsItsTextsWhole)
{
    const std::string folder = kolv::test::OutputDir() + "/dialogs";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
    std::set<std::string> seen;
    for (const Row& r : Rows()) {
        SCOPED_TRACE(r.what);
        QtSession s;
        s.Backend().SetBitmapProvider(AppPictureProvider()); // the program's own pictures
        int shown = 0;
        // Every window the dialog opens on its way (a tip, a note) is looked at too, then closed.
        s.Backend().SetShowHook([&](QWidget& w, fw::Window* model) {
            kolv::test::ProcessEvents();
            auto* dlg = dynamic_cast<fw::Dialog*>(model);
            const std::string name = dlg ? dlg->DebugName() : w.windowTitle().toStdString();
            SCOPED_TRACE(name);
            ++shown;
            for (const std::string& fault : kolv::test::UnreadableTexts(w)) ADD_FAILURE() << fault;
            if (dlg && seen.insert(name).second) {
                EXPECT_TRUE(w.grab().save(QString::fromStdString(folder + "/" + name + ".png")));
            }
            if (dlg) {
                dlg->EndDialog(fw::IDCANCEL);
            } else if (auto* box = qobject_cast<QMessageBox*>(&w)) {
                if (box->defaultButton())
                    box->defaultButton()->click();
                else
                    box->reject();
            } else if (auto* other = qobject_cast<QDialog*>(&w)) {
                other->reject();
            }
        });
        r.show();
        EXPECT_GE(shown, 1);
    }
}

} // namespace
