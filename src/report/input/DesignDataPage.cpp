/*
 * Prints the input data of a run as text: soils, earth pressure coefficients and seismic data,
 * with the objectives ahead of them in design mode and a short bearing section among them
 * otherwise. A DesignDataWriter handles its section methods in two passes. Places() runs them on a
 * recording device context to learn their extents and gives each a part and a starting line;
 * Print() then runs those of the requested part on the real one. The sections share the line
 * counter L of the page, so their order and their Next() calls matter.
 */
#include "report/input/DesignDataPage.h"

#include "report/CQzView.h"
#include "engine/EngineKinds.h"
#include "framework/gfx/RecordingDC.h"
#include "report/ReportLook.h"
#include "report/input/InputPageKit.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include <string>
#include <vector>

namespace report {

using namespace input;

namespace {

// The values that differ between the CDR (LRFD) and the Fs (ASD) methods.
struct Objectives {
    bool cdr = false;
    double pullout = 0, sliding = 0, eLLayers = 0, bearing = 0;
    // Percentages of the static values that are required under seismic load. ObjectivesOf fills
    // them only for the Fs methods, so a CDR method prints 100.0%.
    double pctSliding = 100, pctBearing = 100, pctPullout = 100, pctOverall = 100;
    bool soil = true; // foundation soil, else rock
    double eLFoundation = 0, eLSeismicSliding = 0, eLSeismicBearing = 0;
};

// Reads one of two parallel sets of app fields, so the sections need not ask again which set
// applies. o.soil is kept beside the foundation limit because the label of that limit depends on
// it.
Objectives ObjectivesOf(const CQzApp& a)
{
    Objectives o;
    o.cdr = IsLrfdMethod(a.m_designMethod);
    if (o.cdr) {
        o.pullout = a.m_cdrPullout;
        o.sliding = a.m_cdrSliding;
        o.eLLayers = a.m_eLLimitLayersLrfd;
        o.bearing = a.m_cdrBearing;
        o.soil = a.m_foundationMaterialLrfd != 0;
        o.eLFoundation = o.soil ? a.m_eLLimitSoilLrfd : a.m_eLLimitRockLrfd;
        o.eLSeismicSliding = a.m_seismicEoLSlidingLrfd;
        o.eLSeismicBearing = a.m_seismicEoLBearingLrfd;
    } else {
        o.pullout = a.m_fsPullout;
        o.sliding = a.m_fsSliding;
        o.eLLayers = a.m_eLLimitLayers;
        o.bearing = a.m_fsBearing;
        o.pctSliding = a.m_seismicFsSlidingPercent;
        o.pctBearing = a.m_seismicFsBearingPercent;
        o.pctPullout = a.m_seismicFsPulloutPercent;
        o.pctOverall = a.m_seismicFsOverallPercent;
        o.soil = a.m_foundationMaterial != 0;
        o.eLFoundation = o.soil ? a.m_eLLimitSoil : a.m_eLLimitRock;
        o.eLSeismicSliding = a.m_seismicEoLSliding;
        o.eLSeismicBearing = a.m_seismicEoLBearing;
    }
    return o;
}

// Height before conversion; the caller multiplies it by m_factorLength. The structure kind counts
// only when the geometry is not simple. A superimposed wall adds its two heights, so H1 = 4 and H2
// = 3 give 7, and kinds without a case of their own use m_b2bH.
double WallHeightOf(const CQzApp& a)
{
    if (a.m_geometryKind == GEOMETRY_SIMPLE) return a.m_wallHeight;
    switch (a.m_structureKind) {
    case STRUCTURE_BRIDGE_ABUTMENT: return a.m_abutH;
    case STRUCTURE_SUPERIMPOSED: return a.m_superH1 + a.m_superH2;
    case STRUCTURE_TRAPEZOIDAL: return a.m_trapH;
    default: return a.m_b2bH;
    }
}

// Writes the sections at the current line of page. The app and the view are held by reference and
// must outlive the writer, while the objectives are copied once at construction.
class DesignDataWriter {
public:
    DesignDataWriter(const CQzView& view, fw::DC& dc)
        : a(view.App()), v(view), u(UnitTexts::Of(view)), o(ObjectivesOf(a)), page(dc), ncma(a.m_ncmaActive != 0),
          design(a.m_mode == MODE_DESIGN), method56(a.m_designMethod == METHOD_AASHTO_2017 ||
                                                    a.m_designMethod == METHOD_STIFFNESS_2020)
    {
    }

    // Where a section prints: on the page (part 0) or on a page that
    // continues it, from which line.
    struct Place {
        int part, line;
    };

