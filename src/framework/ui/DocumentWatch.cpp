/*
 * Marks the active document modified when its saved form changes across a span. Open spans form a
 * stack linked through m_outer, with g_innermost at its top. The constructor takes a snapshot and
 * the destructor compares it with a new one, while DocumentSaved renews it and DocumentGone
 * detaches the span in between.
 */
#include "framework/ui/DocumentWatch.h"

#include "framework/ui/DialogProbe.h"
#include "framework/ui/Document.h"
#include "framework/ui/FrameWindow.h"

#include <utility>

namespace fw {

namespace {

SavedForm g_saved;
WatchedSpan* g_innermost = nullptr; // the innermost span open

Document* ActiveDocument()
{
    FrameWindow* main = GetMainWindow();
    return main ? main->GetActiveDocument() : nullptr;
}

} // namespace

void WatchDocumentChanges(SavedForm saved) { g_saved = std::move(saved); }

WatchedSpan::WatchedSpan() : m_outer(g_innermost)
{
    g_innermost = this;
    if (!g_saved || ReadingDialogs()) return;
    // A document marked already has nothing to gain from the comparison.
    const Document* doc = ActiveDocument();
    if (!doc || doc->IsModified()) return;
    // An outer span already holds an older snapshot of this document, so this one leaves
    // m_document null and its destructor merely unlinks it.
    for (const WatchedSpan* s = m_outer; s; s = s->m_outer)
        if (s->m_document == doc) return;
    m_document = doc;
    m_before = g_saved();
}

WatchedSpan::~WatchedSpan()
{
    // Unlinking precedes the early returns, since g_innermost would otherwise point to a destroyed
    // span.
    g_innermost = m_outer;
    if (!m_document || !g_saved) return;
    Document* doc = ActiveDocument();
    if (doc != m_document || doc->IsModified()) return;
    if (g_saved() != m_before) doc->SetModifiedFlag(true);
}

void DocumentSaved(const Document& doc)
{
    for (WatchedSpan* s = g_innermost; s; s = s->m_outer)
        if (s->m_document == &doc && g_saved) s->m_before = g_saved();
}

void DocumentGone(const Document& doc)
{
    for (WatchedSpan* s = g_innermost; s; s = s->m_outer)
        if (s->m_document == &doc) s->m_document = nullptr;
}

} // namespace fw
