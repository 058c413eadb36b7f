#pragma once
// Whatever dialog the user changes the project in, and whoever opened it,
// the open document knows it was changed. The modal dialogs the user
// meets are watched as a whole: the outermost one that is no numbered
// message (one opened from a modeless window is outermost, and a message
// may open one) keeps what the document would save as it opens, and when
// it ends the document is marked modified if that differs. The dialogs
// opened from it are covered by it. Nothing is watched while the dialogs
// are read unseen (ReadingDialogs), which puts back what they change.

#include <functional>
#include <string>

namespace fw {

class Dialog;

// What the active document would save, as bytes.
using SavedForm = std::function<std::string()>;

// From now on the modal dialogs mark the main window's active document
// modified when they change `saved`; an empty function watches nothing.
// A document already marked is not compared.
void WatchDocumentChanges(SavedForm saved);

// Dialog::DoModal tells these: a modal dialog has opened (its
// OnInitDialog has run), and a dialog for which that answered true has
// ended.
bool ModalDialogOpened(const Dialog& dlg);
void WatchedDialogEnded();

} // namespace fw
