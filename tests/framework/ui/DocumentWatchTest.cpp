// The open document is marked modified by whatever the user did that
// changed what it would save, and by nothing else: an event of a modeless
// window as a modal dialog however it ended, whoever opened it, what its
// opening wrote included. The outermost span compares, those within it
// are covered by it, a numbered message is none, and the reading of the
// dialogs (which puts back what they change) is not watched at all.

#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/DialogProbe.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Document.h"
#include "framework/ui/DocumentWatch.h"
#include "framework/ui/Events.h"
#include "framework/ui/FrameWindow.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using fw::headless::Driver;
using fw::headless::Session;

constexpr int kChange = 1001;
constexpr int kOpenInner = 1002;
constexpr int kAct = 1003;
constexpr int kNumber = 1093;

namespace layout {
using enum fw::ControlKind;
const fw::ControlTemplate kControls[] = {
    {kChange, Button, "Change", {10, 10, 50, 14}},
    {kOpenInner, Button, "Open", {10, 30, 50, 14}},
    {kAct, Button, "Act", {70, 30, 50, 14}},
    {fw::IDOK, DefButton, "&OK", {10, 50, 50, 14}},
    {fw::IDCANCEL, Button, "&Cancel", {70, 50, 50, 14}},
};
const fw::DialogTemplate kEditor{100, "IDD_TEST_EDITOR", "Editor", {0, 0, 130, 70}, {}, kControls};
const fw::DialogTemplate kMessage{101, "IDD_TEST_MESSAGE", "Conflict", {0, 0, 130, 70}, {}, kControls};
} // namespace layout

// What the document would save.
std::string g_project;
// What "Act" does; what an editor's opening writes, if anything.
std::function<void()> g_act;
std::string g_writtenAsItOpens;

// "Change" changes the project; "Open" opens another editor from this one.
class Editor : public fw::Dialog {
public:
    explicit Editor(const fw::DialogTemplate& t = layout::kEditor, int number = 0);
    bool OnInitDialog() override
    {
        g_project += g_writtenAsItOpens;
        return fw::Dialog::OnInitDialog();
    }
    void OnOK() override
    {
        // What a reading leaves it with: an OK that stores what it shows.
        if (fw::ReadingDialogs()) g_project += " stored";
        fw::Dialog::OnOK();
    }

private:
    static const fw::EventEntry kEvents[];
    void OnChange() { g_project += " changed"; }
    void OnAct() { g_act(); }
    void OnOpenInner()
    {
        Editor inner;
        inner.DoModal();
    }
};
using On = fw::On<Editor>;
const fw::EventEntry Editor::kEvents[] = {
    On::Command(kChange, &Editor::OnChange),
    On::Command(kOpenInner, &Editor::OnOpenInner),
    On::Command(kAct, &Editor::OnAct),
};
// A message has its number from its construction, as the program's do.
Editor::Editor(const fw::DialogTemplate& t, int number) : fw::Dialog(t, kEvents)
{
    if (number != 0) SetMessageNumber(number);
}

// An editor whose handler follows the pointer, as the drawings' read-outs do.
class Tracker : public Editor {
public:
    Tracker();

private:
    static const fw::EventEntry kMouse[];
    void OnMouseMove(unsigned, fw::Point) { g_act(); }
};
const fw::EventEntry Tracker::kMouse[] = {fw::On<Tracker>::MouseMove(&Tracker::OnMouseMove)};
Tracker::Tracker() { AddEvents(kMouse); }

class DocumentWatch : public ::testing::Test {
protected:
    DocumentWatch()
    {
        g_project = "project";
        g_act = {};
        g_writtenAsItOpens.clear();
        m_frame.SetActiveDocument(&m_doc);
        fw::SetMainWindow(&m_frame);
        fw::WatchDocumentChanges([this] {
            ++m_written;
            return g_project;
        });
    }
    ~DocumentWatch() override
    {
        fw::WatchDocumentChanges({});
        fw::SetMainWindow(nullptr);
    }

    Session m_session;
    fw::FrameWindow m_frame;
    fw::Document m_doc;
    int m_written = 0; // how often what the document would save was written
};

TEST_F(DocumentWatch, AChangeMarksTheDocumentHoweverTheDialogEnds)
{
    for (int end : {fw::IDOK, fw::IDCANCEL}) {
        SCOPED_TRACE(end);
        m_doc.SetModifiedFlag(false);
        m_session.OnDialog("IDD_TEST_EDITOR", [end](Driver& d) { d.Click(end); });
        Editor untouched;
        untouched.DoModal();
        EXPECT_FALSE(m_doc.IsModified());

        m_session.OnDialog("IDD_TEST_EDITOR", [end](Driver& d) {
            d.Click(kChange);
            d.Click(end);
        });
        Editor changed;
        changed.DoModal();
        EXPECT_TRUE(m_doc.IsModified());
    }
}

// The outer dialog is cancelled after the one it opened stored a change:
// the change stands, and so does the mark. Only the outer dialog writes
// what the document would save, once as it opens and once as it ends; a
// document marked already is not written at all.
TEST_F(DocumentWatch, TheOutermostDialogCoversTheDialogsItOpens)
{
    m_session.OnDialog("IDD_TEST_EDITOR", [](Driver& d) {
        d.Click(kOpenInner);
        d.Click(fw::IDCANCEL);
    });
    m_session.OnDialog("IDD_TEST_EDITOR", [](Driver& d) {
        d.Click(kChange);
        d.Click(fw::IDOK);
    });
    Editor outer;
    outer.DoModal();
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_EQ(m_written, 2);

    m_session.OnDialog("IDD_TEST_EDITOR", [](Driver& d) { d.Click(fw::IDOK); });
    Editor again;
    again.DoModal();
    EXPECT_EQ(m_written, 2);
}