    // The sections laid out one after the other; a section that would run
    // into the footer goes, whole, to the next page with its heading on the
    // row of a page's title.
    std::vector<Place> Places() const
    {
        // A second writer does the measuring, so the line counter and extent of this one stay
        // untouched. It does not go back to the top: its sections run on as if the page had no
        // end, and up converts their lines to those of the current part.
        fw::RecordingDC scratch; // measures, draws nothing
        scratch.SetMapMode(fw::MapMode::Twips);
        DesignDataWriter w(v, scratch);
        std::vector<Place> places;
        int part = 0, up = 0; // lines the sections of this part move up
        for (const Section section : Sections()) {
            const int start = w.page.L;
            w.page.ResetExtent();
            (w.*section)();
            // The first section stays on part 0 whatever its extent, because places is still
            // empty. For the others the measured extent is shifted by up first, since the scratch
            // writer keeps counting rows from the top of part 0.
            if (!places.empty() && places.back().part == part && !AboveFooter(w.page.LowestTextY() - kRowStep * up)) {
                ++part;
                up = w.page.FirstTextY() / kRowStep - kContinuedRow;
            }
            places.push_back({part, start - up});
        }
        return places;
    }

    // The two vectors run in parallel, one entry per section in the same order. Setting L for each
    // section lets a part begin with a later section without printing the earlier ones. A section
    // must therefore move only relative to the L it finds, and take up the same lines on either
    // device context. A part beyond the last one prints nothing.
    void Print(int part)
    {
        const std::vector<Place> places = Places();
        const std::vector<Section> sections = Sections();
        for (std::size_t i = 0; i < sections.size(); ++i) {
            if (places[i].part != part) continue;
            page.L = places[i].line;
            (this->*sections[i])();
        }
    }

private:
    using Section = void (DesignDataWriter::*)();
    // The order carries the spacing. DesignObjectives and Soils end two lines below their last
    // text, ready for the next title, whereas PressureCoefficients ends on its last line, and
    // AnalysisBearing and Seismicity step down two lines first. Another order would close up or
    // double the gaps.
    std::vector<Section> Sections() const
    {
        if (design)
            return {&DesignDataWriter::DesignObjectives, &DesignDataWriter::Soils,
                    &DesignDataWriter::PressureCoefficients, &DesignDataWriter::Seismicity};
        return {&DesignDataWriter::Soils, &DesignDataWriter::PressureCoefficients, &DesignDataWriter::AnalysisBearing,
                &DesignDataWriter::Seismicity};
    }

    // Members are initialised in the order declared here, and o is built from a, so a has to stay
    // ahead of it.
    const CQzApp& a;
    const CQzView& v;
    const UnitTexts u;
    const Objectives o;
    InputPage page;
    // method56 is set for METHOD_AASHTO_2017 and METHOD_STIFFNESS_2020. The seismic texts follow
    // m_kaKaeMethod for these two and ignore it for the other methods.
    const bool ncma, design, method56;

    std::string LengthDot() const { return std::string(u.Pick(" m.", " ft.")); }
    std::string Angle() const { return u.plain ? " deg." : " \u00B0"; }
    std::string Cohesion() const { return u.imperial ? " " + u.Pressure() : " kPa"; }
    // The q-ult texts keep the glyph, without a blank, in both forms.
    std::string Qult(bool dot) const { return std::string(u.Pick(" kPa", " lb/ft\u00B2")) + (dot ? "." : ""); }

    void Value(const char* label, const char* fmt, double value)
    {
        page.Text(600, label);
        page.Text(8000, Num(fmt, value));
    }

    // With a given ultimate bearing capacity the factors read N/A; Soils() prints the given q-ult
    // instead.
    std::string BearingFactor(double value) const
    {
        return a.m_foundationWaterOption == FOUNDATION_QULT_GIVEN ? std::string("N/A") : Num("%.2f", value);
    }

