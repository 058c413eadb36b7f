/*
 * Computes the horizontal seismic coefficients of the AASHTO editions and builds the captions,
 * labels and result lines that show them. Nothing is kept between calls: RefreshKh takes the
 * inputs by const reference and returns a newly filled KhDisplay. A coefficient that cannot be
 * computed travels as an empty optional, which Finite and DisplacementKh produce and Format3 turns
 * into the not-computed text, so NaN or infinity is not printed as a number. The line builders
 * show single results and share the same helpers, so their figures follow the same rules as the
 * display.
 */
#include "input/seismicity/SeismicityCoefficients.h"

#include "engine/DesignStateFunctions.h"
#include "framework/core/Format.h"
#include "input/common/InputRounding.h"
#include "state/StateSoils.h"

#include <cmath>

namespace seismicity {

double Am(double x) { return SeismicRule145(x); }

// Turns NaN and either infinity into an empty optional, so that callers test for one kind of
// failure only.
std::optional<double> Finite(double value)
{
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<double> DisplacementKh(double lambda, double a, double d)
{
    // The fourth root of a / d is real and finite only for these.
    if (!(d > 0.0) || !(a >= 0.0)) return std::nullopt;
    // A tiny d can still push the quotient beyond the doubles, so the result passes through Finite
    // even after the range test. That test is written with negations so that NaN in a or d is
    // refused too.
    return Finite(SeismicDisplacementKh(lambda, a, d));
}

std::string Format3(std::optional<double> value)
{
    // A plain double converts to a filled optional, so callers may pass an Am result unchecked;
    // the second test catches the non-finite ones.
    return value && std::isfinite(*value) ? fw::Format("%.3f", *value) : std::string(kNotComputed);
}

std::string FhwaAmLine(double a) { return " Am(Int.) = " + Format3(Am(a)); }

std::string FhwaKhLine(double a, double dMm)
{
    // The order matters: a is amplified first, and the displacement formula then works on the
    // amplified value.
    return " Kh_d = Am(Ext.) = " + Format3(DisplacementKh(kLambdaMm, Am(a), dMm));
}

std::string AAmLine(double a) { return " A = " + Format3(a) + ",  Am(Int.) = " + Format3(Am(a)); }

std::string AsAmLine(double as) { return " As = " + Format3(as) + ",  Am(Int.) = " + Format3(Am(as)); }

std::string AmplifiedKhLine(double lambda, double a, double d, bool twoBlanks)
{
    const std::optional<double> kd = DisplacementKh(lambda, a, d);
    std::string line = " Kh_d = " + Format3(kd) + (twoBlanks ? ",  Kh = Am(Ext.) = " : ", Kh = Am(Ext.) = ");
    if (!kd) return line + kNotComputed;
    // The two branches meet at 0.45, where the factor 1.45 - 0.45 is 1. Below it the value grows:
    // Kh_d = 0.2 gives 1.25 * 0.2 = 0.250. Above it Kh_d is shown unchanged.
    if (*kd <= 0.45) return line + "(1.45 - Kh_d)*Kh_d = " + Format3((1.45 - *kd) * *kd);
    return line + Format3(kd);
}

std::string As2020Line(double as) { return " As = " + Format3(as); }

std::string Kh2020Line(double lambda, double as, double d) { return " Kh = " + Format3(DisplacementKh(lambda, as, d)); }

KhDisplay RefreshKh(const KhInputs& in)
{
    KhDisplay out;
    // Both products are formed whichever edition is chosen, because the internal Kh of 2007 and of
    // 2008-2010 is refreshed on every call.
    const double as2008 = in.fpga2008 * in.pga2008;
    const double as2020 = in.fpga2020 * in.pga2020;
    const bool edition2020 = in.spec == SEISMIC_AASHTO_2017_2020;
    out.invoke2020 = in.invoke2020;

    // PGA and Fpga take any number: a product beyond the doubles is no As.
    if (const auto am = Finite(Am(in.a))) out.kh2007 = *am;
    else out.kh2007Computed = false;
    if (const auto am = Finite(Am(as2008))) out.kh2008 = *am;
    else out.kh2008Computed = false;

    // The displacement-based value of the chosen edition.
    std::optional<double> kd;
    // The last branch takes every spec other than the first two, so kd is always assigned from one
    // edition's acceleration and displacement.
    if (in.spec == SEISMIC_AASHTO_2007) kd = DisplacementKh(kLambdaMm, in.a, in.d2007);
    else if (in.spec == SEISMIC_AASHTO_2008_2010) kd = DisplacementKh(kLambdaMm, as2008, in.d2008);
    else kd = DisplacementKh(kLambdaMm, as2020, in.d2020);

    // Edit 2490 and its label change only with edition 2; the shown value is
    // rounded to three decimals on every refresh.
    out.kh2020 = input::Truncate3(in.shown2020);
    if (edition2020) {
        std::optional<double> kh2020;
        if (in.externalOption != EXT_KH_DISPLACEMENT_2020) {
            kh2020 = Finite(as2020);
            out.label2510 = "AASHTO 2017-2020 :       Kh = Fpga x PGA = As =";
        } else if (in.source2020 == SEISMIC_2020_APPENDIX) {
            kh2020 = kd;
            out.label2510 = "AASHTO 2017-2020 :         Kh = Empirical =";
        } else {
            // With Fpga = 1.2 and PGA = 0.3, As is 0.36 and this choice gives 0.18.
            kh2020 = Finite(0.5 * as2020);
            out.label2510 = "AASHTO 2017-2020 :     Kh = 0.5 x Fpga x PGA = As =";
        }
        // On failure out.kh2020 keeps the value already shown, and only the flag tells the caller
        // that it is not a new result.
        if (kh2020) out.kh2020 = input::Truncate3(*kh2020);
        else out.kh2020Computed = false;
    }

    const std::string sameAsInternal = "Same as in Internal Stability  [ Kh ]";
    if (in.spec == SEISMIC_AASHTO_2007) out.caption2661 = "Same as in Internal Stability  [Kh = " + Format3(Am(in.a)) + "]";
    else if (in.spec == SEISMIC_AASHTO_2008_2010) out.caption2661 = "Same as in Internal Stability  [Kh = " + Format3(Am(as2008)) + "]";
    else out.caption2661 = sameAsInternal;

    if (edition2020) {
        out.caption1086 = "Same as in Internal Stability  [Kh = " + Format3(as2020) + "]";
        // Seismicity is forced on by As itself, even when the external Kh is half of it. At 0.4 or
        // below the incoming choice stands; it is not reset to 0 here.
        if (as2020 > 0.4) out.invoke2020 = 1;
    } else {
        out.caption1086 = sameAsInternal;
    }

    const std::string same = "Kh has the same value in Internal and external stability";
    const std::string wedge = "Coulomb\u2019s Constrained Wedge (LE) to calculate Ka and Kae";
    const std::string user = "User specified Ka/Kae";
    if (edition2020) {
        out.caption2649 = "Empirical displacement-based value:  [ Kh ]";
        out.caption2650 = "Empirical displacement-based value:";
        const double half = 0.5 * as2020;
        if (in.source2020 == SEISMIC_2020_APPENDIX) out.static2700 = "[ Kh = " + Format3(kd) + " ]";
        else out.static2700 = "[ Kh = As/2 = " + Format3(half) + " ]";
        // The number printed in these captions and current2020 come from the same source in each
        // branch; change them together, or the text will disagree with the value that
        // InvokeQuestionDue tests.
        if (in.externalOption == EXT_KH_SAME_AS_INTERNAL_2020) {
            const std::string n = Format3(as2020);
            out.static1933 = same + ",  Kh = As =" + n;
            out.captionKaKae[0] = same + ",  Kh = As =" + n;
            out.captionKaKae[1] = wedge + ", Kh = As = " + n;
            out.captionKaKae[2] = user + ",  Kh = As = " + n;
            out.current2020 = Finite(as2020);
        } else if (in.source2020 == SEISMIC_2020_APPENDIX) {
            const std::string n = Format3(kd);
            out.static1933 = same + ",  Kh (empirical) = " + n;
            out.captionKaKae[0] = same + ",  Kh (empirical) = " + n;
            out.captionKaKae[1] = wedge + ", Kh (empirical) = " + n;
            out.captionKaKae[2] = user + ",  Kh (empirical) = " + n;
            out.current2020 = kd;
        } else {
            const std::string n = Format3(half);
            out.static1933 = same + ",  Kh = As/2 =" + n;
            out.captionKaKae[0] = same + ",  Kh = As/2 =" + n;
            out.captionKaKae[1] = wedge + ", Kh = As/2 = " + n;
            out.captionKaKae[2] = user + ",  Kh = As/2 = " + n;
            out.current2020 = Finite(half);
        }
    } else {
        // kd must be tested before it is dereferenced; when it is empty, both numbers in the
        // caption read as not computed.
        out.caption2649 = "Empirical displacement-based value:  [ Kh_d = " + Format3(kd) + ",  Kh = Am(Ext.) = " +
                          Format3(kd ? std::optional<double>(Am(*kd)) : std::nullopt) + " ]";
        out.caption2650 = "Empirical displacement-based value.";
        out.static1933 = same;
        out.captionKaKae[0] = same;
        out.captionKaKae[1] = wedge + " . . . . . . . . . . . . . . .";
        out.captionKaKae[2] = user + " . . . . . . . . . . . . . . . . . . . . .";
        out.current2020 = kd;
    }
    // Must follow the As test above, which may have changed invoke2020. Any value other than 1
    // reads as not conducted.
    out.static2654 = out.invoke2020 == 1 ? "(Seismicity to be conducted)" : "(Seismicity NOT conducted)";
    return out;
}

// An empty value gives false, so no question is asked on a Kh that was not computed. The limit is
// inclusive: exactly 0.4 is still due.
bool InvokeQuestionDue(const std::optional<double>& current2020) { return current2020 && *current2020 <= 0.4; }

} // namespace seismicity
