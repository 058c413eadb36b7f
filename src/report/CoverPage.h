#pragma once
// The cover: logo, method, project title and update label in a ruled title
// block; the project identification, the company, the file, the program
// mode; an invalid back-to-back design and the fines notice when they apply.

#include <string>
#include <vector>

class CQzView;

namespace fw {
class DC;
}

namespace report {

void PrintCoverPage(CQzView& view, fw::DC& dc);

// The project description as the cover prints it: at most 6 lines of at
// most 70 characters, broken at the last blank from position 70 back to 40.
std::vector<std::string> CoverDescriptionLines(const std::string& description);
// The method line of the title block ("Extended * " before the LRFD
// methods when the fines are 16 % or more).
std::string CoverMethodLine(int designMethod, int finesPercent);

} // namespace report
