#pragma once
// The project file's layout as a table: one row per stored item of a
// version-23 file, in file order, with its position, stored type, field
// and the oldest version that holds it. Made by walking the same schema
// that reads and writes the file; for checks and for looking at a file.

#include <string>
#include <vector>

namespace kolv::file {

enum class StoredType { Int, Double, String };

struct LayoutItem {
    int position = 0;     // counted from 0 in a file of version 15 or later
    StoredType type = StoredType::Int;
    std::string field;    // "m_geoLayerType[3]"; "" for a spare slot
    int sinceVersion = 0; // 0: every version (the header); 10: main block; K: group K
    bool spare = false;   // a slot of no field, written with a fixed value
};

std::vector<LayoutItem> DescribeProjectFile();

} // namespace kolv::file
