#pragma once
// The run of the global stability search: a small window with the circle
// being analysed, OK to start, Cancel to stop. The search runs off the
// user-interface thread; its questions (the deep-seated analysis, the
// deep-seated grid, a terrain conflict) open here between its stages, and
// its results reach the design state only when it completes.

#include "framework/ui/Dialog.h"

#include <memory>
#include <string>
#include <thread>

class GlobalSearch;
struct DeepGridSnapshot;

class CGlobalRun final : public fw::Dialog {
public:
    explicit CGlobalRun(fw::Window* parent = nullptr);
    ~CGlobalRun() override;

    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void DoDataExchange(fw::DataExchange& dx) override;

    // Set by the caller.
    int m_rerun = 0;        // 1: only exit m_rerunExit over its own grid
    int m_rerunExit = 0;    // 0..99 layer, 100 toe, 101 deep-seated point m_rerunDeepPoint
    int m_rerunDeepPoint = 1000;
    int m_deepOnly = 0;     // 1: the deep-seated analysis only
    int m_threads = 0;      // 0: one per processor
    // Read back.
    int m_completed = 0;    // 1: the search ran to its end and its results are stored
    int m_conflictCode = 0; // 1, 3..6 terrain conflict; 1654 a point under the facing; 9 terrain not modelled
    int m_deepInProgress = 0;

    // The texts of the window.
    std::string m_statusText, m_xcValue, m_ycValue, m_textBeforeXc, m_textBeforeYc, m_textAfterYc;
    std::string m_textBeforeNumber, m_textAfterNumber, m_numberText, m_toeText;

    // How often the texts follow the search, ms.
    static constexpr unsigned kProgressInterval = 200;
    static constexpr int kProgressTimer = 1;

private:
    enum class Stage { Exits, Deep };
    bool Refuse();
    // A refusal met once the search has begun: nothing is written, and what
    // the run's dialogs stored goes, as after Cancel.
    void EndRefused();
    void Start(int pass, Stage stage);
    void StageDone(bool finished);
    void AfterExits();
    void NextPass();
    void Finish();
    void ShowProgress();
    void OnTimer(int id);
    void OnHelp();

    double m_lengthFactor = 1.0;
    std::unique_ptr<GlobalSearch> m_search;
    std::unique_ptr<DeepGridSnapshot> m_deepGrid; // restored on Cancel
    std::jthread m_worker;
    std::shared_ptr<CGlobalRun*> m_life; // posted tasks find the dialog through it
    int m_pass = 0;
    Stage m_stage = Stage::Exits;
    static const fw::EventEntry kEvents[];
};
