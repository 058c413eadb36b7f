#pragma once
// What the global results screens show, as plain functions over the design
// state: the values of one table row, the look of a status, the governing
// circle of a bank, the seismic-coefficient statement. The screens, their
// tests and any report share them.

#include "framework/grid/Grid.h"

#include <span>
#include <string>

class CQzApp;

namespace globalresults {

// Which circle a row stands for: layer e (0..99), the toe (e = 100) or deep
// point p.
enum class Table { Layers, Toe, Deep };

// The table that holds the governing circle.
inline constexpr int kGoverningLayers = 801;
inline constexpr int kGoverningToe = 802;
inline constexpr int kGoverningDeep = 803;
// No circle of the bank is valid.
inline constexpr int kNoGoverning = -1;
// Stored as the Fs of a status-100 row when the row is shown.
inline constexpr double kNegativeFsMark = -100.0;
// The exit index of deep point p where one index names any circle.
inline constexpr int kDeepExitBase = 1000;
inline constexpr int kToeExit = 100;

// The picture of the marked governing circle of each bank.
extern const fw::ButtonPicture kGoverningStaticPicture; // 782
extern const fw::ButtonPicture kGoverningSeismicPicture; // 783
extern const fw::ButtonPicture kReRunPicture;            // 525

// How a status shows: its picture (none for an unlisted status, "-1" of a
// DESIGN run included; red for a failure, green for a safe circle) and
// whether its Fs, or the deep table's STATUS, reads "N/A".
struct StatusLook {
    bool hasPicture = false;
    fw::ButtonPicture picture;
    bool notApplicable = false; // 20, 22, 25, 30, 40, 50, 60, 85, 95, 96, 100
};
StatusLook StatusLookFor(int status, bool onEdge);

// The best centre of a field (centres k = 1..nx·ny; element 0 unused) lies
// on the edge of its nx × ny grid. Ties go to the later centre; a field
// with no value of 1000 or less, or a grid of no centre, counts as on the
// edge.
bool BestCentreOnEdge(std::span<const float> field, int nx, int ny);

// The values of one row in display units. Reading a status-100 row writes
// -100 into its stored Fs of that bank.
struct RowValues {
    double x = 0.0, y = 0.0;              // exit point or deep point
    double elevation = 0.0, length = 0.0; // layer rows only
    double radius = 0.0, xc = 0.0, yc = 0.0;
    double fs = 0.0;
    int status = 0;
    bool onEdge = false;
    bool pass = false;
};
// `ownGrid`: the screen's copy of the row's own-grid flag; `elevationShown`:
// the layer elevation as the screen took it at opening (display units).
RowValues ReadRow(CQzApp& app, Table table, int index, int seismic, double lengthFactor, int ownGrid,
                  double elevationShown = 0.0);

// A circle whose status says it is safe though it shows no Fs: Bishop's
// paradox (85), where the reinforcement outweighs the driving moment and
// the actual Fs is huge.
bool SafeWithoutFs(int status);
// Passes: status 0 with Fs at least the prescribed value, or a safe circle
// without an Fs; a prescribed value of zero or not finite passes nothing.
bool RowPasses(int status, double fs, double prescribed);
// The prescribed Fs of a view.
double PrescribedFs(const CQzApp& app, int seismic);
// "%.3f" of an Fs, "N/A" for 1,000,000 or more or not finite.
std::string FsText(double fs);
// "Prescribed factor of safety = 1.30": the target the view's STATUS is
// judged by (the seismic one in the seismic view); " " outside DESIGN
// mode or under the modified Demo 82 method, "N/A" for an unusable value.
std::string PrescribedTitle(const CQzApp& app, int seismic);

// The governing circle of a bank: the smallest Fs of status 0 below
// 1,000,000, the first visited winning ties. Layers 0..layerCount-1, then
// the toe, then deep points 1000 + p, as `visitLayersAndToe` says. exit -1
// when no circle qualifies.
struct Governing {
    int exit = kNoGoverning;
    int table = kGoverningLayers;
};
Governing FindGoverning(const CQzApp& app, int seismic, bool visitLayersAndToe, int layerCount);
// Whether a row carries the marker of its bank.
bool IsGoverningRow(const Governing& g, Table table, int index);

// The acceleration coefficient A the search applied under the design method.
double SeismicCoefficientA(const CQzApp& app);
// The statement of the seismic view; `deepWording` the deep screen's words.
std::string KhStatement(const CQzApp& app, bool deepWording);

// X of deep point p in m.
double DeepPointX(const CQzApp& app, int p);

} // namespace globalresults
