// Writes the seed corpus of the project-file fuzzer: files the program
// itself saves, from a new project and from a full one.

#include "projectfile/ProjectFile.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

namespace {

void Write(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS-FOLDER\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    auto app = std::make_unique<CQzApp>(fw::XdgEnvironment{});
    Write(dir + "/new-project.ZIRk", kolv::file::WriteProjectBytes(*app));

    // A full project: every layout with 100 layers, five types, texts with
    // accents and beyond 255 code units, Imperial units, LRFD method.
    app->m_projectTitle = "Stützmauer Nord – Rampe B";
    app->m_projectDescription = std::string(400, 'd');
    app->m_unitSystem = UNITS_IMPERIAL;
    app->m_designMethod = METHOD_AASHTO_2017;
    app->m_mode = MODE_ANALYSIS;
    app->m_reinforcementKind = REINF_METAL_STRIP;
    app->m_facingType = FACING_SEGMENTAL_PANELS;
    app->m_geoLayerCount = app->m_geoLayerCountAnl = app->m_metalLayerCount = app->m_metalLayerCountAnl = 100;
    for (int i = 0; i < 100; ++i) {
        app->m_geoLayerType[i] = app->m_geoLayerTypeAnl[i] = 1 + i % 5;
        app->m_metalLayerType[i] = app->m_metalLayerTypeAnl[i] = 1 + i % 5;
        app->m_geoLayerElevation[i] = app->m_metalLayerElevation[i] = 0.1 + 0.2 * i;
    }
    app->m_geoLastType = app->m_metalLastType = 4;
    for (int t = 0; t < 5; ++t) app->m_reinfProductName[t] = "Product #" + std::to_string(t + 1);
    Write(dir + "/full-project.ZIRk", kolv::file::WriteProjectBytes(*app));
    return 0;
}