    void DesignObjectives()
    {
        const bool cdr = o.cdr;
        page.Title("DESIGN DATA");
        page.Next(2);
        page.Text(1200, "DESIGN OBJECTIVES");
        page.Next();
        Value(cdr ? "Minimum Capacity Demand Ratio in pullout, CDR-po" : "Minimum factor of safety against pullout, Fs-po",
              "%.2f", o.pullout);
        page.Next();
        Value(cdr ? "Minimum Capacity Demand Ratio in direct sliding, CDR-sliding"
                  : "Minimum factor of safety against direct sliding, Fs-sliding",
              "%.2f", o.sliding);
        page.Next();
        Value("Maximum allowable eccentricity ratio at each reinforcement level, e/L", "%.4f", o.eLLayers);
        page.Next();
        // The two compound values are read straight from the app, not from o: one pair of fields
        // serves both kinds of method, and only the label changes.
        Value(cdr ? "Minimum Capacity Demand Ratio in compound and overall failure, CDR-comp-static"
                  : "Minimum factor of safety against compound and overall failure, Fs-comp-static",
              "%.2f", a.m_fsCompoundStatic);
        page.Next();
        Value(cdr ? "Minimum Capacity Demand Ratio in compound and overall failure, CDR-comp-seismic"
                  : "Minimum factor of safety against compound and overall failure, Fs-comp-seismic",
              "%.2f", a.m_fsCompoundSeismic);
        page.Next(2);

        const double fL = v.m_factorLength;
        page.Text(600, "Prescribed minimum resistive length to prevent pullout,  Le = " + Num("%.2f", a.m_minLe * fL) +
                           LengthDot());
        page.Next();
        // Hd is embedment plus wall height, already in print units, so the lengths below need no
        // further factor. With an embedment of 0.6, a height of 6 and a factor of 1, Hd is 6.6,
        // and a minimum L/Hd of 0.7 prints as L = 4.62.
        const double hd = a.m_embedment * fL + WallHeightOf(a) * fL;
        // Both kinds are tested because WallHeightOf() also ignores the structure kind of a simple
        // wall. The three clusters each have a ratio of their own, which replaces the single ratio
        // of the other branch.
        if (a.m_geometryKind == GEOMETRY_COMPLEX && a.m_structureKind == STRUCTURE_TRAPEZOIDAL) {
            const double* r = a.m_trapClusterMinLength;
            page.Text(600, "Prescribed minimum normalized total length of each cluster is:  Li/Hd = " +
                               Num("%.2f", r[0]) + ", " + Num("%.2f", r[1]) + ", " + Num("%.2f", r[2]) +
                               "  ---> Li = " + Num("%.2f", r[0] * hd) + ", " + Num("%.2f", r[1] * hd) + ", " +
                               Num("%.2f", r[2] * hd) + std::string(u.Pick(" m. respectively", " ft. respectively")));
        } else {
            page.Text(600, "Prescribed minimum normalized length of each layer is:  L/Hd = " +
                               Num("%.2f", a.m_minLNormalized) + "  --> L = " + Num("%.2f", a.m_minLNormalized * hd) +
                               LengthDot());
        }
        page.Next();
        page.Text(600, "Prescribed minimum absolute total length of each layer is:  L = " + Num("%.2f", a.m_minL * fL) +
                           LengthDot());
        page.Next(2);

        page.Text(1200, "BEARING CAPACITY");
        page.Next();
        page.Text(600, ShearText());
        page.Next();
        Value(o.soil ? "Maximum permissible eccentricity ratio (soil), e/L "
                     : "Maximum permissible eccentricity ratio (rock), e/L ",
              "%.4f", o.eLFoundation);
        page.Next();
        Value(cdr ? "Min. Capacity Demand Ratio with respect to ultimate bearing capacity (Meyerhof approach)"
                  : "Minimum factor of safety with respect to ultimate bearing capacity (Meyerhof approach)",
              "%.2f", o.bearing);
        page.Next();
        page.Text(600, "Bearing capacity factors:      Nc = " + BearingFactor(a.m_bearingNc));
        // The blanks after N leave room for the Greek gamma, which is drawn separately at a fixed
        // x. Moving this text or changing its wording means moving the letter too, and the same
        // holds for the other Greek letters placed at fixed positions in these sections.
        page.Text(5000, "N   = " + BearingFactor(a.m_bearingNgamma));
        page.Greek(5190, "g");
        page.Next(2);
    }

    const char* ShearText() const
    {
        return a.m_bearingShearMode != 0 ? "Bearing capacity is controlled by local shear (foundation is loose or soft)."
                                         : "Bearing capacity is controlled by general shear.";
    }

    void UnitWeightLine(double gamma)
    {
        page.Text(600, "Unit weight,");
        page.Greek(1700, "g");
        page.Text(5200, Num("%.1f", gamma * v.m_factorUnitWeight) + u.UnitWeight());
    }

    void FrictionLine(double phi)
    {
        page.Text(600, "Design value of internal angle of friction,");
        page.Greek(4000, "f");
        page.Text(5200, Num("%.1f", phi) + Angle());
    }

    // Ends two lines down, so calls can follow each other directly. x moves the heading only, as
    // the two value lines have fixed columns of their own.
    void SoilPair(const char* heading, double gamma, double phi, int x = 1000)
    {
        page.Text(x, heading);
        page.Next();
        UnitWeightLine(gamma);
        page.Next();
        FrictionLine(phi);
        page.Next(2);
    }

