#pragma once
// A dialog's own numbered check met with the keyboard alone, on the real
// widgets: the value typed, Alt+O, the message closed with Enter, then a
// digit typed. The digit lands in the field (or the table's cell) the
// check refused; the dialog stays open, and a picture of it is kept.

#include "framework/qt/GridView.h"
#include "framework/qt/QtSession.h"
#include "framework/grid/Grid.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Ids.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kolv::test {

struct NumberedRefusal {
    const char* what;
    const char* resource;       // the dialog `open` shows
    std::function<void()> open; // prepares the design state and shows the dialog modally
    // What the user typed before Alt+O (clicking into a field is allowed).
    std::function<void(QtSession&, fw::Dialog&)> type;
    int message;  // the numbered message that refuses
    int field;    // the control the keys must be in after it
    int col = 0;  // a table's cell (its column and row) when `field` is a table
    int row = 0;
    std::string picture = {}; // the dialog after the digit, for people to look at
    std::string words = {};   // how the message begins; empty: not looked at
    bool titledAsTheDialog = false; // the message's window carries the dialog's title
};

inline void ExpectTheKeysGoIntoTheRefusedField(const std::vector<NumberedRefusal>& cases,
                                               const std::function<void(QtSession&)>& prepare = {})
{
    for (const NumberedRefusal& c : cases) {
        SCOPED_TRACE(c.what);
        QtSession s;
        if (prepare) prepare(s);
        std::string dialogTitle;
        s.OnMessage(c.message, [&](QWidget& m, fw::Dialog& message) {
            if (!c.words.empty()) {
                EXPECT_EQ(message.GetMessageText().rfind(c.words, 0), 0u) << message.GetMessageText();
            }
            if (c.titledAsTheDialog) {
                EXPECT_EQ(m.windowTitle().toStdString(), dialogTitle);
            }
            KeyboardPress(Qt::Key_Return);
        });
        s.OnDialog(c.resource, [&](QWidget& w, fw::Dialog& d) {
            dialogTitle = w.windowTitle().toStdString();
            ProcessEvents();
            c.type(s, d);
            ProcessEvents();
            KeyboardPress(Qt::Key_O, Qt::AltModifier);
            ProcessEvents();
            ASSERT_FALSE(d.HasEnded());
            EXPECT_EQ(d.GetFocusId(), c.field);
            QWidget* field = s.Backend().ControlWidget(d, c.field);
            QWidget* keys = FocusWidget();
            EXPECT_TRUE(keys && (keys == field || field->isAncestorOf(keys)));
            if (keys) KeyboardType("2");
            ProcessEvents();
            if (c.col) {
                auto* table = dynamic_cast<fw::qt::GridView*>(field);
                ASSERT_NE(table, nullptr);
                EXPECT_EQ(table->currentRow(), table->TableRow(c.row));
                EXPECT_EQ(table->currentColumn(), c.col);
                KeyboardPress(Qt::Key_Return);
                ProcessEvents();
                EXPECT_EQ(table->Model().CellText(c.col, c.row), "2");
            } else {
                EXPECT_EQ(d.GetDlgItemText(c.field), "2");
            }
            if (!c.picture.empty()) {
                EXPECT_TRUE(w.grab().save(QString::fromStdString(c.picture))) << c.picture;
            }
            if (!d.HasEnded()) d.EndDialog(fw::IDCANCEL);
        });
        c.open();
        EXPECT_EQ(s.Shown(), (std::vector<std::string>{c.resource, "message " + std::to_string(c.message)}));
    }
}

} // namespace kolv::test
