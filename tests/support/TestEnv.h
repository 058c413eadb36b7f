#pragma once
// The environment every test runs in: HOME and the XDG folders point at a
// fresh temporary folder made for this test program, and files a person
// may want to look at go to the test-output folder.

#include <string>

namespace kolv::test {

// The temporary HOME of this test program (created on first use).
const std::string& TempHome();

// A new empty folder below the temporary HOME, for one test.
std::string MakeTempDir(const std::string& prefix = "t");

// Folder for pictures and documents kept after the run for a person to
// look at (build/test-output); created on demand.
std::string OutputDir();

// Points HOME, XDG_DATA_HOME and XDG_CONFIG_HOME at the temporary HOME.
void IsolateEnvironment();

// Switches LC_NUMERIC of the C library to a decimal-comma locale: an
// installed one, else de_DE.UTF-8 built with localedef once per machine
// into a folder kept for later runs (/var/tmp/kolv-test-locales-<uid>,
// which LOCPATH then names). Empty on success; otherwise why none could be
// had, for the test to skip with. The caller restores the locale it had.
std::string UseCommaDecimalLocale();

} // namespace kolv::test