    void Soils()
    {
        page.Title("SOIL DATA");
        page.Next(2);
        if (a.m_geometryKind == GEOMETRY_COMPLEX && a.m_structureKind == STRUCTURE_BRIDGE_ABUTMENT)
            SoilPair(a.m_abutFoundation != 0
                         ? "Soil above reinforcement has the following properties:"
                         : "Soil above reinforcement and retained by spread footing has the following properties:",
                     a.m_gammaAbutmentFill, a.m_phiAbutmentFill);
        SoilPair("REINFORCED SOIL", a.m_gammaReinforced, a.m_phiReinforced);
        SoilPair("RETAINED SOIL", a.m_gammaRetained, a.m_phiRetained);

        // Written out instead of calling SoilPair(), because the symbols carry the subscript
        // "equiv." here and a cohesion line follows.
        page.Text(1000, "FOUNDATION SOIL (Considered as an equivalent uniform soil)");
        page.Next();
        page.Text(600, "Equivalent unit weight,");
        page.Greek(2520, "g");
        page.Sub(2640, "equiv.", 80);
        page.Text(5200, Num("%.1f", a.m_gammaFoundation * v.m_factorUnitWeight) + u.UnitWeight());
        page.Next();
        page.Text(600, "Equivalent internal angle of friction,");
        page.Greek(3700, "f");
        page.Sub(3800, "equiv.", 80);
        page.Text(5200, Num("%.1f", a.m_phiFoundation) + Angle());
        page.Next();
        page.Text(600, "Equivalent cohesion,  c");
        page.Sub(2460, "equiv.", 80);
        page.Text(5200, Num("%.1f", a.m_cFoundation * v.m_factorPressure) + Cohesion());
        page.Next(2);

        const double fP = v.m_factorPressure;
        const bool seismic = a.m_seismicNotApplicable == 0;
        // An option other than the two water table ones falls through to a given q-ult, worded as
        // a resistance for CDR methods and as a capacity for Fs methods. The seismic value joins
        // the line only when m_seismicNotApplicable is 0.
        if (a.m_foundationWaterOption == FOUNDATION_WATER_AT_BASE) {
            page.Text(600, "Water table is at wall base elevation");
        } else if (a.m_foundationWaterOption == FOUNDATION_WATER_NO_EFFECT) {
            page.Text(600, "Water table does not affect bearing capacity");
        } else if (o.cdr) {
            std::string line = "Presumtive bearing capacity resistance of foundation is given:  q-ult-static = " +
                               Num("%.1f", a.m_qultStatic * fP) + Qult(true);
            if (seismic) line += ", q-ult-sesmic = " + Num("%.1f", a.m_qultSeismic * fP) + Qult(true);
            page.Text(600, line);
        } else {
            std::string line = "Ultimate bearing capacity of foundation is given:  q-ult-static = " +
                               Num("%.1f", a.m_qultStatic * fP) + Qult(false);
            if (seismic) line += ", q-ult-seismic = " + Num("%.1f", a.m_qultSeismic * fP) + Qult(false);
            page.Text(600, line);
        }
        page.Next(2);
    }

    // "( For ... user specified" with delta = value: the delta alone in the
    // Greek font, the rest in the body font, so the unit stays Latin.
    void UserDelta(const char* label, double delta)
    {
        page.Text(600, label);
        page.Greek(3600, "d");
        page.Text(3600 + page.WidthIn(page.greek, "d"),
                  " = " + Num("%.2f", delta) + (u.plain ? "deg.)" : "\u00B0 )"));
    }

