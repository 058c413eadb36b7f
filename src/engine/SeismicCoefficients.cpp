// The seismic coefficients of external stability, Am and kh.

#include "engine/DesignStateFunctions.h"

#include "state/CQzApp.h"

#include <cmath>

double SeismicRule145(double k)
{
    return k <= 0.45 ? (1.45 - k) * k : k;
}

double SeismicDisplacementKh(double k, double displacementMm)
{
    return SeismicDisplacementKh(1.66, k, displacementMm);
}

double SeismicDisplacementKh(double lambda, double k, double displacement)
{
    // A displacement of 0 (or a negative k) leaves the form undefined; the
    // input dialogs refuse both, so a zero coefficient is the safe reading.
    if (displacement <= 0.0 || k <= 0.0) return 0.0;
    return lambda * k * std::pow(k / displacement, 0.25);
}

namespace {

double As2008(const CQzApp& app) { return app.m_pga2008 * app.m_fpga2008; }
double As2020(const CQzApp& app) { return app.m_pga2020 * app.m_fpga2020; }

bool IsMethod3Or4(int method) { return method == METHOD_AASHTO_2007 || method == METHOD_FHWA_NHI_10_024; }
bool IsMethod5Or6(int method) { return method == METHOD_AASHTO_2017 || method == METHOD_STIFFNESS_2020; }

// Am by the table; `withSpec2020Row` false leaves out the row that gives
// As20 to methods 3 and 4 under the 2017-2020 provisions.
double AmByTable(const CQzApp& app, bool withSpec2020Row)
{
    const int method = app.m_designMethod;
    if (IsMethod3Or4(method) && app.m_seismicSpec == SEISMIC_AASHTO_2008_2010) return SeismicRule145(As2008(app));
    if (withSpec2020Row && IsMethod3Or4(method) && app.m_seismicSpec == SEISMIC_AASHTO_2017_2020) return As2020(app);
    if (IsMethod5Or6(method)) {
        if (app.m_externalKhOption == EXT_KH_SAME_AS_INTERNAL_2020) return As2020(app);
        if (app.m_externalKhOption == EXT_KH_DISPLACEMENT_2020) {
            if (app.m_seismic2020Source == SEISMIC_2020_SECTION_11) return 0.5 * As2020(app);
            return SeismicDisplacementKh(As2020(app), app.m_allowDisplacement2020);
        }
    }
    return SeismicRule145(app.m_seismicA);
}

} // namespace

double SeismicCoefficientAm(const CQzApp& app)
{
    return AmByTable(app, true);
}

double ComputeSeismicKh(CQzApp& app)
{
    const double am0 = AmByTable(app, false);
    const int method = app.m_designMethod;
    double kh = am0;
    double shown = -1.0; // the value kept for display when it differs from kh
    if (app.m_externalKhOption == EXT_KH_SAME_AS_INTERNAL) {
        kh = am0;
    } else if (method == METHOD_AASHTO_98 || method == METHOD_AASHTO_2002) {
        if (app.m_displacementFormula == DISPLACEMENT_FHWA_NHI_00_043) {
            kh = SeismicDisplacementKh(am0, app.m_allowDisplacementFhwa);
        } else {
            const double k = SeismicDisplacementKh(app.m_seismicA, app.m_allowDisplacementAashto);
            kh = SeismicRule145(k);
            shown = k;
        }
    } else if (app.m_seismicSpec == SEISMIC_AASHTO_2007) {
        kh = SeismicRule145(SeismicDisplacementKh(app.m_seismicA, app.m_allowDisplacement2007));
    } else if (app.m_seismicSpec == SEISMIC_AASHTO_2008_2010) {
        kh = SeismicRule145(SeismicDisplacementKh(As2008(app), app.m_allowDisplacement2008));
    } else if (app.m_seismicSpec == SEISMIC_AASHTO_2017_2020) {
        if (app.m_externalKhOption == EXT_KH_SAME_AS_INTERNAL_2020) {
            kh = As2020(app);
        } else if (app.m_seismic2020Source == SEISMIC_2020_SECTION_11) {
            kh = 0.5 * As2020(app);
        } else {
            kh = SeismicDisplacementKh(As2020(app), app.m_allowDisplacement2020);
        }
    } else {
        kh = am0;
    }
    app.m_seismicKhExternalResult = shown >= 0.0 ? shown : kh;
    app.m_seismicAExternalResult = kh;
    return kh;
}

void SetCoherentGravityKProfile(CQzApp& app)
{
    // K0/Ka = (1 - sin phi) / ((1 - sin phi) / (1 + sin phi)) = 1 + sin phi at
    // the top, falling linearly to 1 at 6 m.
    const double a = 1.0 + std::sin(app.m_phiReinforced * kDegToRadFine);
    const double b = (a - 1.0) / 6.0;
    for (int k = 0; k < 7; ++k) app.m_coherentGravityFactor[k] = a - k * b;
}
