#pragma once
// The coefficients and live texts of the seismicity dialogs, as plain
// functions of the dialogs' working values, so that they are tested
// without a window:
// - Am(x), the 1.45 rule of the amplified coefficient;
// - Kh_d = lambda a (a / d)^0.25, the displacement-based coefficient, with
//   lambda 1.66 for d in mm and 0.74 for d in inches; it is not defined for
//   d <= 0 or a < 0, and then no number is made at all (the dialogs say so
//   instead of showing inf or nan);
// - the result lines of the acceleration-coefficient dialogs;
// - RefreshKh of the load-and-resistance-factor seismicity dialogs, from
//   their working values to their display values and texts.

#include <optional>
#include <string>

namespace seismicity {

inline constexpr double kLambdaMm = 1.66;
inline constexpr double kLambdaInch = 0.74;
// What a text shows in place of a coefficient that cannot be computed.
inline constexpr const char* kNotComputed = "(cannot be computed)";

// (1.45 - x) x up to 0.45, x above.
double Am(double x);
// The value when it is a finite number, else nothing.
std::optional<double> Finite(double value);
// lambda a (a / d)^0.25; nothing when d <= 0 or a < 0 (a = 0 gives 0).
std::optional<double> DisplacementKh(double lambda, double a, double d);

// "%.3f", or kNotComputed for nothing or a value that is not finite.
std::string Format3(std::optional<double> value);

// --- result lines of the acceleration-coefficient dialogs (a, As in g; d in
// the dialog's display unit) ---
// CSeismicExternal, FHWA-NHI-00-043 row: " Am(Int.) = 0.250" and
// " Kh_d = Am(Ext.) = 0.093" (Kh_d of Am(A), lambda 1.66).
std::string FhwaAmLine(double a);
std::string FhwaKhLine(double a, double dMm);
// " A = 0.300,  Am(Int.) = 0.304" (also the AASHTO 2007 line of the LRFD
// member) and " As = ...,  Am(Int.) = ...".
std::string AAmLine(double a);
std::string AsAmLine(double as);
// " Kh_d = 0.165, Kh = Am(Ext.) = (1.45 - Kh_d)*Kh_d = 0.212"; the LRFD
// member has two blanks after the first comma.
std::string AmplifiedKhLine(double lambda, double a, double d, bool twoBlanks);
// CSeismicExternal_LRFD_2020: " As = 0.200" and " Kh = 0.099".
std::string As2020Line(double as);
std::string Kh2020Line(double lambda, double as, double d);

// --- RefreshKh ---
struct KhInputs {
    double a = 0.1;                    // A of AASHTO 2007
    double pga2008 = 0.1, fpga2008 = 1.0;
    double pga2020 = 0.1, fpga2020 = 1.0;
    int spec = 0;                      // edition, SEISMIC_AASHTO_*
    int externalOption = 0;            // EXT_KH_*
    int source2020 = 0;                // SEISMIC_2020_*
    double d2007 = 100.0, d2008 = 25.4, d2020 = 25.4; // mm
    int invoke2020 = 1;                // m_seismicInvoke2020 before the refresh
    double shown2020 = 0.0;            // what edit 2490 holds before the refresh
};

struct KhDisplay {
    // Edits 2484, Am(A), and 2485, Am(As 2008-2010); a value that is not
    // finite is not computed and the edit keeps what it showed.
    double kh2007 = 0.0;
    bool kh2007Computed = true;
    double kh2008 = 0.0;
    bool kh2008Computed = true;
    // Edit 2490: the 2017-2020 value rounded to three decimals; when the
    // refresh could not compute it, the previous value (rounded) stays and
    // kh2020Computed is false.
    double kh2020 = 0.0;
    bool kh2020Computed = true;
    std::optional<std::string> label2510; // set only with edition 2
    std::string caption2661, caption1086, caption2649, caption2650;
    std::optional<std::string> static2700; // set only with edition 2
    std::string static1933;                // design twin
    std::string captionKaKae[3];           // analysis twin: 2722, 2723, 2762
    // The current 2017-2020 Kh that the AASHTO 2017 question reads; nothing
    // when it cannot be computed (the question is then not asked).
    std::optional<double> current2020;
    int invoke2020 = 1;                    // the flag after the refresh
    std::string static2654;
};

KhDisplay RefreshKh(const KhInputs& in);

// The question whether to conduct a seismic analysis at all is due when
// the current 2017-2020 Kh is known and at most 0.4.
bool InvokeQuestionDue(const std::optional<double>& current2020);

} // namespace seismicity