// A numbered message is not watched, so the dialog it opens (a message
// that offers to go where the value is changed) is the outermost one, and
// it marks the document as soon as it ends.
TEST_F(DocumentWatch, ADialogAMessageOpensIsTheOutermost)
{
    bool markedAtItsEnd = false;
    m_session.OnMessage(kNumber, [&](Driver& d) {
        d.Click(kOpenInner);
        markedAtItsEnd = m_doc.IsModified();
        d.Click(fw::IDOK);
    });
    m_session.OnDialog("IDD_TEST_EDITOR", [](Driver& d) {
        d.Click(kChange);
        d.Click(fw::IDOK);
    });
    Editor message(layout::kMessage, kNumber);
    message.DoModal();
    EXPECT_TRUE(markedAtItsEnd);
}

// The reading of the dialogs leaves each with OK, which stores here; the
// reading puts the project back itself, and nothing is written for it.
TEST_F(DocumentWatch, TheReadingOfTheDialogsIsNotWatched)
{
    fw::RegisterDialogClass<Editor>("Editor");
    fw::DialogArgs args;
    EXPECT_EQ(fw::WalkDialogs("Editor", args).size(), 1u);
    fw::RegisterDialog("Editor", nullptr);
    EXPECT_NE(g_project.find("stored"), std::string::npos);
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_EQ(m_written, 0);
}

// The program manager is modeless: its events mark the document as a
// modal dialog does, only where they change it. A click that opens a
// modal dialog is one span with it: what it would save is written once
// as the click begins and once as it ends.
TEST_F(DocumentWatch, AnEventOfAModelessWindowMarksWhatItChanges)
{
    Editor window;
    window.Create();
    Driver d(m_session, window);
    m_session.OnDialog("IDD_TEST_EDITOR", [](Driver& inner) { inner.Click(fw::IDCANCEL); });
    d.Click(kOpenInner);
    d.PressTab();
    EXPECT_FALSE(m_doc.IsModified());

    m_written = 0;
    m_session.OnDialog("IDD_TEST_EDITOR", [](Driver& inner) {
        inner.Click(kChange);
        inner.Click(fw::IDOK);
    });
    d.Click(kOpenInner);
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_EQ(m_written, 2);

    m_doc.SetModifiedFlag(false);
    d.Click(kChange);
    EXPECT_TRUE(m_doc.IsModified());
    window.DestroyWindow();
}

// The pointer moving or clicking over a window that takes no mouse events
// runs none of the program's code: what the document would save is not
// written at all. Over a window whose handler follows the pointer, each
// move is a span as any event is, and a change it makes marks the document.
TEST_F(DocumentWatch, AMouseEventIsWatchedOnlyWhereAHandlerTakesIt)
{
    Editor still;
    still.Create();
    Driver d(m_session, still);
    m_written = 0;
    for (int x = 0; x < 10; ++x) d.MouseMove(x, 5);
    d.LeftClick(5, 5);
    d.RightClick(5, 5);
    EXPECT_EQ(m_written, 0);
    still.DestroyWindow();

    Tracker tracking;
    tracking.Create();
    Driver t(m_session, tracking);
    g_act = [] {};
    t.MouseMove(3, 4);
    EXPECT_EQ(m_written, 2);
    EXPECT_FALSE(m_doc.IsModified());
    g_act = [] { g_project += " moved"; };
    t.MouseMove(5, 4);
    EXPECT_TRUE(m_doc.IsModified());
    tracking.DestroyWindow();
}

// The first copy is taken before the dialog's own code runs: what its
// opening writes is a change, and Cancel does not take it back.
TEST_F(DocumentWatch, WhatADialogWritesAsItOpensMarksTheDocumentOnCancel)
{
    g_writtenAsItOpens = " opened";
    m_session.OnDialog("IDD_TEST_EDITOR", [](Driver& d) { d.Click(fw::IDCANCEL); });
    Editor dlg;
    dlg.DoModal();
    EXPECT_EQ(g_project, "project opened");
    EXPECT_TRUE(m_doc.IsModified());
}

// A document saved within an event is compared from then on: what the
// event changed before the save is in the file, what it changes after it
// is not. A document destroyed within an event is not compared, nor is
// the one that takes its place (it may take its address too).
TEST_F(DocumentWatch, ADocumentSavedOrReplacedWithinAnEventIsComparedAsItIsThen)
{
    Editor window;
    window.Create();
    Driver d(m_session, window);
    const auto save = [this] { m_doc.SetModifiedFlag(false); };

    g_act = [&] {
        g_project += " changed";
        save();
    };
    d.Click(kAct);
    EXPECT_FALSE(m_doc.IsModified());

    g_act = [&] {
        save();
        g_project += " changed";
    };
    d.Click(kAct);
    EXPECT_TRUE(m_doc.IsModified());

    auto first = std::make_unique<fw::Document>();
    std::unique_ptr<fw::Document> second;
    m_frame.SetActiveDocument(first.get());
    g_act = [&] {
        g_project = "another project";
        first.reset();
        second = std::make_unique<fw::Document>();
        m_frame.SetActiveDocument(second.get());
    };
    d.Click(kAct);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->IsModified());
    m_frame.SetActiveDocument(&m_doc);
    window.DestroyWindow();
}

} // namespace
