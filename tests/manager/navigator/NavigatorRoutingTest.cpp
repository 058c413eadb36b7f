// The navigator's routing against its tables: for every mode, design
// method, NCMA flag, reinforcement kind, facing kind (of both modes),
// connection-test flag, geometry and structure, each button opens exactly
// the dialogs the tables name, with the facing context the reduction
// factors of geosynthetics need. The expected chains below are written
// from the tables directly, row by row, not from the routing's code.

#include "manager/navigator/NavigatorRouting.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using navigator::NavButton;
using navigator::NavigatorCase;

// A chain as "CBlocks > CGeogridRFactors@1 > CGeogridCRuCRs": class names in
// order, with the facing context where one is handed over.
std::string Render(const std::vector<navigator::DialogStep>& chain)
{
    // An empty chain renders as an empty string, so a button that opens nothing compares equal to
    // an expected "".
    std::string s;
    for (const auto& step : chain) {
        if (!s.empty()) s += " > ";
        s += step.className;
        // Context 0 is a real context (full height panels), so the test is against
        // kNoFacingContext and not against zero; otherwise the "@0" that PanelFactors is given
        // would never match.
        if (step.facingContext != navigator::kNoFacingContext) s += "@" + std::to_string(step.facingContext);
    }
    return s;
}

// --- the tables, as an engineer reads them ---

bool Geo(int kind) { return kind == 1 || kind == 2; }

// Facing label: the caption of FACIA and the label that picks the chain.
std::pair<std::string, std::string> ExpectedLabel(const NavigatorCase& c)
{
    const bool design = c.mode == 0;
    // The facing of the other mode is ignored here. The sweep below fills that field with
    // unrelated values to prove that the routing ignores it too.
    const int f = design ? c.facingType : c.facingTypeAnl;
    const std::pair<std::string, std::string> none{"FACIA  (..??..)", "..??.."};
    // This has to come before the switch: under NCMA a geogrid wall with facing 1 has no label,
    // while the switch would call it a full height panel. A nonzero flag counts whatever its
    // value, but not in DESIGN and not for metal, which both go on to the switch.
    if (Geo(c.reinforcementKind) && !design && c.ncmaActive != 0)
        return f == 3 ? std::pair<std::string, std::string>{"FACIA  (Blocks -- NCMA)", "Blocks -- NCMA"} : none;
    switch (f) {
    case 0: return {"FACIA  (Wrap Around)", "Wrap Around"};
    // Caption and label are separate strings and may differ, here in the plural. The chain is
    // picked by the label, so a change to the caption must not be copied into it.
    case 1: return {"FACIA  (Full Height Panels)", "Full Height Panel"};
    case 2: return {"FACIA  (Segmental Precast Panels)", "Segmental Precast Panels"};
    case 3:
        if (!Geo(c.reinforcementKind)) return none;
        // Without connection tests the design method plays no part: method 5 with the flag at 0
        // still gets the AASHTO 98 caption and label.
        if (c.useConnectionCRultCRcr == 0) return {"FACIA  (Blocks -- AASHTO 98)", "Blocks -- AASHTO 98"};
        {
            // The method changes the caption alone; the label stays "Blocks -- Revised Demo 82"
            // for all of them. Methods 3, 5 and 6 share one caption, so the caption cannot tell
            // which reduction factor dialog follows.
            static const std::map<int, std::string> byMethod = {{3, "FACIA  (Blocks -- LRFD)"},
                                                                {4, "FACIA  (Blocks -- NHI-10-024)"},
                                                                {5, "FACIA  (Blocks -- LRFD)"},
                                                                {6, "FACIA  (Blocks -- LRFD)"}};
            auto it = byMethod.find(c.designMethod);
            // Methods missing from the map, which are 0 to 2 and the out-of-range -1 and 7 of the
            // sweep, take the AASHTO 2002 caption.
            return {it == byMethod.end() ? "FACIA  (Blocks -- AASHTO 2002)" : it->second, "Blocks -- Revised Demo 82"};
        }
    default: return none;
    }
}

