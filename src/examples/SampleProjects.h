#pragma once
// The sample projects shipped in examples/: each is File New's design state
// with its own wall, written by the program's own project-file writer, so a
// new user opens a wall that runs as it stands. The tool kolv-make-examples
// writes them and their README; a test checks that the files shipped are
// the bytes the table below writes today.

#include <string>
#include <vector>

class CQzApp;

namespace examples {

struct SampleProject {
    const char* file;        // "geogrid_wall.ZIRk"
    const char* title;       // the project's title, as the report heads its pages
    const char* description; // one line of examples/README.md
    bool globalSearch;       // the sample is meant for a global stability search after its run
    void (*build)(CQzApp&);  // the wall, on File New's defaults
};

const std::vector<SampleProject>& SampleProjects();

// File New's defaults with the sample's wall.
void BuildSample(const SampleProject& sample, CQzApp& app);

// examples/README.md: what each sample holds, a line each.
std::string SampleReadme();

} // namespace examples
