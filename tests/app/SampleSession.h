#pragma once
// What the tests of the sample projects of examples/ share: where the
// samples lie, their bytes, and what differs between two states.

#include "RunSession.h"

#include "projectfile/ProjectFileTestSupport.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <variant>
#include <string>

namespace kolv::test {

// examples/ of the source tree, with its "/".
inline std::string ExamplesFolder()
{
    return (std::filesystem::path(KOLV_TEST_DATA_DIR).parent_path().parent_path() / "examples").string() + "/";
}

inline std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stored fields whose values differ between two states, a line each
// with both values ("" when none does).
inline std::string StoredDifferences(const CQzApp& was, const CQzApp& is)
{
    using file::StoredItems;
    const auto before = StoredItems(was, true);
    const auto after = StoredItems(is, true);
    auto text = [](const file::StoredValue& v) {
        std::ostringstream o;
        std::visit([&o](const auto& x) { o << x; }, v);
        return o.str();
    };
    std::string out;
    for (std::size_t k = 0; k < std::min(before.size(), after.size()); ++k)
        if (before[k].field != "m_fileVersionRead" && before[k].value != after[k].value)
            out += before[k].field + ": " + text(before[k].value) + " -> " + text(after[k].value) + "\n";
    return out;
}

} // namespace kolv::test
