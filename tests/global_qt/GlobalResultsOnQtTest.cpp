// The two global results screens on the Qt widgets (offscreen platform):
// every text readable, a picture of each screen in test-output/global/ for
// a person to look at, and a table printed into a PDF.

#include "global/results/CGlobalResults.h"
#include "global/results/CGlobalResultsDeep.h"
#include "global/SearchedReferenceWall.h"
#include "global/results/GlobalDisplayArgs.h"

#include "framework/gfx/DC.h"
#include "framework/print/PrintService.h"
#include "framework/qt/QtPrint.h"
#include "faces/InstallButtonFaces.h"
#include "framework/qt/QtSession.h"
#include "framework/qt/WindowCapture.h"
#include "framework/grid/Grid.h"
#include "framework/ui/Control.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"
#include "framework/qt/PdfPrinting.h"
#include "support/TestEnv.h"

#include <QAbstractScrollArea>
#include <QDir>
#include <QScrollBar>
#include <QProcess>
#include <QStandardPaths>
#include <QTableWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using kolv::test::PdfInsteadOfPrinter;
using kolv::test::PdfText;

using kolv::test::ProcessEvents;
using kolv::test::QtSession;

std::string Folder()
{
    const std::string folder = kolv::test::OutputDir() + "/global";
    QDir().mkpath(QString::fromStdString(folder));
    return folder;
}

// Seven layers, the toe and five deep points with a mix of statuses.
void Results(CQzApp& app)
{
    app.m_mode = MODE_DESIGN;
    app.m_globalMethod = GLOBAL_METHOD_BISHOP;
    app.m_fsCompoundStatic = 1.3;
    app.m_fsCompoundSeismic = 1.1;
    app.m_seismicNotApplicable = 0;
    app.m_designMethod = METHOD_AASHTO_2017;
    app.m_pga2020 = 0.3;
    app.m_layoutLayerCount = 7;
    const int status[7] = {0, 0, 90, 20, 100, 0, 60};
    for (int e = 0; e < 7; ++e) {
        app.m_layerFaceX[e] = 0.0;
        app.m_layoutElevation[e] = 0.4 + 0.75 * e;
        app.m_layoutLength[e] = 5.0;
        app.m_globalStatusStatic[e] = app.m_globalStatusSeismic[e] = status[e];
        app.m_globalFsStatic[e] = 1.35 + 0.1 * e;
        app.m_globalFsSeismic[e] = 1.12 + 0.05 * e;
        app.m_globalXcStatic[e] = app.m_globalXcSeismic[e] = -2.0 - 0.3 * e;
        app.m_globalYcStatic[e] = app.m_globalYcSeismic[e] = 8.0 + 0.5 * e;
    }
    app.m_globalStatusStatic[100] = app.m_globalStatusSeismic[100] = 0;
    app.m_globalFsStatic[100] = 1.42;
    app.m_globalFsSeismic[100] = 1.16;
    app.m_globalXcStatic[100] = app.m_globalXcSeismic[100] = -1.0;
    app.m_globalYcStatic[100] = app.m_globalYcSeismic[100] = 7.0;
    app.m_deepNp = 5;
    app.m_deepXpInitial = 2.0;
    app.m_deepXpFinal = 10.0;
    const int deep[5] = {0, 10, 85, -10, 0};
    for (int p = 0; p < 5; ++p) {
        app.m_deepStatusStatic[p] = app.m_deepStatusSeismic[p] = deep[p];
        app.m_deepFsStatic[p] = 1.31 + 0.07 * p;
        app.m_deepFsSeismic[p] = 1.09 + 0.04 * p;
        app.m_deepXcStatic[p] = app.m_deepXcSeismic[p] = 1.0 + p;
        app.m_deepYcStatic[p] = app.m_deepYcSeismic[p] = 9.0;
    }
}

class GlobalResultsOnQt : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppForTesting();
        Results(theApp());
        theApp().m_hideDialogIds = 0;
    }
    void TearDown() override { ResetAppForTesting(); }
};

