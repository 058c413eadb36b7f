// The input sections of the text report: title page, soils, reinforcement
// types, facing and connection data, geometry and loads.

#include "report/text/TextReport.h"
#include "report/text/TextReportLines.h"

#include "engine/AnalysisColumns.h"
#include "engine/ConnectionTestPoints2020.h"
#include "engine/EngineKinds.h"
#include "engine/InteractionValues.h"
#include "framework/core/Format.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "state/TrapezoidalClusters.h"

namespace report::text {

using namespace lines;

namespace {

// Writes the input half of the text report, one writer per section, each appending to the caller's
// string and finishing it with Closing. The writers only read the application state and the report
// screen and share nothing else, so one can be changed without touching another. Values taken from
// the application state are multiplied by a screen factor where they carry a unit, whereas the
// screen's "Shown" values are printed as they are. Unit labels are picked separately from
// m_imperialUnits, so a factor and its label must be changed together. Tables line up only through
// fixed label lengths and cell widths.
constexpr const char* kBlank25 = "                         ";

// The geometry kind is tested first, so a structure kind still stored with a simple geometry has
// no effect. Any structure kind not named in the switch reads as back to back, the same fallback
// WriteTextGeometryInput uses.
const char* WallText(const CQzApp& a)
{
    if (a.m_geometryKind == GEOMETRY_SIMPLE) return "of a SIMPLE STRUCTURE";
    switch (a.m_structureKind) {
    case STRUCTURE_BRIDGE_ABUTMENT: return "of a BRIDGE ABUTMENT";
    case STRUCTURE_SUPERIMPOSED: return "of SUPERIMPOSED WALL";
    case STRUCTURE_TRAPEZOIDAL: return "of a TRAPEZOIDAL WALL";
    default: return "of BACK to BACK WALL";
    }
}

// An unknown kind gives an empty string, not null, so the caller can append it without a test; the
// title page line is then just its indent.
const char* ReinforcementText(int kind)
{
    switch (kind) {
    case REINF_GEOGRID: return "using GEOGRID as reinforcing material.";
    case REINF_GEOTEXTILE: return "using GEOTEXTILE as reinforcing material.";
    case REINF_METAL_MAT: return "using METAL MATS/GRIDS as reinforcing material.";
    case REINF_METAL_STRIP: return "using METAL STRIPS as reinforcing material.";
    default: return "";
    }
}

} // namespace

// An empty field still gets its label line, so nothing is skipped on this page. The screen
// parameter is unnamed because no value here needs converting; it keeps the signature equal to
// that of the other writers.
void WriteTextTitlePage(const CQzApp& a, const TextReportScreen&, std::string& out)
{
    Line(out, "    TITLE PAGE  ");
    Line(out, "  ==============");
    Line(out, "PROJECT IDENTIFICATION:  " + a.m_projectTitle);
    Line(out, "Project Number:          " + a.m_projectNumber);
    // The labels of this page are padded to 25 characters, so 25 blanks put the suffix right under
    // the project number.
    Line(out, kBlank25 + a.m_projectNumberSuffix);
    Line(out, "Client:                  " + a.m_projectClient);
    Line(out, "Designer:                " + a.m_projectDesigner);
    Line(out, "Station Number:          " + a.m_projectStation);
    Line(out, "Description:             " + a.m_projectDescription);
    Line(out, "  ");
    Line(out, "Company's information:   ");
    Line(out, "    " + a.m_companyName);
    Line(out, "    " + a.m_companyStreet);
    Line(out, "    " + a.m_companyStreet2);
    Line(out, "    " + a.m_companyCity + ", " + a.m_companyState + "  " + a.m_companyZip);
    Line(out, "Telephone #:             " + a.m_companyPhone);
    Line(out, "Fax #:                   " + a.m_companyFax);
    Line(out, "E-Mail:                  " + a.m_companyEmail);
    Line(out, " ");
    Line(out, "File path and name:  " + a.m_documentPath);
    Line(out, "  ");
    Line(out, "Original date and time of creating this file:  " + a.m_projectDateTime);
    Line(out, "PROGRAM MODE:            ANALYSIS");
    // The explicit std::string is needed because both operands are character pointers, which
    // cannot be added. The indent places the two lines under the word ANALYSIS.
    Line(out, std::string(kBlank25) + WallText(a));
    Line(out, std::string(kBlank25) + ReinforcementText(a.m_reinforcementKind));
    Closing(out);
}

// Writes soils, earth pressure coefficients, bearing capacity and seismicity, in that order. The
// coefficients are printed as stored and nothing is recalculated, so the page reflects the state
// at the moment of the call. Angles and coefficients take no factor.
void WriteTextSoilData(const CQzApp& a, const TextReportScreen& s, std::string& out)
{
    const bool imperial = s.m_imperialUnits != 0;
    const bool caret = CaretLabels(a);
    const std::string unitWeight = imperial ? (caret ? " lb/ft^3" : " lb/ft \xC2\xB3") : (caret ? " kN/m^3" : " kN/m \xC2\xB3");
    const std::string stress = imperial ? (caret ? " lb/ft^2" : " lb/ft \xC2\xB2") : " kPa";
    // Differs from stress only by the full stop in metric units, because the seismic value ends
    // its line.
    const std::string seismicStress = imperial ? stress : " kPa.";
    const std::string angle = caret ? " deg." : " \xC2\xB0";
    const std::string deltaClosing = caret ? "deg.)" : "\xC2\xB0 )";
    const double fw_ = s.m_unitWeightFactor, fs = s.m_stressFactor;

    Line(out, " ");
    Line(out, "  SOIL DATA");
    Line(out, "REINFORCED SOIL");
    Line(out, "    Unit weight, gamma = " + Num("%.1f", a.m_gammaReinforced * fw_) + unitWeight);
    Line(out, "    Design value of internal angle of friction, phi = " + Num("%.1f", a.m_phiReinforced) + angle);
    Line(out, "RETAINED SOIL");
    Line(out, "    Unit weight, gamma = " + Num("%.1f", a.m_gammaRetained * fw_) + unitWeight);
    Line(out, "    Design value of internal angle of friction, phi = " + Num("%.1f", a.m_phiRetained) + angle);
    Line(out, "FOUNDATION SOIL (Considered as an equivalent uniform soil)");
    Line(out, "    Equivalent unit weight, gamma_equiv. = " + Num("%.1f", a.m_gammaFoundation * fw_) + unitWeight);
    Line(out, "    Equivalent internal angle of friction, phi_equiv. = " + Num("%.1f", a.m_phiFoundation) + angle);
    Line(out, "    Equivalent cohesion,  c_equiv. = " + Num("%.1f", a.m_cFoundation * fs) + stress);
    // The default sentence belongs to FOUNDATION_QULT_GIVEN, which the bearing capacity block
    // below tests by name. A new option needs a case here and a decision there, since that block
    // prints the Nc and N_gamma lines for anything else.
    switch (a.m_foundationWaterOption) {
    case FOUNDATION_WATER_AT_BASE: Line(out, "Water table is at wall base elevation"); break;
    case FOUNDATION_WATER_NO_EFFECT: Line(out, "Water table does not affect bearing capacity"); break;
    default: Line(out, "Ultimate bearing capacity of foundation is given."); break;
    }
    Line(out, " ");
    Line(out, "  LATERAL EARTH PRESSURE COEFFICIENTS");

    // The note and the delta line below use different tests. Every method except KA_DEMO82 gets
    // the eq. 17 note, but only KA_COULOMB prints a user delta, so a third method would show the
    // note alone.
    const bool coulomb = a.m_kaMethod != KA_DEMO82;
    std::string internalNote;
    if (coulomb)
        internalNote = "   (eq. 17 is utilized to calculate Ka for all batters)";
    else if (caret)
        internalNote = "   (if batter is less than 10 deg., Ka is calculated from eq. 15.  Otherwise, eq. 38 is utilized)";
    else
        internalNote = "   (if batter is less than 10\xC2\xB0, Ka is calculated from eq. 15.  Otherwise, eq. 38 is utilized)";
    Line(out, "Ka (internal stability) = " + Num("%.4f", a.m_kaInternal) + internalNote);
    if (a.m_kaMethod == KA_COULOMB)
        Line(out, "( For internal stability user specified  delta = " + Num("%.2f", a.m_deltaFacing) + deltaClosing);
    // Metal kinds print no slip plane angle. The note begins with the degree unit because it is
    // joined straight to the number.
    if (a.m_reinforcementKind == REINF_GEOGRID || a.m_reinforcementKind == REINF_GEOTEXTILE) {
        std::string note;
        if (!caret)
            note = a.m_kaMethod == KA_DEMO82 ? "\xC2\xB0       (see Fig. 28 in DEMO 82)."
                                             : "\xC2\xB0       (see Fig. 28 in DEMO 82; ksii is for all batters).";
        else
            note = a.m_kaMethod == KA_DEMO82 ? "deg.    (see Fig. 28 in DEMO 82)."
                                             : "deg.    (see Fig. 28 in DEMO 82; ksii is for all batters).";
        Line(out, "Inclination of internal slip plane,  ksii = " + Num("%.2f", a.m_ksii) + note);
    }
    std::string externalNote;
    // The external coefficient follows UsesUserDelta rather than m_kaMethod, so its note can
    // differ from the internal one. The same test guards the delta line further down, which keeps
    // the eq. 17 note and the printed delta together.
    if (engine::UsesUserDelta(a))
        externalNote = "   (eq. 17 is utilized to calculate Ka for all batters)";
    else if (caret)
        externalNote = "   (if batter is less than 10deg., Ka is calculated from eq. 16.  Otherwise, eq. 17 is utilized)";
    else
        externalNote = "   (if batter is less than 10\xC2\xB0, Ka is calculated from eq. 16.  Otherwise, eq. 17 is utilized)";
    Line(out, "Ka (external stability) = " + Num("%.4f", a.m_kaExternal) + externalNote);
    if (engine::UsesUserDelta(a))
        Line(out, "( For external stability user specified  delta = " + Num("%.2f", a.m_externalDelta) + deltaClosing);

    Line(out, "  BEARING CAPACITY");
    if (a.m_foundationWaterOption == FOUNDATION_QULT_GIVEN) {
        Line(out, "Presumptive values of Ultimate Bearing Capacity:");
        // Collected in a string first so that the seismic value can join the same line when the
        // seismic flag allows it.
        std::string q = "        Static q-ult = " + Num("%.2f", a.m_qultStatic * fs) + stress;
        if (a.m_seismicNotApplicable == 0)
            q += ",  Seismic q-ult = " + Num("%.2f", a.m_qultSeismic * fs) + seismicStress;
        Line(out, q);
    } else {
        Line(out, "Bearing capacity coefficients (calculated by KOLV):  Nc = " + Num("%.2f", a.m_bearingNc));
        Line(out, "N_gamma   = " + Num("%.2f", a.m_bearingNgamma));
    }
    Line(out, "  ");
    Line(out, "  SEISMICITY");

    // Not greater than 0, zero included; a value that is not a number has
    // no square root either.
    const bool rootNote = !(a.m_kaRootTerm > 0.0);
    // The note shows the stored term itself, sign included, and not the zero used in its place:
    // -0.12 prints as -0.12. With two decimals a small negative term such as -0.004 prints as
    // -0.00.
    const std::string root = Num("%.2f", a.m_kaRootTerm);
    const std::string beAware = "  Be aware that the end results are likely erroneous and ARE PROVIDED FOR INFORMATION ONLY";
    // Both branches can print the root note from the same stored term, but they name different
    // equations: Ka without seismic loading, Kae with it. A new sentence about the root therefore
    // has to be added twice.
    if (a.m_seismicNotApplicable == 1) {
        Line(out, "----- Not Applicable -----\n");
        if (rootNote) {
            Line(out, "Note: specified phi combined with I produced a square root of " + root + "  (see Eq. in Fig 25).");
            Line(out, "KOLV set this square root to ZERO so that the Ka could be calculated." + beAware);
        }
    } else {
        if (rootNote) {
            Line(out, "Note: specified alpha-sub-zero combined with I and delta produced a square root of " + root +
                          " in eq. 37a.");
            Line(out, "KOLV set this square root to ZERO so that the Kae could be calculated." + beAware);
        }
        Line(out, "Maximum ground acceleration coefficient, Alpha_o = " + Num("%.2f", a.m_seismicA));
        Line(out, "Kae ( Alpha_o > 0) = " + Num("%.4f", a.m_kae));
        Line(out, "Kae ( Alpha_o = 0)  = " + Num("%.4f", a.m_kaeZero));
        Line(out, "d Kae = " + Num("%.4f", a.m_dKae) + "     (see eq. 37 in DEMO 82)");
        // Starts as an empty string because it is joined to a std::string below, where a null
        // pointer would be undefined behaviour. An unknown kind prints the percentage alone.
        const char* fstar = "";
        switch (a.m_reinforcementKind) {
        case REINF_GEOGRID: fstar = "Seismic soil-geogrid friction coefficient, F* is "; break;
        case REINF_GEOTEXTILE: fstar = "Seismic soil-geotextile friction coefficient, F* is "; break;
        case REINF_METAL_MAT: fstar = "Seismic soil-metal mats friction coefficient, F* is "; break;
        case REINF_METAL_STRIP: fstar = "Seismic soil-metal strip friction coefficient, F* is "; break;
        default: break;
        }
        Line(out, fstar + Num("%.1f", a.m_seismicFstarPercent) + "% of its specified static value.");
    }
    Closing(out);
}

namespace {

// The tail of the absent types after n present ones (n = 1..5).
std::string AbsentTypes(int n)
{
    std::string tail;
    // The first absent cell is 9 characters and the later ones 12, so each N/A ends three columns
    // before the right edge of its 12-wide cell. For n = 3 the tail is one cell of 9 and one of
    // 12; for n = 5 the loop does not run and the tail is empty.
    for (int k = n + 1; k <= 5; ++k) tail += k == n + 1 ? "      N/A" : "         N/A";
    return tail;
}

// The same text the loop above would build for n = 0, kept as a constant for rows that have no
// value for any type. A change of the cell width must be made in both places.
constexpr const char* kAllTypesAbsent = "      N/A         N/A         N/A         N/A         N/A";

// Stored 0..3 give 1..4 types; any other value gives 5.
int TypeCount(int lastType) { return lastType >= 0 && lastType <= 3 ? lastType + 1 : 5; }

// A row of the type sheet: label, one cell per present type, the tail.
template <class Cell>
void TypeRow(std::string& out, const std::string& label, int n, Cell cell)
{
    // Cells are joined without a separator, so each one must bring its own 12 columns. A shorter
    // or longer cell shifts everything to its right, including the N/A tail.
    std::string line = label;
    for (int k = 0; k < n; ++k) line += cell(k);
    Line(out, line + AbsentTypes(n));
}

} // namespace

// Writes the type sheet, then the table of the pressure coefficient over depth. Geogrids and
// geotextiles share one set of rows; every other kind goes through the metal branch, which reads
// its own arrays and its own last-type field.
void WriteTextReinforcementInput(const CQzApp& a, const TextReportScreen& s, std::string& out)
{
    const int kind = a.m_reinforcementKind;
    const bool imperial = s.m_imperialUnits != 0;
    const bool caret = CaretLabels(a);
    const bool geosynthetic = kind == REINF_GEOGRID || kind == REINF_GEOTEXTILE;

    switch (kind) {
    case REINF_GEOGRID: Line(out, "    INPUT DATA:  Geogrids          (Analysis)"); break;
    case REINF_GEOTEXTILE: Line(out, "    INPUT DATA:  Geotextiles       (Analysis)"); break;
    case REINF_METAL_MAT: Line(out, "    INPUT DATA:  Metal mats/grids  (Analysis)"); break;
    case REINF_METAL_STRIP: Line(out, "    INPUT DATA:  Metal strips      (Analysis)"); break;
    default: Line(out, ""); break;
    }
    Line(out, "  " + Repeat('=', 45));
    Line(out, Repeat('-', 97));
    const char* columns = "";
    switch (kind) {
    case REINF_GEOGRID: columns = "  Geogrid     Geogrid     Geogrid     Geogrid     Geogrid"; break;
    case REINF_GEOTEXTILE: columns = " Geotextile  Geotextile  Geotextile  Geotextile  Geotextile "; break;
    case REINF_METAL_MAT: columns = " Metal mats  Metal mats  Metal mats  Metal mats  Metal mats "; break;
    case REINF_METAL_STRIP: columns = " Metal strip Metal strip Metal strip Metal strip Metal strip"; break;
    default: break;
    }
    // All five type columns are headed even when fewer types are present; TypeRow fills the unused
    // ones with N/A. For an unknown kind only the left part of this line appears.
    Line(out, std::string("   D  A  T  A                        ") + columns);
    Line(out, Repeat(' ', 39) + "type #1     type #2     type #3     type #4     type #5");
    Line(out, Repeat('-', 97));

    // The interaction values the run computes with.
    const engine::InteractionValues anl = engine::InteractionValuesInForce(a, true);
    if (geosynthetic) {
        const int n = TypeCount(a.m_geoLastTypeAnl);
        // Wraps TypeRow for the usual case of one number per type. The default factor of 1 is for
        // rows without a converted unit; in this branch only Tult passes a factor.
        auto cells = [&](const std::string& label, const double* values, const char* fmt, double factor = 1.0) {
            TypeRow(out, label, n, [&](int k) { return Num(fmt, values[k] * factor); });
        };
        cells(imperial ? "Tult  [lb/ft]                      " : "Tult  [kN/m]                       ", a.m_geosynTultAnl,
              "%12.1f", s.m_lineForceFactor);
        cells("Durability reduction factor, RFd   ", a.m_geosynRFdAnl, "%12.1f");
        cells("Install.-damage reduc. fact., RFid ", a.m_geosynRFidAnl, "%12.2f");
        cells("Creep reduction factor, RFc        ", a.m_geosynRFcAnl, "%12.2f");
        // Does not go through TypeRow: all five types read N/A here, present or not, and only the
        // wording of the label varies.
        Line(out, std::string(CdrWording(a) ? "CDR-overall for strength           " : "Fs-overall for strength            ") +
                      kAllTypesAbsent);
        cells("Coverage ratio, Rc                 ", a.m_geosynRcAnl, "%12.3f");
        // Only the first half of a label; its values follow on the next row, which names the
        // interface.
        Line(out, n >= 2 ? "Friction angle along" : "Friction angle along               ");
        cells(kind == REINF_GEOGRID ? "   geogrid-soil interface, ro      " : "   geotextile-soil interface, ro   ",
              anl.geosynRho, "%12.2f");
        // A hex escape swallows every hex digit that follows it, so text starting with 0-9 or a-f
        // could not stand directly behind the dot's bytes. The t of tan ends the escape.
        const std::string tan = caret ? " tan(ph)" : "\xC2\xB7tan(ph)";
        // The number takes 4 columns and the suffix 8, which makes the usual 12. The raised dot is
        // two bytes but one column, so the width must be judged by what is seen and not by string
        // length.
        TypeRow(out, "Pullout resistance factor, F*      ", n,
                [&](int k) { return Num("%4.1f", anl.geosynFStarCoef[k]) + tan; });
        cells("Scale-effect correc. factor, alpha ", anl.geosynAlpha, "%12.1f");
    } else {
        const int n = TypeCount(a.m_metalLastTypeAnl);
        // Mats and strips share the metalType arrays, with mats in row 0 and strips in row 1. The
        // rows for yield strength, width and section area all index with r; a fixed row would
        // print the data of the other kind.
        const int r = kind == REINF_METAL_MAT ? 0 : 1;
        auto cells = [&](const std::string& label, const double* values, const char* fmt, double factor = 1.0) {
            TypeRow(out, label, n, [&](int k) { return Num(fmt, values[k] * factor); });
        };
        // Fy is shown in ksi or MPa and so takes the modulus factor. The stress factor used
        // elsewhere belongs to lb/ft^2 and kPa and would give a number that does not match this
        // label.
        cells(imperial ? "Yield strength of steel, Fy [ksi]  " : "Yield strength of steel, Fy [MPa]  ",
              a.m_metalTypeFyAnl[r], "%12.1f", s.m_modulusFactor);
        cells(std::string(kind == REINF_METAL_MAT ? "Gross width of grid, b  " : "Gross width of strip, b ") +
                  (imperial ? "[in]       " : "[mm]       "),
              a.m_metalTypeWidthBAnl[r], "%12.1f", s.m_millimetreFactor);
        // Spacing is not held per type on this sheet, so each present type gets the same word,
        // padded to 12 columns like a number.
        TypeRow(out, imperial ? "Vertical spacing, Sv [ft]          " : "Vertical spacing, Sv [m]           ", n,
                [](int) { return std::string("      Varies"); });
        std::string acLabel = caret ? (imperial ? "Design cross section area, Ac [in^2]" : "Design cross section area, Ac [mm^2]")
                                    : (imperial ? "Design cross section area, Ac [in\xC2\xB2]"
                                                : "Design cross section area, Ac [mm\xC2\xB2]");
        cells(acLabel, a.m_metalTypeAcAnl[r], "%12.2f", s.m_areaFactor);
        // Transverse bars are listed for mats only; strips get a line on their surface instead.
        if (kind == REINF_METAL_MAT) {
            cells(imperial ? "Thickness of transv. element,t [in]" : "Thickness of transv. element,t [mm]",
                  a.m_matThicknessT, "%12.1f", s.m_millimetreFactor);
            cells(imperial ? "Dist. between transv. bars, St [in]" : "Dist. between transv. bars, St [mm]",
                  a.m_matBarSpacingSt, "%12.1f", s.m_millimetreFactor);
        } else if (a.m_steelStripSurface == STEEL_STRIP_SMOOTH) {
            Line(out, "Smooth steel strips.");
        } else {
            Line(out, "Ribbed steel strips.");
            // Cu describes the soil and not a type, so it is printed once. With two or more types
            // it is padded to the 12-column cell, with a single type it follows the equals sign
            // directly.
            Line(out, "Uniformity Coefficient of reinforced soil, Cu = D60/D10 = " +
                          Num(n == 1 ? "%.1f" : "%12.1f", a.m_uniformityCu));
        }
        // The interaction set of the kind; the third strip type has none.
        const double *rhoTop = nullptr, *rho6 = nullptr, *fTop = nullptr, *f6 = nullptr;
        // Each case sets four tables, friction angle and F*, each at the top and at 6 m. They must
        // come from the same family, or the sheet would mix the values of different surfaces.
        // Pointers left null are a valid outcome that setCells handles.
        if (kind == REINF_METAL_MAT) {
            rhoTop = anl.rhoTopMats, rho6 = anl.rho6mMats;
            fTop = anl.fStarTopMats, f6 = anl.fStar6mMats;
        } else if (a.m_steelStripSurface == STEEL_STRIP_SMOOTH) {
            rhoTop = anl.rhoTopSmooth, rho6 = anl.rho6mSmooth;
            fTop = anl.fStarTopSmooth, f6 = anl.fStar6mSmooth;
        } else if (a.m_steelStripSurface == STEEL_STRIP_RIBBED) {
            rhoTop = anl.rhoTopRibbed, rho6 = anl.rho6mRibbed;
            fTop = anl.fStarTopRibbed, f6 = anl.fStar6mRibbed;
        }
        // Tests the table pointer before indexing it. Without a table the present types read as
        // not applicable in the same 12-column width, and TypeRow still adds the tail for the
        // absent types.
        auto setCells = [&](const std::string& label, const double* values) {
            TypeRow(out, label, n, [&](int k) {
                return values ? Num("%12.2f", values[k]) : NotApplicableOfWidth("%12.2f");
            });
        };
        // Both labels name one depth: 6.0 / 0.3048 = 19.69, shown as 19.7 ft. Only the label
        // depends on the units, because angles and F* need no conversion.
        const char* at6 = imperial ? "      @ 19.7 ft or below           " : "      @ 6.0 m or below             ";
        Line(out, "Friction angle along reinforcement-soil interface, ro");
        setCells("      @ the top                    ", rhoTop);
        setCells(at6, rho6);
        Line(out, "Pullout resistance factor,  F*");
        setCells("      @ the top                    ", fTop);
        setCells(at6, f6);
        cells("Scale-effect correct. factor, alpha", anl.metalAlpha, "%12.2f");
    }

    out += '\n';
    Line(out, "");
    Line(out, "    Variation of Lateral Earth Pressure Coefficient With Depth");
    Line(out, "  " + Repeat('-', 62));
    // The pullout column appears only if all five conditions hold. The flag also selects the
    // heading and the length of the rule, so heading, rule and rows stay in step.
    const bool twoColumns = a.m_designMethod == METHOD_AASHTO_2007 && a.m_geometryKind == GEOMETRY_SIMPLE &&
                            a.m_internalMethod == INTERNAL_SIMPLIFIED &&
                            a.m_metalGridPulloutMode == PULLOUT_AASHTO_2007_2010 && kind == REINF_METAL_MAT;
    Line(out, twoColumns ? "              Z     K/Ka (rupure)  K/Ka (pullout)" : "              Z          K / Ka");
    Line(out, Repeat(' ', 11) + Repeat('-', twoColumns ? 43 : 23));
    // Geosynthetics have one profile for both kinds; among the rest, everything but a mat reads
    // the strip profile.
    const double* krKa = geosynthetic ? a.m_krKaGeosynthetic
                                      : (kind == REINF_METAL_MAT ? a.m_krKaMetalGrid : a.m_krKaMetalStrip);
    static constexpr const char* kDepthSi[7] = {"   0 m", "   1 m", "   2 m", "   3 m", "   4 m", "   5 m", "   6 m"};
    static constexpr const char* kDepthImperial[7] = {"   0 ft", " 3.3 ft", " 6.6 ft", " 9.8 ft",
                                                      "13.1 ft", "16.4 ft", "19.7 ft"};
    // The index z is also the depth in metres, which both label tables and the pullout formula
    // rely on. The imperial labels are the same depths converted, for example 3 m as 9.8 ft, so
    // the rows cannot be changed to other steps in one place only.
    for (int z = 0; z < 7; ++z) {
        // What the run takes: 1 where the method shows no profile.
        const double shown = engine::UsesKrKaProfile(a) ? krKa[z] : 1.0;
        std::string line = Repeat(' ', 12) + (imperial ? kDepthImperial[z] : kDepthSi[z]) + Num("%10.2f", shown);
        // Falls in a straight line from 1.70 at the surface to 1.20 at 6 m; at z = 3 it is 1.7 -
        // 0.25 = 1.45. The divisor has to stay a floating-point 12.0, because z / 12 in integers
        // is 0 for every row.
        if (twoColumns) line += Num("%15.2f", 1.7 - z / 12.0);
        Line(out, line);
    }
    Closing(out);
}

// Writes the facing, the ratios of connection force to Tmax, the connection test tables for
// modular blocks, and last the connection factors by type. Facing type and reinforcement kind are
// separate choices, and several rows depend on both.
void WriteTextFacingInput(const CQzApp& a, const TextReportScreen& s, std::string& out)
{
    const int facing = a.m_facingTypeAnl;
    const int kind = a.m_reinforcementKind;
    const bool imperial = s.m_imperialUnits != 0;
    const bool caret = CaretLabels(a);
    // All three conditions are needed before the long-term curves CRult and CRcr replace CRu and
    // CRs. This one flag selects the column titles, tables, legend, seismic sentence and factor
    // rows, so a row that decided for itself could contradict the rest of the section.
    const bool longTerm = a.m_ncmaActive == 0 && a.m_useConnectionCRultCRcr == 1 && facing == FACING_MODULAR_BLOCKS;
    const bool geosynthetic = kind == REINF_GEOGRID || kind == REINF_GEOTEXTILE;
    const double f = s.m_lengthFactor, fs = s.m_stressFactor;
    const std::string length = imperial ? " ft." : " m.";
    const std::string unitWeight = imperial ? (caret ? " lb/ft^3" : " lb/ft \xC2\xB3") : (caret ? " kN/m^3" : " kN/m \xC2\xB3");
    // Type k (0-based) of the connection tables is present up to the stored last type.
    auto present = [](int k, int last) { return k == 0 || k <= last; };

    Line(out, "    INPUT DATA: Facia and Connection  (Analysis)");
    Line(out, "  " + Repeat('=', 45));
    // Shared by the two precast panel facings, which print the same stored dimensions and differ
    // only in their heading.
    auto panelLines = [&] {
        Line(out, "Depth of panel is " + Num("%.2f", a.m_panelDepthWu * f) +
                      (imperial ? " ft.  Horizontal distance to Center of Gravity of panel is "
                                : " m.  Horizontal distance to Center of Gravity of panel is ") +
                      Num("%.2f", a.m_panelGu * f) + length);
        Line(out, "Average unit weight of panel is gamma_f = " + Num("%.2f", a.m_panelUnitWeight * s.m_unitWeightFactor) +
                      unitWeight);
    };
    switch (facing) {
    case FACING_WRAP_AROUND: Line(out, "FACIA type:   Wrap around."); break;
    case FACING_FULL_HEIGHT_PRECAST:
        Line(out, "FACIA type:   Full height precast concrete panels.");
        panelLines();
        break;
    case FACING_SEGMENTAL_PANELS:
        Line(out, "FACIA type:   Segmental precast concrete panels.");
        panelLines();
        break;
    case FACING_MODULAR_BLOCKS:
        Line(out, "FACIA type:   Facing enabling frictional connection of reinforcement (e.g., modular concrete blocks, "
                  "gabions)");
        Line(out, "Depth/height of block is " + Num("%.2f", a.m_blockDepthWu * f) + "/" +
                      Num("%.2f", a.m_blockHeightHu * f) +
                      (imperial ? " ft.  Horizontal distance to Center of Gravity of block is "
                                : " m. Horizontal distance to Center of Gravity of block is ") +
                      Num("%.2f", a.m_blockGu * f) + length);
        Line(out, "Average unit weight of block is gamma_f = " + Num("%.2f", a.m_blockUnitWeight * s.m_unitWeightFactor) +
                      unitWeight);
        break;
    default: break;
    }
    Line(out, "  ");
    Line(out, "          Z / Hd          To-static / Tmax");
    // Adds a second heading but no second column: the same ratio applies to the static and the
    // seismic force.
    if (a.m_seismicNotApplicable != 1) Line(out, "                     or   To-seismic / Tmd");
    Line(out, Repeat(' ', 8) + Repeat('-', 35));
    static constexpr const char* kDepths[5] = {"0.00", "0.25", "0.50", "0.75", "1.00"};
    // Relies on the order of the facing constants: wrap around must be the lowest and modular
    // blocks the highest of the handled types. Outside this range the heading stands without rows.
    if (facing >= FACING_WRAP_AROUND && facing <= FACING_MODULAR_BLOCKS) {
        // Modular blocks have their own ratios and both panel facings share the other array. Wrap
        // around also ends up with that array, but its values are never read because each row
        // prints N/A.
        const double* ratios = facing == FACING_MODULAR_BLOCKS ? a.m_otherFacingToTmaxAnl : a.m_fullHeightToTmaxAnl;
        for (int i = 0; i < 5; ++i)
            Line(out, std::string("          ") + kDepths[i] +
                          (facing == FACING_WRAP_AROUND ? std::string("                N/A") : Num("%20.2f", ratios[i])));
    }
    Line(out, " ");

    // Governs the test tables and the factor rows below. The CRu row for metal reinforcement has a
    // last-type field of its own.
    const int lastType = a.m_connTableLastTypeAnl;
    if (facing == FACING_MODULAR_BLOCKS) {
        Line(out, "To-static, To-seismic = connection force, static and superimposed dynamic component, respectively.");
        Line(out, " ");
        // Fetched once, before the lambda, because both table calls read from it.
        const engine::ConnectionCurveTables curves = engine::ConnectionCurveTablesOf(a);
        // Prints one test table: first = true gives CRu or CRult, false gives CRs or CRcr. It
        // captures kind, longTerm, curves and out by reference, so the two calls differ only in
        // this argument.
        auto table = [&](bool first) {
            // Depends on the reinforcement constants running without a gap from geogrid to metal
            // strip. For any other value the headings are left out, but the data rows still
            // follow.
            const bool known = kind >= REINF_GEOGRID && kind <= REINF_METAL_STRIP;
            if (known) {
                const std::string rule = "  " + Repeat('-', 95);
                Line(out, rule);
                switch (kind) {
                case REINF_GEOGRID:
                    Line(out, "  Geogrid Type #1     Geogrid Type #2     Geogrid Type #3     Geogrid Type #4     Geogrid Type #5");
                    break;
                case REINF_GEOTEXTILE:
                    Line(out, first ? "  Geotextile Type #1 Geotextile Type #2 Geotextile Type #3 Geotextile Type #4 Geotextile Type #5 "
                                    : "  Geotextile Type #1 Geotextile Type #2 Geotextile Type #3 Geotextile Type #4 Geotextile Type #5");
                    break;
                case REINF_METAL_MAT:
                    Line(out, "  Metal mats Type#1  Metal mats Type#2  Metal mats Type#3  Metal mats Type#4  Metal mats Type#5");
                    break;
                default:
                    Line(out, "  Metal strip Type#1 Metal strip Type#2 Metal strip Type#3 Metal strip Type#4 Metal strip Type#5");
                    break;
                }
                const char* title = "";
                if (kind == REINF_GEOGRID) {
                    // The titles are fixed strings with spacing set by hand, and the data rows
                    // take no widths from them. A change to either has to be checked against the
                    // other for each kind, for both tables and for both strength models.
                    if (first)
                        title = longTerm ? "   Sigma    CRult      Sigma    CRult      Sigma    CRult      Sigma    CRult      Sigma    CRult"
                                         : "   Sigma    CRu        Sigma    CRu        Sigma    CRu        Sigma    CRu        Sigma    CRu";
                    else
                        title = longTerm ? "   Sigma    CRcr        Sigma    CRcr      Sigma    CRcr      Sigma    CRcr      Sigma    CRcr"
                                         : "   Sigma    CRs         Sigma    CRs       Sigma    CRs       Sigma    CRs       Sigma    CRs";
                } else if (kind == REINF_GEOTEXTILE) {
                    if (first)
                        title = longTerm ? "   Sigma     CRult     Sigma    CRult     Sigma    CRult     Sigma    CRult     Sigma    CRult"
                                         : "   Sigma     CRu       Sigma    CRu       Sigma    CRu       Sigma    CRu       Sigma    CRu";
                    else
                        title = longTerm ? "   Sigma     CRcr       Sigma   CRcr       Sigma   CRcr       Sigma   CRcr       Sigma   CRcr"
                                         : "   Sigma     CRs        Sigma   CRs        Sigma   CRs        Sigma   CRs        Sigma   CRs";
                } else {
                    title = first ? "   Sigma    CRu       Sigma    CRu       Sigma    CRu       Sigma    CRu       Sigma    CRu"
                                  : "   Sigma    CRs       Sigma    CRs       Sigma    CRs       Sigma    CRs       Sigma    CRs";
                }
                Line(out, title);
                Line(out, rule);
            }
            // Points to rows of five: the first index is the type, the second the test point. The
            // ratio pointer below must be chosen by the same two flags, otherwise stresses would
            // be paired with the ratios of another curve.
            const double(*sigma)[5] = first ? (longTerm ? curves.crultSigma : a.m_connCRuSigmaAnl)
                                            : (longTerm ? curves.crcrSigma : a.m_connCRsSigmaAnl);
            const double(*ratio)[5] = first ? (longTerm ? curves.crult : a.m_connCRuValueAnl)
                                            : (longTerm ? curves.crcr : a.m_connCRsValueAnl);
            // The points each table holds, as its dialog shows them and the run takes them.
            engine::TestPoints held[5];
            // The long-term curves arrive with their held points already found. For the other
            // tables they are worked out here from the stress row and the not-given limit; the
            // ratio row has no say in it.
            for (int t = 0; t < 5; ++t)
                held[t] = longTerm ? (first ? curves.crultHeld[t] : curves.crcrHeld[t])
                                   : engine::TestPointsOf(sigma[t], engine::kConnectionPointNotGivenAbove);
            // Each printed line is the j-th held point of every type, and not storage slot j. Two
            // values side by side on one line may therefore come from different slots.
            for (int j = 0; j < 5; ++j) {
                std::string line;
                for (int t = 0; t < 5; ++t) {
                    const bool shown = (t == 0 || present(t, lastType)) && j < held[t].count;
                    // Translates the position j into the storage slot, which closes gaps: if slots
                    // 0, 2 and 3 are held, the second line reads slot 2. Past the last held point
                    // the subscript falls back to 0 so that it stays in range; the slot is then
                    // not used, because shown is false.
                    const int p = held[t].index[j < held[t].count ? j : 0];
                    // The first type takes 8 + 9 = 17 columns and each later one 10 + 9 = 19. The
                    // N/A texts below have exactly these lengths, so a missing point does not
                    // shift the types to its right. Only the stress is scaled, the ratio has no
                    // unit.
                    if (shown)
                        line += Num(t == 0 ? "%8.1f" : "%10.1f", sigma[t][p] * fs) + Num("%9.2f", ratio[t][p]);
                    else
                        line += t == 0 ? "        N/A      " : "          N/A      ";
                }
                Line(out, line);
            }
        };
        table(true);
        Line(out, " ");
        table(false);
        Line(out, " \n");
        Line(out, std::string("Where:  Sigma = Confining stress in between stacked blocks ") +
                      (imperial ? (caret ? "[lb/ft^2]" : "[lb/ft\xC2\xB2]") : "[kPa]"));
        const char* of = kind == REINF_GEOGRID ? "geogrid" : "geotextile";
        if (longTerm) {
            Line(out, std::string("        CRult = Tc-ult / Tult-") + of);
            Line(out, std::string("        CRcr = Tcre / Tult-") + of);
        } else {
            Line(out, std::string("        CRu = Tult-connection / Tult-") + of);
            Line(out, std::string("        CRs = Tpo-connection / Tult-") + of);
        }
        // The two strength models have separate stored percentages, one for the long-term strength
        // and one for Tc-pullout. Neither is applied to the tables above; they are only stated
        // here.
        if (a.m_seismicNotApplicable == 0) {
            if (longTerm)
                Line(out, "In seismic analysis, long term strength is reduced to " + Int("%d", a.m_connSeismicRsPercent) +
                              "% of its static value.");
            else
                Line(out, "In seismic analysis, Tc-pullout is reduced to " + Int("%d", a.m_connSeismicPulloutPercentAnl) +
                              "% of its static value.");
        }
    }

    Line(out, " \n");
    Line(out, Repeat('-', 91));
    Line(out, "  D  A  T  A  (for connection only)        Type #1   Type #2   Type #3   Type #4   Type #5");
    Line(out, Repeat('-', 91));
    // Equals five copies of the single absent cell, 50 columns in all. Both match the 10-wide
    // number format, so the three can be mixed freely within a row.
    const std::string allAbsent = "      N/A       N/A       N/A       N/A       N/A ";
    const std::string absent = "      N/A ";
    // One cell for each of the five types. The first is printed whatever lastType says, because
    // present accepts index 0 without a comparison; with lastType = 2 the types 1 to 3 show
    // numbers and 4 and 5 show N/A.
    auto factorCells = [&](const double* values) {
        std::string cells;
        for (int k = 0; k < 5; ++k) cells += present(k, lastType) ? Num("%10.2f", values[k]) : absent;
        return cells;
    };
    if (geosynthetic) {
        // Both labels are 40 characters long, as are the other labels of this table. That puts the
        // first 10-wide cell at columns 41 to 50, ending under "Type #1", so a reworded label must
        // be padded back to 40.
        const std::string rfdLabel = longTerm ? "Connection strength reduction factor,RFd" : "Durability reduction factor, RFd        ";
        Line(out, rfdLabel + (facing == FACING_WRAP_AROUND ? allAbsent
                                                           : factorCells(longTerm ? a.m_connRFdLongTerm : a.m_connRFdAnl)));
        // Creep factors are printed only for the short-term model with a facing other than wrap
        // around. In the other cases the row stays in the table with N/A for each type.
        std::string rfc = "Creep reduction factor, RFc             ";
        if (facing == FACING_WRAP_AROUND)
            rfc += allAbsent;
        else if (longTerm)
            for (int k = 0; k < 5; ++k) rfc += absent;
        else
            rfc += factorCells(a.m_connRFcAnl);
        Line(out, rfc);
        // These two results are N/A for all types whatever the data; the long-term model leaves
        // the rows out altogether.
        if (!longTerm) {
            const bool cdr = CdrWording(a);
            Line(out, (cdr ? "Connection break, CDR                   " : "Overall safety factor: connec. break, Fs") + allAbsent);
            Line(out, (cdr ? "Connection pullout, CDR                 " : "Overall safety factor: connec.pullout,Fs") + allAbsent);
        }
    }
    const bool panels = facing == FACING_FULL_HEIGHT_PRECAST || facing == FACING_SEGMENTAL_PANELS;
    if (geosynthetic) {
        // Panels have a single CRu per type, so it fits in this table. For modular blocks the
        // ratio varies with the confining stress and stands in the test tables above.
        if (panels)
            Line(out, (kind == REINF_GEOGRID ? "CRu = Tult-connection/Tult-geogrid      " : "CRu = Tult-connection/Tult-geotextile   ") +
                          factorCells(a.m_connCRuAnl));
    } else if (panels) {
        Line(out, "Strength reduction at the connection,   ");
        std::string line = "                    CRu = Fyc / Fy      ";
        // Uses the last type of the metal connection data instead of lastType, so the number of
        // filled cells can differ from the rows for geosynthetics.
        for (int k = 0; k < 5; ++k)
            line += present(k, a.m_metalConnLastTypeAnl) ? Num("%10.2f", a.m_metalConnCRuAnl[k]) : absent;
        Line(out, line);
    } else {
        Line(out, "Connection strength is not applicable in 'Wrap Around' type of facing.");
    }
    Closing(out);
}

// Writes heights and slopes, the block that belongs to the structure kind, the uniform surcharge
// and then the separate loads. Sizes come partly from the application state, with a factor, and
// partly from the screen, ready to print; applying a factor to the latter would convert them
// twice.
void WriteTextGeometryInput(const CQzApp& a, const TextReportScreen& s, std::string& out)
{
    const bool imperial = s.m_imperialUnits != 0;
    const bool caret = CaretLabels(a);
    const double f = s.m_lengthFactor, fs = s.m_stressFactor, fl = s.m_lineForceFactor, ff = s.m_forceFactor;
    const bool simple = a.m_geometryKind == GEOMETRY_SIMPLE;
    // A simple geometry overrides the stored structure kind. The 0 used for it must stay different
    // from the three kinds compared below, or a simple wall would print a block meant for one of
    // them.
    const int structure = simple ? 0 : a.m_structureKind;
    const bool abutment = structure == STRUCTURE_BRIDGE_ABUTMENT;
    const bool superimposed = structure == STRUCTURE_SUPERIMPOSED;
    const bool trapezoidal = structure == STRUCTURE_TRAPEZOIDAL;
    // Covers any structure kind not named above. The test for simple is needed because its 0 also
    // matches none of the three.
    const bool backToBack = !simple && !abutment && !superimposed && !trapezoidal;
    const std::string m = imperial ? " [ft]" : " [m]";
    const std::string mDot = imperial ? " [ft]." : " [m].";
    const std::string pressure = imperial ? (caret ? " [lb/ft^2]" : " [lb/ft \xC2\xB2]") : " [kPa]";
    const std::string lineLoad = imperial ? " [lb/ft]" : " [kN/m]";

    std::string title = "    INPUT DATA:  Geometry and Surcharge loads  ";
    if (simple)
        title += "(of a SIMPLE STRUCTURE)";
    else if (abutment)
        title += "(of a BRIDGE ABUTMENT)";
    else if (superimposed)
        title += "(of SUPERIMPOSED wall)";
    else if (trapezoidal)
        title += "(of TRAPEZOIDAL wall)";
    else
        title += "(of BACK to BACK wall)";
    Line(out, title);
    Line(out, "  " + Repeat('=', 69));
    // The embedment is converted here, while the wall height is already in shown units, so the two
    // can be added: with a factor of 1, 0.60 and 6.00 give a design height of 6.60. The brace
    // opened in this line is closed at the end of the next one, in both of its forms.
    Line(out, "Design height, Hd " + Num("%9.2f", a.m_embedment * f + s.m_wallHeightShown) + m +
                  " {Embedded depth is E = " + Num("%.2f", a.m_embedment * f) +
                  (imperial ? " ft, and height above top of finished" : " m, and height above top of finished"));
    std::string h = "                                  bottom grade is H = " + Num("%.2f", s.m_wallHeightShown);
    if (superimposed)
        h += (imperial ? " ft, where H1 = " : " m, where H1 = ") + Num("%.2f", a.m_superH1 * f) + " and H2 = " +
             Num("%.2f", a.m_superH2 * f) + " }";
    else
        h += imperial ? " ft }" : " m }";
    Line(out, h);
    Line(out, "Batter, omega     " + Num("%9.1f", s.m_batterShown) + " [deg]");
    Line(out, "Backslope,  beta  " + Num("%9.1f", s.m_backslopeAngleShown) + " [deg]");
    Line(out, "Backslope rise    " + Num("%9.1f", s.m_backslopeRiseShown) + m + "  Broken back equiv. angle, I = " +
                  Num("%.2f", a.m_runSlopeAngleKa) +
                  (caret ? "deg. (see Fig. 25 in DEMO 82)" : "\xC2\xB0  (see Fig. 25 in DEMO 82)"));
    // At most one of these three blocks is printed; simple walls and abutments have none, and the
    // abutment's own dimensions come after the surcharge.
    if (superimposed) {
        Line(out, "Offset of upper segment from lower one, Offset = " + Num("%.1f", a.m_superOffset * f) +
                      (imperial ? " ft,  Blackslope2 = " : " m,  Blackslope2 = ") + Num("%.1f", a.m_superBackslope2) +
                      " deg.  and Backslope rise, S2 = " + Num("%.1f", a.m_superBackslopeRise2 * f) +
                      (imperial ? " ft." : " m."));
    } else if (trapezoidal) {
        const int n = a.m_trapClusterCount;
        Line(out, "Number of zones = " + Int("%d", n));
        Line(out, "Data for Zone:                                 #1        #2        #3");
        std::string lengths = "Normalized total length (Li/Hd), of Zone:";
        std::string bottoms = std::string("Elevation of Zone:") + (imperial ? " [ft]                  " : " [m]                   ");
        for (int z = 0; z < 3; ++z) {
            // The first zone is shown even if the stored count is 0; zone 2 needs a count of 2 and
            // zone 3 a count of 3. The N/A text is 10 characters like the numbers, so the columns
            // hold.
            const bool shown = z == 0 || n >= z + 1;
            // The length is a ratio to Hd and takes no factor, whereas the bottom elevation is a
            // length and is converted.
            lengths += shown ? Num("%10.1f", a.m_trapClusterMinLength[z]) : std::string("     N/A  ");
            bottoms += shown ? Num("%10.1f", TrapezoidalClusterBottom(a, z) * f) : std::string("     N/A  ");
        }
        Line(out, lengths);
        Line(out, bottoms);
    } else if (backToBack) {
        Line(out, "Distance between walls (Back to Back)  = " + Num("%.1f", a.m_b2bDistanceW * f) +
                      (imperial ? " ft, and Reinforcement length, L = " : " m, and Reinforcement length, L = ") +
                      Num("%.1f", a.m_b2bReinfLength * f) + (imperial ? " ft." : " m."));
    }
    out += " \n\n";

    Line(out, "U N I F O R M   S U R C H A R G E");
    std::string uniform = "Uniformly distributed dead load is " + Num("%.1f", s.m_deadSurchargeShown) + pressure;
    // The limit is compared with the value in shown units, so it means 0.01 kPa or 0.01 lb/ft^2
    // depending on the unit system. A live load of exactly 0.01 is not mentioned.
    if (s.m_liveSurchargeShown > 0.01) uniform += ", and live load is " + Num("%.1f", s.m_liveSurchargeShown) + pressure;
    Line(out, uniform);
    Line(out, " ");
    if (abutment) {
        Line(out, "ABUTMENT GEOMETRY");
        Line(out, "Abutment's width, bf = " + Num("%.2f", a.m_abutBf * f) + " at distance from back of wall, cf = " +
                      Num("%.2f", a.m_abutCf * f) + mDot);
        Line(out, "Footing's dimension: height, h' = " + Num("%.2f", a.m_abutHPrime * f) + ", width, b = " +
                      Num("%.2f", a.m_abutB * f) + ", and thickness, t = " + Num("%.2f", a.m_abutT * f) + mDot);
        Line(out, "Dimensions of bridge bearing plate: height, fh = " + Num("%.2f", a.m_abutFh * f) + ", width, fw = " +
                      Num("%.2f", a.m_abutFw * f) + mDot);
    }
    Line(out, " ");

    // Keeps the heading from standing alone when there is no load to list. Each load block repeats
    // its own flag, so a new kind of load has to be added to this condition as well as given a
    // block.
    if (s.m_hasStripLoadShown == 1 || s.m_hasIsolatedLoadShown == 1 || s.m_hasPointLoadShown == 1 ||
        s.m_hasHorizontalLoadShown == 1) {
        Line(out, "OTHER EXTERNAL LOAD(S)");
        if (s.m_hasStripLoadShown == 1) {
            // For an abutment the strip load flag stands for the vertical bridge load, a single
            // dead and live pair with its distance in slot 0. The three general strip slots are
            // not listed in that case.
            if (abutment) {
                Line(out, "[S]  Vertical Dead Load, Pv-d = " + Num("%.1f", a.m_abutPvDead * fl) +
                              " and Vertical Live Load, Pv-l = " + Num("%.1f", a.m_abutPvLive * fl) + lineLoad + ".");
                // Both parts are scaled before they are added. The total is rounded by itself, so
                // it may differ in the last digit from the sum of the printed parts: 10.04 and
                // 20.04 print as 10.0 and 20.0, but the total as 30.1.
                Line(out, "     (Total of " + Num("%.1f", a.m_abutPvLive * fl + a.m_abutPvDead * fl) + lineLoad + " )");
                Line(out, "     The distance from back of the wall is " + Num("%.1f", s.m_stripDShown[0]) + mDot);
            } else {
                for (int k = 0; k < 3; ++k) {
                    // Written as a negated comparison so that a total that is not a number is
                    // skipped too. Numbering follows the slot and not the count of printed loads:
                    // if only the third slot is filled, its tag is S3.
                    if (!(s.m_stripTotalShown[k] > 0.001)) continue;
                    const std::string tag = "[S" + std::to_string(k + 1) + "]  Strip Load, ";
                    // The mode decides which stored pair is read and also which factor and unit go
                    // with it: pressures take the stress factor, line loads the line-force factor.
                    // These three have to change together.
                    if (a.m_stripLoadMode == STRIP_LOAD_UNIFORM_PRESSURE)
                        Line(out, tag + "Qv-d = " + Num("%.1f", a.m_stripQvDead[k] * fs) + " and Qv-l = " +
                                      Num("%.1f", a.m_stripQvLive[k] * fs) + pressure + ".");
                    else
                        Line(out, tag + "Pv-d = " + Num("%.1f", a.m_stripPvDead[k] * fl) + " and Pv-l = " +
                                      Num("%.1f", a.m_stripPvLive[k] * fl) + lineLoad + ".");
                    Line(out, "     Footing width, b=" + Num("%.1f", s.m_stripBShown[k]) +
                                  (imperial ? " [ft]. Distance of center of footing from wall face, d = "
                                            : " [m].  Distance of center of footing from wall face, d = ") +
                                  Num("%.1f", s.m_stripDShown[k]) + m);
                }
            }
        }
        // Only the total used for the test comes from the screen. The loads and dimensions are
        // read from the application state and converted here, unlike the strip loads, whose width
        // and distance are already in shown units.
        if (s.m_hasIsolatedLoadShown == 1) {
            for (int k = 0; k < 3; ++k) {
                if (!(s.m_isoTotalShown[k] > 0.001)) continue;
                Line(out, "[I" + std::to_string(k + 1) + "]  Isolated Load #" + std::to_string(k + 1) +
                              ", Pv-d' = " + Num("%.1f", a.m_isoPvDead[k] * ff) + ", Pv-l' = " +
                              Num("%.1f", a.m_isoPvLive[k] * ff) + (imperial ? " [lb]." : " [kN].") +
                              ", has a depth, L = " + Num("%.1f", a.m_isoL[k] * f) + (imperial ? " [ft]," : " [m],"));
                Line(out, "width, b = " + Num("%.1f", a.m_isoB[k] * f) + (imperial ? " [ft]," : " [m],") +
                              ", & distance from wall face, d = " + Num("%.1f", a.m_isoD[k] * f) +
                              (imperial ? " [ft]  & depth below soil surface = " : " [m]  & depth below soil surface = ") +
                              Num("%.1f", a.m_isoY[k] * f) + mDot);
            }
        }
        // There is one point load and no minimum size: once the flag is set it is printed, even
        // with a value of 0.
        if (s.m_hasPointLoadShown == 1)
            Line(out, "[P]  Point Load, Pv'=" + Num("%.1f", a.m_pointPv * ff) +
                          (imperial ? " [lb], located at a" : " [kN], located at a") +
                          " distance from wall face of d = " + Num("%.1f", s.m_pointDShown) + m);
        if (s.m_hasHorizontalLoadShown == 1) {
            // An abutment has a single horizontal load without depth or width. Other walls have
            // two slots, skipped and numbered in the same way as the strip loads.
            if (abutment) {
                Line(out, "[H]  Horizontal Load, Ph = " + Num("%.1f", a.m_abutPh * fl) + lineLoad + ".");
            } else {
                for (int k = 0; k < 2; ++k) {
                    if (!(s.m_horizPhShown[k] > 0.001)) continue;
                    // The force is converted here, while its depth and the distance Lb come from
                    // the screen in shown units.
                    Line(out, "[H" + std::to_string(k + 1) + "]  Horizontal Load #" + std::to_string(k + 1) +
                                  ", Ph = " + Num("%.1f", a.m_horizPh[k] * fl) + lineLoad +
                                  ", acting at a depth of Zh = " + Num("%.1f", s.m_horizZhShown[k]) + m + " ");
                    Line(out, "     and at a distance of  Lb = " + Num("%.1f", s.m_horizLbShown[k]) + mDot);
                }
            }
        }
    }
    Closing(out);
}

} // namespace report::text
