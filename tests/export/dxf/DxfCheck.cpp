/*
 * Turns hand-worked expectations of DXF drawings into JSON and has a Python script compare them
 * with the written files. CheckAll puts each Expect through Json, saves the result beside its
 * drawing and passes all the JSON paths to one run of the script, whose printed text is the
 * verdict. The drawing must therefore be on disk before CheckAll is called. EzdxfAvailable lets a
 * test stop early with a clear message when the Python module cannot be imported.
 */
#include "export/dxf/DxfCheck.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace dxfcheck {
namespace {

constexpr const char* kPython = "/usr/bin/python3";

std::string Num(double v)
{
    // 17 significant digits bring a double back unchanged, so the text adds no rounding error to
    // the comparison.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}
std::string Pt(const XY& p) { return "[" + Num(p.first) + ", " + Num(p.second) + "]"; }
// Nothing is escaped, so names and paths must be free of quotes, backslashes and control
// characters.
std::string Str(const std::string& s) { return "\"" + s + "\""; }

std::string Json(const Expect& e)
{
    std::ostringstream o;
    o << "{\"file\": " << Str(e.file);
    o << ", \"layers\": {";
    const char* sep = "";
    for (const auto& [name, colour] : e.layers) o << sep << Str(name) << ": " << colour, sep = ", ";
    o << "}";
    // The flag alone decides: an empty map still writes "counts": {}. The map sorts its keys, so
    // {POLY1: 1, LINES: 2} comes out as {"LINES": 2, "POLY1": 1}.
    if (e.exactCounts) {
        o << ", \"counts\": {";
        sep = "";
        for (const auto& [name, n] : e.counts) o << sep << Str(name) << ": " << n, sep = ", ";
        o << "}";
    }
    if (e.checkPolylines) {
        o << ", \"polylines\": [";
        sep = "";
        for (const auto& p : e.polylines) {
            o << sep << "{\"layer\": " << Str(p.layer) << ", \"vertices\": [";
            const char* s2 = "";
            for (const auto& v : p.vertices) o << s2 << Pt(v), s2 = ", ";
            o << "]}";
            sep = ", ";
        }
        o << "]";
    }
    if (e.checkLines) {
        o << ", \"lines\": [";
        sep = "";
        for (const auto& l : e.lines)
            o << sep << "{\"layer\": " << Str(l.layer) << ", \"start\": " << Pt(l.start) << ", \"end\": " << Pt(l.end)
              << "}",
                sep = ", ";
        o << "]";
    }
    if (e.checkArcs) {
        o << ", \"arcs\": [";
        sep = "";
        for (const auto& a : e.arcs) {
            o << sep << "{\"layer\": " << Str(a.layer) << ", \"center\": " << Pt(a.center)
              << ", \"radius\": " << Num(a.radius);
            if (a.hasStartPoint) o << ", \"start_point\": " << Pt(a.startPoint);
            if (a.hasEndPoint) o << ", \"end_point\": " << Pt(a.endPoint);
            o << "}";
            sep = ", ";
        }
        o << "]";
    }
    o << "}";
    return o.str();
}

} // namespace

std::map<std::string, int> LayoutLayers()
{
    return {{"LINES", 1},  {"TEXT", 7},   {"ARC", 1},     {"SOLID", 5},   {"POLY1", 3},   {"POLY2", 4},      {"POLY3", 5},
            {"POLY_C", 2}, {"POLY_W", 5}, {"POLY_GL", 1}, {"POLY_DS", 1}, {"POLY_3P", 1}, {"BACKGROUND", 3}};
}

std::map<std::string, int> GlobalLayers()
{
    return {{"LINES", 1}, {"TEXT", 7},  {"ARC_Y", 2}, {"ARC_R", 1}, {"SOLID", 5}, {"POLY1", 3}, {"POLY2", 4},
            {"POLY3", 5}, {"POLY4", 6}, {"POLY5", 7}, {"POLY6", 8}, {"POLY7", 9}, {"POLY8", 11}, {"POLY_W", 4}};
}

bool EzdxfAvailable()
{
    return std::system((std::string(kPython) + " -c 'import ezdxf' >/dev/null 2>&1").c_str()) == 0;
}

std::string CheckAll(const std::vector<Expect>& expects)
{
    std::string command = std::string(kPython) + " " KOLV_TEST_DATA_DIR "/../export/dxf/check_dxf.py";
    for (const Expect& e : expects) {
        const std::string json = e.file + ".expect.json";
        // The temporary stream closes at the end of this statement, so the JSON is flushed before
        // the script starts.
        std::ofstream(json) << Json(e);
        command += " '" + json + "'";
    }
    // Error output joins the pipe, so a Python traceback also reaches the caller as a complaint.
    command += " 2>&1";
    std::string output;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[4096];
        while (std::fgets(buf, sizeof buf, p)) output += buf;
        const int status = pclose(p);
        // A failing exit without any text would otherwise return "", which means success.
        if (status != 0 && output.empty()) output = "the checker failed";
    } else {
        output = "the checker could not be started";
    }
    return output;
}

} // namespace dxfcheck
