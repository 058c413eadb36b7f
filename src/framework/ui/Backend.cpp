#include "framework/ui/Backend.h"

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
} // namespace

Backend& GetBackend() { return g_backend ? *g_backend : g_quiet; }

Backend* SetBackend(Backend* backend)
{
    Backend* previous = g_backend;
    g_backend = backend;
    return previous;
}

} // namespace fw
