#include "framework/ui/Backend.h"

#include "framework/print/PrintService.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/FileDialog.h"
#include "framework/ui/MessageBox.h"

namespace fw {

Backend::~Backend() = default;

namespace {
// Until a backend is installed nobody can answer: every dialog and message
// takes its default answer at once.
class QuietBackend final : public Backend {
public:
    void RunModal(Dialog& dlg) override
    {
        if (!dlg.HasEnded()) dlg.EndDialog(dlg.GetDefaultAnswer());
    }
    int ShowMessageBox(const MessageBoxRequest& request) override { return request.DefaultButton(); }
    std::optional<std::string> ShowFileDialog(const FileDialogRequest&) override { return std::nullopt; }
};

QuietBackend g_quiet;
Backend* g_backend = nullptr;

// A print the user asked for that printed nothing is never left unsaid.
void ReportPrintOutcome(PrintResult result, const std::string& reason)
{
    if (result == PrintResult::Cancelled) {
        AfxMessageBox("Printing was cancelled.  Nothing was printed.", MB_OK | MB_ICONINFORMATION);
        return;
    }
    AfxMessageBox("Nothing was printed.\n\n" + (reason.empty() ? std::string("The print failed.") : reason), MB_OK | MB_ICONERROR);
}
} // namespace

Backend& GetBackend() { return g_backend ? *g_backend : g_quiet; }

Backend* SetBackend(Backend* backend)
{
    Backend* previous = g_backend;
    g_backend = backend;
    SetPrintOutcomeReporter(&ReportPrintOutcome);
    return previous;
}

} // namespace fw