// The reduction factors after a panel facing (context 0 full height, 2 segmental).
std::string PanelFactors(const NavigatorCase& c, const std::string& ctx)
{
    const int m = c.designMethod;
    // Metal drops ctx: its factor dialogs are expected without a facing context, so the rendered
    // name carries no "@".
    if (!Geo(c.reinforcementKind)) return c.mode == 0 ? "CMetalRFactors" : "CMetalRFactorsA";
    if (c.mode == 0) {
        if (m == 3 || m == 4) return "CGeogridRFactorsD_LRFD" + ctx;
        // Methods 5 and 6 name the same class in DESIGN as in ANALYSIS, in spite of the A in its
        // name.
        if (m == 5 || m == 6) return "CGeogridRFactorsA_2020" + ctx;
        return "CGeogridRFactors" + ctx;
    }
    if (m == 5 || m == 6) return "CGeogridRFactorsA_2020" + ctx;
    // Unlike DESIGN, ANALYSIS has no separate dialog for methods 3 and 4. Method 3 with segmental
    // panels gives "CGeogridRFactorsA@2", the same as method 0.
    return "CGeogridRFactorsA" + ctx;
}

std::string ExpectedFacingChain(const NavigatorCase& c)
{
    // Going through the label keeps the rules for NCMA and for metal with blocks in one place;
    // nothing below has to test them again.
    const std::string label = ExpectedLabel(c).second;
    const int m = c.designMethod;
    if (label == "Full Height Panel") return "CBlocksFull > " + PanelFactors(c, "@0");
    if (label == "Segmental Precast Panels") return "CBlocksSegmental > " + PanelFactors(c, "@2");
    if (label == "Blocks -- AASHTO 98")
        return std::string("CBlocks > ") + (c.mode == 0 ? "CGeogridRFactors@1" : "CGeogridRFactorsA@1") + " > CGeogridCRuCRs";
    if (label == "Blocks -- Revised Demo 82") {
        std::string s = "CBlocks > ";
        // The two steps split the methods differently. The factors have three forms, the
        // connection strength two, so method 3 gives "CBlocks > CGeogridRFactNew_LRFD >
        // CGeogridCRultCRcr". Neither step carries a facing context.
        s += (m == 3 || m == 4) ? "CGeogridRFactNew_LRFD" : (m == 5 || m == 6) ? "CGeogridRFactNew_2020" : "CGeogridRFactNew";
        s += (m == 5 || m == 6) ? " > CGeogridCRultCRcr_2020" : " > CGeogridCRultCRcr";
        return s;
    }
    if (label == "Blocks -- NCMA" && c.mode != 0) return "CBlocks > CNcmaRFactors > CNcmaCRuCRs > CNcmaBulging";
    return "";
}

std::string Expected(const NavigatorCase& c, NavButton b)
{
    const bool design = c.mode == 0;
    const int m = c.designMethod;
    // The lower and upper bounds both matter, since the sweep also passes -1 and 7; these are
    // expected to behave like the allowable-stress methods.
    const bool lrfd = m >= 3 && m <= 6;
    switch (b) {
    case NavButton::GeneralInformation: return "CProjectDescription";
    // The structure kind is not looked at. The pair (1, 1) in the sweep is a simple wall with a
    // leftover structure kind and must still open CGeometry.
    case NavButton::Geometry: return c.geometryKind == 1 ? "CGeometry" : "CComplex";
    // Both conditions are needed: structure 1 on a simple wall, the pair (1, 1), still opens
    // CFoundationSoil.
    case NavButton::SoilData: return c.geometryKind == 2 && c.structureKind == 1 ? "CFoundSoilBridge" : "CFoundationSoil";
    case NavButton::Water: return "CModifyWater";
    case NavButton::Reinforcement: {
        static const std::map<int, std::pair<std::string, std::string>> hubs = {
            {1, {"CGeogrid", "CGeogridA"}}, {2, {"CGeotextile", "CGeotextileA"}}, {3, {"CMetalMats", "CMetalMatsA"}}};
        auto it = hubs.find(c.reinforcementKind);
        // Kind 4 and the out-of-range kind 5 are not in the map and fall to the metal strip
        // dialogs, so the routing has to treat an unknown kind as strips.
        if (it == hubs.end()) return design ? "CMetalStrip" : "CMetalStripA";
        return design ? it->second.first : it->second.second;
    }
    case NavButton::Facia: return ExpectedFacingChain(c);
    case NavButton::SeismicParameters:
        if (design) return lrfd ? "CSeismicityDesignLRFD" : "CSeismicity";
        return lrfd ? "CSeismicityAnalysisLRFD" : "CSeismicityAnalysis";
    case NavButton::Strata: return "CTrrainInitialData";
    case NavButton::LimitValues:
        if (design) return lrfd ? "CStartDesignLRFD" : "CStartDesign";
        return lrfd ? "CStartAnalysis_LRFD" : "CStartAnalysis";
    case NavButton::InternalFactors:
        // Internal factors have no dialog below method 3, while the external ones below name
        // theirs for any method. Turning the external button off for methods 0 to 2 is the
        // navigator's part, not the routing's.
        if (m == 3 || m == 4 || m == 5) return "CModifyResistFactorsINT";
        return m == 6 ? "CModifyResistFactorsINT_Stiffness" : "";
    case NavButton::ExternalFactors: return "CModifyResistFactorsEXT";
    case NavButton::CoherentGravityMethod: return lrfd ? "CHelpCoherentMass" : "";
    case NavButton::CgmOption: return "CCGM_TypeAorB";
    }
    // No rendered chain equals "?", so a button added to kAllButtons but not to this switch fails
    // the sweep.
    return "?";
}

