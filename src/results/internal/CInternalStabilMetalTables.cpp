/*
 * Provides the extended tables of the two metal screens, which have a grid but no chart code of
 * their own. Each class fixes its column counts in the constructor, writes matching headings in
 * LayoutGrid and delegates Rows and Detail to shared functions with the same factors. The analysis
 * table uses the row functions of its screen with a different last argument, while the design
 * table has row and detail functions of its own. Both work out the wall height when a detail is
 * requested.
 */
#include "results/internal/CInternalStabilMetalTables.h"

#include "results/internal/InternalScreenLayouts.h"
#include "state/CQzApp.h"

namespace {
// The title and the table name are empty, whereas the screens fill both: a table names no further
// table. The flag is true for analysis and false for design.
const ResultFrameInfo kAInfo{{}, 2365, "Internal Stability Results", ResultFamily::InternalMetal, true, {}};
const ResultFrameInfo kDInfo{{}, 2365, "Internal Stability Results", ResultFamily::InternalMetal, false, {}};

bool Method56(int m) { return m == METHOD_AASHTO_2017 || m == METHOD_STIFFNESS_2020; }

// Gives an empty heading for a kind that is neither mat nor strip, so the band is still laid out
// but carries no text.
std::string KindHeading(int kind)
{
    return kind == REINF_METAL_MAT ? "Metal  Mats" : kind == REINF_METAL_STRIP ? "Metal  Strip" : "";
}
} // namespace

CInternalStabilMetalATable::CInternalStabilMetalATable()
    : CInternalScreen(internal::kInternalStabilMetalATableTemplate, kAInfo, false)
{
    // One column fewer than the analysis screen: the eccentricity is left out here under every
    // internal method, and Tmax carries no mark for it.
    m_dataCols = 9;
    m_gridCols = 9;
}

void CInternalStabilMetalATable::LayoutGrid()
{
    const CQzApp& app = theApp();
    const bool cdr = internal::IsCdrMethod(app.m_designMethod);
    const bool m56 = Method56(app.m_designMethod);
    std::string tmd = "T md";
    if (m56)
        tmd = app.m_facingInertiaInternal == 1 ? "Factored Tmd, Includes Face Inertia"
                                               : "Factored Tmd, Excludes Face Inertia";
    // Bands of 1, 2, 3 and 3 columns make up the nine; without the eccentricity, column 7 is Tmax.
    PutHeader(5,
              {{1, 1, KindHeading(app.m_reinforcementKind)},
               {2, 2, "Tributary Range"},
               {4, 3, "Given Information"},
               {7, 3, "Calculated Values"}},
              {{"Elevation", 1, 9},
               {"Z bottom", 1, 8},
               {"Z top", 1, 8},
               {"Coverage Ratio, Rc", 0, 8},
               {"Horizontal Spacing, Sh", 1, 9},
               {m56 ? "Factored LTDS =\nPhi(Fy Ac Rc)/b" : "Long Term Strength =\n(Fy Ac Rc)/b", 2, 11},
               {internal::TmaxHeader(m56 ? "Factored Tmax" : "T max", app.m_liveLoadTmaxOption), 2, 9},
               {tmd, 2, 9},
               {cdr ? "Actual Calculated CDR" : "Actual Calculated Fs-overall", 0, 8}});
    BeginData(9, 20);
}

std::vector<internal::Row> CInternalStabilMetalATable::Rows(bool seismic) const
{
    // The last argument is true here and false in the analysis screen, the only difference between
    // the two calls.
    return internal::AnalysisMetalRows(theApp(), Fx(), seismic, true);
}

internal::LayerDetail CInternalStabilMetalATable::Detail(int layer, bool seismic) const
{
    // The height comes from WallHeightShown with this table's m_factorLength, where the screens
    // pass their m_totalHeight member.
    return internal::AnalysisMetalDetail(theApp(), Fx(), layer, seismic,
                                         internal::WallHeightShown(theApp(), m_factorLength));
}

CInternalStabilMetalTable::CInternalStabilMetalTable()
    : CInternalScreen(internal::kInternalStabilMetalTableTemplate, kDInfo, false)
{
    m_designScreen = true;
    // Ten data columns, with STATUS as the eleventh grid column.
    m_dataCols = 10;
    m_gridCols = 11;
}

void CInternalStabilMetalTable::LayoutGrid()
{
    const CQzApp& app = theApp();
    const bool cdr = internal::IsCdrMethod(app.m_designMethod);
    std::string tmd = "T md";
    // The method changes only the face inertia suffix. The strength and load headings stay "T
    // available" and "T max" for every method, unlike the design screen, which switches to
    // factored wording; the rows come from a separate function, so headings and rows should be
    // changed together.
    if (Method56(app.m_designMethod))
        tmd = app.m_facingInertiaInternal == 1 ? "T md, Includes Face Inertia" : "T md, Excludes Face Inertia";
    PutHeader(5,
              {{1, 1, KindHeading(app.m_reinforcementKind)},
               {2, 2, "Tributary Range"},
               {4, 3, "Given Information"},
               {7, 5, "Calculated Values"}},
              {{"Elevation", 1, 9},
               {"Z bottom", 1, 7},
               {"Z top", 1, 7},
               {"Coverage Ratio, Rc", 0, 8},
               {"Horizontal Spacing, Sh", 1, 9},
               {"T available", 2, 9},
               {internal::TmaxHeader("T max", app.m_liveLoadTmaxOption), 2, 9},
               {tmd, 2, 7},
               {cdr ? "Prescribed Minimum CDR" : "Prescribed Minimum Fs-overall", 0, 9},
               {cdr ? "Actual Calculated CDR" : "Actual Calculated Fs-overall", 0, 9},
               {"STATUS", 0, 7}});
    // Column 11 is STATUS, the last heading. The column and row are chosen before the property is
    // set, and the number must follow STATUS if columns are added or removed.
    Sheet().SetCol(11);
    Sheet().SetRow(HeaderRow(1));
    Sheet().SetProp373(3);
    BeginData(11, 20);
}

std::vector<internal::Row> CInternalStabilMetalTable::Rows(bool seismic) const
{
    // The opening is passed to both Rows and Detail; giving them different values could make a
    // layer's detail disagree with its row.
    return internal::DesignMetalTableRows(theApp(), Fx(), seismic, m_openedFrom);
}

internal::LayerDetail CInternalStabilMetalTable::Detail(int layer, bool seismic) const
{
    return internal::DesignMetalTableDetail(theApp(), Fx(), layer, seismic, m_openedFrom,
                                            internal::WallHeightShown(theApp(), m_factorLength));
}
