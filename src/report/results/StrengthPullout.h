#pragma once
// The two sections of the combined strength and pullout page, each
// continuing the page's line cursor.

#include "report/results/ResultPageKit.h"

#include <string>

struct CQzApp;

namespace report {

std::string StrengthTitle(const CQzApp& a);
// Leaves the cursor on the line after the last row and the unit at 200.
void PrintStrengthSection(page::ResultPage& p);
void PrintPulloutSection(page::ResultPage& p);

} // namespace report
