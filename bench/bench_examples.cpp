// Times every sample project of examples/ through the whole program once
// per iteration, on one thread: open (the project file's bytes read into
// the design state, then every dialog the project reaches read unseen, as
// the program manager does when a project opens), Run in its own mode up
// to its results screen (which reads the dialogs again only when the
// project changed since), the
// global stability search with the deep-seated points (where the sample
// asks for it, or on every sample in the "/global" runs), the whole printed
// report on the recording device, the text report and the DXF drawings in
// memory. Goal: each sample with its search and report under 100 ms.

#include "app/SubsystemSetup.h"
#include "examples/SampleProjects.h"
#include "export/dxf/DxfDrawing.h"
#include "export/dxf/DxfWriter.h"
#include "global/search/GlobalSearch.h"
#include "manager/run/CStartRun.h"
#include "manager/run/ReachedDialogChecks.h"
#include "projectfile/ProjectFile.h"
#include "report/CQzView.h"
#include "report/ReportRenderers.h"
#include "report/PageTestSupport.h"
#include "report/ReportCases.h"
#include "report/text/TextReport.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

struct Outputs {
    std::size_t drawn = 0; // recorded page items, text and DXF bytes
    int pages = 0;
    bool ran = false;
    bool searched = false;
};

Outputs WholeSample(const std::string& bytes, bool globalSearch)
{
    Outputs o;
    CQzApp& app = theApp();
    if (!kolv::file::LoadProjectBytes(app, bytes).ok()) return o;

    CStartRun run(app);
    run.CopyStartValuesFrom(app);
    run.BringBackValuesBeyondReach(); // as the program manager opens
    app.m_resultsAvailable = 0;
    run.OnRun();
    o.ran = app.m_resultsAvailable == 1;

    if (globalSearch) {
        GlobalSearchOptions one;
        one.threads = 1;
        GlobalSearch search(app, one);
        o.searched = !search.Refused() && search.RunAll(true);
        if (o.searched) search.Commit(app);
    }
    app.m_globalRunDone = o.searched ? 1 : 0;

    reporttest::TickEverySection(app);
    CQzView view(app);
    view.PreparePrintValues();
    view.PlanReport();
    o.drawn += reporttest::PrintEveryPage(view);
    o.pages = view.m_pageCount;

    using namespace report::text;
    o.drawn += EncodeTextReport(BuildTextReport(app, TextReportScreenOf(app, app.m_globalRunDone))).size();

    DxfWriter layout;
    WriteLayoutDxf(layout, app, {});
    layout.FinishDxfFile();
    o.drawn += layout.Text().size();
    if (o.searched) {
        DxfWriter global;
        DxfDrawOptions toe;
        toe.criticalStatic = toe.criticalSeismic = 100;
        WriteGlobalDxf(global, app, toe);
        global.FinishDxfFile();
        o.drawn += global.Text().size();
    }
    return o;
}

// The program's dialogs, read at Open and at a run; the results screens
// only end the run.
void InstallDialogs()
{
    InstallSubsystems();
    for (const char* screen : {CStartRun::kDesignResults, CStartRun::kAnalysisResults})
        fw::RegisterDialog(screen, [](fw::DialogArgs&) { return fw::IDOK; });
}

void Sample(benchmark::State& state, const examples::SampleProject* sample, bool everySearch)
{
    // Messages a run might show take their default answers.
    fw::headless::Session session(fw::headless::Mode::Batch);
    InstallDialogs();
    report::InstallReportRenderers();
    std::string bytes;
    {
        auto built = std::make_unique<CQzApp>();
        examples::BuildSample(*sample, *built);
        bytes = kolv::file::WriteProjectBytes(*built);
    }
    const bool search = everySearch || sample->globalSearch;
    Outputs o;
    for (auto _ : state) {
        o = WholeSample(bytes, search);
        benchmark::DoNotOptimize(o.drawn);
    }
    state.counters["pages"] = o.pages;
    if (!o.ran) state.SkipWithError("the run did not reach its results");
    else if (search && !o.searched) state.SkipWithError("the global search did not complete");
    for (const char* screen : {CStartRun::kDesignResults, CStartRun::kAnalysisResults})
        fw::RegisterDialog(screen, nullptr);
}

// The reading of every dialog the project reaches alone: what Open does,
// and a run after the project changed; `searched`: after a run and the
// global search, whose tables the reading must leave alone.
void Reading(benchmark::State& state, const examples::SampleProject* sample, bool searched)
{
    fw::headless::Session session(fw::headless::Mode::Batch);
    InstallDialogs();
    CQzApp& app = theApp();
    examples::BuildSample(*sample, app);
    if (searched) {
        CStartRun run(app);
        run.CopyStartValuesFrom(app);
        run.OnRun();
        GlobalSearchOptions one;
        one.threads = 1;
        GlobalSearch search(app, one);
        if (search.Refused() || !search.RunAll(true)) return state.SkipWithError("the global search did not complete");
        search.Commit(app);
    }
    const auto scratch = std::make_unique<CQzApp>();
    std::size_t refused = 0;
    for (auto _ : state) refused += reach::CheckReachedDialogs(app, *scratch).refused.size();
    if (refused != 0) state.SkipWithError("a sample holds a value its dialog refuses");
}

// One benchmark per sample as shipped, and one with the search on each.
[[maybe_unused]] const bool registered = [] {
    for (const examples::SampleProject& sample : examples::SampleProjects()) {
        const std::string name = std::string("Sample/") + sample.file;
        const std::string reading = std::string("Reading/") + sample.file;
        benchmark::RegisterBenchmark(reading.c_str(), Reading, &sample, false)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((reading + "/after-search").c_str(), Reading, &sample, true)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(name.c_str(), Sample, &sample, false)->Unit(benchmark::kMillisecond);
        if (!sample.globalSearch)
            benchmark::RegisterBenchmark((name + "/global").c_str(), Sample, &sample, true)
                ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
