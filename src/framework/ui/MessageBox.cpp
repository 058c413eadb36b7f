/*
 * Turns the packed flags of a message box into its buttons, default, Escape answer and icon, each
 * read from its own group of four bits. Showing a box packs the arguments into a request and
 * leaves the answer to the current backend.
 */
#include "framework/ui/MessageBox.h"

#include "framework/ui/Backend.h"
#include "framework/ui/DialogProbe.h"

namespace fw {

std::vector<int> MessageBoxRequest::Buttons() const
{
    switch (flags & 0xF) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    default: return {IDOK};
    }
}

int MessageBoxRequest::DefaultButton() const
{
    std::vector<int> buttons = Buttons();
    // The third hex digit is a zero-based index: MB_YESNO | MB_DEFBUTTON2 gives 1, hence IDNO. An
    // index past the last button falls back to the first.
    std::size_t index = (flags & 0xF00) >> 8;
    return index < buttons.size() ? buttons[index] : buttons.front();
}

int MessageBoxRequest::EscapeAnswer() const
{
    std::vector<int> buttons = Buttons();
    // A lone button also answers Escape. Yes/No and Abort/Retry/Ignore have no IDCANCEL and so end
    // at 0.
    if (buttons.size() == 1) return buttons.front();
    for (int b : buttons)
        if (b == IDCANCEL) return IDCANCEL;
    return 0;
}

MessageIcon MessageBoxRequest::Icon() const
{
    switch (flags & 0xF0) {
    case MB_ICONERROR: return MessageIcon::Error;
    case MB_ICONQUESTION: return MessageIcon::Question;
    case MB_ICONWARNING: return MessageIcon::Warning;
    case MB_ICONINFORMATION: return MessageIcon::Information;
    default: return MessageIcon::None;
    }
}

int MessageBox(std::string_view text, std::string_view caption, unsigned flags, Window* owner)
{
    MessageBoxRequest request{std::string(text), std::string(caption), flags, owner};
    NoteTold(text);
    return GetBackend().ShowMessageBox(request);
}

int AfxMessageBox(std::string_view text, unsigned flags) { return MessageBox(text, kFrameworkCaption, flags); }

} // namespace fw
