/*
 * Measures the keyboard cue of a control by comparing two pictures of it, one with the keyboard
 * and one without. FocusCueAtTheStart takes both pictures around a Tab press and hands them to
 * FocusCueOf, which counts the changed pixels and those on or beside the text. IsAClearCue then
 * turns these counts into a test result.
 */
#include "framework/qt/FocusCue.h"

#include "framework/qt/QtSession.h"
#include "framework/ui/Dialog.h"

#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace kolv::test {

namespace {

// Where the control writes its text.
QRect TextArea(QWidget& control)
{
    if (auto* combo = qobject_cast<QComboBox*>(&control)) {
        QStyleOptionComboBox opt;
        opt.initFrom(combo);
        opt.editable = combo->isEditable();
        return combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo);
    }
    // Two pixels off each side keep a dark frame from being taken for ink.
    return control.rect().adjusted(2, 2, -2, -2);
}

// A change of more than a tint: the default button's face is merged with
// a tenth of the highlight, which moves no channel by as much.
int Change(QRgb a, QRgb b)
{
    // The channel that moves most decides: from grey (64, 64, 64) to blue (0, 0, 128) is 64, so
    // Marked but not Plain.
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}
bool Marked(QRgb a, QRgb b) { return Change(a, b) > 48; }
// A dark edge turned dark blue (a change of about 50) is easily missed;
// a light edge or face turned dark blue is not.
bool Plain(QRgb a, QRgb b) { return Change(a, b) > 96; }

} // namespace

FocusCue FocusCueOf(QWidget& control, const QImage& without, const QImage& with)
{
    FocusCue cue;
    const QImage before = without.convertToFormat(QImage::Format_RGB32);
    const QImage after = with.convertToFormat(QImage::Format_RGB32);
    // Pictures of different sizes give an empty cue, which IsAClearCue reports as no cue.
    if (before.size() != after.size()) return cue;
    const QRect area = TextArea(control).intersected(before.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(before.pixel(x, y)) < 110) cue.ink |= QRect(x, y, 1, 1);
    // The ink is one bounding rectangle, so a change in a gap between letters counts as on the
    // text too.
    const QRect near = cue.ink.adjusted(-1, -1, 1, 1);
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (Marked(before.pixel(x, y), after.pixel(x, y))) {
                ++cue.pixels;
                if (near.contains(x, y)) ++cue.onText;
                if (Plain(before.pixel(x, y), after.pixel(x, y))) ++cue.plain;
            }
    return cue;
}

::testing::AssertionResult IsAClearCue(const FocusCue& cue)
{
    if (cue.pixels == 0) return ::testing::AssertionFailure() << "no focus cue";
    // Tested before onText, which tells nothing when no ink was found.
    if (cue.ink.isEmpty()) return ::testing::AssertionFailure() << "no text found";
    if (cue.onText > 0)
        return ::testing::AssertionFailure() << cue.onText << " of the " << cue.pixels << " pixels of the focus cue on or next to the text";
    return ::testing::AssertionSuccess() << "a cue of " << cue.pixels << " pixels, clear of the text";
}

FocusCue FocusCueAtTheStart(fw::qt::QtBackend& backend, fw::Dialog& dialog, int id)
{
    ProcessEvents();
    QWidget* control = backend.ControlWidget(dialog, id);
    if (!control) {
        ADD_FAILURE() << "no control " << id;
        return {};
    }
    EXPECT_EQ(dialog.GetFocusId(), id) << "not where the dialog opens";
    EXPECT_TRUE(control->hasFocus());
    // Must be grabbed before the Tab, while the control still has the keyboard.
    const QImage with = control->grab().toImage();
    PressKeyAsKeyboard(FocusWidget(), Qt::Key_Tab);
    ProcessEvents();
    EXPECT_NE(dialog.GetFocusId(), id) << "Tab did not take the keyboard on";
    return FocusCueOf(*control, control->grab().toImage(), with);
}

} // namespace kolv::test
