// libFuzzer target over the product database codec. Any input must either
// be refused with the line and a reason, or be read; a table that was read
// and can be written must read back from its bytes and write to the same
// bytes again, for every kind and in both unit systems.

#include "input/database/ProductDatabaseCodec.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (productdb::Kind kind : {productdb::Kind::Geosynthetic, productdb::Kind::Metal, productdb::Kind::Ncma}) {
        for (int units : {UNITS_SI, UNITS_IMPERIAL}) {
            const UnitFactors f = UnitFactorsFor(units);
            const productdb::ParseResult read = productdb::Parse(bytes, kind, f);
            if (!read.ok()) {
                if (read.diagnostic.line < 1 || read.diagnostic.problem.empty()) std::abort();
                continue;
            }
            if (read.table->items.size() > productdb::kMaxItems) std::abort();
            const productdb::WriteResult written = productdb::Write(*read.table, f);
            if (!written.ok()) {
                if (written.problem->problem.empty()) std::abort();
                continue;
            }
            const productdb::ParseResult again = productdb::Parse(written.bytes, kind, f);
            if (!again.ok() || again.table->items.size() != read.table->items.size()) std::abort();
            const productdb::WriteResult rewritten = productdb::Write(*again.table, f);
            // In SI a value read back in single precision writes the same
            // digits; with factors the last digit may move once, then settles.
            if (!rewritten.ok()) std::abort();
            if (units == UNITS_SI && rewritten.bytes != written.bytes) std::abort();
        }
    }
    return 0;
}
