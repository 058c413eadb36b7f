// Every geometry kind through every check under every method, with the
// seismic options that switch the thrust rules: no value that is not a
// finite number may be stored, and no array may be read or written out of
// its bounds (the sanitizer build watches the latter).

#include "engine/EngineFixture.h"

#include <cmath>
#include <string>

using namespace kolv::test;

namespace {

// One geometry under test. Both kind values are written to the app before PrepareRun, and the name
// appears only in failure messages.
struct KindCase {
    const char* name;
    int geometryKind;
    int structureKind;
};

// The first two rows share a structure kind and differ only in geometry kind, so both fields must
// be set on each pass. A new row joins all three tests, since each of them loops over this table.
constexpr KindCase kKinds[] = {
    {"simple", GEOMETRY_SIMPLE, STRUCTURE_BRIDGE_ABUTMENT},
    {"abutment", GEOMETRY_COMPLEX, STRUCTURE_BRIDGE_ABUTMENT},
    {"superimposed", GEOMETRY_COMPLEX, STRUCTURE_SUPERIMPOSED},
    {"trapezoidal", GEOMETRY_COMPLEX, STRUCTURE_TRAPEZOIDAL},
    {"back-to-back", GEOMETRY_COMPLEX, STRUCTURE_BACK_TO_BACK},
};

// The thrust rules: closed form, constrained wedge, the 2020 wedge and user values.
struct ThrustCase {
    // The first three fields select rules by enum value, while userDelta is a 0/1 switch that ends
    // up in m_externalDeltaUserSpecified.
    int khOption, kaeMethod, kaKaeMethod, userDelta;
};
// A selection, not the full product of the options. Each row adds one pass per geometry and
// method, so four rows and five kinds already make 20 runs for each method.
constexpr ThrustCase kThrusts[] = {
    {EXT_KH_SAME_AS_INTERNAL, KAE_MONONOBE_OKABE, KAKAE_COULOMB, 0},
    {EXT_KH_SAME_AS_INTERNAL, KAE_MO_CONSTRAINED_WEDGE, KAKAE_COULOMB, 0},
    {EXT_KH_SAME_AS_INTERNAL_2020, KAE_MONONOBE_OKABE, KAKAE_CONSTRAINED_WEDGE, 1},
    {EXT_KH_DISPLACEMENT_2020, KAE_MONONOBE_OKABE, KAKAE_USER, 1},
};

class GeometrySweepTest : public EngineTest {
protected:
    // Rejects NaN and both infinities but does not judge whether a finite value is right.
    // ADD_FAILURE does not stop the test, so every bad entry is reported with its index.
    void ExpectFinite(const double* values, int count, const std::string& what)
    {
        for (int i = 0; i < count; ++i)
            if (!std::isfinite(values[i])) ADD_FAILURE() << what << " [" << i << "] = " << values[i];
    }
    // Reads the fixture's own app and engine, so it can only follow a run made on those two. The
    // counts are written out by hand and must follow the array sizes: one that is too large reads
    // past the end, one that is too small leaves entries unchecked.
    void ExpectAllFinite(const std::string& where)
    {
        ExpectFinite(app.m_slidingFsStatic, 101, where + " sliding Fs");
        ExpectFinite(app.m_slidingFsSeismic, 101, where + " sliding Fs seismic");
        ExpectFinite(app.m_slidingResistSeismic, 101, where + " sliding R seismic");
        ExpectFinite(app.m_slidingDriveSeismic, 101, where + " sliding D seismic");
        ExpectFinite(app.m_slidingDriveStatic, 101, where + " sliding D");
        ExpectFinite(app.m_eccEoverLStatic, 101, where + " e/L");
        ExpectFinite(app.m_eccEoverLSeismic, 101, where + " e/L seismic");
        // The table is walked as one flat run of 101 columns per row, so the index in a failure
        // message has to be split: [205] is row 2, column 3, because 2 * 101 + 3 = 205.
        ExpectFinite(&app.m_eccDetailStatic2.array[0][0], 42 * 101, where + " ecc detail");
        ExpectFinite(&app.m_eccDetailSeismic2.array[0][0], 47 * 101, where + " ecc detail seismic");
        ExpectFinite(&app.m_slidingDetailStatic.array[0][0], 37 * 101, where + " sliding detail");
        ExpectFinite(&app.m_slidingDetailSeismic.array[0][0], 37 * 101, where + " sliding detail seismic");
        ExpectFinite(&app.m_slidingDetailSeismicA.array[0][0], 5 * 101, where + " sliding detail A");
        ExpectFinite(app.m_bearingForcesStatic, 23, where + " bearing forces");
        ExpectFinite(app.m_bearingForcesSeismic, 23, where + " bearing forces seismic");
        // Gathered in a local array so that ExpectFinite can serve here too. A message gives only
        // the position in this list, for example [6] for m_kae, so changing the order changes what
        // an index means.
        const double scalars[] = {app.m_bearingFsStatic, app.m_bearingFsSeismic, app.m_bearingQultStatic,
                                  app.m_bearingSigmaVSeismic, app.m_bearingEStatic, app.m_bearingESeismic,
                                  app.m_kae, app.m_kaeZero, app.m_dKae, app.m_kaExternal, engine.m_modelKa,
                                  engine.m_unfactoredSigmaV, engine.m_levelMomentO};
        ExpectFinite(scalars, int(sizeof scalars / sizeof scalars[0]), where + " scalars");
    }
    // Every load switched on, a broken backslope, a battered face and water.
    void LoadEverything()
    {
        // Each geometry has its own set of load switches. Setting them all at once lets the sweep
        // change geometry without touching the loads again.
        app.m_hasStripLoad = app.m_superHasStripLoad = app.m_trapHasStripLoad = app.m_b2bHasStripLoad = 1;
        app.m_hasIsolatedLoad = app.m_superHasIsolatedLoad = app.m_trapHasIsolatedLoad = app.m_b2bHasIsolatedLoad = 1;
        app.m_hasPointLoad = app.m_superHasPointLoad = app.m_trapHasPointLoad = app.m_b2bHasPointLoad = 1;
        app.m_hasHorizontalLoad = app.m_superHasHorizontalLoad = app.m_trapHasHorizontalLoad = 1;
        app.m_b2bHasHorizontalLoad = app.m_abutHasHorizontalLoad = 1;
        app.m_stripD[1] = 3.9;
        app.m_stripPvDead[1] = 20.0;
        app.m_isoD[1] = 6.0;
        app.m_isoPvLive[1] = 15.0;
        app.m_pointD = 5.0;
        app.m_horizLb[1] = 4.5;
        app.m_horizPh[1] = 8.0;
        app.m_liveSurcharge = app.m_superLiveSurcharge = app.m_trapLiveSurcharge = app.m_b2bLiveSurcharge = 12.0;
        app.m_abutLiveSurcharge = 12.0;
        app.m_deadSurcharge = 5.0;
        app.m_batter = 4.0;
        app.m_superBackslope2 = 20.0;
        app.m_superBackslopeRise2 = 0.3;
        app.m_embedmentE1 = 0.2;
        app.m_waterExists = 1;
        app.m_waterHw1 = 1.0;
        app.m_waterHw2 = 2.0;
        app.m_frontSoilSloping = 1;
        app.m_frontSlopeKind = FRONT_SLOPE_2H_1V;
        app.m_cFoundation = 5.0;
        app.m_moWedgeMaxD = 20.0; // keeps the sweep quick
    }
};

TEST_F(GeometrySweepTest, EveryKindEveryMethodEveryThrustRuleStaysFinite)
{
    // Once is enough, because the loops below rewrite only the geometry, thrust and reinforcement
    // fields. The app and engine are shared by all passes, so each case runs on the state its
    // predecessor left.
    LoadEverything();
    app.m_seismicNotApplicable = 0;
    app.m_seismicA = 0.3;
    for (const KindCase& kind : kKinds) {
        // Counts through the enum values, so the method constants must stay contiguous. A method
        // added after METHOD_STIFFNESS_2020 is not swept until this bound moves.
        for (int method = METHOD_AASHTO_98; method <= METHOD_STIFFNESS_2020; ++method) {
            for (const ThrustCase& thrust : kThrusts) {
                app.m_geometryKind = kind.geometryKind;
                app.m_structureKind = kind.structureKind;
                app.m_externalKhOption = thrust.khOption;
                app.m_kaeMethod = thrust.kaeMethod;
                app.m_kaKaeMethod = thrust.kaKaeMethod;
                app.m_externalDeltaUserSpecified = thrust.userDelta;
                // Alternates the reinforcement by the parity of the method number, so both kinds
                // occur in the sweep without doubling the passes, but each method meets only one
                // of them.
                app.m_reinforcementKind = method % 2 == 0 ? REINF_GEOGRID : REINF_METAL_STRIP;
                RunLayout run;
                run.method = method;
                run.layers = 8;
                run.spacing = 0.6;
                run.firstElevation = 0.3;
                run.length = method == METHOD_AASHTO_2007 ? 1.2 : 3.5; // a short base too
                // The app options and the layout must be complete by here, since PrepareRun takes
                // both and the checks follow on the engine it prepared.
                PrepareRun(engine, app, run);
                RunExternalChecks(engine, app);
                // Called directly so that this path runs for every method in the sweep, whichever
                // one was selected.
                engine.ComputeBearingMeyerhof2020();
                engine.CheckBearingCapacity(1);
                ExpectAllFinite(std::string(kind.name) + " method " + std::to_string(method) + " kh " +
                                std::to_string(thrust.khOption) + "/" + std::to_string(thrust.kaKaeMethod));
            }
        }
    }
}

// Covers no layers, a single one and 100, against result arrays of 101 entries. LoadEverything is
// not called, so the loads stay as the fixture leaves them.
TEST_F(GeometrySweepTest, LayerCountsAtTheEndsOfTheirRange)
{
    app.m_seismicNotApplicable = 0;
    for (const KindCase& kind : kKinds) {
        for (int layers : {0, 1, 100}) {
            app.m_geometryKind = kind.geometryKind;
            app.m_structureKind = kind.structureKind;
            RunLayout run;
            run.method = METHOD_AASHTO_2017;
            run.layers = layers;
            run.firstElevation = 0.02;
            // With the first layer at 0.02, the hundredth lies at 0.02 + 99 * 0.045 = 4.475, just
            // under the 4.5 m.
            run.spacing = 0.045; // 100 layers within 4.5 m
            PrepareRun(engine, app, run);
            RunExternalChecks(engine, app);
            ExpectAllFinite(std::string(kind.name) + " layers " + std::to_string(layers));
        }
    }
}

TEST_F(GeometrySweepTest, DegenerateInputsStayFinite)
{
    // A zero length, back-to-back walls meeting, no unit weight behind,
    // no acceleration, a NCMA wall with a steep backslope.
    app.m_seismicNotApplicable = 0;
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing. Each case may
        // change the app, the engine or the layout, and does so before PrepareRun.
        void (*apply)(CQzApp&, CStartEngine&, RunLayout&);
    } cases[] = {
        {"zero length", [](CQzApp&, CStartEngine&, RunLayout& r) { r.length = 0.0; }},
        {"no acceleration", [](CQzApp& a, CStartEngine&, RunLayout&) { a.m_seismicA = 0.0; }},
        {"weightless retained soil", [](CQzApp& a, CStartEngine&, RunLayout&) { a.m_gammaRetained = 0.0; }},
        {"ncma steep slope",
         [](CQzApp& a, CStartEngine&, RunLayout& r) {
             r.method = METHOD_NCMA_1997;
             a.m_backslope = 40.0;
             a.m_backslopeRise = 3.0;
             a.m_batter = 8.0;
         }},
        {"vertical backslope guard", [](CQzApp& a, CStartEngine&, RunLayout&) { a.m_backslope = 63.5; }},
    };
    for (const Case& c : cases) {
        for (const KindCase& kind : kKinds) {
            // A new app and engine for every pass keep one case's extreme input, such as a zero
            // unit weight, out of the next. The engine is built on the app and declared after it,
            // so it is destroyed first.
            auto fresh = std::make_unique<CQzApp>();
            CStartEngine e(*fresh);
            fresh->m_seismicNotApplicable = 0;
            fresh->m_geometryKind = kind.geometryKind;
            fresh->m_structureKind = kind.structureKind;
            RunLayout run;
            // Applied after the geometry is set and before PrepareRun, so the case has the last
            // word on the inputs.
            c.apply(*fresh, e, run);
            PrepareRun(e, *fresh, run);
            // This is the case of back-to-back walls meeting. It is set after PrepareRun so that
            // nothing done there can overwrite it, and it applies to the back-to-back kind under
            // every case.
            if (kind.structureKind == STRUCTURE_BACK_TO_BACK) e.m_lengthAtHalfDistance = 1;
            RunExternalChecks(e, *fresh);
            // ExpectAllFinite cannot be used here, as it looks at the fixture's app and not at the
            // fresh one. Three series and the seismic bearing factor are sampled instead.
            for (int k = 0; k < 101; ++k) {
                EXPECT_TRUE(std::isfinite(fresh->m_slidingFsSeismic[k])) << c.name << " " << kind.name << " " << k;
                EXPECT_TRUE(std::isfinite(fresh->m_eccEoverLSeismic[k])) << c.name << " " << kind.name << " " << k;
                EXPECT_TRUE(std::isfinite(fresh->m_eccDetailStatic2.array[2][k])) << c.name << " " << kind.name;
            }
            EXPECT_TRUE(std::isfinite(fresh->m_bearingFsSeismic)) << c.name << " " << kind.name;
        }
    }
}

} // namespace
