/*
 * Prints a table of per-layer pullout values, split into two halves once there are more than ten
 * layers. PrintUserFStarPage copies the layer data into local arrays, with lengths and elevations
 * in print units, and then draws the frame, the column heads and the rows. UserFStarLeftRows
 * decides where the split falls, and both row loops follow from its result.
 */
#include "report/UserFStarPage.h"

#include "framework/core/Format.h"
#include "report/CQzView.h"
#include "report/ReportLook.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include <algorithm>

namespace report {

int UserFStarLeftRows(int n)
{
    if (n <= 10) return std::max(n, 0);
    if (n <= 20) return 10;
    // Integer division keeps the right half from outgrowing the left: n = 41 gives 40 / 20 = 2, so
    // 30 rows go left and 11 right.
    return ((n - 1) / 20) * 10 + 10; // 21-40: 20, 41-60: 30, 61-80: 40, 81-100: 50
}

void PrintUserFStarPage(CQzView& view, fw::DC& dc)
{
    const CQzApp& a = view.App();
    PageScope scope(dc);
    const fw::Font body = BodyFont();
    const bool geosynthetic = a.m_reinforcementKind == REINF_GEOGRID || a.m_reinforcementKind == REINF_GEOTEXTILE;
    // The arrays below hold 100 entries, so kMaxLayers must stay at or below 100.
    const int n = std::clamp(view.m_layerCount, 0, kMaxLayers);

    double elevation[100] = {}, length[100] = {}, value[100] = {};
    for (int i = 0; i < n; ++i) {
        elevation[i] = (geosynthetic ? a.m_geoLayerElevationAnl[i] : a.m_metalLayerElevationAnl[i]) * view.m_factorLength;
        length[i] = (geosynthetic ? a.m_geoLayerLengthAnl[i] : a.m_metalLayerLengthAnl[i]) * view.m_factorLength;
        value[i] = a.m_layerUserFstar[i];
    }

    TextIn(dc, TitleFont(), 1200, RowY(5), "User Specified Experimental Values for F*");
    if (geosynthetic) TextIn(dc, body, 1200, RowY(8), "F* = Ci * tan(phi)");
    dc.SelectPen(SolidPen(20));
    HLine(dc, 600, 11200, RowY(10));
    dc.SelectPen(SolidPen(2));
    for (int x : {600, 5900, 11200}) VLine(dc, x, RowY(10), RowY(15));
    HLine(dc, 600, 11200, RowY(15));

    const std::string unit = view.m_printUnits == 0 ? "[m]" : "[ft]";
    for (int c : {100, 5400}) {
        TextIn(dc, body, c + 1000, RowY(13) + 100, "#");
        TextIn(dc, body, c + 2000, RowY(13) + 100, "Elevation");
        TextIn(dc, body, c + 3500, RowY(13) + 100, "Length");
        TextIn(dc, body, c + 5000, RowY(13) + 100, geosynthetic ? "Ci" : "F*");
        TextIn(dc, body, c + 2100, RowY(14) + 100, unit);
        TextIn(dc, body, c + 3600, RowY(14) + 100, unit);
    }

    const int left = UserFStarLeftRows(n);
    auto row = [&](int k, int c, int line) {
        const int y = RowY(line) + 100;
        TextIn(dc, body, c + 1000, y, fw::Format("%d", k));
        TextIn(dc, body, c + 2000, y, fw::Format("%.2f", elevation[k - 1]));
        TextIn(dc, body, c + 3500, y, fw::Format("%.2f", length[k - 1]));
        TextIn(dc, body, c + 5000, y, fw::Format("%.3f", value[k - 1]));
    };
    for (int k = 1; k <= left; ++k) row(k, 100, 15 + k);
    for (int k = left + 1; k <= n; ++k) row(k, 5400, 15 + k - left);
}

} // namespace report
