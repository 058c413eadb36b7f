#pragma once
// Hand-worked expectations of a DXF drawing, checked by reading the file
// with ezdxf through the distribution's python (tests/export/dxf/check_dxf.py).

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace dxfcheck {

using XY = std::pair<double, double>;

struct Polyline {
    std::string layer;
    std::vector<XY> vertices;
};
struct Line {
    std::string layer;
    XY start, end;
};
struct Arc {
    std::string layer;
    XY center;
    double radius = 0;
    // Checked when set: the points the start and end angles give.
    bool hasStartPoint = false;
    XY startPoint;
    bool hasEndPoint = false;
    XY endPoint;
};

struct Expect {
    std::string file;
    std::map<std::string, int> layers;
    // Entities per layer; checked when not empty (or when exactCounts).
    std::map<std::string, int> counts;
    bool exactCounts = true;
    bool checkPolylines = false, checkLines = false, checkArcs = false;
    std::vector<Polyline> polylines;
    std::vector<Line> lines;
    std::vector<Arc> arcs;
};

// The layer tables of the two drawings.
std::map<std::string, int> LayoutLayers();
std::map<std::string, int> GlobalLayers();

// Writes each expectation beside its file and runs the checker over all of
// them at once: "" when every file passes, else the checker's complaints.
std::string CheckAll(const std::vector<Expect>& expects);

// Whether the distribution's python with ezdxf is there.
bool EzdxfAvailable();

} // namespace dxfcheck