TEST_F(GlobalResultsOnQt, ScreensAreReadable)
{
    struct Shot {
        const char* resource;
        const char* png;
        bool seismic;
        std::function<std::unique_ptr<fw::Dialog>()> make;
    };
    const Shot shots[] = {
        {"IDD_GLOBAL_RESULTS", "results_static.png", false, [] { return std::make_unique<CGlobalResults>(); }},
        {"IDD_GLOBAL_RESULTS", "results_seismic.png", true, [] { return std::make_unique<CGlobalResults>(); }},
        {"IDD_GLOBAL_RESULTS_D", "results_deep_static.png", false, [] { return std::make_unique<CGlobalResultsDeep>(); }},
        {"IDD_GLOBAL_RESULTS_D", "results_deep_seismic.png", true, [] { return std::make_unique<CGlobalResultsDeep>(); }},
    };
    for (const Shot& shot : shots) {
        QtSession s;
        faces::InstallButtonFaces(s.Backend());
        s.OnDialog(shot.resource, [&](QWidget& w, fw::Dialog& d) {
            if (shot.seismic) kolv::test::LeftClick(s.Backend().ControlWidget(d, CGlobalResults::kSeismic));
            ProcessEvents();
            EXPECT_TRUE(kolv::test::UnreadableTexts(w).empty())
                << shot.png << ": " << ::testing::PrintToString(kolv::test::UnreadableTexts(w));
            EXPECT_TRUE(w.grab().save(QString::fromStdString(Folder() + "/" + shot.png))) << shot.png;
            d.EndDialog(fw::IDOK);
        });
        auto dlg = shot.make();
        dlg->DoModal();
    }
}

// With the keyboard alone: the screen opens with the first cell of the
// circles at the face marked; Left to the numeral of layer 1 and Space show
// its circle, as a click on the numeral does; Right to its Re-Run and Space
// ask for the search grid of that exit, as a click on the button does (Space
// did nothing). Enter then presses RETURN, as before.
TEST_F(GlobalResultsOnQt, SpaceOnANumeralOrAReRunActsAsAClick)
{
    std::vector<std::string> opened;
    for (const std::string_view name : {globalargs::kFsField, std::string_view("CGlobalReSearchGrid")})
        fw::RegisterDialog(name, [&opened, name](fw::DialogArgs& args) {
            const bool field = name == globalargs::kFsField;
            opened.push_back(std::string(name) + " " + std::to_string(args.Int(field ? globalargs::kExitPoint : "m_exitIndex", -1)));
            if (field) args.Set(globalargs::kResult, 1); // RETURN: no circle drawn
            return fw::IDCANCEL;
        });
    QtSession s;
    faces::InstallButtonFaces(s.Backend());
    s.OnDialog("IDD_GLOBAL_RESULTS", [&](QWidget&, fw::Dialog& d) {
        ProcessEvents();
        using kolv::test::FocusWidget;
        using kolv::test::PressKeyAsKeyboard;
        const fw::Grid& grid = *d.GetDlgItem(CGlobalResults::kGridLayers)->GetGrid();
        ASSERT_EQ(d.GetFocusId(), CGlobalResults::kGridLayers);
        ASSERT_EQ(FocusWidget(), s.Backend().ControlWidget(d, CGlobalResults::kGridLayers));
        EXPECT_EQ(grid.CurrentRow(), 1);
        EXPECT_EQ(grid.CurrentCol(), 1);

        PressKeyAsKeyboard(FocusWidget(), Qt::Key_Left);
        ASSERT_EQ(grid.CurrentCol(), 0);
        PressKeyAsKeyboard(FocusWidget(), Qt::Key_Space);
        ProcessEvents();
        EXPECT_EQ(opened, std::vector<std::string>{"CGlobalFsField 0"});

        int reRun = -1;
        for (int c = 1; c <= grid.MaxCols() && reRun < 0; ++c)
            if (const auto& picture = grid.StyleAt(c, 1).picture; picture && picture->text == "Re-Run") reRun = c;
        ASSERT_GT(reRun, 0);
        auto* table = dynamic_cast<QTableWidget*>(s.Backend().ControlWidget(d, CGlobalResults::kGridLayers));
        ASSERT_NE(table, nullptr);
        const QImage away = table->grab().toImage();
        for (int presses = 0; presses < 20 && grid.CurrentCol() != reRun; ++presses) PressKeyAsKeyboard(FocusWidget(), Qt::Key_Right);
        ASSERT_EQ(grid.CurrentCol(), reRun);
        // The button the keys are on shows a push button's outline round its face.
        const QImage on = table->grab().toImage();
        const QRect face = table->visualItemRect(table->item(table->currentRow(), reRun))
                               .translated(table->viewport()->pos())
                               .adjusted(1, 1, -2, -2);
        int outlined = 0;
        for (int x = face.left(); x <= face.right(); ++x)
            for (int y : {face.top(), face.bottom()}) outlined += away.pixel(x, y) != on.pixel(x, y);
        EXPECT_GT(outlined, face.width()) << "the current button cell shows nothing";
        opened.clear();
        PressKeyAsKeyboard(FocusWidget(), Qt::Key_Space);
        ProcessEvents();
        EXPECT_EQ(opened, std::vector<std::string>{"CGlobalReSearchGrid 0"});
        EXPECT_FALSE(d.HasEnded());

        opened.clear();
        PressKeyAsKeyboard(FocusWidget(), Qt::Key_Return);
        ProcessEvents();
        EXPECT_EQ(opened, std::vector<std::string>{});
        if (!d.HasEnded()) d.EndDialog(fw::IDCANCEL);
    });
    CGlobalResults dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    for (const std::string_view name : {globalargs::kFsField, std::string_view("CGlobalReSearchGrid")}) fw::RegisterDialog(name, nullptr);
}

