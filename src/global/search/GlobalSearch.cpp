/*
 * Finds the critical slip circle of each exit point by trying the centres of a grid. The
 * constructor takes the slope model, the seismic coefficient, the grids and one kernel input per
 * pass from the design state and records any reason to refuse. RunExits and RunDeep walk the exit
 * points and call RunExit, which spreads the centres over the thread pool, picks the critical one
 * and files it in the bank of its pass, 0 static and 1 seismic. Commit alone writes results to the
 * design state. Stages share the pool and the kernel inputs, so they must run one after another;
 * the progress record has its own mutex.
 */
#include "global/search/GlobalSearch.h"

#include "global/model/GlobalSeismic.h"
#include "global/model/TensionDiagrams.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <span>
#include <thread>

namespace {

// 20 centres go out as 0..7, 8..15 and 16..19. Small chunks keep the threads evenly loaded when
// some centres cost more than others, and they bound the wait after a stop request.
constexpr int kChunk = 8; // centres a thread takes at a time

// Where a centre stands in the choice of the critical circle; lower first.
int Standing(const CentreOutcome& c)
{
    if (c.turnedAway) return 3;
    // Tested before fs, so a paradox circle stays behind the valid ones however low its fs is, yet
    // ahead of a circle that gave no fs.
    if (c.status == SLIP_STATUS_PARADOX) return 1;
    if (c.status == SLIP_STATUS_VALID || c.fs < kSlipNoFs) return 0;
    return 2;
}

} // namespace

// A pool of threads that evaluates the centres of one exit point: the
// calling thread and threads - 1 workers take chunks of centres in turn.
class CentrePool {
public:
    using Job = std::function<void(int worker, int begin, int end)>;

    explicit CentrePool(int threads)
    {
        // Counting starts at 1 because the calling thread is worker 0. With one thread nothing is
        // started, and Run does all the work itself.
        for (int w = 1; w < threads; ++w)
            m_threads.emplace_back([this, w](std::stop_token stop) { Loop(w, stop); });
    }
    ~CentrePool()
    {
        // The stop is requested before the generation changes, so a woken worker finds it set. The
        // generation has to change because the workers' wait tests only that and would sleep on
        // through a bare notification.
        for (auto& t : m_threads) t.request_stop();
        {
            std::lock_guard lock(m_mutex);
            ++m_generation;
        }
        m_wake.notify_all();
        m_threads.clear(); // joined before the mutex and conditions go
    }
    int Threads() const { return static_cast<int>(m_threads.size()) + 1; }

    // Runs `job` over [0, count) on every thread; returns when all are done.
    void Run(int count, const Job& job)
    {
        {
            std::lock_guard lock(m_mutex);
            // Only the address is kept; the job stays valid because Run does not return before
            // each worker has reported back.
            m_job = &job;
            m_count = count;
            m_next.store(0);
            // Each worker is counted, even one that wakes too late to get a chunk, so none can
            // still be looking at this job when the next one is set up.
            m_busy = static_cast<int>(m_threads.size());
            ++m_generation;
        }
        m_wake.notify_all();
        Work(0);
        std::unique_lock lock(m_mutex);
        m_done.wait(lock, [&] { return m_busy == 0; });
        m_job = nullptr;
    }

private:
    void Work(int worker)
    {
        for (;;) {
            // The counter runs past m_count, by one chunk per thread at most, and is set back by
            // the next Run. The atomic add ensures that no two threads get the same chunk.
            const int begin = m_next.fetch_add(kChunk);
            if (begin >= m_count) return;
            (*m_job)(worker, begin, std::min(begin + kChunk, m_count));
        }
    }
    void Loop(int worker, std::stop_token stop)
    {
        long long seen = 0;
        for (;;) {
            {
                std::unique_lock lock(m_mutex);
                // Comparing generations rather than trusting the notification covers false
                // wake-ups, and also a worker that begins waiting only after Run has notified: it
                // sees 1 against its 0 and goes straight on.
                m_wake.wait(lock, [&] { return m_generation != seen; });
                seen = m_generation;
                if (stop.stop_requested()) return;
            }
            Work(worker);
            {
                // Decremented under the mutex, so that Run cannot test the count and fall asleep
                // between the change and the notification.
                std::lock_guard lock(m_mutex);
                --m_busy;
            }
            m_done.notify_all();
        }
    }

