#pragma once
// The product database files: plain text, one file per kind of product.
//
//   line 1   format code ("2001" geosynthetics, "2003" NCMA, "2007" metal)
//   line 2   item count, 0 to 100
//   per item a name line and value lines of up to five fields, each value
//   right-aligned in exactly 15 characters with five decimals ("%15.5f").
//
// Files hold SI values; a table holds display values (the file value times
// the display factor of its quantity). Older files have no format-code
// line: their first line is the count, and a geosynthetic item of such a
// file has only its first 49 values (the rest keep the table defaults).
//
// This is a pure codec: bytes in, a table or the reason out, and a table
// to bytes. It writes in the C locale whatever the process locale is, with
// CR LF line ends, and reads LF and CR LF alike. A file that is cut short,
// has a field that is no number, a count over 100 or belongs to another
// kind is refused with the line that is wrong, never half read.

#include "state/Units.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace productdb {

enum class Kind { Geosynthetic, Metal, Ncma };

inline constexpr int kCodeGeosynthetic = 2001;
inline constexpr int kCodeNcma = 2003;
inline constexpr int kCodeMetal = 2007;
inline constexpr int kMaxItems = 100;
// The longest name and the widest value a line of the file carries.
inline constexpr int kMaxNameLength = 38;
inline constexpr int kFieldWidth = 15;
// A curve point that is not given (in the unit of the table).
inline constexpr double kNotGiven = 10000001.0;
// Values the save writes at most: value 1 and value 6 of a geosynthetic
// record, T-ult of an NCMA product (display units).
inline constexpr double kSaveClamp = 100000.0;

inline constexpr int kGeosynValues = 70;
inline constexpr int kGeosynOlderValues = 49; // files without a format-code line
inline constexpr int kMetalValues = 5;
inline constexpr int kNcmaValues = 44;

// The quantity of a value, which picks its display factor.
enum class Unit : unsigned char { None, ForcePerLength, Pressure, Strength, SmallLength, Area };

struct Item {
    std::string name;
    std::vector<double> values; // display units, ValueCount(kind) of them
};

struct Table {
    Kind kind = Kind::Geosynthetic;
    int formatCode = kCodeGeosynthetic;
    std::vector<Item> items; // at most kMaxItems
};

// Why a file was refused: the 1-based line and what is wrong with it.
struct Diagnostic {
    int line = 0;
    std::string problem;
    std::string Text() const; // "line 7: ..."
};

struct ParseResult {
    std::optional<Table> table;
    Diagnostic diagnostic; // when there is no table
    bool ok() const { return table.has_value(); }
};

// Why a table cannot be written: the 0-based item, and what does not fit.
struct WriteProblem {
    int item = -1;
    std::string problem;
};

struct WriteResult {
    std::string bytes;
    std::optional<WriteProblem> problem; // nothing is written when set
    bool ok() const { return !problem.has_value(); }
};

int FormatCode(Kind kind);
int ValueCount(Kind kind);
// The values of each line of an item, in file order.
const std::vector<int>& LineSizes(Kind kind);
Unit UnitOf(Kind kind, int value); // value: 0-based
double FactorOf(const UnitFactors& f, Unit unit);

// The value an item slot holds before anything is read into it (display
// units); `slot` matters only for the first CRult and CRcr stress, which
// the first five slots hold as 100.
double TableDefault(Kind kind, int value, int slot);
Item DefaultItem(Kind kind, int slot);

// The one record a new file gets. Metal mats and strips differ; `strips`
// is read only for Kind::Metal.
Table PlaceholderTable(Kind kind, bool strips, bool imperial, const UnitFactors& f);

// Reads a file. Values come back in display units: the file value times
// the display factor.
ParseResult Parse(std::string_view bytes, Kind kind, const UnitFactors& f);

// Writes a table: values divided by their display factors, CR and LF
// taken out of names. A name over 38 characters or a value that does not
// fit its 15 characters is refused, naming the item.
WriteResult Write(const Table& table, const UnitFactors& f);

// The save's clamp of a few values at 100000 (display units), in the table.
void ApplySaveClamp(Table& table);

// One value as the file holds it ("%15.5f" in the C locale), or nothing
// when it does not fit 15 characters.
std::optional<std::string> FormatField(double value);

} // namespace productdb
