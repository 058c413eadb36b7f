// The plain warnings of the run on the real widgets of the Qt backend (the
// offscreen platform): the refusals of layouts that give no run and the
// report of the bounded searches, every text whole in its note, with a
// picture of each kept in test-output/run/ for a person to look at.

#include "manager/run/CStartRun.h"
#include "notes/NotesWarnings.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include "framework/qt/QtSession.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kolv::test::QtSession;

// Labels whose text does not fit them, and controls outside the note.
std::vector<std::string> Clipped(QWidget& dialog)
{
    // An empty list means that the note passes; each fault is one readable line, which ShowAndKeep
    // turns into a failure of its own.
    std::vector<std::string> faults;
    // rect() starts at 0,0 in the dialog's own coordinates, the same frame in which a direct child
    // gives its geometry().
    const QRect inside = dialog.rect();
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        // findChildren also returns deeper descendants, whose geometry() is relative to another
        // parent and cannot be compared with inside.
        if (!w->isVisible() || w->parentWidget() != &dialog) continue;
        if (!inside.contains(w->geometry())) faults.push_back(std::string("outside: ") + w->metaObject()->className());
        if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().isEmpty()) {
            const QFontMetrics fm(l->font());
            // The room below the last baseline (line spacing less ascent) is not demanded. With a
            // spacing of 15 and an ascent of 12, a text of 45 pixels needs 42.
            const int needed = (l->wordWrap() ? l->heightForWidth(l->width()) : l->sizeHint().height()) -
                               (fm.lineSpacing() - fm.ascent());
            // Width counts only without word wrap; a wrapped label answers for its width through
            // heightForWidth.
            if (needed > l->height() || (!l->wordWrap() && l->sizeHint().width() > l->width()))
                faults.push_back("text cut off (" + std::to_string(needed) + " > " + std::to_string(l->height()) +
                                 "): " + l->text().left(60).toStdString());
        }
    }
    return faults;
}

// theApp() is shared by the tests of the process, so the fixture resets it on both sides of each
// test.
class RunWarningsOnQt : public ::testing::Test {
protected:
    void SetUp() override { ResetAppForTesting(); }
    void TearDown() override { ResetAppForTesting(); }

    // Runs one CWarning1 modally and checks it from inside the handler. The ASSERT on the folder
    // leaves only this method, not the calling test.
    void ShowAndKeep(const std::string& text, const std::string& file)
    {
        const std::string folder = kolv::test::OutputDir() + "/run";
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
        QtSession s;
        // The checks live in the handler, so without this flag a dialog that never opened would
        // pass unnoticed.
        bool shown = false;
        s.OnDialog("IDD_WARNING1", [&](QWidget& w, fw::Dialog& d) {
            shown = true;
            bool found = false;
            // The comparison is with the whole text, so a label that holds only part of it does
            // not count.
            for (QLabel* l : w.findChildren<QLabel*>())
                if (l->text().toStdString() == text) found = true;
            EXPECT_TRUE(found) << text;
            for (const std::string& fault : Clipped(w)) ADD_FAILURE() << fault;
            EXPECT_TRUE(w.grab().save(QString::fromStdString(folder + "/" + file + ".png")));
            // Ends the modal loop; DoModal below returns only after this.
            d.EndDialog(fw::IDOK);
        });
        CWarning1 warning;
        warning.m_message = text;
        warning.DoModal();
        EXPECT_TRUE(shown);
    }
};

TEST_F(RunWarningsOnQt, ReportOfEveryBoundFitsItsWarning)
{
    CQzApp& app = theApp();
    CStartRun run(app);
    app.m_mode = MODE_DESIGN;
    app.m_spacingOption = SPACING_OPTIMAL_SINGLE;
    run.m_runLayerCount = 100;
    // i takes 0, 9, ... 90, eleven layers per array; the largest index written is 93, inside the
    // 100 layers of the run.
    for (int i = 0; i < 96; i += 9) {
        run.m_pulloutSearchCapped[i] = 1;
        run.m_pulloutSearchCappedSeismic[i + 1] = 1;
        run.m_seismicLengthCapped[i + 2] = 1;
        run.m_cgmInfeasible[i] = 1;
        run.m_recheckStillShort[i + 3] = 1;
    }
    run.m_layoutCapped = 1;
    run.m_recheckPasses = 100;
    ShowAndKeep(run.BoundsReportText(), "bounds-report");
}

TEST_F(RunWarningsOnQt, RefusalsFitTheirWarning)
{
    CQzApp& app = theApp();
    CStartRun run(app);
    app.m_mode = MODE_DESIGN;
    app.m_reinforcementKind = REINF_GEOGRID;
    app.m_spacingOption = SPACING_EQUAL_SINGLE;
    app.m_uniformSpacingBy = UNIFORM_BY_SPACING;
    app.m_unitSystem = UNITS_IMPERIAL;
    run.PrepareWallModel();

    // Written after PrepareWallModel, straight into the run, so that SetUpRunLayout meets a
    // negative height.
    run.m_modelHeight = -12.5;
    run.SetUpRunLayout();
    ShowAndKeep(run.m_layoutRefusal, "refusal-height");

    // The model is prepared anew because the case above overwrote m_modelHeight.
    run.PrepareWallModel();
    app.m_uniformSpacing = -0.5;
    run.SetUpRunLayout();
    ShowAndKeep(run.m_layoutRefusal, "refusal-spacing");

    // A positive spacing this small asks for 100 layers per unit of height, so the number of
    // layers is refused and not the spacing.
    app.m_uniformSpacing = 0.01;
    run.SetUpRunLayout();
    ShowAndKeep(run.m_layoutRefusal, "refusal-count");

    // Back to an ordinary spacing, so that the type of a layer is what remains to refuse.
    app.m_uniformSpacing = 0.5;
    app.m_spacingOption = SPACING_MULTIPLE;
    app.m_geoLayerCount = 100;
    for (int i = 0; i < 100; ++i) app.m_geoLayerType[i] = 1;
    // Only the last of the 100 layers has a bad type; the 99 before it are valid.
    app.m_geoLayerType[99] = -1;
    run.SetUpRunLayout();
    ShowAndKeep(run.m_layoutRefusal, "refusal-type");
}

} // namespace
