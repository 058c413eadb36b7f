// The seismic coefficients and live texts of the seismicity dialogs, alone:
// Am, Kh_d in millimetres and inches, the result lines of the
// acceleration-coefficient dialogs and RefreshKh, against hand numbers.

#include "input/seismicity/SeismicityCoefficients.h"

#include "state/StateSoils.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace seismicity;

TEST(SeismicityCoefficients, AmAndDisplacementKh)
{
    // Am(0.1) = 1.35 x 0.1 = 0.135; the two rules meet at 0.45; above, Am = A.
    EXPECT_NEAR(Am(0.1), 0.135, 1e-12);
    EXPECT_NEAR(Am(0.45), 0.45, 1e-12);
    EXPECT_NEAR(Am(0.46), 0.46, 1e-12);
    // 1.66 x 0.1 x (0.1 / 100)^0.25 = 0.166 x 0.177828 = 0.029519.
    EXPECT_NEAR(*DisplacementKh(kLambdaMm, 0.1, 100.0), 0.029519, 1e-6);
    // FHWA form on Am: 1.66 x 0.135 x (0.135 / 100)^0.25 = 0.2241 x 0.191683 = 0.042956.
    EXPECT_NEAR(*DisplacementKh(kLambdaMm, Am(0.1), 100.0), 0.042956, 1e-6);
    // As 0.2: 25.4 mm gives 0.332 x 0.297886 = 0.098898; 1 inch gives
    // 0.74 x 0.2 x 0.2^0.25 = 0.148 x 0.668740 = 0.098974.
    EXPECT_NEAR(*DisplacementKh(kLambdaMm, 0.2, 25.4), 0.098898, 1e-6);
    EXPECT_NEAR(*DisplacementKh(kLambdaInch, 0.2, 1.0), 0.098974, 1e-6);
    // An acceleration of 0 gives 0; no displacement, or a negative
    // acceleration, gives no number at all.
    EXPECT_EQ(*DisplacementKh(kLambdaMm, 0.0, 25.0), 0.0);
    EXPECT_FALSE(DisplacementKh(kLambdaMm, 0.2, 0.0));
    EXPECT_FALSE(DisplacementKh(kLambdaMm, 0.2, -5.0));
    EXPECT_FALSE(DisplacementKh(kLambdaMm, -0.1, 25.0));
    EXPECT_EQ(Format3(DisplacementKh(kLambdaMm, 0.2, 0.0)), kNotComputed);
}

