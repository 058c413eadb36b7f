#pragma once
// The circle search of the global stability analysis, without a window.
// Built on the user-interface thread from the design state (it copies what
// it reads), it runs its stages on any thread, and writes its results into
// the design state only through Commit, on the user-interface thread.
//
// The centres of an exit point are evaluated on a pool of threads, one
// kernel work area per thread, each outcome into its own slot; the critical
// circle is then picked in centre order (CriticalCentre), so the results
// are the same, bit for bit, for any thread count.

#include "global/kernel/SlipCircleKernel.h"
#include "global/model/SlopeModel.h"
#include "global/model/TerrainCheck.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <span>
#include <stop_token>
#include <string>
#include <vector>

struct CQzApp;
class CentrePool;

// What the search learnt of one centre of an exit's grid.
struct CentreOutcome {
    double fs = kSlipNoFs;
    int status = SLIP_STATUS_VALID; // the kernel's, or 22 / 25 when turned away
    bool turnedAway = false;        // never handed to the kernel
};

// The critical centre of an exit: the index of `centres` (not empty, in
// centre order) whose circle is stored. Valid circles (status 0) and circles
// that carry a factor of safety despite a warning (60, 80: Fs below
// 1,000,000) by the least Fs; then Bishop's paradox (85: the reinforcement
// outweighs the driving moment, a safe circle whose Fs is huge); then the
// kernel's outcomes without a factor (its rejections for the geometry, 20,
// 30, 40, 50, and 96, 100); last the centres turned away before the kernel.
// Among equals the lower Fs, then the later centre.
int CriticalCentre(std::span<const CentreOutcome> centres);

// The critical circle of one exit point, wall frame, as stored.
struct GlobalCircle {
    double fs = 0.0;
    double xc = 0.0, yc = 0.0;
    int status = 0;
    double exitAngle = 0.0; // degrees
    double arcX1 = 0.0, arcY1 = 0.0, arcX2 = 0.0, arcY2 = 0.0;
    double momentA = 0.0, momentD = 0.0, momentC = 0.0, momentE = 0.0, momentF = 0.0;
};

// Where the search is, for the progress texts.
struct GlobalSearchProgress {
    int pass = 0;       // 0 static, 1 seismic
    int exitSlot = -1;  // 0..99 layer, 100 toe, 101 deep-seated; -1 before the first
    int deepPoint = 0;  // p while exitSlot is 101
    double deepXp = 0.0; // m, wall frame
    double centreX = 0.0, centreY = 0.0; // m, wall frame
};

struct GlobalSearchOptions {
    int threads = 1;          // 1 or more
    int rerun = 0;            // 1: only exit `rerunExit`, over its own grid
    int rerunExit = 0;        // 0..99 layer, 100 toe, 101 deep-seated point `rerunDeepPoint`
    int rerunDeepPoint = 1000;
    int deepOnly = 0;         // 1: the deep-seated analysis only
};

class GlobalSearch {
public:
    GlobalSearch(const CQzApp& app, const GlobalSearchOptions& options);
    ~GlobalSearch();
    GlobalSearch(const GlobalSearch&) = delete;
    GlobalSearch& operator=(const GlobalSearch&) = delete;

    // --- refusals found while building, shown by the caller ---
    const SlopeModel& Model() const { return *m_model; }
    const TerrainConflict& Conflict() const { return m_conflict; }
    // 1-based number of the last stratum-1 point under the battered facing; 0 none.
    int RestrictedPoint() const { return m_restrictedPoint; }
    // Why a grid of centres the run reads cannot be searched (a corner that
    // is not a number); empty when every one can.
    const std::string& GridRefusal() const { return m_gridRefusal; }
    bool Refused() const;

    int Passes() const { return m_seismic ? 2 : 1; }
    double SeismicKh() const { return m_kh; } // of the seismic pass
    int LayerCount() const { return m_layerCount; }
    const GlobalSearchOptions& Options() const { return m_options; }

    // Takes the deep-seated grid and points again, after a dialog stored them;
    // false, and refused, when a corner of the common one is not a number.
    bool ReadDeepGrid(const CQzApp& app);

    // Worker stages; false when stopped before the end.
    // The layer and toe exits of a full run, or the one exit of a re-run.
    bool RunExits(int pass, std::stop_token stop);
    // Every deep-seated point (a re-run of slot 101: its one point).
    bool RunDeep(int pass, std::stop_token stop);
    // The user declined the deep-seated analysis (or it was not asked for):
    // every deep-seated point of the pass reads Fs 100, status -10.
    void ResetDeep(int pass);

    // Writes what the stages computed (user-interface thread).
    void Commit(CQzApp& app) const;

    GlobalSearchProgress Progress() const;
    long long CirclesEvaluated() const { return m_circles.load(); }

    // Everything in order on the calling thread: both passes, the deep
    // points when `goDeep`. For batch runs, tests and benchmarks.
    bool RunAll(bool goDeep, std::stop_token stop = {});

    // The results, for tests: pass 0 or 1; slot 0..100, deep point p.
    const GlobalCircle& Slot(int pass, int slot) const { return m_bank[pass].slot[slot]; }
    const GlobalCircle& Deep(int pass, int p) const { return m_bank[pass].deep[p]; }
    const std::vector<float>& FsRow(int pass, int slot) const { return m_bank[pass].rows[slot]; }
    const std::vector<float>& DeepFsRow(int pass, int p) const { return m_bank[pass].deepRows[p]; }

private:
    struct Grid {
        double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
        int nx = 1, ny = 1;
    };
    struct Bank {
        GlobalCircle slot[101];
        bool slotDone[101] = {};
        std::vector<float> rows[101]; // element k is centre k; element 0 unused
        GlobalCircle deep[100];
        bool deepDone[100] = {};
        std::vector<float> deepRows[100];
        bool deepReset = false;
    };

    bool RunExit(int pass, int slot, int deepPoint, double exitX, double exitY, const Grid& grid,
                 std::stop_token stop, GlobalCircle& circle, std::vector<float>& row);
    void SetProgress(int pass, int slot, int p, double xp);
    void TakeDeepGrid(const CQzApp& app);
    bool DeepGridHoldsNumbers();
    void RefuseDeepPoints(); // Xp that is not a number

    GlobalSearchOptions m_options;
    std::unique_ptr<SlopeModel> m_model;
    TerrainConflict m_conflict;
    int m_restrictedPoint = 0;
    std::string m_gridRefusal;
    bool m_seismic = false;
    double m_kh = 0.0;
    double m_phiReinforced = 0.0;
    int m_layerCount = 0;
    double m_faceX[100] = {}, m_elevation[100] = {};
    std::unique_ptr<SlipCircleInput> m_input[2]; // per pass: model, diagrams, kh
    int m_startCount[102] = {};
    Grid m_common, m_exitGrid[101], m_deepCommon, m_deepGrid[100];
    int m_deepNp = 0;
    double m_deepXpInitial = 0.0, m_deepXpFinal = 0.0;
    std::unique_ptr<Bank[]> m_bank; // static, seismic
    std::unique_ptr<CentrePool> m_pool;

    mutable std::mutex m_progressMutex;
    GlobalSearchProgress m_progress;
    std::atomic<long long> m_circles{0};
};