// What a row of a results table shows: its calculated Fs, its STATUS box
// where it has one (DESIGN), and the face of its status picture with its letters'
// colour.
struct ShownRow {
    std::string fs;
    bool statusShown = false, ticked = false;
    std::string face, faceColour;
};

ShownRow ReadShownRow(const QTableWidget& table, int r)
{
    // The table keeps a picture cell's face (its text, letters' and ground's
    // colours) under this role.
    constexpr int kFaceRole = Qt::UserRole + 7;
    ShownRow row;
    for (int c = 1; c < table.columnCount(); ++c) {
        const QTableWidgetItem* it = table.item(r, c);
        if (!it) continue;
        if (!it->data(Qt::CheckStateRole).isNull()) {
            row.statusShown = true;
            row.ticked = it->checkState() == Qt::Checked;
        }
        const QStringList face = it->data(kFaceRole).toStringList();
        if (face.size() == 3 && row.face.empty() && face[0] != "Re-Run") {
            row.face = face[0].toStdString();
            row.faceColour = face[1].toStdString();
            // The Fs cell stands left of the STATUS box (ANALYSIS: the N/A column).
            const QTableWidgetItem* fs = table.item(r, c - 2);
            row.fs = fs ? fs->text().toStdString() : "";
        }
    }
    return row;
}

// The reference wall as the search leaves it: layer #7 static reads its
// evaluated circle, "Paradoxical situation", beside the other layers. In
// DESIGN (prescribed Fs 1.30) that row passes as the valid ones do: its
// STATUS box ticked, its picture green.
TEST_F(GlobalResultsOnQt, SearchedReferenceWall)
{
    for (const int mode : {MODE_ANALYSIS, MODE_DESIGN}) {
        ResetAppForTesting();
        ASSERT_TRUE(SearchReferenceWall(theApp()));
        theApp().m_hideDialogIds = 0;
        theApp().m_mode = mode;
        theApp().m_fsCompoundStatic = 1.3;
        const std::string png = mode == MODE_DESIGN ? "/results_reference_wall_design.png"
                                                    : "/results_reference_wall_static.png";
        QtSession s;
        faces::InstallButtonFaces(s.Backend());
        s.OnDialog("IDD_GLOBAL_RESULTS", [&](QWidget& w, fw::Dialog& d) {
            ProcessEvents();
            // Rows 7 and 8 lie below the table's first view.
            auto* layers =
                qobject_cast<QAbstractScrollArea*>(s.Backend().ControlWidget(d, CGlobalResults::kGridLayers));
            ASSERT_NE(layers, nullptr);
            layers->verticalScrollBar()->setValue(layers->verticalScrollBar()->maximum());
            ProcessEvents();
            EXPECT_TRUE(kolv::test::UnreadableTexts(w).empty())
                << ::testing::PrintToString(kolv::test::UnreadableTexts(w));
            EXPECT_TRUE(w.grab().save(QString::fromStdString(Folder() + png)));
            auto* table = qobject_cast<QTableWidget*>(layers);
            ASSERT_NE(table, nullptr);
            int found = 0;
            for (int r = 0; r < table->rowCount(); ++r) {
                const QTableWidgetItem* first = table->item(r, 0);
                bool layer = false;
                const int number = first ? first->text().toInt(&layer) : 0;
                if (!layer) continue;
                SCOPED_TRACE("layer #" + std::to_string(number));
                ++found;
                const ShownRow row = ReadShownRow(*table, r);
                if (number == 7) {
                    EXPECT_EQ(row.fs, "N/A");
                    EXPECT_EQ(row.face, "Paradoxical situation   Note #85");
                    EXPECT_EQ(row.faceColour, "#008000");
                } else {
                    EXPECT_NE(row.fs, "N/A");
                    EXPECT_TRUE(row.face == "On edge of specified search grid" || row.face == "Within specified search grid")
                        << row.face;
                }
                // DESIGN ticks the row that passes: every one here, the paradox too.
                EXPECT_EQ(row.statusShown, mode == MODE_DESIGN);
                if (mode == MODE_DESIGN) {
                    EXPECT_TRUE(row.ticked);
                }
            }
            EXPECT_EQ(found, 8);
            d.EndDialog(fw::IDOK);
        });
        CGlobalResults dlg;
        dlg.DoModal();
    }
}