    // Declared first and so destroyed last by default, which is why the destructor clears it by
    // hand.
    std::vector<std::jthread> m_threads;
    std::mutex m_mutex;
    std::condition_variable m_wake, m_done;
    long long m_generation = 0;
    const Job* m_job = nullptr;
    int m_count = 0;
    int m_busy = 0;
    std::atomic<int> m_next{0};
};

namespace {

// One kernel work area and result record per thread.
struct ThreadArea {
    SlipCircleWork work;
    SlipCircleResult result;
};

// Centre k (0-based) of a grid, wall frame.
void GridCentre(double x1, double y1, double x2, double y2, int nx, int ny, int k, double& x, double& y)
{
    // x runs fastest. With nx = 3, centre 4 is column 1 of row 1; between x1 = 0 and x2 = 10 its x
    // is 5. A single column or row stays at the first corner, which also avoids a division by
    // zero.
    const int i = k % nx, j = k / nx;
    x = nx < 2 ? x1 : x1 + i * (x2 - x1) / (nx - 1);
    y = ny < 2 ? y1 : y1 + j * (y2 - y1) / (ny - 1);
}

// Grid counts are at most 100 each: a grid never has more than 10000 centres.
int Count(int n) { return std::clamp(n, 1, 100); }

bool CornersAreNumbers(double x1, double y1, double x2, double y2)
{
    return std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2);
}

} // namespace

int CriticalCentre(std::span<const CentreOutcome> centres)
{
    int best = 0;
    for (int k = 1; k < static_cast<int>(centres.size()); ++k) {
        const int s = Standing(centres[k]), b = Standing(centres[best]);
        // Standing decides first, then the lower fs; on a tie the later centre wins. Three valid
        // centres with fs 1.3, 1.2 and 1.2 give index 2. An empty list gives 0, so the caller has
        // to supply at least one centre.
        if (s < b || (s == b && centres[k].fs <= centres[best].fs)) best = k;
    }
    return best;
}

