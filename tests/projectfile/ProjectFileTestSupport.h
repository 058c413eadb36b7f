#pragma once
// Helpers of the project-file tests: fresh design states, a state with
// every stored field set to its own value, the stored values of a state
// in file order, and files of any version with the byte offset of each
// item, for patching.

#include "projectfile/ProjectArchive.h"
#include "projectfile/ProjectFileLimits.h"
#include "projectfile/ProjectFileSchema.h"

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace kolv::test::file {

using kolv::file::FieldName;

// A design state at its defaults that looks for no data folder.
inline std::unique_ptr<CQzApp> FreshState()
{
    return std::make_unique<CQzApp>(fw::XdgEnvironment{});
}

using StoredValue = std::variant<int, double, std::string>;

struct StoredItem {
    std::string field;
    StoredValue value;
};

// The stored fields of a state in file order (spare slots left out). For
// an item written from one field and read into another, `asWritten`
// picks the field a save writes, otherwise the field a load fills.
class CollectVisitor {
public:
    explicit CollectVisitor(bool asWritten) : m_asWritten(asWritten) {}

    template <class T>
    void Item(FieldName name, const T& value)
    {
        m_items.push_back({kolv::file::FieldNameText(name), value});
    }
    template <class T>
    void Item(FieldName name, const T& from, const T& into)
    {
        m_items.push_back({kolv::file::FieldNameText(name), m_asWritten ? from : into});
    }
    void Version(const int& value) { m_items.push_back({"m_fileVersionRead", value}); }
    template <class T>
    void Spare(int, T)
    {
    }
    bool Holds(int) const { return true; }

    std::vector<StoredItem> m_items;

private:
    bool m_asWritten;
};

inline std::vector<StoredItem> StoredItems(const CQzApp& app, bool asWritten)
{
    CollectVisitor visitor(asWritten);
    kolv::file::VisitProjectFile(app, visitor);
    return std::move(visitor.m_items);
}

// The stored fields whose values differ between two states, a line each
// with both values ("" when none does).
inline std::string StoredDifferences(const CQzApp& was, const CQzApp& is)
{
    const auto before = StoredItems(was, true);
    const auto after = StoredItems(is, true);
    auto text = [](const StoredValue& v) {
        std::ostringstream o;
        o.precision(17); // 50 -> 49.999999999999993 shows what moved
        std::visit([&o](const auto& x) { o << x; }, v);
        return o.str();
    };
    std::string out;
    for (std::size_t k = 0; k < std::min(before.size(), after.size()); ++k)
        if (before[k].field != "m_fileVersionRead" && before[k].value != after[k].value)
            out += before[k].field + ": " + text(before[k].value) + " -> " + text(after[k].value) + "\n";
    return out;
}

// Gives every stored field a value of its own, different from its default:
// ints 1000 + position, doubles position + 0.375, texts with accents,
// a character beyond the 16-bit range and, every tenth, more than 255
// code units. Counts, codes, indexes and switches then get a value within
// their bound that differs from their default.
class FillVisitor {
public:
    template <class T>
    void Item(FieldName, T& value)
    {
        Set(value);
        ++m_position;
    }
    template <class T>
    void Item(FieldName, T& from, T&)
    {
        Set(from);
        ++m_position;
    }
    void Version(int&) { ++m_position; }
    template <class T>
    void Spare(int count, T)
    {
        m_position += count;
    }
    bool Holds(int) const { return true; }

private:
    void Set(int& value) { value = 1000 + m_position; }
    void Set(double& value) { value = m_position + 0.375; }
    void Set(std::string& value)
    {
        value = "Wänd " + std::to_string(m_position) + " €\xF0\x9D\x84\x9E";
        if (m_position % 10 == 0) value += std::string(300, 'x');
    }

    int m_position = 0;
};

class InRangeVisitor {
public:
    InRangeVisitor(CQzApp& target, const CQzApp& defaults) : m_target(target), m_defaults(defaults) {}

    void Range(FieldName, int& value, int lo, int hi)
    {
        // The same field of the default state, found by its place in the record.
        const auto offset = reinterpret_cast<const char*>(&value) - reinterpret_cast<const char*>(&m_target);
        const int original = *reinterpret_cast<const int*>(reinterpret_cast<const char*>(&m_defaults) + offset);
        value = original == hi ? lo : hi;
    }
    void Flag(FieldName name, int& value) { Range(name, value, 0, 1); }

private:
    CQzApp& m_target;
    const CQzApp& m_defaults;
};

inline void FillDistinct(CQzApp& app)
{
    FillVisitor fill;
    kolv::file::VisitProjectFile(app, fill);
    const auto defaults = FreshState();
    InRangeVisitor inRange(app, *defaults);
    kolv::file::VisitBoundedFields(app, inRange);
}

// A file of the given version as a program of that version wrote it,
// with the byte offset at which each item starts (file order, spare slots
// included, named "").
class VersionedWriter {
public:
    explicit VersionedWriter(int version) : m_version(version) {}

    void Item(FieldName name, const int& value)
    {
        Mark(name, 'i');
        m_out.WriteInt(value);
    }
    void Item(FieldName name, const double& value)
    {
        Mark(name, 'd');
        m_out.WriteDouble(value);
    }
    void Item(FieldName name, const std::string& value)
    {
        Mark(name, 's');
        m_out.WriteString(value);
    }
    template <class T>
    void Item(FieldName name, const T& from, const T&)
    {
        Item(name, from);
    }
    void Version(const int&)
    {
        Mark(FieldName{"m_fileVersionRead"}, 'i');
        m_out.WriteInt(m_version);
    }
    template <class T>
    void Spare(int count, T value)
    {
        for (int k = 0; k < count; ++k) Item(FieldName{}, value);
    }
    bool Holds(int version) const { return m_version >= version; }

    struct Offset {
        std::string field;
        std::size_t byte;
        char type; // 'i' int, 'd' double, 's' string
    };
    std::vector<Offset> m_offsets;

    std::string Bytes() { return m_out.Bytes(); }

private:
    void Mark(FieldName name, char type)
    {
        m_offsets.push_back({kolv::file::FieldNameText(name), m_out.Bytes().size(), type});
    }

    int m_version;
    kolv::file::ArchiveWriter m_out;
};

inline std::string FileOfVersion(const CQzApp& app, int version)
{
    VersionedWriter writer(version);
    kolv::file::VisitProjectFile(app, writer);
    return writer.Bytes();
}

// Bytes of one int or double, little-endian, for patching a file.
inline std::string IntBytes(int value)
{
    kolv::file::ArchiveWriter out;
    out.WriteInt(value);
    return out.Take();
}

inline std::string DoubleBytes(double value)
{
    kolv::file::ArchiveWriter out;
    out.WriteDouble(value);
    return out.Take();
}

} // namespace kolv::test::file