    void PressureCoefficients()
    {
        page.Title("LATERAL EARTH PRESSURE COEFFICIENTS");
        page.Next(2);
        // With ncma set, coulomb stays false and both equation notes stay empty, so the two Ka
        // values print without remarks or user deltas.
        const bool coulomb = !ncma && a.m_kaMethod == KA_COULOMB;
        std::string internalNote;
        if (!ncma) {
            if (a.m_kaMethod != 0) internalNote = "   (eq. 17 is utilized to calculate Ka for all batters)";
            else if (u.plain)
                internalNote =
                    "   (if batter is less than 10deg., Ka is calculated from eq. 15.  Otherwise, eq. 38 is utilized)";
            else
                internalNote =
                    "   (if batter is less than 10\u00B0, Ka is calculated from eq. 15.  Otherwise, eq. 38 is utilized)";
        }
        page.Text(600, "Ka (internal stability) = " + Num("%.4f", a.m_kaInternal) + internalNote);
        if (coulomb) {
            page.Next();
            UserDelta("( For internal stability user specified", a.m_deltaFacing);
        }
        if (a.m_reinforcementKind == REINF_GEOGRID || a.m_reinforcementKind == REINF_GEOTEXTILE) {
            page.Next();
            std::string suffix;
            if (ncma) suffix = u.plain ? "deg." : "\u00B0.";
            else if (a.m_kaMethod == KA_DEMO82)
                suffix = u.plain ? "deg.    (see Fig. 28 in DEMO 82)." : "\u00B0       (see Fig. 28 in DEMO 82).";
            else
                suffix = u.plain ? "deg.    (see Fig. 28 in DEMO 82;     is for all batters)."
                                 : "\u00B0       (see Fig. 28 in DEMO 82;     is for all batters).";
            const std::string line = "Inclination of internal slip plane,     = " + Num("%.2f", a.m_ksii) + suffix;
            page.Text(600, line);
            page.Greek(3170, "y");
            if (coulomb) {
                // In the blanks before "is for all batters", wherever the
                // angle and its unit leave them.
                const std::string before = line.substr(0, line.find(";     is") + 1);
                // Centres psi in the five blanks. The text up to and including the semicolon,
                // measured from x 600, gives the start of the gap, and half the spare width is
                // added: a gap of 300 twips and a glyph of 100 add 100. If the searched text were
                // absent, find() + 1 would wrap to 0 and psi would land near the start of the
                // line, so suffix and search must change together.
                page.Greek(600 + page.Width(before) + (page.Width("     ") - page.WidthIn(page.greek, "y")) / 2, "y");
            }
        }
        page.Next();
        std::string externalNote;
        if (!ncma) {
            // The external note follows engine::UsesUserDelta() and the internal one m_kaMethod,
            // so the two lines can name different equations. The same test decides whether the
            // external delta is printed below.
            if (engine::UsesUserDelta(a))
                externalNote = "   (eq. 17 is utilized to calculate Ka for all batters)";
            else if (u.plain)
                externalNote =
                    "   (if batter is less than 10deg., Ka is calculated from eq. 16.  Otherwise, eq. 17 is utilized)";
            else
                externalNote =
                    "   (if batter is less than 10\u00B0, Ka is calculated from eq. 16.  Otherwise, eq. 17 is utilized)";
        }
        page.Text(600, "Ka (external stability) = " + Num("%.4f", a.m_kaExternal) + externalNote);
        if (!ncma && engine::UsesUserDelta(a)) {
            page.Next();
            UserDelta("( For external stability user specified", a.m_externalDelta);
        }
    }

    void AnalysisBearing()
    {
        page.Next(2);
        page.Title("BEARING CAPACITY");
        page.Next(2);
        page.Text(600, ShearText());
        page.Next();
        page.Text(600, "Bearing capacity factors (calculated by KOLV):  Nc = " + BearingFactor(a.m_bearingNc));
        page.Text(6600, "N   = " + BearingFactor(a.m_bearingNgamma));
        page.Greek(6790, "g", 20);
    }

    // Shared by the Not Applicable branch of Seismicity() and by KaKae(), so both state the
    // Coulomb assumptions in the same words. BackslopeText() completes the sentence on the next
    // line.
    std::string OmegaText() const
    {
        return a.m_kaBatterOption == KA_OMEGA_ZERO
                   ? "In Coulomb equation for Ka, Omega was taken as ZERO "
                   : "In Coulomb equation for Ka, Omega was taken as the actual angle (for greater than 10\u00B0)";
    }
    std::string BackslopeText() const
    {
        return a.m_kaSlopeAngleOption == KA_ANGLE_I ? "and backslope inclined at angle I."
                                                    : "and backslope inclined at angle Beta.";
    }

    void Seismicity()
    {
        page.Next(2);
        page.Title("SEISMICITY");
        // Without seismic data the section ends inside this branch, and none of the helpers called
        // further down runs. The Coulomb assumptions and the square root warning can still appear,
        // since they concern the static Ka.
        if (a.m_seismicNotApplicable == 1) {
            page.Next(2);
            page.Text(600, "Not Applicable");
            if (method56 && a.m_kaKaeMethod == KAKAE_COULOMB) {
                page.Next(2);
                page.Title("FOR EXTERNAL STABILITY");
                page.Next(2);
                page.Text(600, "Ka = " + Num("%.4f", a.m_kaExternal));
                page.Text(3000, OmegaText());
                page.Next();
                page.Text(3000, BackslopeText());
            }
            // Zero counts as well as negative: a term of -0.05 prints as -0.05 and one of 0 as
            // 0.00, each with the warning that the results are for information only.
            if (a.m_kaRootTerm <= 0) {
                page.Next(2);
                page.Text(600, "Note: specified      combined with I  produced a square root of " +
                                   Num("%.2f", a.m_kaRootTerm) + "  (see eq. in Fig. 25.)");
                page.Greek(1880, "f");
                page.Next();
                page.Text(600, "KOLV set this square root to ZERO so that the Ka could be calculated."
                               "  Be aware that the end results are");
                page.Next();
                page.Text(600, "likely erroneous and ARE PROVIDED FOR INFORMATION ONLY");
            }
            return;
        }
        switch (a.m_seismicSpec) {
        case SEISMIC_AASHTO_2007: page.Text(2800, "(using AASHTO 2007)"); break;
        case SEISMIC_AASHTO_2008_2010: page.Text(2800, "(using AASHTO 2008-2010)"); break;
        case SEISMIC_AASHTO_2017_2020: page.Text(2800, "(using AASHTO 2017-2020)"); break;
        default: break;
        }
        // Each helper makes its own Next() calls before its text, so KaeNote() leaves no gap when
        // it has nothing to say. SeismicObjectives() ends with the heading INTERNAL STABILITY and
        // FStar() supplies the lines under it, so those two have to stay together in this order.
        KaeNote();
        Acceleration();
        KaKae();
        if (design) SeismicObjectives();
        FStar();
    }

