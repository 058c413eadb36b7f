#pragma once
// "Save as Text" of the ANALYSIS results screen: the save dialog, the
// report, one atomic write of the whole file. Registered by class name,
// since the results screen lies below the report.

#include "framework/ui/FileDialog.h"

struct CQzApp;

namespace fw {
class Window;
}

namespace report::text {

// The save dialog: default extension "txt", the project's title proposed
// as the name (fw::ProposedFileName), no file types, overwrite prompt on.
fw::FileDialogRequest TextReportSaveRequest(const CQzApp& app);

// Asks for the file and writes the report of the design state as it
// stands, with the global section when `globalStabilityDone` is 1. Cancel
// writes nothing; a file that cannot be written shows a message naming it
// and the reason, and keeps what it held. True when a report was written.
bool SaveTextReport(const CQzApp& app, int globalStabilityDone, fw::Window* parent = nullptr);

// Registers "Save as Text" (argument "m_globalSearchDone").
void RegisterTextReport();

} // namespace report::text
