// libFuzzer target over the project-file loader. Any input must either be
// refused with the state left exactly as it was and a reason given, or be
// taken over; a taken-over project has a version of 0 or more and must
// save and load again to the same bytes.

#include "projectfile/ProjectFile.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

namespace {

// One design state for the whole run, as in the program; it looks for no
// data folder.
CQzApp& State()
{
    static CQzApp* app = new CQzApp(fw::XdgEnvironment{});
    return *app;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CQzApp& app = State();
    const std::string before = kolv::file::WriteProjectBytes(app);
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const kolv::file::LoadResult result = kolv::file::LoadProjectBytes(app, bytes);
    if (!result.ok()) {
        if (result.reason.empty() || kolv::file::WriteProjectBytes(app) != before) std::abort();
        return 0;
    }
    if (result.version < 0) std::abort();
    // What was taken over saves (the save's own check lets it through),
    // loads back and saves to the same bytes.
    const std::string saved = kolv::file::WriteProjectBytes(app);
    if (!kolv::file::CheckProjectBytes(saved).ok()) std::abort();
    if (!kolv::file::LoadProjectBytes(app, saved).ok()) std::abort();
    if (kolv::file::WriteProjectBytes(app) != saved) std::abort();
    return 0;
}
