// kolv-make-examples [folder]: writes the sample projects and their README
// into the folder (examples/ by default) with the program's own writer.

#include "examples/SampleProjects.h"
#include "projectfile/ProjectFile.h"
#include "state/CQzApp.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

int main(int argc, char** argv)
{
    // The first argument names the folder; without one, a relative "examples" is taken from the
    // current directory.
    const std::filesystem::path folder = argc > 1 ? argv[1] : "examples";
    std::error_code ec;
    // The error_code overload does not throw; a folder that could not be made shows up as failed
    // writes below.
    std::filesystem::create_directories(folder, ec);
    int failures = 0;
    for (const examples::SampleProject& sample : examples::SampleProjects()) {
        auto app = std::make_unique<CQzApp>();
        examples::BuildSample(sample, *app);
        const std::string path = (folder / sample.file).string();
        if (!kolv::file::SaveProject(*app, path).ok) {
            // A failed sample is reported and counted, and the loop goes on to the rest.
            std::fprintf(stderr, "kolv-make-examples: cannot write %s\n", path.c_str());
            ++failures;
        }
    }
    std::ofstream readme(folder / "README.md", std::ios::binary);
    readme << examples::SampleReadme();
    readme.close();
    // Checked after close(), since buffered text may fail only when flushed; a failed open is
    // caught here too.
    if (!readme) {
        std::fprintf(stderr, "kolv-make-examples: cannot write %s\n", (folder / "README.md").string().c_str());
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}