TEST(NavigatorRouting, EveryCombinationOpensWhatTheTablesSay)
{
    // (geometry, structure): the simple wall and the complex structures.
    const std::pair<int, int> geometries[] = {{1, 0}, {1, 1}, {2, 1}, {2, 2}, {2, 3}, {2, 4}};
    // Label and chain mismatches share the failure counter, while checked counts button
    // comparisons alone.
    int checked = 0, failures = 0;
    // The ranges reach past the valid codes on purpose: methods -1 and 7, facings -1 and 4,
    // reinforcement 5 and NCMA flag 2 pin down the fallbacks as well as the named rows.
    for (int mode : {0, 1})
        for (int method = -1; method <= 7; ++method)
            for (int ncma : {0, 1, 2})
                for (int reinf : {1, 2, 3, 4, 5})
                    for (int facing = -1; facing <= 4; ++facing)
                        // The facing of the other mode must not matter: it is
                        // set to something else each time.
                        for (int other : {-1, 0, 3})
                            for (int crult : {0, 1})
                                for (auto [geometry, structure] : geometries) {
                                    // A fresh case for each combination, so that no field carries
                                    // over from the one before.
                                    NavigatorCase c;
                                    c.mode = mode;
                                    c.designMethod = method;
                                    c.ncmaActive = ncma;
                                    c.reinforcementKind = reinf;
                                    (mode == 0 ? c.facingType : c.facingTypeAnl) = facing;
                                    (mode == 0 ? c.facingTypeAnl : c.facingType) = other;
                                    c.useConnectionCRultCRcr = crult;
                                    c.geometryKind = geometry;
                                    c.structureKind = structure;
                                    const auto label = navigator::FacingLabelOf(c);
                                    const auto want = ExpectedLabel(c);
                                    if (label.caption != want.first || label.label != want.second) {
                                        // Each mismatch is counted, but the message is printed
                                        // only while the shared total is at most 5, to keep one
                                        // broken rule from flooding the log.
                                        if (++failures <= 5)
                                            ADD_FAILURE() << "mode " << mode << " method " << method << " ncma " << ncma
                                                          << " reinf " << reinf << " facing " << facing << ": label "
                                                          << label.caption << " / " << label.label;
                                    }
                                    for (NavButton b : navigator::kAllButtons) {
                                        ++checked;
                                        const std::string got = Render(navigator::RouteButton(c, b));
                                        const std::string exp = Expected(c, b);
                                        // The comparison must stay to the left of the &&:
                                        // short-circuiting is what keeps matching chains from
                                        // raising the counter.
                                        if (got != exp && ++failures <= 20)
                                            ADD_FAILURE() << navigator::ButtonName(b) << ": mode " << mode << " method "
                                                          << method << " ncma " << ncma << " reinf " << reinf
                                                          << " facing " << facing << " other " << other << " crult "
                                                          << crult << " geometry " << geometry << " structure "
                                                          << structure << "\n  got:      " << got
                                                          << "\n  expected: " << exp;
                                    }
                                }
    // The messages stop at their limits, so this is where the full number of mismatches can be
    // read.
    EXPECT_EQ(failures, 0);
    // The factors follow the loops from the outside in, with the 13 buttons last: 758160
    // comparisons. Widening a loop or adding a button means changing the matching factor here.
    EXPECT_EQ(checked, 2 * 9 * 3 * 5 * 6 * 3 * 2 * 6 * 13);
}

