// Times every page of the printed report's largest plan (a seismic ANALYSIS
// of 100 layers with every section ticked: 30 pages) drawn as the print
// loop draws it, header, body and footer, on the recording DC. Goal: under
// 50 ms for the whole report.

#include "report/CQzView.h"
#include "report/PageTestSupport.h"
#include "report/ReportCases.h"
#include "report/ReportRenderers.h"

#include "state/CQzApp.h"

#include <benchmark/benchmark.h>

namespace {

void LargestPlanOnTheRecordingDC(benchmark::State& state)
{
    ResetAppForTesting();
    reporttest::LargestAnalysis(theApp());
    report::InstallReportRenderers();
    CQzView view(theApp());
    view.PreparePrintValues();
    view.PlanReport();
    std::size_t items = 0;
    for (auto _ : state) items += reporttest::PrintEveryPage(view);
    benchmark::DoNotOptimize(items);
    state.counters["pages"] = view.m_pageCount;
}

BENCHMARK(LargestPlanOnTheRecordingDC)->Unit(benchmark::kMillisecond);

} // namespace
