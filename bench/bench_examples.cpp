// Times every sample project of examples/ through the whole program once
// per iteration, on one thread: open (the project file's bytes read into
// the design state), Run in its own mode up to its results screen, the
// global stability search with the deep-seated points (where the sample
// asks for it, or on every sample in the "/global" runs), the whole printed
// report on the recording device, the text report and the DXF drawings in
// memory. Goal: each sample with its search and report under 100 ms.

#include "examples/SampleProjects.h"
#include "export/dxf/DxfDrawing.h"
#include "export/dxf/DxfWriter.h"
#include "global/search/GlobalSearch.h"
#include "manager/run/CStartRun.h"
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

void Sample(benchmark::State& state, const examples::SampleProject* sample, bool everySearch)
{
    // Messages a run might show take their default answers; the results
    // screens only end the run.
    fw::headless::Session session(fw::headless::Mode::Batch);
    for (const char* screen : {CStartRun::kDesignResults, CStartRun::kAnalysisResults})
        fw::RegisterDialog(screen, [](fw::DialogArgs&) { return fw::IDOK; });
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

// One benchmark per sample as shipped, and one with the search on each.
[[maybe_unused]] const bool registered = [] {
    for (const examples::SampleProject& sample : examples::SampleProjects()) {
        const std::string name = std::string("Sample/") + sample.file;
        benchmark::RegisterBenchmark(name.c_str(), Sample, &sample, false)->Unit(benchmark::kMillisecond);
        if (!sample.globalSearch)
            benchmark::RegisterBenchmark((name + "/global").c_str(), Sample, &sample, true)
                ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