// The cases a reader checks first, with the whole chain spelled out.
TEST(NavigatorRouting, NamedCases)
{
    NavigatorCase c;
    // DESIGN, geogrid, AASHTO 2017-2020, modular blocks with CRult/CRcr tests.
    c.mode = 0;
    c.designMethod = 5;
    c.reinforcementKind = 1;
    c.facingType = 3;
    c.useConnectionCRultCRcr = 1;
    EXPECT_EQ(navigator::FacingLabelOf(c).caption, "FACIA  (Blocks -- LRFD)");
    EXPECT_EQ(Render(navigator::RouteButton(c, NavButton::Facia)),
              "CBlocks > CGeogridRFactNew_2020 > CGeogridCRultCRcr_2020");

    // ANALYSIS under NCMA with modular blocks; any other facing under NCMA opens nothing.
    c = NavigatorCase{};
    c.mode = 1;
    c.ncmaActive = 1;
    c.reinforcementKind = 2;
    c.facingTypeAnl = 3;
    EXPECT_EQ(navigator::FacingLabelOf(c).caption, "FACIA  (Blocks -- NCMA)");
    const auto ncma = navigator::RouteButton(c, NavButton::Facia);
    EXPECT_EQ(Render(ncma), "CBlocks > CNcmaRFactors > CNcmaCRuCRs > CNcmaBulging");
    // Bulging follows the connection strength whatever that one reports.
    ASSERT_EQ(ncma.size(), 4u);
    // Step 1 is the reduction factors, whose Cancel still ends the chain; step 2 is the connection
    // strength, whose Cancel does not. The size assertion above keeps these indexes in range.
    EXPECT_TRUE(ncma[1].reportsContinue);
    EXPECT_FALSE(ncma[2].reportsContinue);
    // Just the facing changes, so the NCMA flag is what takes away the panel label this facing
    // would otherwise have.
    c.facingTypeAnl = 1;
    EXPECT_EQ(navigator::FacingLabelOf(c).caption, "FACIA  (..??..)");
    EXPECT_TRUE(navigator::RouteButton(c, NavButton::Facia).empty());

    // Metal strips with modular blocks: no label, no chain.
    c = NavigatorCase{};
    c.reinforcementKind = 4;
    c.facingType = 3;
    EXPECT_EQ(navigator::FacingLabelOf(c).label, "..??..");
    EXPECT_TRUE(navigator::RouteButton(c, NavButton::Facia).empty());

    // Segmental panels of a geogrid wall in ANALYSIS under method 3: the
    // ANALYSIS factors, in their panel form (context 2).
    c = NavigatorCase{};
    // Reinforcement and NCMA flag are left at their defaults; the expected chain holds only while
    // those mean a geosynthetic without NCMA.
    c.mode = 1;
    c.designMethod = 3;
    c.facingTypeAnl = 2;
    const auto seg = navigator::RouteButton(c, NavButton::Facia);
    // An assertion and not an expectation, because seg[1] is read next and must exist.
    ASSERT_EQ(seg.size(), 2u);
    EXPECT_EQ(seg[1].className, "CGeogridRFactorsA");
    EXPECT_EQ(seg[1].facingContext, navigator::kContextSegmentalPanels);
    EXPECT_EQ(seg[1].templateId, 350);
    EXPECT_EQ(seg[1].resourceName, "IDD_GEOGRID_R_FACTORS_A");
}

