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
#include "support/TestEnv.h"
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
#include "messages/CPolicing.h"
#include "messages/CPolicingLarge.h"
#include "messages/CPolicingThree.h"
#include "messages/CPolicingTwo.h"
#include "messages/CPolicing_1094.h"
#include "messages/MendPlace.h"
#include "manager/run/RefusalPlaces.h"
#include "messages/CPolicing_NY.h"
#include "notes/NotesWarnings.h"
#include "state/CQzApp.h"

#include <QDialog>
#include <QDir>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using kolv::test::AppTest;
using kolv::test::QtSession;

// Where the delta of the external thrust is changed, as a run names it.
const policing::MendPlace kDeltaPlace{
    "Where to change it:  \"User specified value for \u03b4\" in the dialog \"K for External Stability "
    "Computations\" (the button \"External Stability K\" of the reinforcement dialog, or \"Click to Specify "
    "Values\" of the soil properties, opens it).",
    true, ""};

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
        // Under the 2017-2020 method it reminds of the limit on delta in symbols.
        Row{"CExternalK 2017-2020", [] {
                theApp().m_designMethod = METHOD_AASHTO_2017;
                CExternalK d;
                d.DoModal();
                theApp().m_designMethod = METHOD_AASHTO_98;
            }},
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
        // With the picture of the ticked check box it points at.
        Row{"CPolicing 934", [] { CPolicing d; d.m_kind = CPolicing::POLICING_SEISMIC_CHECKMARK; d.SetError934(); d.DoModal(); }},
        Row{"CPolicingLarge G1141", [] { CPolicingLarge d; d.m_kind = CPolicingLarge::KIND_CGM_NOTE; d.SetNoteG1141(CPolicingLarge::CgmNote::FileOpened); d.DoModal(); }},
        Row{"CPolicingLarge G1141-chosen", [] { CPolicingLarge d; d.m_kind = CPolicingLarge::KIND_CGM_NOTE; d.SetNoteG1141(CPolicingLarge::CgmNote::MethodChosen); d.DoModal(); }},
        Row{"CPolicingLarge G1142", [] { CPolicingLarge d; d.m_kind = CPolicingLarge::KIND_CGM_ANSWER; d.SetNoteG1142(); d.DoModal(); }},
        Row{"CPolicingLarge 2011", [] { CPolicingLarge d; d.SetNote2011(2); d.DoModal(); }},
        // Its first text ends mid-sentence: the note reads on as one paragraph.
        Row{"CPolicingLarge 2041", [] { CPolicingLarge d; d.m_kind = CPolicingLarge::KIND_FYI; d.SetNote2041(); d.DoModal(); }},
        // Long: the three greyed values of back-to-back walls and a value
        // out of its dialog's range.
        Row{"CPolicingLarge 2008", [] {
            using Unit = CPolicingLarge::Unit;
            const CPolicingLarge::ValueSetBack values[] = {
                {"Batter (dialog \"  BACK TO BACK  -  Geometry / Surcharge\")", -1000.0, 0.0, Unit::Angle, ""},
                {"Backslope (dialog \"  BACK TO BACK  -  Geometry / Surcharge\")", -1000.0, 0.0, Unit::Angle, ""},
                {"Backslope rise, S (dialog \"  BACK TO BACK  -  Geometry / Surcharge\")", -1000.0, 0.0, Unit::Length,
                 ""},
                {"c of the foundation soil (dialog \"Soil properties\")", -1000.0, 0.0, Unit::Given, "kPa", true, 0.0,
                 100000.0}};
            CPolicingLarge d;
            d.m_kind = CPolicingLarge::KIND_NOTE;
            d.SetNote2008(values);
            d.DoModal();
        }},
        // A value held to its range beside two the dialogs refuse, which
        // the run will refuse with the dialog's own message.
        Row{"CPolicingLarge refused-values", [] {
            using Unit = CPolicingLarge::Unit;
            const CPolicingLarge::ValueSetBack values[] = {
                {"Pullout Fs (dialog \"Limit Values\")", 0.5, 1.0, Unit::Given, "", true, 1.0, 1000.0}};
            const CPolicingLarge::ValueRefused refused[] = {
                {"Dead load surcharge (dialog \" SIMPLE WALL - Geometry / Surcharge\")", "-3",
                 "No.671: Distributed load should not be negative. Please correct.", "kPa"},
                {"Tult-conn of point #1, type #1 (dialog \"  Available  Connection  Strength\")", "1000",
                 "No.613: Value of T-ult-conn for reinforcement type #1 has a value (in line 1) which is greater than "
                 "T-lot. Please correct.", ""}};
            CPolicingLarge d;
            d.m_kind = CPolicingLarge::KIND_NOTE;
            d.SetNote2008(values, refused);
            d.DoModal();
        }},
        Row{"CPolicingThree 3203", [] { CPolicingThree d; d.m_kind = CPolicingThree::KIND_WARNING_SUMMARY_BUTTON; d.SetError3203(26.5); d.DoModal(); }},
        Row{"CPolicingThree 3205", [] { CPolicingThree d; d.m_kind = CPolicingThree::KIND_WARNING_WEDGE_BUTTONS; d.SetError3205(26.5); d.DoModal(); }},
        Row{"CPolicingTwo 221", [] { CPolicingTwo d; d.SetStatement221(); d.DoModal(); }},
        Row{"CPolicing_1094", [] { CPolicing_1094 d; d.SetError1094(); d.DoModal(); }},
        // Told by a run that knows where the value is changed.
        Row{"CPolicing 1093 with its place", [] {
            policing::MendPlaceScope places([](int) -> std::optional<policing::MendPlace> { return kDeltaPlace; });
            CPolicing d;
            d.SetError1093();
            d.DoModal();
        }},
        Row{"CPolicing_1094 with its place", [] {
            policing::MendPlaceScope places([](int) -> std::optional<policing::MendPlace> { return kDeltaPlace; });
            CPolicing_1094 d;
            d.SetError1094();
            d.DoModal();
        }},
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
        fw::qt::InstallPictures(s.Backend(), &AppPictureSize, &DrawAppPicture); // the program's own pictures
        int shown = 0;
        // Every window the dialog opens on its way (a tip, a note) is looked at too, then closed.
        s.Backend().SetShowHook([&](QWidget& w, fw::Window* model) {
            kolv::test::ProcessEvents();
            auto* dlg = dynamic_cast<fw::Dialog*>(model);
            const std::string name = dlg ? dlg->DebugName() : w.windowTitle().toStdString();
            SCOPED_TRACE(name);
            ++shown;
            for (const std::string& fault : kolv::test::UnreadableTexts(w)) ADD_FAILURE() << fault;
            // A numbered message's picture is named after its number too: one dialog shows several;
            // another row of a dialog already shown adds what it differs in ("2017-2020").
            std::string file = dlg && dlg->GetMessageNumber() != 0 ? name + "_" + std::to_string(dlg->GetMessageNumber()) : name;
            if (const std::string what = r.what; seen.count(file) && what.find(' ') != std::string::npos)
                file += "_" + what.substr(what.find(' ') + 1);
            if (dlg && seen.insert(file).second) {
                EXPECT_TRUE(w.grab().save(QString::fromStdString(folder + "/" + file + ".png")));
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

// Every window shown: each of its texts reads whole, its picture is kept,
// and it closes with OK; a message dialog's number must be `number`.
void ReadWholeThenOk(QtSession& s, const char* picture, std::size_t& shown, int number = 0)
{
    s.Backend().SetShowHook([&shown, picture, number](QWidget& w, fw::Window* model) {
        kolv::test::ProcessEvents();
        ++shown;
        for (const std::string& fault : kolv::test::UnreadableTexts(w)) ADD_FAILURE() << fault;
        EXPECT_TRUE(w.grab().save(QString::fromStdString(kolv::test::OutputPicture("app", picture))));
        auto* dlg = dynamic_cast<fw::Dialog*>(model);
        ASSERT_NE(dlg, nullptr);
        if (number) {
            EXPECT_EQ(dlg->GetMessageNumber(), number);
        }
        dlg->EndDialog(fw::IDOK);
    });
}

// The one stop of a run that names others: its words, the longest place
// a run names and as many others as it shows, each of the longest kind,
// all whole.
TEST_F(DialogsOnQt, AStopThatNamesOthersShowsThemWhole)
{
    QtSession s;
    std::size_t shown = 0;
    ReadWholeThenOk(s, "one_stop_names_others.png", shown);
    const std::string other = "No.165: \"Elevation of layer #8\" in the dialog \" Specified heights, lengths and "
                              "strengths of reinforcements -- Analysis  \"";
    policing::MendPlace place = kDeltaPlace;
    place.others = run::OthersText(std::vector<std::string>(6, other));
    policing::MendPlaceScope places([&place](int) -> std::optional<policing::MendPlace> { return place; });
    CPolicing d;
    d.SetError1093();
    d.DoModal();
    EXPECT_EQ(shown, 1u);
}

// A note that stops a run (No.920, the longest), told with its place and
// as many others as a stop names, each of the longest kind: the stop grows
// to its words and every one of them reads.
TEST_F(DialogsOnQt, ANoteThatStopsARunShowsWholeWithItsPlace)
{
    QtSession s;
    std::size_t shown = 0;
    ReadWholeThenOk(s, "one_stop_note_920.png", shown, 920);
    const std::string other = "No.165: \"Elevation of layer #8\" in the dialog \" Specified heights, lengths and "
                              "strengths of reinforcements -- Analysis  \"";
    const policing::MendPlace place{"Where to change it:  \"Geometry\" in the PROGRAM MANAGER.", true,
                                    run::OthersText(std::vector<std::string>(6, other))};
    policing::MendPlaceScope places([&place](int number) -> std::optional<policing::MendPlace> {
        EXPECT_EQ(number, 920);
        return place;
    });
    CNote_920 note;
    note.DoModal();
    EXPECT_EQ(shown, 1u);
}

// Every numbered message of the catalogue that takes no values, each text
// in its message dialog as the user reads it.
TEST_F(DialogsOnQt, EveryNumberedMessageShowsWhole)
{
    using Set = void (CPolicing::*)();
    const Set messages[] = {
        &CPolicing::SetError102, &CPolicing::SetError103, &CPolicing::SetError104, &CPolicing::SetError105,
        &CPolicing::SetError106, &CPolicing::SetError107, &CPolicing::SetError108, &CPolicing::SetError109,
        &CPolicing::SetError110, &CPolicing::SetError111, &CPolicing::SetError112, &CPolicing::SetError113,
        &CPolicing::SetError114, &CPolicing::SetError115, &CPolicing::SetError116, &CPolicing::SetError117,
        &CPolicing::SetError120, &CPolicing::SetError121, &CPolicing::SetError122, &CPolicing::SetError123,
        &CPolicing::SetError124, &CPolicing::SetError125, &CPolicing::SetError129, &CPolicing::SetError130,
        &CPolicing::SetError131, &CPolicing::SetError132, &CPolicing::SetError133, &CPolicing::SetError134,
        &CPolicing::SetError135, &CPolicing::SetError136, &CPolicing::SetError137, &CPolicing::SetError138,
        &CPolicing::SetError139, &CPolicing::SetError140, &CPolicing::SetError141, &CPolicing::SetError142,
        &CPolicing::SetError143, &CPolicing::SetError144, &CPolicing::SetError146, &CPolicing::SetError147,
        &CPolicing::SetError149, &CPolicing::SetError150FStarMax, &CPolicing::SetError150UserFStar,
        &CPolicing::SetError168, &CPolicing::SetError170, &CPolicing::SetError171, &CPolicing::SetError172,
        &CPolicing::SetError173, &CPolicing::SetError174, &CPolicing::SetError175, &CPolicing::SetError176,
        &CPolicing::SetError177, &CPolicing::SetError178, &CPolicing::SetError179, &CPolicing::SetError181,
        &CPolicing::SetError182, &CPolicing::SetError183, &CPolicing::SetError184, &CPolicing::SetError186,
        &CPolicing::SetError187, &CPolicing::SetError188, &CPolicing::SetError189, &CPolicing::SetError190,
        &CPolicing::SetError191, &CPolicing::SetError192, &CPolicing::SetError193, &CPolicing::SetError194,
        &CPolicing::SetError195, &CPolicing::SetError196, &CPolicing::SetError197, &CPolicing::SetError198,
        &CPolicing::SetError199, &CPolicing::SetError200, &CPolicing::SetError201, &CPolicing::SetError202,
        &CPolicing::SetError207, &CPolicing::SetError231, &CPolicing::SetError233, &CPolicing::SetError236,
        &CPolicing::SetError237, &CPolicing::SetError238, &CPolicing::SetError239, &CPolicing::SetError240,
        &CPolicing::SetError249, &CPolicing::SetError250, &CPolicing::SetError251, &CPolicing::SetError252,
        &CPolicing::SetError253, &CPolicing::SetError254, &CPolicing::SetError255, &CPolicing::SetError256,
        &CPolicing::SetError257, &CPolicing::SetError258, &CPolicing::SetError259, &CPolicing::SetError261,
        &CPolicing::SetError263, &CPolicing::SetError290, &CPolicing::SetError302, &CPolicing::SetError304,
        &CPolicing::SetError305, &CPolicing::SetError306, &CPolicing::SetError308, &CPolicing::SetError316LayerCount,
        &CPolicing::SetError319, &CPolicing::SetError322, &CPolicing::SetError323, &CPolicing::SetError324,
        &CPolicing::SetError325, &CPolicing::SetError326, &CPolicing::SetError327, &CPolicing::SetError400,
        &CPolicing::SetError401, &CPolicing::SetError402, &CPolicing::SetError403, &CPolicing::SetError405,
        &CPolicing::SetError407, &CPolicing::SetError408, &CPolicing::SetError409, &CPolicing::SetError410,
        &CPolicing::SetError411, &CPolicing::SetError412, &CPolicing::SetError413, &CPolicing::SetError414,
        &CPolicing::SetError415, &CPolicing::SetError416, &CPolicing::SetError417, &CPolicing::SetError418,
        &CPolicing::SetError419, &CPolicing::SetError420, &CPolicing::SetError421, &CPolicing::SetError422,
        &CPolicing::SetError423, &CPolicing::SetError424, &CPolicing::SetError425, &CPolicing::SetError426,
        &CPolicing::SetError426SeismicSurcharge,
        &CPolicing::SetError541, &CPolicing::SetError542, &CPolicing::SetError543, &CPolicing::SetError544,
        &CPolicing::SetError545, &CPolicing::SetError546, &CPolicing::SetError547, &CPolicing::SetError548,
        &CPolicing::SetError549, &CPolicing::SetError550, &CPolicing::SetError551, &CPolicing::SetError552, &CPolicing::SetError613NcmaMetal,
        &CPolicing::SetError614, &CPolicing::SetError669, &CPolicing::SetError671, &CPolicing::SetError672,
        &CPolicing::SetError673, &CPolicing::SetError674, &CPolicing::SetError675, &CPolicing::SetError676,
        &CPolicing::SetError677, &CPolicing::SetError679, &CPolicing::SetError680, &CPolicing::SetError681,
        &CPolicing::SetError913, &CPolicing::SetError915, &CPolicing::SetError916, &CPolicing::SetError931,
        &CPolicing::SetError932, &CPolicing::SetError933, &CPolicing::SetError934, &CPolicing::SetError1091,
        &CPolicing::SetError1093, &CPolicing::SetError1201, &CPolicing::SetError1202, &CPolicing::SetNoteN0001,
        &CPolicing::SetNote126, &CPolicing::SetNote127, &CPolicing::SetNote180, &CPolicing::SetStatement222,
        &CPolicing::SetStatement224, &CPolicing::SetConflict914, &CPolicing::SetWarning917, &CPolicing::SetConflict921,
        &CPolicing::SetConflict922, &CPolicing::SetNoteN1110, &CPolicing::SetNoteN1120, &CPolicing::SetNote1121,
        &CPolicing::SetNoteN1122, &CPolicing::SetNote1123, &CPolicing::SetNote1124, &CPolicing::SetNote1125,
        &CPolicing::SetNote1126, &CPolicing::SetNoteN1130, &CPolicing::SetNote2014, &CPolicing::SetNote4001,
        &CPolicing::SetNote4002, &CPolicing::SetConflict4003,

    };
    QtSession s;
    std::string number;
    std::size_t shown = 0;
    s.Backend().SetShowHook([&](QWidget& w, fw::Window* model) {
        kolv::test::ProcessEvents();
        ++shown;
        SCOPED_TRACE(number);
        for (const std::string& fault : kolv::test::UnreadableTexts(w)) ADD_FAILURE() << fault;
        if (auto* dlg = dynamic_cast<fw::Dialog*>(model)) dlg->EndDialog(fw::IDOK);
    });
    for (Set set : messages) {
        CPolicing d;
        (d.*set)();
        number = d.m_number;
        d.DoModal();
    }
    EXPECT_EQ(shown, std::size(messages));
}

} // namespace