    void KaeNote()
    {
        // This branch and the wedge note below exclude each other. The wedge note needs ncma
        // unset, external Kh option 0 and the constrained wedge method, all three. In every other
        // case a positive root term prints nothing, and a term of zero or less gets a remark
        // chosen by m_kaKaeMethod for method56.
        if (ncma || a.m_externalKhOption != 0 || a.m_kaeMethod != KAE_MO_CONSTRAINED_WEDGE) {
            if (a.m_kaRootTerm > 0) return;
            page.Next();
            const std::string root = Num("%.2f", a.m_kaRootTerm);
            if (method56 && a.m_kaKaeMethod == KAKAE_COULOMB) {
                page.Text(600, std::string(a.m_kaSlopeAngleOption != 0
                                               ? "Note: specified  A  combined with Beta and Delta produced a square "
                                                 "root of "
                                               : "Note: specified  A  combined with I and Delta produced a square root "
                                                 "of ") +
                                   root + " in M-O eq. for infinite backslope.");
                page.Next();
                page.Text(600, "KOLV set this square root to ZERO so that the Kae could be calculated.");
            } else if (method56 && a.m_kaKaeMethod == KAKAE_CONSTRAINED_WEDGE) {
                page.Text(600, "Coulomb wedge is used to calculate  Ka  and  Kae.");
            } else if (method56 && a.m_kaKaeMethod == KAKAE_USER) {
                page.Next();
                page.Text(600, "Note: Ka and Kae are user specified values.");
            } else {
                page.Text(600, "Note: specified  A  combined with I and      produced a square root of " + root +
                                   " in M-O equ.");
                page.Greek(3780, "d");
                page.Next();
                page.Text(600, "KOLV set this square root to ZERO so that the Kae could be calculated."
                               "  Be aware that the end results are");
                page.Next();
                page.Text(600, "likely erroneous and ARE PROVIDED FOR INFORMATION ONLY");
            }
            return;
        }
        // D starts as m_moWedgeMaxD and gives way to a wedge result when a flag is 1. Flags 2 and
        // 3 are asked first and take the second result, flags 0 and 1 the first: with results 4
        // and 7 and flags 0 and 3 both 1, D is 7.
        double d = a.m_moWedgeMaxD;
        if (a.m_moWedgeFlag[2] == 1 || a.m_moWedgeFlag[3] == 1) d = a.m_moWedgeResult[1];
        else if (a.m_moWedgeFlag[0] == 1 || a.m_moWedgeFlag[1] == 1) d = a.m_moWedgeResult[0];
        page.Next();
        page.Text(600, "A wedge with maximum extent of D = " + Num("%.2f", d * v.m_factorLength) +
                           std::string(u.Pick(" m", " ft")) +
                           ", measured horizontally from the toe, replaces M-O equation.    M-O equation is strictly ");
        page.Next();
        page.Text(600, "for homogeneous backfill with uniform backslope extending to infinity.  D sets a realistic "
                       "limit on these assumptions to produce Kae ");
        page.Next();
        page.Text(600, "alternative to M-O equation.");
    }

