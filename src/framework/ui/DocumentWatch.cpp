#include "framework/ui/DocumentWatch.h"

#include "framework/ui/Dialog.h"
#include "framework/ui/DialogProbe.h"
#include "framework/ui/Document.h"
#include "framework/ui/FrameWindow.h"

#include <utility>

namespace fw {

namespace {

struct Watch {
    SavedForm saved;
    bool open = false;            // a watched dialog is open
    Document* document = nullptr; // the document it compares; null: none
    std::string before;           // what that document would save as the dialog opened
};
Watch g_watch;

Document* ActiveDocument()
{
    FrameWindow* main = GetMainWindow();
    return main ? main->GetActiveDocument() : nullptr;
}

} // namespace

void WatchDocumentChanges(SavedForm saved)
{
    g_watch = Watch{};
    g_watch.saved = std::move(saved);
}

bool ModalDialogOpened(const Dialog& dlg)
{
    if (!g_watch.saved || g_watch.open || dlg.GetMessageNumber() != 0 || ReadingDialogs()) return false;
    g_watch.open = true;
    // A document marked already has nothing to gain from the comparison.
    Document* doc = ActiveDocument();
    g_watch.document = doc && !doc->IsModified() ? doc : nullptr;
    if (g_watch.document) g_watch.before = g_watch.saved();
    return true;
}

void WatchedDialogEnded()
{
    g_watch.open = false;
    Document* doc = std::exchange(g_watch.document, nullptr);
    const std::string before = std::exchange(g_watch.before, {});
    if (!doc || doc != ActiveDocument() || doc->IsModified() || !g_watch.saved) return;
    if (g_watch.saved() != before) doc->SetModifiedFlag(true);
}

} // namespace fw
