// libFuzzer target over the project-file loader. Any input must either be
// refused with the state left exactly as it was and a reason given, or be
// taken over; a taken-over project has a version of 0 or more and must
// save and load again to the same bytes.
//
// Most inputs are refused, so the check of a refusal is what the target
// pays for: it compares the state with a baseline taken after the last
// input that was taken over (the object's bytes and the text of its
// strings), instead of saving the whole project before and after every
// input. Only a taken-over input saves, loads and saves again.

#include "projectfile/ProjectFile.h"
#include "projectfile/ProjectFileSchema.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

// One design state for the whole run, as in the program; it looks for no
// data folder.
CQzApp& State()
{
    static CQzApp* app = new CQzApp(fw::XdgEnvironment{});
    return *app;
}

// FNV-1a over the text of every string the file holds. A string changed in
// its own buffer keeps the object's bytes; this catches it.
class StringHash {
public:
    void Item(kolv::file::FieldName, const int&) {}
    void Item(kolv::file::FieldName, const double&) {}
    void Item(kolv::file::FieldName, const std::string& value)
    {
        for (unsigned char c : value) m_hash = (m_hash ^ c) * 1099511628211ull;
        m_hash = (m_hash ^ value.size()) * 1099511628211ull;
    }
    template <class T>
    void Item(kolv::file::FieldName name, const T& from, const T& into)
    {
        Item(name, from);
        Item(name, into);
    }
    void Version(const int&) {}
    template <class T>
    void Spare(int, T)
    {
    }
    bool Holds(int) const { return true; }
    std::uint64_t Value() const { return m_hash; }

private:
    std::uint64_t m_hash = 14695981039346656037ull;
};

std::uint64_t HashStrings(const CQzApp& app)
{
    StringHash h;
    kolv::file::VisitProjectFile(app, h);
    return h.Value();
}

// The state as it stood after the last input that was taken over: every
// byte of the object (numbers, codes, the strings' sizes and buffers) and
// the text of its strings.
struct Baseline {
    std::vector<unsigned char> bytes = std::vector<unsigned char>(sizeof(CQzApp));
    std::uint64_t strings = 0;

    void Take(const CQzApp& app)
    {
        std::memcpy(bytes.data(), static_cast<const void*>(&app), sizeof(CQzApp));
        strings = HashStrings(app);
    }
    bool Holds(const CQzApp& app) const
    {
        return std::memcmp(bytes.data(), static_cast<const void*>(&app), sizeof(CQzApp)) == 0 &&
               HashStrings(app) == strings;
    }
};

Baseline& TheBaseline()
{
    static Baseline* baseline = [] {
        auto* b = new Baseline;
        b->Take(State());
        return b;
    }();
    return *baseline;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CQzApp& app = State();
    Baseline& baseline = TheBaseline();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const kolv::file::LoadResult result = kolv::file::LoadProjectBytes(app, bytes);
    if (!result.ok()) {
        if (result.reason.empty() || !baseline.Holds(app)) std::abort();
        return 0;
    }
    if (result.version < 0) std::abort();
    // What was taken over saves, loads back and saves to the same bytes.
    // The load makes the same checks as the save's own (CheckProjectBytes),
    // so a save the check refused would fail here too.
    const std::string saved = kolv::file::WriteProjectBytes(app);
    if (!kolv::file::LoadProjectBytes(app, saved).ok()) std::abort();
    if (kolv::file::WriteProjectBytes(app) != saved) std::abort();
    baseline.Take(app);
    return 0;
}