GlobalSearch::GlobalSearch(const CQzApp& app, const GlobalSearchOptions& options)
    : m_options(options), m_model(std::make_unique<SlopeModel>(BuildSlopeModel(app))),
      m_bank(std::make_unique<Bank[]>(2))
{
    m_options.threads = std::clamp(m_options.threads, 1, 64);
    if (m_model->refusal == SlopeModelRefusal::None) {
        // The terrain check merges touching boundaries; the kernel gets the merged rows.
        m_conflict = CheckTerrainConflict(m_model->profileX, m_model->profileY);
        ProfileToKernel(*m_model);
        const double toeX = app.m_terrainToeX;
        // Strata points in front of the facing, up to and including faceTopX behind the toe, are
        // excluded from this test only if at or before the toe: with the toe at 10 and faceTopX 2,
        // an x of 10 passes and 12 is restricted. The last such point is kept, counted from 1, so
        // that 0 can mean none.
        for (int i = 0; i < 11; ++i)
            if (toeX < app.m_stratum1X[i] && app.m_stratum1X[i] <= toeX + m_model->faceTopX) m_restrictedPoint = i + 1;
    }

    // The seismic coefficient of the seismic pass.
    const double a = GlobalAccelerationCoefficient(app);
    // With the half-A choice a coefficient of 0.2 gives a kh of 0.1; otherwise it is used whole.
    m_kh = app.m_globalSeismicCoefChoice == GLOBAL_KH_HALF_A ? a / 2.0 : a;
    m_seismic = app.m_seismicNotApplicable == 0;
    m_phiReinforced = app.m_phiReinforced;

    m_layerCount = std::clamp(app.m_layoutLayerCount, 0, 100);
    for (int i = 0; i < m_layerCount; ++i) {
        m_faceX[i] = app.m_layerFaceX[i];
        m_elevation[i] = app.m_layoutElevation[i];
    }
    for (int pass = 0; pass < 2; ++pass) {
        // Each pass gets its own copy of the kernel data, so this has to follow ProfileToKernel.
        // The copies then differ in their tension diagrams and kh. Both are built even when the
        // seismic pass is not run, so a layer value that is not a number in either one refuses the
        // search.
        m_input[pass] = std::make_unique<SlipCircleInput>(m_model->kernel);
        const TensionDiagrams diagrams = BuildTensionDiagrams(app, pass == 1);
        // A layer value that is not a number refuses the search as the model's own values do.
        if (m_model->refusal == SlopeModelRefusal::None && !diagrams.notANumber.empty()) {
            m_model->refusal = SlopeModelRefusal::ValueNotANumber;
            m_model->refusalReason = diagrams.notANumber;
        }
        DiagramsToKernel(diagrams, *m_input[pass]);
        m_input[pass]->kh = pass == 1 ? m_kh : 0.0;
        m_input[pass]->numCentres = 1;
    }
    // Slots 0..99 are layers, 100 is the toe, and 101 is shared by the deep-seated points.
    for (int s = 0; s < 102; ++s) m_startCount[s] = app.m_globalStartCount[s];
    m_common = {app.m_globalGridX1, app.m_globalGridY1, app.m_globalGridX2, app.m_globalGridY2,
                Count(app.m_globalGridNx), Count(app.m_globalGridNy)};
    for (int e = 0; e <= 100; ++e)
        m_exitGrid[e] = {app.m_globalExitGridCorners[0][e], app.m_globalExitGridCorners[1][e],
                         app.m_globalExitGridCorners[2][e], app.m_globalExitGridCorners[3][e],
                         Count(app.m_globalExitGridNx[e]), Count(app.m_globalExitGridNy[e])};
    TakeDeepGrid(app);
    // Built once and kept for the whole search, so the threads are not started anew for each exit.
    m_pool = std::make_unique<CentrePool>(m_options.threads);

    // A corner that is not a number would put every centre nowhere: the
    // grids the run starts with are refused as the terrain is. The common
    // deep-seated grid is looked at when it is taken for the search.
    auto refuse = [&](const Grid& g, std::string which) {
        if (m_gridRefusal.empty() && !CornersAreNumbers(g.x1, g.y1, g.x2, g.y2))
            m_gridRefusal = "A corner of " + which + " is not a number.";
    };
    if (m_options.rerun != 1) {
        if (m_options.deepOnly != 1) refuse(m_common, "the search grid");
    } else if (m_options.rerunExit >= 0 && m_options.rerunExit < 100) {
        refuse(m_exitGrid[m_options.rerunExit], "the search grid of layer #" + std::to_string(m_options.rerunExit + 1));
    } else if (m_options.rerunExit == 100) {
        refuse(m_exitGrid[100], "the search grid of the toe");
    } else if (m_options.rerunExit == 101 && m_options.rerunDeepPoint >= 0 && m_options.rerunDeepPoint < 100) {
        refuse(m_deepGrid[m_options.rerunDeepPoint],
               "the search grid of deep-seated point #" + std::to_string(m_options.rerunDeepPoint + 1));
        RefuseDeepPoints();
    }
}

void GlobalSearch::RefuseDeepPoints()
{
    // The first reason found is kept, so a bad grid corner is not replaced by this message.
    if (m_gridRefusal.empty() && !(std::isfinite(m_deepXpInitial) && std::isfinite(m_deepXpFinal)))
        m_gridRefusal = "Xp of the deep-seated points is not a number.";
}

GlobalSearch::~GlobalSearch() = default;

bool GlobalSearch::Refused() const
{
    return m_model->refusal != SlopeModelRefusal::None || m_conflict.code != 0 || m_restrictedPoint != 0 ||
           !m_gridRefusal.empty();
}

// Replaces the deep-seated values taken by the constructor, then checks them. Call it only between
// stages, since a running stage reads the same grids.
bool GlobalSearch::ReadDeepGrid(const CQzApp& app)
{
    TakeDeepGrid(app);
    return DeepGridHoldsNumbers();
}