    void Acceleration()
    {
        page.Next(2);
        // As is worked out here as a product, not read from a field: PGA 0.2 with Fpga 1.2 prints
        // As = 0.240.
        auto pga = [&](double p, double f) {
            page.Text(600, "Peak ground acceleration coeff., A = PGA = " + Num("%.3f", p) + " and Site Factor, Fpga = " +
                               Num("%.3f", f) + ". Maximum ground acceleration coeff., As = " + Num("%.3f", p * f));
        };
        // PGA and site factor appear only for a CDR method with one of these two specifications,
        // each with its own pair of fields. Other combinations show the single coefficient A.
        if (o.cdr && a.m_seismicSpec == SEISMIC_AASHTO_2008_2010) pga(a.m_pga2008, a.m_fpga2008);
        else if (o.cdr && a.m_seismicSpec == SEISMIC_AASHTO_2017_2020) pga(a.m_pga2020, a.m_fpga2020);
        else page.Text(600, "Maximum ground acceleration coefficient, A = " + Num("%.3f", a.m_seismicA));
        if (ncma) return;

        page.Next();
        page.Text(600, "Design acceleration coefficient in Internal Stability:  Kh = Am = " +
                           Num("%.3f", a.m_seismicAmResult));
        page.Next();
        page.Text(600, "Design acceleration coefficient in External Stability:  Kh_d = " +
                           Num("%.3f", a.m_seismicKhExternalResult) + "  =>  Kh = Am = " +
                           Num("%.3f", a.m_seismicAExternalResult));
        if (method56) {
            page.Next();
            // The first remark needs both flags. With m_khEmpirical alone the second is printed,
            // and without it the third, whatever m_seismic2020Source holds.
            if (a.m_khEmpirical != 0 && a.m_seismic2020Source != 0)
                page.Text(4000, "Kh(ext.) (Displ. = " + Num("%.2f", a.m_allowDisplacement2020 * v.m_factorMillimetre) +
                                    std::string(u.Pick(" mm.", " in.")) + "  AASHTO A11.5.1-1)");
            else if (a.m_khEmpirical != 0)
                page.Text(5000, "Kh(ext.) (Displ. >1\" AASHTO 11.6.5.2.2)");
            else
                page.Text(5400, "Kh(ext.) = Fpga x PGA");
        }
        if (a.m_externalKhOption == 1) {
            page.Next();
            double d;
            const char* source;
            // For methods other than AASHTO 98 and 2002 the seismic specification picks the
            // displacement; for those two m_displacementFormula does. Each branch must set both d
            // and source. d is printed without a unit factor, as mm in both unit systems.
            if (a.m_designMethod != METHOD_AASHTO_98 && a.m_designMethod != METHOD_AASHTO_2002) {
                d = a.m_seismicSpec == 1 ? a.m_allowDisplacement2008 : a.m_allowDisplacement2007;
                source = o.cdr && a.m_seismicSpec == 1 ? "using AASHTO 2008-2010 equation)"
                                                       : "using AASHTO 2007 equation)";
            } else if (a.m_displacementFormula != 0) {
                d = a.m_allowDisplacementAashto;
                source = "using AASHTO 2002 equation)";
            } else {
                d = a.m_allowDisplacementFhwa;
                source = "using FHWA-NHI-00-043 equation)";
            }
            page.Text(600,
                      "(Kh in External Stability is based on allowable displacement,  d = " + Num("%.0f", d) + " mm. " +
                          source,
                      -30);
        }
    }

    void KaKae()
    {
        page.Next(2);
        if (method56) {
            const bool wedge = a.m_kaKaeMethod == KAKAE_CONSTRAINED_WEDGE;
            // For the wedge, Ka comes from m_kaeZero, the value that methods outside method56
            // print as Kae at Kh = 0. Otherwise it is the external Ka of the coefficients section.
            page.Text(600, "Ka = " + Num("%.4f", wedge ? a.m_kaeZero : a.m_kaExternal));
            page.Text(2600, "Kae = " + Num("%.4f", a.m_kae));
            if (wedge) {
                page.Text(4600, "Using Coulomb wedge constrained to " + Num("%.1f", a.m_moWedgeMaxD * v.m_factorLength) +
                                    LengthDot());
            } else if (a.m_kaKaeMethod == KAKAE_USER) {
                page.Text(4600, "User Input values for Ka and Kae.");
            } else if (a.m_kaKaeMethod == KAKAE_COULOMB) {
                page.Text(4600, OmegaText());
                page.Next();
                page.Text(4600, BackslopeText());
                page.Next();
                page.Text(4600, "In M-O equation for Kae, Omega is always set to ZERO.");
            }
        } else {
            page.Text(600, "Kae ( Kh > 0 ) = " + Num("%.4f", a.m_kae));
            page.Text(4000, "Kae ( Kh = 0 )  = " + Num("%.4f", a.m_kaeZero));
        }
        // Left out for AASHTO 2017-2020. The capital delta at x 6800 and the text at 7000 are two
        // prints in different fonts that read as one symbol.
        if (a.m_seismicSpec != SEISMIC_AASHTO_2017_2020) {
            // The remark of methods 5 and 6 runs from x 4600 past 6800: the
            // delta-Kae goes on the next line.
            if (method56) page.Next();
            page.Text(7000, "Kae = " + Num("%.4f", a.m_dKae));
            page.Greek(6800, "D");
        }
    }

