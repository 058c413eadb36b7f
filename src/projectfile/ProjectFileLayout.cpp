/*
 * Runs the schema walk over a throwaway state with a visitor that records a row per item instead
 * of transferring data. The version gate sets a running version that stamps the rows after it, so
 * rows depend on walk order.
 */
#include "projectfile/ProjectFileLayout.h"

#include "projectfile/ProjectFileLimits.h"
#include "projectfile/ProjectFileSchema.h"

#include <memory>
#include <type_traits>

namespace kolv::file {

namespace {

class DescribeVisitor {
public:
    template <class T>
    void Item(FieldName name, const T&)
    {
        Add(TypeOf<T>(), FieldNameText(name), false);
    }
    template <class T>
    void Item(FieldName name, const T&, const T&)
    {
        Add(TypeOf<T>(), FieldNameText(name), false);
    }
    void Version(const int&) { Add(StoredType::Int, "m_fileVersionRead", false); }
    template <class T>
    void Spare(int count, T)
    {
        for (int k = 0; k < count; ++k) Add(TypeOf<T>(), "", true);
    }
    // Answers true for every version so that no group is skipped. Items visited before the first
    // call keep 0; later ones carry the version of the latest call.
    bool Holds(int version)
    {
        m_since = version;
        return true;
    }

    std::vector<LayoutItem> m_items;

private:
    template <class T>
    static StoredType TypeOf()
    {
        // Any type other than int and double is listed as String, so a new stored kind needs its
        // own branch.
        if constexpr (std::is_same_v<T, int>)
            return StoredType::Int;
        else if constexpr (std::is_same_v<T, double>)
            return StoredType::Double;
        else
            return StoredType::String;
    }

    void Add(StoredType type, std::string field, bool spare)
    {
        LayoutItem item;
        // Taken before the push, so the first row gets 0 and position equals the row's index.
        item.position = static_cast<int>(m_items.size());
        item.type = type;
        item.field = std::move(field);
        item.sinceVersion = m_since;
        item.spare = spare;
        m_items.push_back(std::move(item));
    }

    int m_since = 0;
};

} // namespace

std::vector<LayoutItem> DescribeProjectFile()
{
    // The walk needs fields to point at; their values do not matter.
    const auto app = std::make_unique<const CQzApp>(fw::XdgEnvironment{});
    DescribeVisitor visitor;
    VisitProjectFile(*app, visitor);
    // A member is not moved implicitly on return; without std::move the vector would be copied.
    return std::move(visitor.m_items);
}

} // namespace kolv::file
