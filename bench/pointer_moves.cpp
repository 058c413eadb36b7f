// Times what a move of the mouse costs the desktop program (Qt backend,
// offscreen platform), each move delivered as the window system delivers
// it (to the control under the pointer, with its enter, leave and hover
// events) and what it leaves to paint painted: over the program manager
// with seismic_asd_imperial.ZIRk open, and over the main window. Each
// iteration is one move to the next point of a zigzag across the window.
// Goal: every move under 0.5 ms. Beside the time, per move: the paint
// events the widgets received and the writes of the project by the
// document watch.

#include "app/AppIds.h"
#include "app/CSplashWnd.h"
#include "app/DesktopHooks.h"
#include "app/KolvMain.h"
#include "framework/qt/DesktopApp.h"
#include "framework/qt/MainWindow.h"
#include "framework/qt/QtBackend.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/DocumentWatch.h"
#include "framework/ui/FrameWindow.h"
#include "projectfile/ProjectFile.h"
#include "manager/CStart.h"
#include "state/CQzApp.h"

#include <QApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

QWidget* g_manager = nullptr;
QWidget* g_main = nullptr;
int g_projectWrites = 0;

// The paint events every widget receives while it lives.
class PaintCounter : public QObject {
public:
    PaintCounter() { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) ++count;
        return false;
    }
};

// One move an iteration, along rows 12 pixels apart, each crossed in
// steps of 9 pixels, over the whole of `widget`.
void MoveAcross(benchmark::State& state, QWidget* widget)
{
    if (!widget) {
        state.SkipWithError("the window did not open");
        return;
    }
    QWindow* window = widget->window()->windowHandle();
    const QPoint origin = widget->mapTo(widget->window(), QPoint(0, 0));
    std::vector<QPoint> path;
    for (int y = 4, row = 0; y < widget->height() - 4; y += 12, ++row)
        for (int k = 0, x0 = 4; x0 + 9 * k < widget->width() - 4; ++k)
            path.push_back(origin + QPoint(row % 2 ? widget->width() - 5 - 9 * k : x0 + 9 * k, y));
    QApplication::processEvents();
    PaintCounter paints;
    g_projectWrites = 0;
    std::size_t next = 0;
    for (auto _ : state) {
        QTest::mouseMove(window, path[next++ % path.size()]);
        QApplication::processEvents();
    }
    state.counters["paints"] = benchmark::Counter(paints.count, benchmark::Counter::kAvgIterations);
    state.counters["project_writes"] = benchmark::Counter(g_projectWrites, benchmark::Counter::kAvgIterations);
}

void BM_MouseMoveOverProgramManager(benchmark::State& state) { MoveAcross(state, g_manager); }
void BM_MouseMoveOverMainWindow(benchmark::State& state) { MoveAcross(state, g_main); }
BENCHMARK(BM_MouseMoveOverProgramManager)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_MouseMoveOverMainWindow)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// Settings, recent files and the data folder in a fresh folder, never the
// user's.
void FreshHome()
{
    static char folder[] = "/tmp/kolv-bench-XXXXXX";
    if (!mkdtemp(folder)) return;
    const std::string home = folder;
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    FreshHome();
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int qtArgc = 1;
    char name[] = "kolv";
    char* qtArgv[] = {name, nullptr};
    fw::qt::DesktopApp desktop(qtArgc, qtArgv);
    fw::qt::QtBackend& backend = desktop.Backend();
    InstallDesktopHooks(backend);
    // The first screen is confirmed; any other modal window takes its
    // default answer.
    backend.SetShowHook([&backend](QWidget& widget, fw::Window* model) {
        if (auto* dlg = dynamic_cast<fw::Dialog*>(model)) {
            if (dlg->GetTemplate().name == "IDD_FIRST_SCREEN")
                backend.Deliver(*dlg, [dlg] { dlg->InputClick(1116); });
            else
                backend.Deliver(*dlg, [dlg] { dlg->EndDialog(dlg->GetDefaultAnswer()); });
        } else if (auto* box = qobject_cast<QDialog*>(&widget)) {
            box->reject();
        }
    });
    std::string sample = KOLV_EXAMPLES_DIR "/seismic_asd_imperial.ZIRk";
    char* kolvArgv[] = {name, sample.data(), nullptr};
    return KolvMain(2, kolvArgv, [&](fw::FrameWindow& frame) {
        for (int k = 0; k < 50; ++k) QApplication::processEvents();
        CSplashWnd::HideSplash();
        QApplication::processEvents();
        // The watch as the program sets it, counted.
        fw::WatchDocumentChanges([] {
            ++g_projectWrites;
            return kolv::file::WriteProjectBytes(theApp());
        });
        if (CStart* manager = theApp().m_pProgramManager) g_manager = backend.WidgetOf(*manager);
        if (auto* main = dynamic_cast<fw::qt::MainWindow*>(backend.WidgetOf(frame))) g_main = &main->Canvas();
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        if (frame.IsCreated()) frame.SendCommand(ID_APP_EXIT);
        return 0;
    });
}
