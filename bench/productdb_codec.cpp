// Cost of reading and writing a full geosynthetic product database file
// (100 products of 70 values, Imperial units): together under 2 ms.

#include "input/database/ProductDatabaseCodec.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Writer and parser share these factors, so a value converted on writing is converted back by the
// same ones on reading.
const UnitFactors kImperial = UnitFactorsFor(UNITS_IMPERIAL);

// Clones the placeholder's first item until the table holds kMaxItems; only the name and values[1]
// differ between rows.
productdb::Table FullTable()
{
    productdb::Table t = productdb::PlaceholderTable(productdb::Kind::Geosynthetic, false, true, kImperial);
    // Taken as a copy, because the clear below destroys the element that a reference would point
    // to.
    const productdb::Item first = t.items[0];
    t.items.clear();
    for (int i = 0; i < productdb::kMaxItems; ++i) {
        productdb::Item item = first;
        item.name = "Uniaxial geogrid product #" + std::to_string(i + 1);
        // Rises by 250 a row: 1000 for the first item, 25750 for the hundredth.
        item.values[1] = 1000.0 + 250.0 * i;
        t.items.push_back(item);
    }
    return t;
}

void BM_ParseGeosynthetic100(benchmark::State& state)
{
    // Built before the loop, so the timing covers the parse alone.
    const std::string bytes = productdb::Write(FullTable(), kImperial).bytes;
    for (auto _ : state) {
        productdb::ParseResult r = productdb::Parse(bytes, productdb::Kind::Geosynthetic, kImperial);
        // Without this the compiler could drop a parse whose result nobody reads.
        benchmark::DoNotOptimize(r);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_ParseGeosynthetic100)->Unit(benchmark::kMicrosecond);

void BM_WriteGeosynthetic100(benchmark::State& state)
{
    const productdb::Table table = FullTable();
    for (auto _ : state) {
        productdb::WriteResult w = productdb::Write(table, kImperial);
        benchmark::DoNotOptimize(w);
    }
}
BENCHMARK(BM_WriteGeosynthetic100)->Unit(benchmark::kMicrosecond);

void BM_ParseAndWriteGeosynthetic100(benchmark::State& state)
{
    const std::string bytes = productdb::Write(FullTable(), kImperial).bytes;
    for (auto _ : state) {
        productdb::ParseResult r = productdb::Parse(bytes, productdb::Kind::Geosynthetic, kImperial);
        // Takes the table just parsed, not the one the bytes came from, so each pass is a full
        // round trip.
        productdb::WriteResult w = productdb::Write(*r.table, kImperial);
        benchmark::DoNotOptimize(w);
    }
}
BENCHMARK(BM_ParseAndWriteGeosynthetic100)->Unit(benchmark::kMicrosecond);

} // namespace
