#pragma once
// A launcher for tests: it starts nothing, records what would have been
// started, and claims as installed only the programs it is told about.

#include "framework/core/ProcessLauncher.h"

#include <set>
#include <utility>
#include <string>
#include <vector>

namespace fw {

class RecordingLauncher final : public ProcessLauncher {
public:
    struct Call {
        std::string program;
        std::vector<std::string> args;
    };

    // Programs FindProgram finds (as "/usr/bin/<name>"); everything when
    // installAll is true.
    explicit RecordingLauncher(std::set<std::string> installed = {"xdg-open"}, bool installAll = false)
        : m_installed(std::move(installed)), m_installAll(installAll)
    {
    }

    void Install(const std::string& program) { m_installed.insert(program); }
    void Uninstall(const std::string& program) { m_installed.erase(program); }
    // Makes the next starts of installed programs fail with this result
    // (an ExitedWithError one fails the StartOpener calls only, as a
    // program that ends badly is seen only by them).
    void FailWith(LaunchResult result) { m_failure = std::move(result); }

    std::string FindProgram(std::string_view name) const override;
    LaunchResult Start(std::string_view program, const std::vector<std::string>& args) override;
    LaunchResult StartOpener(std::string_view program, const std::vector<std::string>& args,
                             LateFailure onLateFailure = {}) override;

    const std::vector<Call>& Calls() const { return m_calls; }

private:
    std::set<std::string> m_installed;
    bool m_installAll;
    LaunchResult m_failure;
    std::vector<Call> m_calls;
};

} // namespace fw