TEST(SeismicityCoefficients, ResultLinesOfTheAccelerationDialogs)
{
    struct Case {
        const char* what;
        std::string line, expected;
    };
    const Case cases[] = {
        // 1.66 x 0.3 x (0.3/25)^0.25 = 0.498 x 0.330975 = 0.16483;
        // (1.45 - 0.16483) x 0.16483 = 0.21183.
        {"AASHTO form, A 0.3, d 25", AmplifiedKhLine(kLambdaMm, 0.3, 25.0, false),
         " Kh_d = 0.165, Kh = Am(Ext.) = (1.45 - Kh_d)*Kh_d = 0.212"},
        // 1.66 x 1.2 x 0.048^0.25 = 1.992 x 0.468070 = 0.93240 > 0.45: no amplification.
        {"AASHTO form, A 1.2, d 25", AmplifiedKhLine(kLambdaMm, 1.2, 25.0, false), " Kh_d = 0.932, Kh = Am(Ext.) = 0.932"},
        {"LRFD member: two blanks", AmplifiedKhLine(kLambdaMm, 0.3, 25.0, true),
         " Kh_d = 0.165,  Kh = Am(Ext.) = (1.45 - Kh_d)*Kh_d = 0.212"},
        {"no displacement", AmplifiedKhLine(kLambdaMm, 0.3, 0.0, false),
         " Kh_d = (cannot be computed), Kh = Am(Ext.) = (cannot be computed)"},
        // Am(0.2) = 1.25 x 0.2 = 0.25; 1.66 x 0.25 x 0.0025^0.25 = 0.415 x 0.223607 = 0.092797.
        {"FHWA form, Am", FhwaAmLine(0.2), " Am(Int.) = 0.250"},
        {"FHWA form, Kh_d", FhwaKhLine(0.2, 100.0), " Kh_d = Am(Ext.) = 0.093"},
        {"A line", AAmLine(0.3), " A = 0.300,  Am(Int.) = 0.345"},
        {"As line", AsAmLine(0.36), " As = 0.360,  Am(Int.) = 0.392"},
        {"2020 As", As2020Line(0.2), " As = 0.200"},
        {"2020 Kh, mm", Kh2020Line(kLambdaMm, 0.2, 25.4), " Kh = 0.099"},
        {"2020 Kh, inch", Kh2020Line(kLambdaInch, 0.2, 1.0), " Kh = 0.099"},
        {"2020 Kh, negative As", Kh2020Line(kLambdaMm, -0.2, 25.4), " Kh = (cannot be computed)"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.line, c.expected) << c.what;
}

KhInputs Edition(int spec, int option = EXT_KH_SAME_AS_INTERNAL, int source = SEISMIC_2020_SECTION_11)
{
    KhInputs in;
    in.spec = spec;
    in.externalOption = option;
    in.source2020 = source;
    return in;
}

TEST(SeismicityCoefficients, RefreshKhOfTheEarlierEditions)
{
    // A = 0.1, d2007 = 100 mm: Kh_d = 0.029519, Am(Ext.) = (1.45 - 0.029519) x 0.029519 = 0.041932.
    KhInputs in = Edition(SEISMIC_AASHTO_2007);
    KhDisplay out = RefreshKh(in);
    EXPECT_NEAR(out.kh2007, 0.135, 1e-12);
    EXPECT_EQ(out.caption2661, "Same as in Internal Stability  [Kh = 0.135]");
    EXPECT_EQ(out.caption2649, "Empirical displacement-based value:  [ Kh_d = 0.030,  Kh = Am(Ext.) = 0.042 ]");
    EXPECT_EQ(out.caption1086, "Same as in Internal Stability  [ Kh ]");
    EXPECT_NEAR(*out.current2020, 0.029519, 1e-6);
    EXPECT_FALSE(out.label2510);
    EXPECT_FALSE(out.static2700);
    EXPECT_EQ(out.static1933, "Kh has the same value in Internal and external stability");

    // As = 0.1 x 1.0, d2008 = 25.4 mm: 1.66 x 0.1 x 0.003937^0.25 = 0.166 x 0.250492 = 0.041582;
    // Am = (1.45 - 0.041582) x 0.041582 = 0.058565.
    in = Edition(SEISMIC_AASHTO_2008_2010);
    out = RefreshKh(in);
    EXPECT_EQ(out.caption2649, "Empirical displacement-based value:  [ Kh_d = 0.042,  Kh = Am(Ext.) = 0.059 ]");

    // PGA 0.3 x Fpga 1.2 = As 0.36; Am = 1.09 x 0.36 = 0.3924, not rounded.
    in.pga2008 = 0.3;
    in.fpga2008 = 1.2;
    out = RefreshKh(in);
    EXPECT_NEAR(out.kh2008, 0.3924, 1e-12);
    EXPECT_EQ(out.caption2661, "Same as in Internal Stability  [Kh = 0.392]");

    // No displacement: nothing computed, the question is not due.
    in.d2008 = 0.0;
    out = RefreshKh(in);
    EXPECT_FALSE(out.current2020);
    EXPECT_FALSE(InvokeQuestionDue(out.current2020));
    EXPECT_EQ(out.caption2649,
              "Empirical displacement-based value:  [ Kh_d = (cannot be computed),  Kh = Am(Ext.) = (cannot be computed) ]");
}

TEST(SeismicityCoefficients, RefreshKhOf2017To2020)
{
    // PGA 0.4 x Fpga 1.2 = As 0.48 > 0.4: the flag is set again.
    KhInputs in = Edition(SEISMIC_AASHTO_2017_2020, EXT_KH_SAME_AS_INTERNAL_2020);
    in.pga2020 = 0.4;
    in.fpga2020 = 1.2;
    in.invoke2020 = 0;
    KhDisplay out = RefreshKh(in);
    EXPECT_DOUBLE_EQ(out.kh2020, 0.48);
    EXPECT_EQ(*out.label2510, "AASHTO 2017-2020 :       Kh = Fpga x PGA = As =");
    EXPECT_EQ(out.static1933, "Kh has the same value in Internal and external stability,  Kh = As =0.480");
    EXPECT_EQ(out.captionKaKae[2], "User specified Ka/Kae,  Kh = As = 0.480");
    EXPECT_EQ(out.caption1086, "Same as in Internal Stability  [Kh = 0.480]");
    EXPECT_EQ(out.invoke2020, 1);
    EXPECT_EQ(out.static2654, "(Seismicity to be conducted)");
    EXPECT_FALSE(InvokeQuestionDue(out.current2020));

    // Option 3, Section 11: Kh = As/2 = 0.24.
    in.externalOption = EXT_KH_DISPLACEMENT_2020;
    out = RefreshKh(in);
    EXPECT_DOUBLE_EQ(out.kh2020, 0.24);
    EXPECT_EQ(*out.static2700, "[ Kh = As/2 = 0.240 ]");
    EXPECT_EQ(*out.label2510, "AASHTO 2017-2020 :     Kh = 0.5 x Fpga x PGA = As =");

    // Option 3, Appendix, d = 25.4 mm: 1.66 x 0.48 x (0.48/25.4)^0.25 = 0.7968 x 0.370767
    // = 0.295427, rounded (x + 0.0005 cut to thousandths) to 0.295.
    in.source2020 = SEISMIC_2020_APPENDIX;
    out = RefreshKh(in);
    EXPECT_DOUBLE_EQ(out.kh2020, 0.295);
    EXPECT_EQ(*out.label2510, "AASHTO 2017-2020 :         Kh = Empirical =");
    EXPECT_EQ(out.captionKaKae[1], "Coulomb\u2019s Constrained Wedge (LE) to calculate Ka and Kae, Kh (empirical) = 0.295");

    // A displacement of 0: edit 2490 keeps what it showed, nothing is due.
    in.d2020 = 0.0;
    in.shown2020 = 0.24;
    out = RefreshKh(in);
    EXPECT_FALSE(out.kh2020Computed);
    EXPECT_DOUBLE_EQ(out.kh2020, 0.24);
    EXPECT_FALSE(out.current2020);

    // Rounding of edit 2490 at the thousandth: 0.12346 -> 0.123, 0.12351 -> 0.124,
    // while the 2008-2010 value stays as computed.
    KhInputs r = Edition(SEISMIC_AASHTO_2017_2020, EXT_KH_SAME_AS_INTERNAL_2020);
    r.pga2020 = 0.12346;
    EXPECT_DOUBLE_EQ(RefreshKh(r).kh2020, 0.123);
    r.pga2020 = 0.12351;
    EXPECT_DOUBLE_EQ(RefreshKh(r).kh2020, 0.124);
    r.pga2008 = 0.12351;
    EXPECT_DOUBLE_EQ(RefreshKh(r).kh2008, (1.45 - 0.12351) * 0.12351);

    // As = 0.1 with Section 11: Kh = 0.05 <= 0.4 makes the question due;
    // a negative As gives no Kh_d under the appendix, and nothing is due.
    KhInputs q = Edition(SEISMIC_AASHTO_2017_2020, EXT_KH_DISPLACEMENT_2020);
    EXPECT_NEAR(*RefreshKh(q).current2020, 0.05, 1e-12);
    EXPECT_TRUE(InvokeQuestionDue(RefreshKh(q).current2020));
    q.source2020 = SEISMIC_2020_APPENDIX;
    q.pga2020 = -0.1;
    EXPECT_FALSE(RefreshKh(q).current2020);
    EXPECT_EQ(RefreshKh(q).static1933, "Kh has the same value in Internal and external stability,  Kh (empirical) = (cannot be computed)");

    // PGA and Fpga have no range: 1e200 x 1e200 is beyond the doubles, so no
    // As, no Am and no Kh of it is shown or asked about.
    KhInputs huge = Edition(SEISMIC_AASHTO_2017_2020, EXT_KH_SAME_AS_INTERNAL_2020);
    huge.pga2008 = huge.fpga2008 = huge.pga2020 = huge.fpga2020 = 1e200;
    huge.shown2020 = 0.48;
    const KhDisplay h = RefreshKh(huge);
    EXPECT_FALSE(h.kh2008Computed);
    EXPECT_FALSE(h.kh2020Computed);
    EXPECT_DOUBLE_EQ(h.kh2020, 0.48);
    EXPECT_FALSE(h.current2020);
    EXPECT_EQ(h.caption1086, "Same as in Internal Stability  [Kh = (cannot be computed)]");
}

} // namespace
