// A dialog's own numbered checks follow the rule of its range checks: a
// field the user cannot reach (greyed or hidden) is never refused, and OK
// keeps what the project holds there; a field the user can reach is
// refused with the dialog's message and the keyboard goes into it; a
// choice that greys or hides a field reads it first, and after a refusal
// the choice goes back.

#include "SampleSession.h"

#include "connection/CGeogridRFactNew.h"
#include "engine/dialogs/CExternalK.h"
#include "engine/dialogs/CModifyResistFactorsEXT.h"
#include "engine/dialogs/CModifyResistFactorsINT.h"
#include "input/geometry/CModifyWater.h"
#include "input/loads/CStripload.h"
#include "input/reinforcement/CMetalStripData.h"
#include "structures/CBackToBack.h"
#include "structures/CSuperImpos.h"
#include "support/ShownMessages.h"

#include "projectfile/ProjectFile.h"
#include "state/Codes.h"

#include <functional>

namespace {

using fw::headless::Driver;
using kolv::test::S;

template <class Dlg>
std::function<int()> Modal()
{
    return [] {
        Dlg dlg;
        return dlg.DoModal();
    };
}

// The design state a case starts from: a sample, or a new project.
void Prepare(const char* sample, const std::function<void(CQzApp&)>& set)
{
    ResetAppForTesting();
    if (*sample) {
        ASSERT_TRUE(kolv::file::LoadProject(theApp(), kolv::test::ExamplesFolder() + sample).ok()) << sample;
    }
    set(theApp());
}

struct OutOfReach {
    const char* what;
    const char* sample; // "": a new project
    std::function<void(CQzApp&)> set;
    const char* resource;
    std::function<int()> open;
    int field; // greyed or hidden, holding a value its check refuses
    std::function<double(const CQzApp&)> stored;
};

TEST(UnreachableFieldChecks, OkPassesOverAFieldTheUserCannotReachAndKeepsItsValue)
{
    const OutOfReach cases[] = {
        // Every allowable-stress method greys delta; a new project holds
        // 34 degrees against phi 30 (Error 1093).
        {"External K under AASHTO 2002: delta 34 over phi 30", "",
         [](CQzApp& a) {
             a.m_designMethod = METHOD_AASHTO_2002;
             a.m_externalDelta = 34.0;
             a.m_phiRetained = 30.0;
         },
         "IDD_EXTERNAL_K", Modal<CExternalK>(), 1294, [](const CQzApp& a) { return a.m_externalDelta; }},
        // The batter of a superimposed wall is always greyed (Error 401: 0 to 20).
        {"Superimposed: batter -1000", "superimposed.ZIRk", [](CQzApp& a) { a.m_superBatter = -1000.0; },
         "IDD_SUPER_IMPOS", Modal<CSuperImpos>(), 1047, [](const CQzApp& a) { return a.m_superBatter; }},
        // Back-to-back walls grey the backslope and its rise (Error 669: rise
        // below 0; the warning of a backslope steeper than phi).
        {"Back-to-back: backslope rise -1 m", "back_to_back.ZIRk", [](CQzApp& a) { a.m_b2bBackslopeRise = -1.0; },
         "IDD_BACKtoBACK", Modal<CBackToBack>(), 1050, [](const CQzApp& a) { return a.m_b2bBackslopeRise; }},
        {"Back-to-back: backslope 40 over phi 30", "back_to_back.ZIRk",
         [](CQzApp& a) {
             a.m_phiRetained = 30.0;
             a.m_b2bBackslope = 40.0;
         },
         "IDD_BACKtoBACK", Modal<CBackToBack>(), 1049, [](const CQzApp& a) { return a.m_b2bBackslope; }},
        // No water hides both heights (Errors 175 and 174; the wall is 5 m high).
        {"Water hidden: hw1 -1 m", "",
         [](CQzApp& a) {
             a.m_waterExists = 0;
             a.m_waterHw1 = -1.0;
         },
         "IDD_MODIFY_WATER", Modal<CModifyWater>(), 2568, [](const CQzApp& a) { return a.m_waterHw1; }},
        {"Water hidden: hw2 above the wall", "",
         [](CQzApp& a) {
             a.m_waterExists = 0;
             a.m_wallHeight = 4.5;
             a.m_embedment = 0.5;
             a.m_waterHw2 = 50.0;
         },
         "IDD_MODIFY_WATER", Modal<CModifyWater>(), 2569, [](const CQzApp& a) { return a.m_waterHw2; }},
        // The factor dialogs refuse a factor under 0.1 (Error 426) in rows
        // their method hides or greys.
        {"External factors, 2017: EH seismic hidden", "",
         [](CQzApp& a) {
             a.m_designMethod = METHOD_AASHTO_2017;
             a.m_lfEhSeismic = 0.05;
         },
         "IDD_MODIFY_RESIST_FACTORS_EXT", Modal<CModifyResistFactorsEXT>(), 2410,
         [](const CQzApp& a) { return a.m_lfEhSeismic; }},
        {"External factors, 2007: LS seismic hidden", "",
         [](CQzApp& a) {
             a.m_designMethod = METHOD_AASHTO_2007;
             a.m_lfLsSeismic = 0.05;
         },
         "IDD_MODIFY_RESIST_FACTORS_EXT", Modal<CModifyResistFactorsEXT>(), 2413,
         [](const CQzApp& a) { return a.m_lfLsSeismic; }},
        {"Internal factors, 2007: metal pullout hidden", "",
         [](CQzApp& a) {
             a.m_designMethod = METHOD_AASHTO_2007;
             a.m_rfPulloutMetalStatic = 0.05;
         },
         "IDD_MODIFY_RESIST_FACTORS_INT", Modal<CModifyResistFactorsINT>(), 2409,
         [](const CQzApp& a) { return a.m_rfPulloutMetalStatic; }},
        {"Internal factors, 2017: metal pullout seismic greyed", "",
         [](CQzApp& a) {
             a.m_designMethod = METHOD_AASHTO_2017;
             a.m_rfPulloutMetalSeismic = 0.05;
         },
         "IDD_MODIFY_RESIST_FACTORS_INT", Modal<CModifyResistFactorsINT>(), 2410,
         [](const CQzApp& a) { return a.m_rfPulloutMetalSeismic; }},
    };
    for (const OutOfReach& c : cases) {
        SCOPED_TRACE(c.what);
        Prepare(c.sample, c.set);
        const double before = c.stored(theApp());
        S().ClearRecord();
        S().OnDialog(c.resource, [&](Driver& d) {
            EXPECT_FALSE(d.IsEnabled(c.field) && d.IsVisible(c.field)) << "the user can reach " << c.field;
            d.SetFocus(fw::IDOK);
            d.Click(fw::IDOK);
        });
        EXPECT_EQ(c.open(), fw::IDOK);
        EXPECT_TRUE(kolv::test::Messages().empty());
        EXPECT_EQ(c.stored(theApp()), before);
    }
}

struct InReach {
    const char* what;
    std::function<void(CQzApp&)> set; // on a new project
    const char* resource;
    std::function<int()> open;
    std::function<void(Driver&)> act; // the choice that opens the field, the value typed, the press that reads it
    int message;                      // the dialog's numbered message, 0: the framework's `prompt`
    const char* prompt;
    int field;          // refused: it has the keyboard
    int checked;        // the radio checked afterwards (0: none to look at)
    std::function<double(const CQzApp&)> stored;
};

void PressOk(Driver& d)
{
    d.SetFocus(fw::IDOK);
    d.Click(fw::IDOK);
}

TEST(UnreachableFieldChecks, AFieldTheUserCanReachIsRefusedWithTheKeyboardInIt)
{
    const InReach cases[] = {
        // The LRFD methods of 2017 and 2020 take the user's delta.
        {"External K under AASHTO 2017: delta 34 over phi 30",
         [](CQzApp& a) {
             a.m_designMethod = METHOD_AASHTO_2017;
             a.m_externalDelta = 10.0;
             a.m_phiRetained = 30.0;
         },
         "IDD_EXTERNAL_K", Modal<CExternalK>(),
         [](Driver& d) {
             d.Type(1294, "34");
             PressOk(d);
         },
         1093, "", 1294, 0, [](const CQzApp& a) { return a.m_externalDelta; }},
        {"Water, once it exists: hw1 -1 m", [](CQzApp& a) { a.m_waterExists = 0; }, "IDD_MODIFY_WATER",
         Modal<CModifyWater>(),
         [](Driver& d) {
             d.Click(2567);
             d.Type(2568, "-1");
             PressOk(d);
         },
         175, "", 2568, 0, [](const CQzApp& a) { return a.m_waterHw1 + a.m_waterExists; }},
        // Under uniform contact pressure Pv-d = b x Qv-d is greyed: the
        // pressure typed is the value refused.
        {"Strip load as a contact pressure: Qv-d -5", [](CQzApp&) {}, "IDD_STRIP_LOAD", Modal<CStripload>(),
         [](Driver& d) {
             d.Click(1169);
             d.Type(1267, "-5");
             PressOk(d);
         },
         410, "", 1267, 1169, [](const CQzApp& a) { return a.m_stripQvDead[0] + a.m_stripLoadMode; }},
        {"External factors, 2017: EV sliding 0.05",
         [](CQzApp& a) { a.m_designMethod = METHOD_AASHTO_2017; }, "IDD_MODIFY_RESIST_FACTORS_EXT",
         Modal<CModifyResistFactorsEXT>(),
         [](Driver& d) {
             d.Type(2392, "0.05");
             PressOk(d);
         },
         426, "", 2392, 0, [](const CQzApp& a) { return a.m_lfEvSlidingStatic; }},
        {"Internal factors, 2017: metal pullout 0.05",
         [](CQzApp& a) { a.m_designMethod = METHOD_AASHTO_2017; }, "IDD_MODIFY_RESIST_FACTORS_INT",
         Modal<CModifyResistFactorsINT>(),
         [](Driver& d) {
             d.Type(2409, "0.05");
             PressOk(d);
         },
         426, "", 2409, 0, [](const CQzApp& a) { return a.m_rfPulloutMetalStatic; }},
        // "T-lot = T-ult" greys the user's T-lot (1 to 10000000 kN/m).
        {"T-lot = T-ult chosen over a T-lot of 0.5",
         [](CQzApp& a) {
             a.m_tlotOption = TLOT_USER;
             a.m_typeTlot[0] = 500.0;
         },
         "IDD_GEOGRID_R_FACT_NEW_2020", Modal<CGeogridRFactNew_2020>(),
         [](Driver& d) {
             d.Type(1751, "0.5");
             d.Click(1297);
         },
         0, "Enter a number between 1 and 10000000.", 1751, 1298,
         [](const CQzApp& a) { return a.m_typeTlot[0] + a.m_tlotOption; }},
        // "Smooth" hides Cu, which a ribbed strip needs at least 1 (Error 263).
        {"Smooth chosen over a Cu of 0.5",
         [](CQzApp& a) {
             a.m_steelStripSurface = STEEL_STRIP_RIBBED;
             a.m_uniformityCu = 4.0;
         },
         "IDD_METAL_STRIP_DATA", Modal<CMetalStripData>(),
         [](Driver& d) {
             d.Type(3406, "0.5");
             d.Click(3401);
         },
         263, "", 3406, 3402, [](const CQzApp& a) { return a.m_uniformityCu + a.m_steelStripSurface; }},
    };
    for (const InReach& c : cases) {
        SCOPED_TRACE(c.what);
        Prepare("", c.set);
        const double before = c.stored(theApp());
        S().ClearRecord();
        if (c.message)
            S().OnMessage(c.message, [](Driver& m) { m.Click(fw::IDOK); });
        else
            S().OnMessageBox(c.prompt, fw::IDOK);
        S().OnDialog(c.resource, [&](Driver& d) {
            c.act(d);
            EXPECT_TRUE(d.IsOpen());
            EXPECT_EQ(d.FocusId(), c.field);
            if (c.checked) {
                EXPECT_EQ(d.IsChecked(c.checked), fw::BST_CHECKED);
            }
            d.Click(fw::IDCANCEL);
        });
        EXPECT_EQ(c.open(), fw::IDCANCEL);
        if (c.message) {
            EXPECT_EQ(kolv::test::Messages(), std::vector<int>{c.message});
        }
        EXPECT_EQ(c.stored(theApp()), before);
    }
}

} // namespace
