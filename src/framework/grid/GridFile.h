#pragma once
// The grid's own file: plain UTF-8 text, one record per line, so that a
// saved grid can be read back exactly and looked at in an editor.
//
//   KOLV-GRID 1
//   shape <header rows> <max cols> <max rows> <visible rows>
//   width * <chars>                  default column width
//   width <col> <chars>
//   rowcolors <odd back> <odd fore> <even back> <even fore>   (RRGGBB)
//   print <weight> <points> <orientation> <fit 0|1> <export formatting 0|1>
//   header <text>                    print header
//   footer <text>                    print footer
//   span <col> <row> <cols> <rows>
//   style <where> <attr> <order> <value>
//       where: sheet | col <c> | row <r> | cell <c> <r>
//       attr:  type | decimals | align | fore | locked | textmode
//       order: the sequence in which the settings were made (the later wins)
//   text <col> <row> <text>
//   end
//
// Texts escape "\" as "\\", line feed as "\n", carriage return as "\r" and
// tab as "\t". Rows are the grid's own numbers (header rows from -1000).

#include <string>

namespace fw {

class Grid;

class GridFile {
public:
    static bool Save(const Grid& grid, const std::string& path, std::string* error);
    // On failure the grid is left as it was.
    static bool Load(Grid& grid, const std::string& path, std::string* error);
};

} // namespace fw