bool GlobalSearch::DeepGridHoldsNumbers()
{
    if (m_options.rerun == 1) return m_gridRefusal.empty(); // a re-run searches its own grid
    const Grid& g = m_deepCommon;
    if (!CornersAreNumbers(g.x1, g.y1, g.x2, g.y2) && m_gridRefusal.empty())
        m_gridRefusal = "A corner of the deep-seated search grid is not a number.";
    RefuseDeepPoints();
    return m_gridRefusal.empty();
}

void GlobalSearch::TakeDeepGrid(const CQzApp& app)
{
    m_deepCommon = {app.m_deepGridX1, app.m_deepGridY1, app.m_deepGridX2, app.m_deepGridY2, Count(app.m_deepGridNx),
                    Count(app.m_deepGridNy)};
    for (int p = 0; p < 100; ++p)
        m_deepGrid[p] = {app.m_deepPointGridX1[p], app.m_deepPointGridY1[p], app.m_deepPointGridX2[p],
                         app.m_deepPointGridY2[p], Count(app.m_deepPointGridNx[p]), Count(app.m_deepPointGridNy[p])};
    // The clamp keeps the loops of RunDeep inside the banks' 100 entries; at 0 that stage does
    // nothing.
    m_deepNp = std::clamp(app.m_deepNp, 0, 100);
    m_deepXpInitial = app.m_deepXpInitial;
    m_deepXpFinal = app.m_deepXpFinal;
}

void GlobalSearch::SetProgress(int pass, int slot, int p, double xp)
{
    // The centre is left alone, so until the first chunk is done a reader sees the new exit with
    // the previous exit's centre.
    std::lock_guard lock(m_progressMutex);
    m_progress.pass = pass;
    m_progress.exitSlot = slot;
    m_progress.deepPoint = p;
    m_progress.deepXp = xp;
}

GlobalSearchProgress GlobalSearch::Progress() const
{
    std::lock_guard lock(m_progressMutex);
    return m_progress;
}

