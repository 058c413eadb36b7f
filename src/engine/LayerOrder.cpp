#include "engine/LayerOrder.h"

#include "engine/SizeBounds.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

namespace sizes {

namespace {

constexpr int kSlots = 100;

// A per-layer array of a list, stored as T, under its name in the file.
template <class T>
struct Column {
    const char* name;
    T* values;
    ValueKind kind;
};

struct LayerList {
    int count;
    Column<double> numbers[5];
    int numberCount;
    Column<int> types;
};

// The height a row of the table sorts by.
double SortKey(const CQzApp& app, double metres) { return LayerLengthAsShown(app, metres); }

bool Same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

template <class T>
void Reorder(const Column<T>& column, const std::vector<int>& from, std::vector<ValueBroughtBack>& changed)
{
    const std::vector<T> was(column.values, column.values + from.size());
    for (std::size_t k = 0; k < from.size(); ++k) {
        const T now = was[static_cast<std::size_t>(from[k])];
        if (Same(static_cast<double>(was[k]), static_cast<double>(now))) continue;
        changed.push_back({std::string(column.name) + "[" + std::to_string(k) + "]", static_cast<double>(was[k]),
                           static_cast<double>(now), column.kind});
        column.values[k] = now;
    }
}

void Order(const CQzApp& app, const LayerList& list, std::vector<ValueBroughtBack>& changed)
{
    const int n = std::clamp(list.count, 0, kSlots);
    const double* z = list.numbers[0].values;
    // A height that is no number, which no table takes, is refused by the
    // run as it stands (Error No.160), not moved.
    if (!std::all_of(z, z + n, [](double h) { return std::isfinite(h); })) return;
    std::vector<int> from(static_cast<std::size_t>(n));
    std::iota(from.begin(), from.end(), 0);
    std::stable_sort(from.begin(), from.end(),
                     [&](int a, int b) { return SortKey(app, z[a]) < SortKey(app, z[b]); });
    if (std::is_sorted(from.begin(), from.end())) return;
    for (int c = 0; c < list.numberCount; ++c) Reorder(list.numbers[c], from, changed);
    Reorder(list.types, from, changed);
}

} // namespace

void OrderLayerLists(CQzApp& app, std::vector<ValueBroughtBack>& changed)
{
    constexpr ValueKind kLength = ValueKind::Length, kRatio = ValueKind::Ratio;
    // F* and Rc are kept per row of the ANALYSIS table of the project's
    // reinforcement (the F* table shows that table's heights; Rc belongs to
    // the geosynthetic one).
    const bool metal = IsMetalReinforcement(app.m_reinforcementKind);
    const Column<double> fstar{"m_layerUserFstar", app.m_layerUserFstar, kRatio};
    const LayerList lists[] = {
        {app.m_geoLayerCount, {{"m_geoLayerElevation", app.m_geoLayerElevation, kLength}}, 1,
         {"m_geoLayerType", app.m_geoLayerType, ValueKind::Choice}},
        {app.m_geoLayerCountAnl,
         {{"m_geoLayerElevationAnl", app.m_geoLayerElevationAnl, kLength},
          {"m_geoLayerLengthAnl", app.m_geoLayerLengthAnl, kLength},
          {"m_layerRcInput", app.m_layerRcInput, kRatio},
          fstar},
         metal ? 3 : 4,
         {"m_geoLayerTypeAnl", app.m_geoLayerTypeAnl, ValueKind::Choice}},
        {app.m_metalLayerCount,
         {{"m_metalLayerElevation", app.m_metalLayerElevation, kLength},
          {"m_metalLayerSh", app.m_metalLayerSh, kLength}},
         2,
         {"m_metalLayerType", app.m_metalLayerType, ValueKind::Choice}},
        {app.m_metalLayerCountAnl,
         {{"m_metalLayerElevationAnl", app.m_metalLayerElevationAnl, kLength},
          {"m_metalLayerLengthAnl", app.m_metalLayerLengthAnl, kLength},
          {"m_metalLayerShAnl", app.m_metalLayerShAnl, kLength},
          fstar},
         metal ? 4 : 3,
         {"m_metalLayerTypeAnl", app.m_metalLayerTypeAnl, ValueKind::Choice}},
    };
    for (const LayerList& list : lists) Order(app, list, changed);
}

int FirstLayerNotAboveItsLower(const CQzApp& app, const double* z, int n)
{
    for (int k = 1; k < std::clamp(n, 0, kSlots); ++k)
        if (std::isfinite(z[k]) && std::isfinite(z[k - 1]) &&
            LayerLengthAsShown(app, z[k]) <= LayerLengthAsShown(app, z[k - 1]))
            return k + 1;
    return 0;
}

} // namespace sizes
