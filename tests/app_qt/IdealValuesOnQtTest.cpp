// The two "Ideal values" screens on the real widgets: the efficiency's
// fraction sums over the layers, its index i drawn as a small letter set
// lower than the sum, as the program sets K's indices, not a subscript
// character that the font lacks.

#include "app/AppTestFixture.h"
#include "app_qt/DialogOnQt.h"
#include "engine/dialogs/CIdealMetals.h"
#include "engine/dialogs/CIdealPlastics.h"
#include "engine/dialogs/IdealValuesTable.h"
#include "framework/gfx/RecordingDC.h"
#include "framework/ui/Dialog.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

using kolv::test::AppTest;
using kolv::test::Look;
using kolv::test::Modal;

class IdealValuesOnQt : public AppTest {};

// The painting of the open dialog: each sum with its index.
void CheckSums(fw::Dialog& dlg)
{
    const auto dc = kolv::test::Painted(dlg);
    const auto& items = dc->Items();
    struct Sum {
        const char* text;
        int box;
    };
    for (const Sum& sum : {Sum{"\u03a3 ( T-required )", ideal::kSumRequired},
                           Sum{"\u03a3 ( T-allowable )", ideal::kSumAllowable}}) {
        SCOPED_TRACE(sum.text);
        std::size_t at = 0;
        while (at < items.size() && !(items[at].kind == fw::ItemKind::Text && items[at].text == sum.text)) ++at;
        ASSERT_LT(at + 1, items.size());
        const fw::RecordedItem& body = items[at];
        const fw::RecordedItem& index = items[at + 1];
        ASSERT_EQ(index.text, "i");
        // Right after the closing parenthesis, in a smaller font of
        // at least 7 pixels, its top a third of a line lower.
        EXPECT_GE(index.rect.left, body.rect.right);
        EXPECT_LE(index.rect.left, body.rect.right + 3);
        EXPECT_LT(index.font.emPixels, body.font.emPixels);
        EXPECT_GE(index.rect.Height(), 7);
        EXPECT_GE(index.rect.top - body.rect.top, body.rect.Height() / 3);
        EXPECT_GE(index.rect.bottom, body.rect.bottom);
        // Both whole in the box the dialog keeps for them, above or
        // below the fraction's bar.
        const fw::Rect box = dlg.GetControlRect(sum.box);
        for (const fw::Rect& r : {body.rect, index.rect}) {
            EXPECT_GE(r.left, box.left);
            EXPECT_LE(r.right, box.right);
            EXPECT_GE(r.top, box.top);
            EXPECT_LE(r.bottom, box.bottom);
        }
    }
}

TEST_F(IdealValuesOnQt, TheSumsOfTheEfficiencyCarryALoweredIndex)
{
    struct Case {
        const char* picture;
        std::function<void()> show;
    } cases[] = {{"ideal_values_geosynthetic", Modal<CIdealPlastics>}, {"ideal_values_metal", Modal<CIdealMetals>}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        Look(c.picture, c.show, [](QWidget&, fw::Dialog& dlg) { CheckSums(dlg); });
    }
}

} // namespace
