// Cost of opening and saving a full project (100 layers in every layout,
// five types, long texts): each should stay under 5 ms.

#include "projectfile/ProjectFile.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

// Built from an empty XdgEnvironment; a benchmark that saves to disk sets m_dataFolder itself
// afterwards.
std::unique_ptr<CQzApp> FullProject()
{
    auto app = std::make_unique<CQzApp>(fw::XdgEnvironment{});
    app->m_projectTitle = "Stützmauer Nord – Rampe B";
    app->m_projectDescription = std::string(2000, 'd');
    app->m_unitSystem = UNITS_IMPERIAL;
    app->m_designMethod = METHOD_AASHTO_2017;
    app->m_mode = MODE_ANALYSIS;
    app->m_reinforcementKind = REINF_GEOGRID;
    // All four counts equal the bound of the loop below; change them together, or some counted
    // layers keep their default values.
    app->m_geoLayerCount = app->m_geoLayerCountAnl = app->m_metalLayerCount = app->m_metalLayerCountAnl = 100;
    for (int i = 0; i < 100; ++i) {
        // Cycles through types 1 to 5: layer index 7 gets 1 + 7 % 5 = 3.
        app->m_geoLayerType[i] = app->m_geoLayerTypeAnl[i] = 1 + i % 5;
        app->m_metalLayerType[i] = app->m_metalLayerTypeAnl[i] = 1 + i % 5;
        // Elevations climb in steps of 0.2, from 0.1 at index 0 to 19.9 at index 99.
        app->m_geoLayerElevation[i] = app->m_geoLayerElevationAnl[i] = 0.1 + 0.2 * i;
        app->m_reservedLayerText[i] = "Layer note " + std::to_string(i);
    }
    app->m_geoLastType = app->m_geoLastTypeAnl = 4;
    for (int t = 0; t < 5; ++t) app->m_reinfProductName[t] = "Geogrid product #" + std::to_string(t + 1);
    return app;
}

// Files go below the system's temporary folder.
std::string BenchFolder()
{
    const auto dir = std::filesystem::temp_directory_path() / "kolv-bench-projectfile";
    // Does nothing when the folder is already there, so each benchmark can call this again.
    std::filesystem::create_directories(dir);
    return dir.string();
}

// Measures the conversion to bytes in memory; no file is touched.
void BM_WriteProjectBytes(benchmark::State& state)
{
    const auto app = FullProject();
    for (auto _ : state) benchmark::DoNotOptimize(kolv::file::WriteProjectBytes(*app));
}
BENCHMARK(BM_WriteProjectBytes)->Unit(benchmark::kMillisecond);

void BM_SaveProject(benchmark::State& state)
{
    auto app = FullProject();
    app->m_dataFolder = BenchFolder();
    // The path stays the same for the whole run, so every pass after the first replaces an
    // existing file.
    const std::string path = BenchFolder() + "/full.ZIRk";
    for (auto _ : state)
        if (!kolv::file::SaveProject(*app, path)) state.SkipWithError("save failed");
    state.SetLabel("temporary file, flush, rename, unit-label file");
}
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond);

void BM_LoadProjectBytes(benchmark::State& state)
{
    const std::string bytes = kolv::file::WriteProjectBytes(*FullProject());
    // One target serves all passes: from the second on, a load replaces the state left by the load
    // before it.
    auto app = std::make_unique<CQzApp>(fw::XdgEnvironment{});
    for (auto _ : state)
        if (!kolv::file::LoadProjectBytes(*app, bytes).ok()) state.SkipWithError("load failed");
}
BENCHMARK(BM_LoadProjectBytes)->Unit(benchmark::kMillisecond);

void BM_LoadProject(benchmark::State& state)
{
    // A different name from the one BM_SaveProject uses, so neither benchmark depends on the
    // other's file.
    const std::string path = BenchFolder() + "/open.ZIRk";
    auto source = FullProject();
    source->m_dataFolder = BenchFolder();
    // An error reported before the loop keeps the loop from running, so no time is given for a
    // file that was not saved.
    if (!kolv::file::SaveProject(*source, path)) state.SkipWithError("save failed");
    auto app = std::make_unique<CQzApp>(fw::XdgEnvironment{});
    for (auto _ : state)
        if (!kolv::file::LoadProject(*app, path).ok()) state.SkipWithError("open failed");
    state.SetLabel("read, check, take over");
}
BENCHMARK(BM_LoadProject)->Unit(benchmark::kMillisecond);

} // namespace
