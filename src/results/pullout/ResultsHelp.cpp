/*
 * Holds one opener callback for the whole program and passes each topic to it; while it is null, a
 * message box and false stand in.
 */
#include "results/pullout/ResultsHelp.h"

#include "framework/ui/MessageBox.h"

#include <string>

namespace results {

namespace {
HelpOpener g_opener = nullptr;
}

void SetResultsHelpOpener(HelpOpener opener) { g_opener = opener; }

bool OpenResultsHelp(std::string_view topic)
{
    if (g_opener) return g_opener(topic);
    fw::AfxMessageBox("The help page " + std::string(topic) + " is not available.");
    return false;
}

} // namespace results
