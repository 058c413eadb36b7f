/*
 * Turns stored results of the design state into what a table row shows: values in display units, a
 * status picture, a verdict and the governing mark. ReadRow picks the bank and scales the lengths,
 * then asks RowPasses and BestCentreOnEdge; StatusLookFor takes the status and edge flag it
 * returns. FindGoverning scans one bank, and IsGoverningRow matches its answer against a row.
 * Nothing is kept here between calls, but ReadRow can change a stored Fs, which is why it takes
 * the state as non-const.
 */
#include "global/results/GlobalResultRows.h"

#include "framework/core/Format.h"
#include "global/model/GlobalSeismic.h"
#include "global/search/GlobalSearch.h"
#include "results/ResultRules.h"
#include "state/CQzApp.h"

#include <algorithm>
#include <cmath>

namespace globalresults {

namespace {

constexpr fw::Color kPictureBack = fw::RGB(206, 255, 255);
constexpr fw::Color kRed = fw::RGB(255, 0, 0);
constexpr fw::Color kPassGreen = fw::RGB(0, 128, 0);

// A status with the number of its note on the tag at its right: red, or
// green for a safe circle.
fw::ButtonPicture Noted(const char* text, int note, fw::Color fore = kRed)
{
    // The note number is separate from the status: status 60 gives "Fs not converging   Note #30".
    return {fw::Format("%s   Note #%d", text, note), fore, kPictureBack};
}

// Statuses 10, 80 and 90 have a picture but keep their Fs number. Status -10 is absent because
// FillRow writes its "N/A" cells itself, from X to Fs.
bool NotApplicableStatus(int status)
{
    switch (status) {
    case 20: case 22: case 25: case 30: case 40: case 50: case 60: case 85: case 95: case 96: case 100: return true;
    default: return false;
    }
}

} // namespace

const fw::ButtonPicture kGoverningStaticPicture{"Minimum static Fs", fw::RGB(255, 255, 0), kRed};
const fw::ButtonPicture kGoverningSeismicPicture{"Minimum seismic Fs", fw::RGB(255, 255, 0), kRed};
const fw::ButtonPicture kReRunPicture{"Re-Run", fw::RGB(0, 0, 255), fw::RGB(192, 192, 192)};

// The edge flag matters for status 0 alone; the other statuses look the same with or without it.
StatusLook StatusLookFor(int status, bool onEdge)
{
    StatusLook look;
    look.hasPicture = true;
    look.notApplicable = NotApplicableStatus(status);
    switch (status) {
    case 0:
        look.picture = onEdge ? fw::ButtonPicture{"On edge of specified search grid", fw::kBlack, kPictureBack}
                              : fw::ButtonPicture{"Within specified search grid", kPassGreen, kPictureBack};
        break;
    case -10: look.picture = {"Not executed", kRed, fw::RGB(0, 255, 255)}; break;
    case 10: look.picture = {"Max No. of circles > allowed", kRed, fw::RGB(204, 255, 255)}; break;
    case 20: case 40: look.picture = Noted("Overhanging cliff", 10); break;
    case 30: case 50: look.picture = Noted("Circle outside the slope", 20); break;
    case 22: look.picture = Noted("Circle is not feasible", 22); break;
    case 25: look.picture = Noted("Circle is not feasible", 25); break;
    case 60: look.picture = Noted("Fs not converging", 30); break;
    case 80: look.picture = Noted("m\u03b1 < 0 or m\u03b1 \u2248 0", 50); break;
    // Green, because RowPasses counts this status as passing when the prescribed value is usable.
    case 85: look.picture = Noted("Paradoxical situation", 85, kPassGreen); break;
    case 90: look.picture = Noted("Shallow critical circle", 60); break;
    case 95: look.picture = Noted("Unreinforced Bishop", 95); break;
    case 96: look.picture = Noted("Reinforcement not needed", 96); break;
    case 100: look.picture = Noted("Negative Fs", 40); break;
    // The caller must test hasPicture; FillRow then blanks the cell instead of drawing an empty
    // button.
    default: look.hasPicture = false; break;
    }
    return look;
}

// Centres are numbered from 1, nx to a row. With nx = 5 and ny = 4, centre 12 is row 3, column 2
// and lies inside, while centre 10 is row 2, column 5 and lies on the edge.
bool BestCentreOnEdge(std::span<const float> field, int nx, int ny)
{
    if (nx <= 0 || ny <= 0) return true;
    // Stops at the shorter of grid and stored field, so a grid size larger than the field cannot
    // read past its end. An empty field gives -1 and the loop does not run.
    const long count = std::min<long>(long(nx) * ny, long(field.size()) - 1);
    float best = 1000.0f;
    long bestK = 0;
    for (long k = 1; k <= count; ++k)
        if (field[std::size_t(k)] <= best) {
            best = field[std::size_t(k)];
            bestK = k;
        }
    if (bestK == 0) return true;
    const long row = (bestK - 1) / nx + 1;
    const long col = bestK - (row - 1) * nx;
    return row == 1 || row == ny || col == 1 || col == nx;
}

double PrescribedFs(const CQzApp& app, int seismic)
{
    return seismic != 0 ? app.m_fsCompoundSeismic : app.m_fsCompoundStatic;
}

bool SafeWithoutFs(int status) { return status == SLIP_STATUS_PARADOX; }

// The prescribed value is tested first, so even a paradox circle fails without a usable one. The
// comparison uses the unrounded Fs: 1.2996 is printed as "1.300" but fails against 1.3.
bool RowPasses(int status, double fs, double prescribed)
{
    if (!results::IsUsableLimit(prescribed)) return false;
    if (SafeWithoutFs(status)) return true;
    return status == SLIP_STATUS_VALID && std::isfinite(fs) && fs >= prescribed;
}

std::string FsText(double fs)
{
    return results::IsUnboundedRatio(fs) ? std::string(results::kNotApplicableText) : fw::Format("%.3f", fs);
}

std::string PrescribedTitle(const CQzApp& app, int seismic)
{
    if (app.m_mode != MODE_DESIGN || app.m_globalMethod == GLOBAL_METHOD_DEMO82_MODIFIED) return " ";
    return "Prescribed factor of safety = " + results::LimitText(PrescribedFs(app, seismic), "%.2f");
}

// Points are evenly spaced with both ends included: from 2 to 10 with 5 points the step is 2, and
// p = 3 lies at 8. A single point is handled first because the step would divide by zero.
double DeepPointX(const CQzApp& app, int p)
{
    if (app.m_deepNp == 1) return app.m_deepXpInitial;
    return app.m_deepXpInitial + p * ((app.m_deepXpFinal - app.m_deepXpInitial) / (app.m_deepNp - 1));
}

// Deep points have arrays of their own, while layers and toe share one set with the toe in slot
// 100. The index must already be in range, as it is not checked here.
RowValues ReadRow(CQzApp& app, Table table, int index, int seismic, double len, int ownGrid, double elevationShown)
{
    RowValues v;
    const bool s = seismic != 0;
    double* fsSlot = nullptr;
    double xc = 0.0, yc = 0.0;
    int nx = 0, ny = 0;
    std::span<const float> field;
    if (table == Table::Deep) {
        const int p = index;
        // v.y keeps its 0 for a deep point, so the radius is measured from (x, 0). For the toe
        // both coordinates stay 0.
        v.x = DeepPointX(app, p) * len;
        fsSlot = s ? &app.m_deepFsSeismic[p] : &app.m_deepFsStatic[p];
        xc = s ? app.m_deepXcSeismic[p] : app.m_deepXcStatic[p];
        yc = s ? app.m_deepYcSeismic[p] : app.m_deepYcStatic[p];
        v.status = s ? app.m_deepStatusSeismic[p] : app.m_deepStatusStatic[p];
        // The grid size must be the one the field was computed on, or centre numbers would map to
        // the wrong row and column. A row with its own grid uses its own counts, the others the
        // common ones.
        nx = ownGrid == 1 ? app.m_deepPointGridNx[p] : app.m_deepGridNx;
        ny = ownGrid == 1 ? app.m_deepPointGridNy[p] : app.m_deepGridNy;
        const auto& f = s ? app.m_deepFsFieldSeismic : app.m_deepFsFieldStatic;
        field = f[std::size_t(p)];
    } else {
        const int e = table == Table::Toe ? kToeExit : index;
        if (table == Table::Layers) {
            v.x = app.m_layerFaceX[e] * len;
            v.y = app.m_layoutElevation[e] * len;
            v.elevation = elevationShown;
            v.length = app.m_layoutLength[e] * len;
        }
        fsSlot = s ? &app.m_globalFsSeismic[e] : &app.m_globalFsStatic[e];
        xc = s ? app.m_globalXcSeismic[e] : app.m_globalXcStatic[e];
        yc = s ? app.m_globalYcSeismic[e] : app.m_globalYcStatic[e];
        v.status = s ? app.m_globalStatusSeismic[e] : app.m_globalStatusStatic[e];
        nx = ownGrid == 1 ? app.m_globalExitGridNx[e] : app.m_globalGridNx;
        ny = ownGrid == 1 ? app.m_globalExitGridNy[e] : app.m_globalGridNy;
        const auto& f = s ? app.m_globalFsFieldSeismic : app.m_globalFsFieldStatic;
        field = f[std::size_t(e)];
    }
    v.xc = xc * len;
    v.yc = yc * len;
    // Written through the slot before v.fs is read, so the row and later readers of the stored
    // value, such as ShowCircle, see the same mark.
    if (v.status == 100) *fsSlot = kNegativeFsMark;
    v.fs = *fsSlot;
    const double dx = v.x - v.xc, dy = v.y - v.yc;
    // Computed from scaled coordinates, so it is already in display units: a point at (3, 0) with
    // its centre at (0, 4) gives 5. The lower bound keeps the radius at 0.0001 or more.
    v.radius = std::sqrt(std::max(dx * dx + dy * dy, 1e-8));
    v.pass = RowPasses(v.status, v.fs, PrescribedFs(app, seismic));
    if (v.status == 0) v.onEdge = BestCentreOnEdge(field, nx, ny);
    return v;
}

// Starting from the unbounded ratio with a strict comparison leaves out unbounded values and lets
// the earlier circle keep a tie.
Governing FindGoverning(const CQzApp& app, int seismic, bool visitLayersAndToe, int layerCount)
{
    const bool s = seismic != 0;
    Governing g;
    double smallest = results::kUnboundedRatio;
    auto visit = [&](int status, double fs, int exit) {
        if (status == 0 && std::isfinite(fs) && fs < smallest) {
            smallest = fs;
            g.exit = exit;
        }
    };
    if (visitLayersAndToe) {
        // At most 100 layers, so that the loop stops before slot 100, the toe, which is visited on
        // its own below.
        const int n = std::clamp(layerCount, 0, 100);
        for (int e = 0; e < n; ++e)
            visit(s ? app.m_globalStatusSeismic[e] : app.m_globalStatusStatic[e],
                  s ? app.m_globalFsSeismic[e] : app.m_globalFsStatic[e], e);
        visit(s ? app.m_globalStatusSeismic[kToeExit] : app.m_globalStatusStatic[kToeExit],
              s ? app.m_globalFsSeismic[kToeExit] : app.m_globalFsStatic[kToeExit], kToeExit);
    }
    const int np = std::clamp(app.m_deepNp, 0, 100);
    for (int p = 0; p < np; ++p)
        visit(s ? app.m_deepStatusSeismic[p] : app.m_deepStatusStatic[p],
              s ? app.m_deepFsSeismic[p] : app.m_deepFsStatic[p], kDeepExitBase + p);
    // The exit index tells the table: 100 is the toe, 1003 is deep point 3. When nothing qualifies
    // the table still holds a value, so exit has to be tested first.
    if (!visitLayersAndToe) g.table = kGoverningDeep;
    else if (g.exit == kToeExit) g.table = kGoverningToe;
    else if (g.exit >= kDeepExitBase) g.table = kGoverningDeep;
    return g;
}

// The toe table has a single row, so its index need not be compared.
bool IsGoverningRow(const Governing& g, Table table, int index)
{
    if (g.exit == kNoGoverning) return false;
    switch (table) {
    case Table::Layers: return g.table == kGoverningLayers && g.exit == index;
    case Table::Toe: return g.table == kGoverningToe;
    case Table::Deep: return g.table == kGoverningDeep && g.exit == kDeepExitBase + index;
    }
    return false;
}

double SeismicCoefficientA(const CQzApp& app) { return GlobalAccelerationCoefficient(app); }

// Any choice other than the full-A one is treated as half: A = 0.3 is then reported as 0.150.
std::string KhStatement(const CQzApp& app, bool deepWording)
{
    const double a = SeismicCoefficientA(app);
    const bool half = app.m_globalSeismicCoefChoice != GLOBAL_KH_FULL_A;
    std::string s;
    if (deepWording)
        s = half ? "A horizontal seismic coefficient, Kh=half of alpha zero, equal to  "
                 : "A horizontal seismic coefficient, Kh=alpha zero, equal to  ";
    else
        s = half ? "A horizontal seismic coefficient, Kh=half of 'A', equal to  "
                 : "A horizontal seismic coefficient, Kh='A', equal to  ";
    s += fw::Format("%.3f", half ? 0.5 * a : a);
    s += "  has been applied. The seismic force is applied at the center of the sliding mass.";
    return s;
}

} // namespace globalresults
