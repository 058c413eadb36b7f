// The coordinate read-out of the superimposed, trapezoidal and back-to-back
// dialogs: each reads in its own drawing's frame (scale k x client height /
// span, origin at fractions of the client area), driven by pointer moves.

#include "structures/CBackToBack.h"
#include "structures/CSuperImpos.h"
#include "structures/CTrapezoidal.h"
#include "structures/StructureFixture.h"

#include "framework/ui/Ids.h"

#include <functional>
#include <string>

namespace {

using namespace structurestest;

struct Probe {
    int x, y;
    const char* readX;
    const char* readY;
};

class Readout : public StructureFixture {
protected:
    template <class Dlg>
    void Check(const char* resource, std::initializer_list<Probe> probes)
    {
        S().OnDialog(resource, [&](Driver& d) {
            d.Resize(1000, 600);
            for (const Probe& p : probes) {
                d.MouseMove(p.x, p.y);
                EXPECT_EQ(d.Text(2334), p.readX) << resource << " at " << p.x << ", " << p.y;
                EXPECT_EQ(d.Text(2335), p.readY) << resource << " at " << p.x << ", " << p.y;
            }
            d.Click(fw::IDCANCEL);
        });
        Dlg dlg;
        dlg.DoModal();
    }
};

TEST_F(Readout, SuperimposedSpansBothWallsAndTheRise)
{
    // H1 2.5 + H2 2.0 + S2* 0 (S2 0) + E 0.5 = 5 m; k 0.30: s = 0.30 x 600 / 5
    // = 36 px/m; origin (0.60 x 1000, 0.60 x 600) = (600, 360).
    // (672, 288): X = 72 / 36 = 2.00, Y = 72 / 36 = 2.00. The region ends at
    // x 430 (0.43 w, excluded) and y 450 (0.75 h, excluded).
    CQzApp& app = theApp();
    app.m_superH1 = 2.5;
    app.m_superH2 = 2.0;
    app.m_superBackslope2 = 0.0;
    app.m_superBackslopeRise2 = 0.0;
    app.m_embedment = 0.5;
    Check<CSuperImpos>("IDD_SUPER_IMPOS", {{672, 288, "X = 2.00 m.", "Y = 2.00 m."},
                                           {564, 378, "X = -1.00 m.", "Y = -0.50 m."},
                                           {430, 288, "X = N/A", "Y = N/A"},
                                           {672, 450, "X = N/A", "Y = N/A"}});
}

TEST_F(Readout, SuperimposedCountsTheRiseAtTheUpperFace)
{
    // S2 2.0 with beta2 20 deg over the offset 1.0: S2* = tan 20 = 0.36397;
    // span 2.5 + 2.0 + 0.36397 + 0.5 = 5.36397 m, s = 180 / 5.36397 = 33.557
    // px/m. (667.1, 360) -> X = 67.1 / 33.557 = 2.00; the pointer at x 667
    // reads 67 / 33.557 = 1.9966 -> "2.00".
    CQzApp& app = theApp();
    app.m_superH1 = 2.5;
    app.m_superH2 = 2.0;
    app.m_superOffset = 1.0;
    app.m_superBackslope2 = 20.0;
    app.m_superBackslopeRise2 = 2.0;
    app.m_embedment = 0.5;
    Check<CSuperImpos>("IDD_SUPER_IMPOS", {{667, 360, "X = 2.00 m.", "Y = 0.00 m."},
                                           {600, 259, "X = 0.00 m.", "Y = 3.01 m."}});
}

TEST_F(Readout, TrapezoidalFromTheFootOfItsFacing)
{
    // H 4.5 + E 0.5 = 5 m; k 0.25: s = 150 / 5 = 30 px/m; origin (610, 360).
    CQzApp& app = theApp();
    app.m_trapH = 4.5;
    app.m_embedment = 0.5;
    Check<CTrapezoidal>("IDD_TRAPEZOIDAL", {{640, 300, "X = 1.00 m.", "Y = 2.00 m."},
                                            {999, 1, "X = 12.97 m.", "Y = 11.97 m."},
                                            {1000, 300, "X = N/A", "Y = N/A"}});
}

TEST_F(Readout, BackToBackInFeet)
{
    // H 5.4864 m = 18 ft, E 0.6096 m = 2 ft: span 20 ft, s = 150 / 20 = 7.5
    // px/ft; origin (580, 330). (655, 255): X = 75 / 7.5 = 10.00 ft, Y = 10.00;
    // (530, 345): X = -50 / 7.5 = -6.67, Y = -15 / 7.5 = -2.00.
    CQzApp& app = theApp();
    app.m_unitSystem = UNITS_IMPERIAL;
    app.m_b2bH = 5.4864;
    app.m_embedment = 0.6096;
    Check<CBackToBack>("IDD_BACKtoBACK", {{655, 255, "X = 10.00 ft.", "Y = 10.00 ft."},
                                          {530, 345, "X = -6.67 ft.", "Y = -2.00 ft."}});
}

} // namespace