// Template numbers of the dialogs the navigator opens, as their Parts give
// them; every class once, every resource name once.
TEST(NavigatorRouting, DialogCatalogue)
{
    const std::map<std::string, int> templates = {
        {"CProjectDescription", 233}, {"CGeometry", 135}, {"CComplex", 329}, {"CFoundationSoil", 246},
        {"CFoundSoilBridge", 1040}, {"CModifyWater", 1041}, {"CTrrainInitialData", 247}, {"CGeogrid", 142},
        {"CGeogridA", 214}, {"CGeotextile", 465}, {"CGeotextileA", 466}, {"CMetalMats", 467}, {"CMetalMatsA", 468},
        {"CMetalStrip", 469}, {"CMetalStripA", 470}, {"CBlocks", 341}, {"CBlocksFull", 353}, {"CBlocksSegmental", 365},
        {"CGeogridRFactors", 346}, {"CGeogridRFactorsA", 350}, {"CGeogridRFactorsA_2020", 1082},
        {"CGeogridRFactorsD_LRFD", 970}, {"CGeogridRFactNew", 815}, {"CGeogridRFactNew_2020", 1080},
        {"CGeogridRFactNew_LRFD", 967}, {"CMetalRFactors", 492}, {"CMetalRFactorsA", 493}, {"CNcmaRFactors", 839},
        {"CGeogridCRuCRs", 376}, {"CGeogridCRultCRcr", 816}, {"CGeogridCRultCRcr_2020", 1081}, {"CNcmaCRuCRs", 831},
        {"CNcmaBulging", 832}, {"CSeismicity", 188}, {"CSeismicityAnalysis", 322}, {"CSeismicityDesignLRFD", 958},
        {"CSeismicityAnalysisLRFD", 959}, {"CStartDesign", 175}, {"CStartDesignLRFD", 955}, {"CStartAnalysis", 203},
        {"CStartAnalysis_LRFD", 957}, {"CModifyResistFactorsINT", 954}, {"CModifyResistFactorsINT_Stiffness", 1069},
        {"CModifyResistFactorsEXT", 969}, {"CHelpCoherentMass", 1008}, {"CCGM_TypeAorB", 1091}, {"CNote_920", 1118},
    };
    const auto all = navigator::AllNavigatorDialogs();
    // The loop below walks the catalogue and so would not notice a dialog dropped from it; the
    // size comparison does.
    EXPECT_EQ(all.size(), templates.size());
    std::set<std::string> names;
    for (const auto& d : all) {
        SCOPED_TRACE(std::string(d.className));
        auto it = templates.find(std::string(d.className));
        // Stops the test before the iterator is dereferenced for a class that is not in the table.
        ASSERT_NE(it, templates.end());
        EXPECT_EQ(d.templateId, it->second);
        EXPECT_EQ(d.resourceName.substr(0, 4), "IDD_");
        EXPECT_TRUE(names.insert(std::string(d.resourceName)).second);
    }
}

TEST(NavigatorRouting, Titles)
{
    struct Row {
        int mode, method, ncma;
        const char* title;
    };
    // Method 1 has no name of its own: it shows "....." until the NCMA flag is 1. A flag of 2 also
    // gives ".....", even with method 0, although the facing label above treats any nonzero flag
    // as NCMA.
    const Row rows[] = {
        {0, 0, 0, "Modify Input Data in DESIGN MODE  -- AASHTO 98 / Demo 82  (ASD)"},
        {1, 1, 0, "Modify Input Data in ANALYSIS MODE  -- ....."},
        {0, 2, 0, "Modify Input Data in DESIGN MODE  -- AASHTO 2002 (ASD)"},
        {1, 3, 0, "Modify Input Data in ANALYSIS MODE  -- AASHTO 2007-2010 (LRFD)"},
        {0, 4, 0, "Modify Input Data in DESIGN MODE  -- NHI-10-024 Procedure"},
        {0, 5, 0, "Modify Input Data in DESIGN MODE  -- AASHTO 2017-2020"},
        {1, 6, 0, "Modify Input Data in ANALYSIS MODE  -- Stiffness Method 2020"},
        {1, 1, 1, "Modify Input Data in ANALYSIS MODE  -- NCMA Procedure"},
        {1, 0, 2, "Modify Input Data in ANALYSIS MODE  -- ....."},
    };
    for (const Row& r : rows) {
        // Fields other than these three keep their defaults, as the expected titles vary with
        // mode, method and NCMA flag.
        NavigatorCase c;
        c.mode = r.mode;
        c.designMethod = r.method;
        c.ncmaActive = r.ncma;
        EXPECT_EQ(navigator::NavigatorTitle(c), r.title);
    }
}

} // namespace