    // Prints percentages of the static minimums listed by DesignObjectives(), not the resulting
    // factors: a sliding percentage of 75 appears as 75.0%. The eccentricity limits are seismic
    // values in their own right.
    void SeismicObjectives()
    {
        const bool cdr = o.cdr;
        const char* seismic = cdr ? "Seismic CDR is " : "Seismic safety factor is ";
        page.Next(2);
        page.Text(1000, "DIRECT SLIDING / ECCENTRICITY");
        page.Next();
        page.Text(600, seismic + Num("%.1f", o.pctSliding) +
                           (cdr ? "% of specified static CDR for direct sliding."
                                : "% of specified static FS for direct sliding."));
        page.Next();
        page.Text(600, "Maximum allowable eccentricity, e/L, under seismic conditions is:     " +
                           Num("%.4f", o.eLSeismicSliding));
        page.Next(2);
        page.Text(1000, "BEARING CAPACITY");
        page.Next();
        page.Text(600, seismic + Num("%.1f", o.pctBearing) +
                           (cdr ? "% of specified static CDR for bearing capacity."
                                : "% of specified static FS for bearing capacity."));
        page.Next();
        page.Text(600, "Maximum allowable eccentricity, e/L, under seismic conditions is:     " +
                           Num("%.4f", o.eLSeismicBearing));
        page.Next(2);
        page.Text(1000, "INTERNAL STABILITY");
    }

    void FStar()
    {
        page.Next();
        // Both pointers stay null for a reinforcement kind without a case, and the sentences that
        // need the name are then left out. The line still advances.
        const char* kind = nullptr;
        const char* material = nullptr;
        switch (a.m_reinforcementKind) {
        case REINF_GEOGRID: kind = "Seismic soil-geogrid friction coefficient, F* is "; material = "geogrid"; break;
        case REINF_GEOTEXTILE:
            kind = "Seismic soil-geotextile friction coefficient, F* is ";
            material = "geotextile";
            break;
        case REINF_METAL_MAT:
            kind = "Seismic soil-metal mats friction coefficient, F* is ";
            material = "metal mats";
            break;
        case REINF_METAL_STRIP:
            kind = "Seismic soil-metal strip friction coefficient, F* is ";
            material = "metal strip";
            break;
        default: break;
        }
        if (kind) page.Text(600, kind + Num("%.1f", a.m_seismicFstarPercent) + "% of its specified static value.");
        if (!design) return;
        const bool cdr = o.cdr;
        page.Next();
        page.Text(600, std::string(cdr ? "Seismic Capacity Demand Ratio in pullout, CDR-po, is "
                                       : "Seismic factor of safety against pullout, Fs-po, is ") +
                           Num("%.1f", o.pctPullout) + "% of its specified static value.");
        page.Next();
        page.Text(600, std::string(cdr ? "Seismic Capacity Demand Ratio, CDR-overall, is "
                                       : "Seismic overall factor of safety, Fs-overall, is ") +
                           Num("%.1f", o.pctOverall) + "% of its specified static value.");
        page.Next();
        // The scope differs by method: the CDR sentence covers the break mode alone, the Fs
        // sentence both break and pullout.
        if (material)
            page.Text(600, cdr ? std::string("The reduction of CDR pertains to ") + material +
                                     " strength and to connection strength for break mode of failure."
                               : std::string("The reduction of Fs-overall pertains to ") + material +
                                     " strength and to connection strength for both break and pullout modes of "
                                     "failure.");
    }
};

} // namespace

// Each call builds a new writer and measures the layout again, so parts can be printed singly or
// in any order, as long as the app and view data do not change between calls.
void PrintDesignDataPage(CQzView& view, fw::DC& dc, int part) { DesignDataWriter(view, dc).Print(part); }
// Prints the first part only; further parts, up to DesignDataPageCount() - 1, need the overload
// above.
void PrintDesignDataPage(CQzView& view, fw::DC& dc) { PrintDesignDataPage(view, dc, 0); }

// Part numbers do not fall from one section to the next, so the last section holds the highest:
// parts 0, 0, 1, 1 make 2 pages. back() is valid because Sections() returns four entries in either
// mode.
int DesignDataPageCount(const CQzView& view)
{
    // Needed only to construct the writer; Places() measures on a context of its own, set to
    // twips.
    fw::RecordingDC scratch;
    return DesignDataWriter(view, scratch).Places().back().part + 1;
}

} // namespace report
