// Writes the seed corpus of the product database fuzzer: the placeholder
// files of every kind in both unit systems, an older file without its
// format-code line, and files the reader must refuse (cut short, a count
// over 100, a file of another kind, a blank field, "nan").

#include "input/database/ProductDatabaseCodec.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

int g_written = 0;

void Put(const std::string& folder, const std::string& bytes)
{
    const std::string path = folder + "/seed" + std::to_string(g_written++);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0) {
        std::perror(path.c_str());
        std::exit(1);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) return 2;
    const std::string folder = argv[1];
    using productdb::Kind;
    for (Kind kind : {Kind::Geosynthetic, Kind::Metal, Kind::Ncma})
        for (int units : {UNITS_SI, UNITS_IMPERIAL}) {
            const UnitFactors f = UnitFactorsFor(units);
            productdb::Table t = productdb::PlaceholderTable(kind, units == UNITS_SI, units != UNITS_SI, f);
            t.items.push_back(t.items.front());
            t.items.back().name = "Second product with a longer name";
            const std::string bytes = productdb::Write(t, f).bytes;
            Put(folder, bytes);
            Put(folder, bytes.substr(0, bytes.size() / 2));
            std::string lf;
            for (char c : bytes)
                if (c != '\r') lf += c;
            Put(folder, lf);
            // An older file: the count first, no format-code line.
            Put(folder, bytes.substr(bytes.find('\n') + 1));
        }
    Put(folder, "2001\r\n150\r\n");
    Put(folder, "2001\n1\nA\n        1.00000            nan\n");
    Put(folder, "2007\n1\nSteel\n      450.00000                     0.48000      100.00000        0.90000\n");
    return 0;
}
