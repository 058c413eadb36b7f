/*
 * Runs dialog cases in which a handler must refuse a typed value, and builds the user actions that
 * set such a handler off. The actions are closures made while the case table is written and called
 * later, with the live session and dialog. For each case the answers to the expected messages and
 * the dialog's script are registered first, since the case's open call then runs the dialog
 * modally and the script does its checks from inside it.
 */
#include "framework/qt/RefusedRead.h"

#include "framework/core/Format.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Ids.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QWidget>

#include <gtest/gtest.h>

namespace kolv::test {

namespace {
// What a field or a drop-down list shows on the screen.
std::string Shows(QWidget* w)
{
    if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->currentText().toStdString();
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text().toStdString();
    // Other kinds of widget give an empty text, so a case can list only drop-down lists and line
    // edits with a text to show.
    return {};
}
} // namespace

DialogAction ClickOn(int id)
{
    return [id](QtSession& s, fw::Dialog& d) { LeftClick(s.Backend().ControlWidget(d, id)); };
}

DialogAction PressEnter()
{
    // The focus is looked up when the action runs, after the typing, not when the case is built.
    return [](QtSession&, fw::Dialog&) { PressKeyAsKeyboard(FocusWidget(), Qt::Key_Return); };
}

DialogAction PickItemAbove(int id)
{
    return [id](QtSession& s, fw::Dialog& d) {
        auto* combo = qobject_cast<QComboBox*>(s.Backend().ControlWidget(d, id));
        ASSERT_NE(combo, nullptr);
        LeftClick(combo);
        ProcessEvents();
        // The keys go to the popup's own view, so it has to be open first. A failed assertion
        // leaves only this closure; the caller's checks go on.
        ASSERT_TRUE(combo->view()->isVisible());
        PressKey(combo->view(), Qt::Key_Up);
        PressKey(combo->view(), Qt::Key_Return);
    };
}

void ExpectEachRefusalHolds(const std::vector<RefusedRead>& cases, const std::function<void(QtSession&)>& prepare)
{
    for (const RefusedRead& c : cases) {
        SCOPED_TRACE(c.what);
        QtSession s;
        // Calling an empty std::function throws, so the optional hooks are tested first.
        if (prepare) prepare(s);
        if (c.message)
            s.OnMessage(c.message, [&s](QWidget&, fw::Dialog& m) { LeftClick(s.Backend().ControlWidget(m, fw::IDOK)); });
        else
            for (int i = 0; i < c.prompts; ++i)
                s.OnMessageBox([](QMessageBox& box) { LeftClick(box.button(QMessageBox::Ok)); });
        s.OnDialog(c.resource, [&](QWidget& w, fw::Dialog& d) {
            ProcessEvents();
            std::vector<std::pair<std::string, int>> before;
            // Kept in the order of the case's list, as the comparison below pairs the two by
            // index.
            for (int id : c.unchanged) before.emplace_back(d.GetDlgItemText(id), d.IsDlgButtonChecked(id));
            const std::string shownBefore = d.GetDlgItemText(c.field);
            QWidget* field = s.Backend().ControlWidget(d, c.field);
            TypeInto(field, c.typed);
            ProcessEvents(); // a field that checks as it is typed has asked already
            c.act(s, d);
            ProcessEvents();
            EXPECT_FALSE(d.HasEnded());
            EXPECT_EQ(d.GetFocusId(), c.field);
            EXPECT_EQ(FocusWidget(), field);
            // Typed without a click: had the selection been lost, x would become something like
            // "x2".
            if (FocusWidget()) TypeKeys("2");
            EXPECT_EQ(d.GetDlgItemText(c.field), "2");
            for (const auto& [id, text] : c.shows) {
                EXPECT_EQ(d.GetDlgItemText(id), text) << "control " << id;
                EXPECT_EQ(Shows(s.Backend().ControlWidget(d, id)), text) << "control " << id << " on the screen";
            }
            for (const auto& [id, on] : c.checked) {
                EXPECT_EQ(d.IsDlgButtonChecked(id) == fw::BST_CHECKED, on) << "control " << id;
                auto* button = qobject_cast<QAbstractButton*>(s.Backend().ControlWidget(d, id));
                ASSERT_NE(button, nullptr);
                EXPECT_EQ(button->isChecked(), on) << "control " << id << " on the screen";
            }
            for (size_t i = 0; i < c.unchanged.size(); ++i) {
                EXPECT_EQ(d.GetDlgItemText(c.unchanged[i]), before[i].first) << "control " << c.unchanged[i];
                EXPECT_EQ(d.IsDlgButtonChecked(c.unchanged[i]), before[i].second) << "control " << c.unchanged[i];
            }
            if (c.more) c.more(d);
            EXPECT_TRUE(w.grab().save(QString::fromStdString(c.picture))) << c.picture;
            // A number refused by its range would show here, had it reached
            // its member; a text that is no number cannot.
            double number = 0.0;
            // Comes after the other checks and the picture, because it rewrites the controls from
            // the members.
            if (!d.HasEnded() && c.message == 0 && fw::ParseNumber(c.typed, number)) {
                d.UpdateData(false);
                EXPECT_EQ(d.GetDlgItemText(c.field), shownBefore) << "the refused value reached its member";
            }
            if (!d.HasEnded()) d.EndDialog(fw::IDCANCEL);
        });
        c.open();
        // With two prompts the expected list is the resource, then "box: Enter a number." twice; a
        // missing or extra box fails the comparison.
        std::vector<std::string> shown{c.resource};
        if (c.message)
            shown.push_back("message " + std::to_string(c.message));
        else
            shown.insert(shown.end(), c.prompts, std::string("box: ") + c.prompt);
        EXPECT_EQ(s.Shown(), shown);
        if (c.after) c.after();
    }
}

} // namespace kolv::test
