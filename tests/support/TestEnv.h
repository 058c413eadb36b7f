#pragma once
// The environment every test runs in: HOME and the XDG folders point at a
// fresh temporary folder made for this test program, and files a person
// may want to look at go to the test-output folder.

#include <string>

namespace kolv::test {

// The temporary HOME of this test program (created on first use).
const std::string& TempHome();

// Removes from `base` the temporary HOMEs of test programs that ended
// without removing them (killed); those of programs still running stay.
void RemoveHomesOfEndedTests(const std::string& base);

// A new empty folder below the temporary HOME, for one test.
std::string MakeTempDir(const std::string& prefix = "t");

// Folder for pictures and documents kept after the run for a person to
// look at (build/test-output); created on demand.
std::string OutputDir();

// The path of a picture a test leaves for people to look at:
// <OutputDir>/<subfolder>/<name>, the folder made when missing.
std::string OutputPicture(const std::string& subfolder, const std::string& name);

// Points HOME, XDG_DATA_HOME and XDG_CONFIG_HOME at the temporary HOME.
void IsolateEnvironment();

} // namespace kolv::test