// Evaluates the whole grid in parallel, then chooses on the calling thread, so the choice does not
// depend on how the threads were scheduled. Only fs and status are kept per centre; the chosen
// centre is evaluated once more for its moments and arc. False means stopped, with circle and row
// untouched.
bool GlobalSearch::RunExit(int pass, int slot, int deepPoint, double exitX, double exitY, const Grid& grid,
                           std::stop_token stop, GlobalCircle& circle, std::vector<float>& row)
{
    SlipCircleInput& in = *m_input[pass];
    const int startSlot = slot == 101 ? 101 : slot;
    in.exitX = exitX;
    in.exitY = exitY;
    in.evaluationBudget = m_startCount[startSlot];
    // The exit is passed with its sign turned: a deep-seated point at Xp 3.5 arrives as -3.5 and
    // is reported as 3.5 again.
    SetProgress(pass, slot, deepPoint, -exitX);

    const int threads = m_pool->Threads();
    std::vector<std::unique_ptr<ThreadArea>> areas(threads);
    for (auto& a : areas) {
        a = std::make_unique<ThreadArea>();
        // Prepared only after the exit point and the budget are set in the input, and anew for
        // each exit. One area per worker lets the kernel run without a lock.
        SlipCircleKernel::Prepare(in, a->work);
    }
    const int count = grid.nx * grid.ny;
    std::vector<CentreOutcome> outcomes(count); // each written by one thread only
    auto centre = [&](int k, double& cx, double& cy) {
        double x = 0.0, y = 0.0;
        GridCentre(grid.x1, grid.y1, grid.x2, grid.y2, grid.nx, grid.ny, k, x, y);
        // The grid is held in the wall frame and the kernel works with both axes turned: (5, 12)
        // becomes (-5, -12). Each value reported or stored as a centre is turned back.
        cx = -x;
        cy = -y;
    };
    const SlopeModel& model = *m_model;
    const CentrePool::Job job = [&](int worker, int begin, int end) {
        // After a stop the remaining chunks are still handed out but skipped, so Run returns soon
        // with gaps in the outcomes.
        if (stop.stop_requested()) return;
        ThreadArea& a = *areas[worker];
        for (int k = begin; k < end; ++k) {
            double cx = 0.0, cy = 0.0;
            centre(k, cx, cy);
            if (const int turnedAway = PreRejection(model, exitX, cx, cy); turnedAway != 0) {
                outcomes[k] = {kSlipNoFs, turnedAway, true};
                continue;
            }
            SlipCircleKernel::EvaluateCentre(in, cx, cy, a.work, a.result);
            outcomes[k] = {a.result.fs, a.result.status, false};
        }
        // One thread reports for all, once per chunk, which keeps the others off the progress
        // mutex. The centre shown is a sample, not a measure of how many are done.
        if (worker == 0) {
            double cx = 0.0, cy = 0.0;
            centre(end - 1, cx, cy);
            std::lock_guard lock(m_progressMutex);
            m_progress.centreX = -cx;
            m_progress.centreY = -cy;
        }
    };
    m_pool->Run(count, job);
    // Has to come before the choice, because a stopped run leaves centres that were never
    // evaluated.
    if (stop.stop_requested()) return false;
    m_circles += count;
    {
        double lastX = 0.0, lastY = 0.0;
        centre(count - 1, lastX, lastY); // the exit's last centre
        std::lock_guard lock(m_progressMutex);
        m_progress.centreX = -lastX;
        m_progress.centreY = -lastY;
    }

    // The row counts from 1 as the stored fields do: 6 centres make 7 elements, with element 0
    // left at zero.
    row.assign(static_cast<std::size_t>(count) + 1, 0.0f);
    for (int k = 0; k < count; ++k) row[k + 1] = static_cast<float>(outcomes[k].fs);

    const int best = CriticalCentre(outcomes);
    double cx = 0.0, cy = 0.0;
    centre(best, cx, cy);
    circle = GlobalCircle{};
    circle.fs = outcomes[best].fs;
    circle.xc = -cx;
    circle.yc = -cy;
    if (outcomes[best].turnedAway) {
        circle.status = outcomes[best].status; // no moments, angle or arc for a circle never evaluated
    } else {
        // The pool is idle once Run has returned, so the area of worker 0 is free to use again.
        SlipCircleResult& r = areas[0]->result;
        SlipCircleKernel::EvaluateCentre(in, cx, cy, areas[0]->work, r);
        circle.status = r.status;
        circle.exitAngle = r.exitAngle;
        circle.arcX1 = r.arcX1;
        circle.arcY1 = r.arcY1;
        circle.arcX2 = r.arcX2;
        circle.arcY2 = r.arcY2;
        circle.momentA = r.momentA;
        circle.momentD = r.momentD;
        circle.momentC = r.momentC;
        circle.momentE = r.momentE;
        circle.momentF = r.momentF;
    }
    // Only a valid circle is remarked. With a friction angle of 34 degrees the limit is 45 + 17 =
    // 62, so an exit angle of 63 gets status 90 and one of 62 stays valid.
    if (circle.status == SLIP_STATUS_VALID && circle.exitAngle > 45.0 + m_phiReinforced / 2.0) circle.status = 90;
    return true;
}

bool GlobalSearch::RunExits(int pass, std::stop_token stop)
{
    Bank& bank = m_bank[pass];
    if (m_options.rerun == 1) {
        const int e = m_options.rerunExit;
        // An index outside the slots, such as 101 for a deep-seated point, counts as finished with
        // nothing done.
        if (e < 0 || e > 100) return true;
        const bool layer = e < m_layerCount && e < 100;
        // A slot without a layer falls on the wall's origin, the same point the toe uses.
        const double ex = layer ? -m_faceX[e] : 0.0, ey = layer ? -m_elevation[e] : 0.0;
        if (!RunExit(pass, e, 0, ex, ey, m_exitGrid[e], stop, bank.slot[e], bank.rows[e])) return false;
        bank.slotDone[e] = true;
        return true;
    }
    for (int e = 0; e < m_layerCount; ++e) {
        if (!RunExit(pass, e, 0, -m_faceX[e], -m_elevation[e], m_common, stop, bank.slot[e], bank.rows[e]))
            return false;
        // Set only after the exit is complete, since Commit copies nothing but entries marked
        // done.
        bank.slotDone[e] = true;
    }
    if (!RunExit(pass, 100, 0, 0.0, 0.0, m_common, stop, bank.slot[100], bank.rows[100])) return false;
    bank.slotDone[100] = true;
    return true;
}

