#pragma once
// Whatever the user does, in whichever window, the open document knows
// when it changed what it would save, and only then. The watch compares
// what the active document would save across spans of the program's
// life: the handling of each event the user sends to a window (a click,
// a key, a choice, the focus leaving a field, a menu command, the mouse),
// modeless windows included, and each modal dialog from before any of its
// own code runs until it is gone. The outermost span open over a document
// compares: it keeps what the document would save as it begins, and when
// it ends the document is marked modified if that differs. The spans
// within it are covered by it; a numbered message is no span, so that the
// dialog it opens (its "Go there") is one. Nothing is watched while the
// dialogs are read unseen (ReadingDialogs), which puts back what they
// change. A document marked already is not compared; one saved within a
// span is compared from then on; one that is gone is not compared.

#include <functional>
#include <string>

namespace fw {

class Document;

// What the active document would save, as bytes.
using SavedForm = std::function<std::string()>;

// From now on the spans mark the main window's active document modified
// when they change `saved`; an empty function watches nothing.
void WatchDocumentChanges(SavedForm saved);

// One span the watch compares across, from its construction to its end.
// The framework opens one around every event the user sends (the Input
// functions of the windows, their commands) and around every modal dialog
// that is no numbered message; a backend opens one around whatever else
// it hands the windows (a table's cell typed into or left).
class WatchedSpan {
public:
    WatchedSpan();
    ~WatchedSpan();
    WatchedSpan(const WatchedSpan&) = delete;
    WatchedSpan& operator=(const WatchedSpan&) = delete;

private:
    friend void DocumentSaved(const Document& doc);
    friend void DocumentGone(const Document& doc);
    WatchedSpan* m_outer;
    const Document* m_document = nullptr; // the document this span compares; null: none
    std::string m_before;                 // what it would save as the span began
};

// The document tells these: it matches its file now (its modified flag was
// cleared), or it is destroyed.
void DocumentSaved(const Document& doc);
void DocumentGone(const Document& doc);

} // namespace fw
