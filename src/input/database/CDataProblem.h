#pragma once
// The missing-file dialog: asked when no product database file is known
// (or the known one cannot be read), it lets the user locate a file or
// create one. The caller reads only m_choice.

#include "input/common/InputDialog.h"

#include <string>

class CDataProblem : public input::InputDialog {
public:
    static constexpr int kLocate = 0;
    static constexpr int kCreate = 1;
    static constexpr int kCancel = 2;
    static constexpr int kMessage = 2296;
    static constexpr int kLastDatabase = 2442;
    static constexpr int kCreateFile = 2295;

    explicit CDataProblem(fw::Window* parent = nullptr);

    int m_choice = kCancel;
    std::string m_message;
    std::string m_lastDatabase;

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void OnOK() override;
    void OnCancel() override;

    // The message for the file kind in use.
    static std::string MessageFor(int ncmaActive, int reinforcementKind);

private:
    static const fw::EventEntry kEvents[];
    void OnCreateFile();
};