bool GlobalSearch::RunDeep(int pass, std::stop_token stop)
{
    Bank& bank = m_bank[pass];
    const int np = m_deepNp;
    auto xp = [&](int p) {
        // The points are evenly spaced with both ends included: from 2 to 10 with 5 points, p = 1
        // lies at 4 and p = 4 at 10. One point or none uses the initial value and avoids a
        // division by zero.
        return np <= 1 ? m_deepXpInitial : m_deepXpInitial + p * (m_deepXpFinal - m_deepXpInitial) / (np - 1);
    };
    if (m_options.rerun == 1) {
        const int p = m_options.rerunDeepPoint;
        if (m_options.rerunExit != 101 || p < 0 || p >= 100) return true;
        if (!RunExit(pass, 101, p, -xp(p), 0.0, m_deepGrid[p], stop, bank.deep[p], bank.deepRows[p])) return false;
        bank.deepDone[p] = true;
        return true;
    }
    for (int p = 0; p < np; ++p) {
        if (!RunExit(pass, 101, p, -xp(p), 0.0, m_deepCommon, stop, bank.deep[p], bank.deepRows[p])) return false;
        bank.deepDone[p] = true;
    }
    return true;
}

// Call it before RunDeep of the same pass, because it also clears the done marks. An fs of 100
// with status -10 is what an uncomputed point carries.
void GlobalSearch::ResetDeep(int pass)
{
    Bank& bank = m_bank[pass];
    bank.deepReset = true;
    for (int p = 0; p < 100; ++p) {
        bank.deepDone[p] = false;
        bank.deep[p] = GlobalCircle{};
        bank.deep[p].fs = 100.0;
        bank.deep[p].status = -10;
    }
}

// Runs the stages in the same order as a dialog would, but without questions. In a re-run both
// stages are called, and the one that does not match the exit returns at once.
bool GlobalSearch::RunAll(bool goDeep, std::stop_token stop)
{
    if (Refused()) return false;
    const bool full = m_options.rerun != 1;
    if (full && (goDeep || m_options.deepOnly == 1) && !DeepGridHoldsNumbers()) return false;
    for (int pass = 0; pass < Passes(); ++pass) {
        if (m_options.deepOnly != 1 || !full) {
            if (!RunExits(pass, stop)) return false;
            // Placed between the two stages, so points computed next overwrite the marks, while a
            // search without them still clears older results.
            if (full) ResetDeep(pass);
        }
        if (goDeep || m_options.deepOnly == 1 || !full)
            if (!RunDeep(pass, stop)) return false;
    }
    return true;
}