// The title over the STATUS boxes of DESIGN gives the target they are
// judged by: 1.30 in the static view, the seismic target 1.10 in the
// seismic one (layer #1's seismic Fs 1.120 is ticked: at least 1.10, below
// 1.30). The seismic view kept "= 1.30" over boxes judged against 1.10.
TEST_F(GlobalResultsOnQt, DesignTitleGivesTheTargetOfTheView)
{
    QtSession s;
    faces::InstallButtonFaces(s.Backend());
    std::vector<std::string> titles;
    s.OnDialog("IDD_GLOBAL_RESULTS", [&](QWidget&, fw::Dialog& d) {
        auto title = [&] {
            ProcessEvents();
            auto* grid = qobject_cast<QTableWidget*>(s.Backend().ControlWidget(d, CGlobalResults::kGridLayers));
            std::string found;
            for (int r = 0; grid && r < grid->rowCount(); ++r)
                for (int c = 0; c < grid->columnCount(); ++c)
                    if (const QTableWidgetItem* it = grid->item(r, c); it && it->text().startsWith("Prescribed"))
                        found = it->text().toStdString();
            return found;
        };
        titles.push_back(title());
        kolv::test::LeftClick(s.Backend().ControlWidget(d, CGlobalResults::kSeismic));
        titles.push_back(title());
        kolv::test::LeftClick(s.Backend().ControlWidget(d, CGlobalResults::kStatic));
        titles.push_back(title());
        d.EndDialog(fw::IDOK);
    });
    CGlobalResults dlg;
    dlg.DoModal();
    EXPECT_EQ(titles, (std::vector<std::string>{"Prescribed factor of safety = 1.30", "Prescribed factor of safety = 1.10",
                                                "Prescribed factor of safety = 1.30"}));
}

// The layer table printed: header with date and time, the rows with their
// status texts, the project's path as footer.
TEST_F(GlobalResultsOnQt, LayerTablePrintedToPdf)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    theApp().m_documentPath = "/projects/north.kolv";
    const std::string pdf = Folder() + "/results_layers_print.pdf";
    std::filesystem::remove(pdf);
    QtSession s;
    faces::InstallButtonFaces(s.Backend());
    PdfInsteadOfPrinter printer(pdf);
    fw::ScopedPrintService scoped(printer);
    s.OnDialog("IDD_GLOBAL_RESULTS", [&](QWidget&, fw::Dialog& d) {
        kolv::test::LeftClick(s.Backend().ControlWidget(d, 2384));
        kolv::test::LeftClick(s.Backend().ControlWidget(d, fw::IDOK));
    });
    CGlobalResults dlg;
    dlg.DoModal();
    const std::string text = PdfText(pdf);
    ASSERT_FALSE(text.empty()) << "no PDF written";
    const std::size_t head = text.find("Global Results of Circles Emerging at the Face on ");
    ASSERT_NE(head, std::string::npos) << text.substr(0, 400);
    const std::string line = text.substr(head, text.find('\n', head) - head);
    EXPECT_NE(line.find(" at "), std::string::npos) << line;
    EXPECT_EQ(line.find("/date"), std::string::npos) << line;
    EXPECT_NE(text.find("/projects/north.kolv"), std::string::npos);
    EXPECT_NE(text.find("LAYER #"), std::string::npos);
    EXPECT_NE(text.find("Shallow critical circle"), std::string::npos);
    EXPECT_NE(text.find("1.350"), std::string::npos);
}

} // namespace
