// The engine's dialogs that show a stored number rounded or in other units:
// OK with every field as it opened gives back each stored number to the
// last bit, in both unit systems, while the fields show the rounded numbers
// the user reads. (Note #102 stored b 0.3 m as 0.29992 m and heff 0.6 m as
// 0.60015 m under Imperial units, and E 7517500.9 kPa as 7517501 kPa in
// both.) A number typed still counts as typed.

#include "engine/dialogs/CM_O_External.h"
#include "engine/dialogs/CNote102.h"
#include "engine/dialogs/CPresumptiveQult.h"

#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using fw::headless::Driver;

fw::headless::Session& S() { return *fw::headless::Session::Current(); }

template <class Dlg>
int Open()
{
    Dlg dlg;
    return dlg.DoModal();
}

struct Field {
    int id;
    double CQzApp::*stored;
    double value;                 // stored, SI
    const char* shownSi;
    const char* shownImperial;    // x 3.28084 (m to ft) or x 20.8846 (kPa to lb/ft²)
};

struct Case {
    const char* resource;
    int (*open)();
    std::vector<Field> fields;
    std::function<void(Driver&)> before = {}; // a button that reads the fields without storing them
};

TEST(UntouchedOk, EveryStoredNumberComesBackToTheLastBit)
{
    // Note #102 shows E and Sglobal whole, b and heff to three decimals:
    // 7517500.9 x 20.8846 = 156999999.296, 1538.4 x 20.8846 = 32128.869,
    // 0.3 x 3.28084 = 0.984252, 0.6 x 3.28084 = 1.968504. The other two
    // show six significant digits: 12.3456794 m = 40.504199 ft, 987.654324
    // kPa = 20626.765 lb/ft²; x f / f of these differs from x in its last bit.
    const Case cases[] = {
        {"IDD_NOTE_102", Open<CNote102>,
         {{2745, &CQzApp::m_facingModulusE, 7517500.9, "7517501", "156999999"},
          {2746, &CQzApp::m_facingThicknessB, 0.3, "0.3", "0.984"},
          {2747, &CQzApp::m_facingHeff, 0.6, "0.6", "1.969"},
          {2749, &CQzApp::m_sGlobal, 1538.4, "1538", "32129"}}},
        // Calculate reads the fields and stores nothing.
        {"IDD_NOTE_102", Open<CNote102>,
         {{2745, &CQzApp::m_facingModulusE, 7517500.9, "7517501", "156999999"},
          {2746, &CQzApp::m_facingThicknessB, 0.3, "0.3", "0.984"}},
         [](Driver& d) { d.Click(2744); }},
        {"IDD_M_O_EXTERNAL", Open<CM_O_External>, {{2492, &CQzApp::m_moWedgeMaxD, 12.3456794, "12.3457", "40.5042"}}},
        {"IDD_PRESUMPT_Qult", Open<CPresumptiveQult>,
         {{1294, &CQzApp::m_qultStatic, 987.654324, "987.654", "20626.8"},
          {1060, &CQzApp::m_qultSeismic, 987.654325, "987.654", "20626.8"}}},
    };
    for (int units : {UNITS_SI, UNITS_IMPERIAL})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.resource) + (units == UNITS_SI ? ", SI" : ", Imperial"));
            ResetAppForTesting();
            CQzApp& app = theApp();
            app.m_unitSystem = units;
            app.m_wallHeight = 6.0; // the wedges' least extent: 3.575 m
            app.m_embedment = 0.5;
            for (const Field& f : c.fields) app.*f.stored = f.value;
            S().OnDialog(c.resource, [&](Driver& d) {
                for (const Field& f : c.fields) EXPECT_EQ(d.Text(f.id), units == UNITS_SI ? f.shownSi : f.shownImperial);
                if (c.before) c.before(d);
                d.SetFocus(fw::IDOK);
                d.Click(fw::IDOK);
            });
            EXPECT_EQ(c.open(), fw::IDOK);
            for (const Field& f : c.fields) EXPECT_EQ(app.*f.stored, f.value) << f.id;
        }
}

// b typed as it was shown is b typed: 0.984 ft is 0.29992 m.
TEST(UntouchedOk, ANumberTypedOverTheRoundedOneIsStoredAsTyped)
{
    ResetAppForTesting();
    CQzApp& app = theApp();
    app.m_unitSystem = UNITS_IMPERIAL;
    app.m_facingThicknessB = 0.3;
    app.m_facingHeff = 0.6;
    S().OnDialog("IDD_NOTE_102", [](Driver& d) {
        d.Type(2746, "0.984");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    EXPECT_EQ(Open<CNote102>(), fw::IDOK);
    EXPECT_DOUBLE_EQ(app.m_facingThicknessB, 0.984 / 3.28084);
    EXPECT_EQ(app.m_facingHeff, 0.6);
}

} // namespace