// Call it only after the stages have finished, with no worker still writing to the banks. It
// copies the profile and the entries marked done, so a re-run leaves the other exits' stored
// circles as they were.
void GlobalSearch::Commit(CQzApp& app) const
{
    for (int i = 0; i < kSlipProfilePoints; ++i) {
        app.m_globalProfileX[i] = m_model->profileX[i];
        for (int r = 0; r < 8; ++r) app.m_globalProfileY[r][i] = m_model->profileY[r][i];
    }
    struct Fields {
        // Filled by position below, so the order here and in each initialiser must agree: the
        // moments go soil, driving, reinforcement, then the two Bishop terms. Swapping two
        // pointers of the same type would still compile.
        double *fs, *xc, *yc;
        int* status;
        double *angle, *x1, *y1, *x2, *y2, *a, *d, *c, *e, *f;
    };
    auto put = [](const Fields& to, int i, const GlobalCircle& g) {
        to.fs[i] = g.fs;
        to.xc[i] = g.xc;
        to.yc[i] = g.yc;
        to.status[i] = g.status;
        to.angle[i] = g.exitAngle;
        to.x1[i] = g.arcX1;
        to.y1[i] = g.arcY1;
        to.x2[i] = g.arcX2;
        to.y2[i] = g.arcY2;
        to.a[i] = g.momentA;
        to.d[i] = g.momentD;
        to.c[i] = g.momentC;
        to.e[i] = g.momentE;
        to.f[i] = g.momentF;
    };
    // Elements 1..N of the row; element N + 1 ends it, when the row has room.
    auto putRow = [](std::span<float, 10001> field, const std::vector<float>& row) {
        const std::size_t n = row.size() - 1;
        for (std::size_t k = 1; k <= n; ++k) field[k] = row[k];
        // 6 centres fill elements 1..6 and put the zero at 7. A full grid of 10000 fills the
        // span's last element, 10000, and gets no end mark.
        if (n + 1 <= 10000) field[n + 1] = 0.0f;
    };
    for (int pass = 0; pass < Passes(); ++pass) {
        const Bank& bank = m_bank[pass];
        const bool s = pass == 0;
        const Fields slot = s ? Fields{app.m_globalFsStatic, app.m_globalXcStatic, app.m_globalYcStatic,
                                       app.m_globalStatusStatic, app.m_globalExitAngleStatic, app.m_globalArcX1Static,
                                       app.m_globalArcY1Static, app.m_globalArcX2Static, app.m_globalArcY2Static,
                                       app.m_globalMomentSoilStatic, app.m_globalMomentDrivingStatic,
                                       app.m_globalMomentReinfStatic, app.m_globalMomentBishopEStatic,
                                       app.m_globalMomentBishopFStatic}
                              : Fields{app.m_globalFsSeismic, app.m_globalXcSeismic, app.m_globalYcSeismic,
                                       app.m_globalStatusSeismic, app.m_globalExitAngleSeismic,
                                       app.m_globalArcX1Seismic, app.m_globalArcY1Seismic, app.m_globalArcX2Seismic,
                                       app.m_globalArcY2Seismic, app.m_globalMomentSoilSeismic,
                                       app.m_globalMomentDrivingSeismic, app.m_globalMomentReinfSeismic,
                                       app.m_globalMomentBishopESeismic, app.m_globalMomentBishopFSeismic};
        const Fields deep = s ? Fields{app.m_deepFsStatic, app.m_deepXcStatic, app.m_deepYcStatic,
                                       app.m_deepStatusStatic, app.m_deepExitAngleStatic, app.m_deepArcX1Static,
                                       app.m_deepArcY1Static, app.m_deepArcX2Static, app.m_deepArcY2Static,
                                       app.m_deepMomentSoilStatic, app.m_deepMomentDrivingStatic,
                                       app.m_deepMomentReinfStatic, app.m_deepMomentBishopEStatic,
                                       app.m_deepMomentBishopFStatic}
                              : Fields{app.m_deepFsSeismic, app.m_deepXcSeismic, app.m_deepYcSeismic,
                                       app.m_deepStatusSeismic, app.m_deepExitAngleSeismic, app.m_deepArcX1Seismic,
                                       app.m_deepArcY1Seismic, app.m_deepArcX2Seismic, app.m_deepArcY2Seismic,
                                       app.m_deepMomentSoilSeismic, app.m_deepMomentDrivingSeismic,
                                       app.m_deepMomentReinfSeismic, app.m_deepMomentBishopESeismic,
                                       app.m_deepMomentBishopFSeismic};
        auto& field = s ? app.m_globalFsFieldStatic : app.m_globalFsFieldSeismic;
        auto& deepField = s ? app.m_deepFsFieldStatic : app.m_deepFsFieldSeismic;
        for (int e = 0; e <= 100; ++e)
            if (bank.slotDone[e]) {
                put(slot, e, bank.slot[e]);
                putRow(field[e], bank.rows[e]);
            }
        // Runs before the copy below, so computed points replace the marks. With 5 points computed
        // after a reset, points 5..99 keep fs 100 and status -10.
        if (bank.deepReset)
            for (int p = 0; p < 100; ++p) {
                deep.fs[p] = 100.0;
                deep.xc[p] = deep.yc[p] = 0.0;
                deep.status[p] = -10;
                deep.angle[p] = 0.0;
            }
        for (int p = 0; p < 100; ++p)
            if (bank.deepDone[p]) {
                put(deep, p, bank.deep[p]);
                putRow(deepField[p], bank.deepRows[p]);
            }
    }
}
