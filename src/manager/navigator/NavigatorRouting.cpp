/*
 * Decides which dialogs a navigator button opens, from a plain snapshot of the project instead of
 * the project itself. CaseFromApp takes the snapshot, and RouteButton turns it and a button into a
 * list of steps, which are copies of entries in one table. For the facing, FacingLabelOf first
 * reduces the case to a label and FacingChain then expands that label into several dialogs. The
 * functions keep no state and open nothing themselves; the caller runs the steps in order.
 */
#include "manager/navigator/NavigatorRouting.h"

#include "state/CQzApp.h"
#include "state/Codes.h"

#include <algorithm>

namespace navigator {

namespace {

// Every dialog the navigator opens: class, template, resource name.
const DialogStep kDialogs[] = {
    {"CProjectDescription", 233, "IDD_PROJECT_DESCRIPTION"},
    {"CGeometry", 135, "IDD_GEOMETRY"},
    {"CComplex", 329, "IDD_COMPLEX"},
    {"CFoundationSoil", 246, "IDD_FOUNDATION_SOIL"},
    {"CFoundSoilBridge", 1040, "IDD_FOUND_SOIL_BRIDGE"},
    {"CModifyWater", 1041, "IDD_MODIFY_WATER"},
    {"CTrrainInitialData", 247, "IDD_TERRAIN_INITIALDATA"},
    // Reinforcement hubs.
    {"CGeogrid", 142, "IDD_GEOGRID"},
    {"CGeogridA", 214, "IDD_GEOGRID_A"},
    {"CGeotextile", 465, "IDD_GEOTEXTILE"},
    {"CGeotextileA", 466, "IDD_GEOTEXTILE_A"},
    {"CMetalMats", 467, "IDD_METAL_MATS"},
    {"CMetalMatsA", 468, "IDD_METAL_MATS_A"},
    {"CMetalStrip", 469, "IDD_METAL_STRIP"},
    {"CMetalStripA", 470, "IDD_METAL_STRIP_A"},
    // Facing units.
    {"CBlocks", 341, "IDD_BLOCKS"},
    {"CBlocksFull", 353, "IDD_BLOCKS_FULL"},
    {"CBlocksSegmental", 365, "IDD_BLOCKS_SEGMENT"},
    // Reduction factors at the connection.
    {"CGeogridRFactors", 346, "IDD_GEOGRID_R_FACTORS"},
    {"CGeogridRFactorsA", 350, "IDD_GEOGRID_R_FACTORS_A"},
    {"CGeogridRFactorsA_2020", 1082, "IDD_GEOGRID_R_FACTORS_A_2020"},
    {"CGeogridRFactorsD_LRFD", 970, "IDD_GEOGRID_R_FACTORS_D_LRFD"},
    {"CGeogridRFactNew", 815, "IDD_GEOGRID_R_FACT_NEW"},
    {"CGeogridRFactNew_2020", 1080, "IDD_GEOGRID_R_FACT_NEW_2020"},
    {"CGeogridRFactNew_LRFD", 967, "IDD_GEOGRID_R_FACT_NEW_LRFD"},
    {"CMetalRFactors", 492, "IDD_METAL_R_FACTORS"},
    {"CMetalRFactorsA", 493, "IDD_METAL_R_FACTORS_A"},
    {"CNcmaRFactors", 839, "IDD_NCMA_R_FACTORS"},
    // Available connection strength and bulging.
    {"CGeogridCRuCRs", 376, "IDD_GEOGRID_CRuCRs", kNoFacingContext, false},
    {"CGeogridCRultCRcr", 816, "IDD_GEOGRID_CRultCRcr", kNoFacingContext, false},
    {"CGeogridCRultCRcr_2020", 1081, "IDD_GEOGRID_CRultCRcr_2020", kNoFacingContext, false},
    {"CNcmaCRuCRs", 831, "IDD_NCMA_CRuCRs", kNoFacingContext, false},
    {"CNcmaBulging", 832, "IDD_NCMA_BULGING", kNoFacingContext, false},
    // Seismicity.
    {"CSeismicity", 188, "IDD_SEISMICITY"},
    {"CSeismicityAnalysis", 322, "IDD_SEISMICITY_ANALYSIS"},
    {"CSeismicityDesignLRFD", 958, "IDD_SEISMICITY_DESIGN_LRFD"},
    {"CSeismicityAnalysisLRFD", 959, "IDD_SEISMICITY_ANALYSIS_LRFD"},
    // Limit values.
    {"CStartDesign", 175, "IDD_START_DESIGN"},
    {"CStartDesignLRFD", 955, "IDD_START_DESIGN_LRFD"},
    {"CStartAnalysis", 203, "IDD_START_ANALYSIS"},
    {"CStartAnalysis_LRFD", 957, "IDD_START_ANALYSIS_LRFD"},
    // Load and resistance factors.
    {"CModifyResistFactorsINT", 954, "IDD_MODIFY_RESIST_FACTORS_INT"},
    {"CModifyResistFactorsINT_Stiffness", 1069, "IDD_MODIFY_RESIST_FACTORS_INT_STIFFNESS"},
    {"CModifyResistFactorsEXT", 969, "IDD_MODIFY_RESIST_FACTORS_EXT"},
    // Notes.
    {"CHelpCoherentMass", 1008, "IDD_HELP_COHERENT_MASS"},
    {"CCGM_TypeAorB", 1091, "IDD_CGM_TYPE_AorB"},
    {"CNote_920", 1118, "IDD_NOTE_920"},
};

// Copies the table entry before setting the context, so the shared table stays unchanged. A class
// name not in the table still gives a step, with template 0 and no resource name.
DialogStep Step(std::string_view className, int facingContext = kNoFacingContext)
{
    const DialogStep* known = FindNavigatorDialog(className);
    DialogStep s = known ? *known : DialogStep{className, 0, {}};
    s.facingContext = facingContext;
    return s;
}

bool IsDesign(const NavigatorCase& c) { return c.mode == MODE_DESIGN; }
bool IsGeosynthetic(const NavigatorCase& c)
{
    return c.reinforcementKind == REINF_GEOGRID || c.reinforcementKind == REINF_GEOTEXTILE;
}
// Methods are grouped in pairs because each pair shares its connection dialogs.
bool IsMethod34(int m) { return m == METHOD_AASHTO_2007 || m == METHOD_FHWA_NHI_10_024; }
bool IsMethod56(int m) { return m == METHOD_AASHTO_2017 || m == METHOD_STIFFNESS_2020; }

// The reduction factors of a panel facing (full height or segmental).
DialogStep PanelFactors(const NavigatorCase& c, int context)
{
    // The metal dialogs get no facing context, although the caller passes one.
    if (!IsGeosynthetic(c)) return Step(IsDesign(c) ? "CMetalRFactors" : "CMetalRFactorsA");
    // Tested before the mode, because this pair of methods uses one dialog for DESIGN and ANALYSIS
    // alike. The next line applies to DESIGN only, so AASHTO 2007 in ANALYSIS falls through to
    // CGeogridRFactorsA.
    if (IsMethod56(c.designMethod)) return Step("CGeogridRFactorsA_2020", context);
    if (IsDesign(c) && IsMethod34(c.designMethod)) return Step("CGeogridRFactorsD_LRFD", context);
    return Step(IsDesign(c) ? "CGeogridRFactors" : "CGeogridRFactorsA", context);
}

// The default takes in each kind not named above, so the result holds exactly one step.
std::vector<DialogStep> ReinforcementDialog(const NavigatorCase& c)
{
    const bool design = IsDesign(c);
    switch (c.reinforcementKind) {
    case REINF_GEOGRID: return {Step(design ? "CGeogrid" : "CGeogridA")};
    case REINF_GEOTEXTILE: return {Step(design ? "CGeotextile" : "CGeotextileA")};
    case REINF_METAL_MAT: return {Step(design ? "CMetalMats" : "CMetalMatsA")};
    default: return {Step(design ? "CMetalStrip" : "CMetalStripA")};
    }
}

// Mode and LRFD together select one of four dialogs: AASHTO 2007 in DESIGN gives
// CSeismicityDesignLRFD, AASHTO 2002 in ANALYSIS gives CSeismicityAnalysis.
std::vector<DialogStep> SeismicityDialog(const NavigatorCase& c)
{
    const bool lrfd = IsLrfdMethod(c.designMethod);
    if (IsDesign(c)) return {Step(lrfd ? "CSeismicityDesignLRFD" : "CSeismicity")};
    return {Step(lrfd ? "CSeismicityAnalysisLRFD" : "CSeismicityAnalysis")};
}

std::vector<DialogStep> LimitDialog(const NavigatorCase& c)
{
    const bool lrfd = IsLrfdMethod(c.designMethod);
    if (IsDesign(c)) return {Step(lrfd ? "CStartDesignLRFD" : "CStartDesign")};
    return {Step(lrfd ? "CStartAnalysis_LRFD" : "CStartAnalysis")};
}

// The caption and label of one recognised facing kind.
FacingLabel LabelOfKind(const NavigatorCase& c, int kind)
{
    // Any kind without a case of its own is treated as modular blocks, so FacingLabelOf has to
    // check the range before calling.
    switch (kind) {
    case FACING_WRAP_AROUND: return {"FACIA  (Wrap Around)", std::string(kLabelWrapAround)};
    case FACING_FULL_HEIGHT_PRECAST: return {"FACIA  (Full Height Panels)", std::string(kLabelFullHeight)};
    case FACING_SEGMENTAL_PANELS: return {"FACIA  (Segmental Precast Panels)", std::string(kLabelSegmental)};
    default: break;
    }
    // Modular blocks.
    if (c.useConnectionCRultCRcr == 0) return {"FACIA  (Blocks -- AASHTO 98)", std::string(kLabelBlocksAashto98)};
    // From here on the method changes only the caption. The label stays the same, and FacingChain
    // looks at the method again to pick the dialogs.
    const char* caption = "FACIA  (Blocks -- AASHTO 2002)";
    if (c.designMethod == METHOD_AASHTO_2007 || IsMethod56(c.designMethod))
        caption = "FACIA  (Blocks -- LRFD)";
    else if (c.designMethod == METHOD_FHWA_NHI_10_024)
        caption = "FACIA  (Blocks -- NHI-10-024)";
    return {caption, std::string(kLabelBlocksRevisedDemo82)};
}

} // namespace

// Copies the values, so a case taken before a dialog opens does not see what that dialog changes.
// Take a new one afterwards.
NavigatorCase CaseFromApp(const CQzApp& app)
{
    NavigatorCase c;
    c.mode = app.m_mode;
    c.designMethod = app.m_designMethod;
    c.ncmaActive = app.m_ncmaActive;
    c.reinforcementKind = app.m_reinforcementKind;
    c.facingType = app.m_facingType;
    c.facingTypeAnl = app.m_facingTypeAnl;
    c.useConnectionCRultCRcr = app.m_useConnectionCRultCRcr;
    c.geometryKind = app.m_geometryKind;
    c.structureKind = app.m_structureKind;
    return c;
}

// The numbers repeat the id constants in CModifyInput.cpp and have to stay equal to them.
int ButtonId(NavButton button)
{
    switch (button) {
    case NavButton::GeneralInformation: return 1007;
    case NavButton::Geometry: return 1028;
    case NavButton::SoilData: return 1030;
    case NavButton::Water: return 1033;
    case NavButton::Reinforcement: return 1031;
    case NavButton::Facia: return 2359;
    case NavButton::SeismicParameters: return 1032;
    case NavButton::Strata: return 2360;
    case NavButton::LimitValues: return 1036;
    case NavButton::InternalFactors: return 2387;
    case NavButton::ExternalFactors: return 2388;
    case NavButton::CoherentGravityMethod: return 1171;
    case NavButton::CgmOption: return 2740;
    }
    // Reached only by a value outside the cases above.
    return 0;
}

const char* ButtonName(NavButton button)
{
    switch (button) {
    case NavButton::GeneralInformation: return "GeneralInformation";
    case NavButton::Geometry: return "Geometry";
    case NavButton::SoilData: return "SoilData";
    case NavButton::Water: return "Water";
    case NavButton::Reinforcement: return "Reinforcement";
    case NavButton::Facia: return "Facia";
    case NavButton::SeismicParameters: return "SeismicParameters";
    case NavButton::Strata: return "Strata";
    case NavButton::LimitValues: return "LimitValues";
    case NavButton::InternalFactors: return "InternalFactors";
    case NavButton::ExternalFactors: return "ExternalFactors";
    case NavButton::CoherentGravityMethod: return "CoherentGravityMethod";
    case NavButton::CgmOption: return "CgmOption";
    }
    return "";
}

// Compares the full name, case included, and returns null when nothing matches. The pointer refers
// to the static table, so it stays valid and must not be freed.
const DialogStep* FindNavigatorDialog(std::string_view className)
{
    for (const DialogStep& d : kDialogs)
        if (d.className == className) return &d;
    return nullptr;
}

// Hands out a copy that the caller may change without touching the table.
std::vector<DialogStep> AllNavigatorDialogs() { return {std::begin(kDialogs), std::end(kDialogs)}; }

// Gives an empty result when the facing does not fit the reinforcement or, in ANALYSIS, the NCMA
// procedure; callers then get no caption and no chain.
FacingLabel FacingLabelOf(const NavigatorCase& c)
{
    const bool design = IsDesign(c);
    // DESIGN and ANALYSIS keep separate facing types, and the one of the other mode is ignored.
    const int kind = design ? c.facingType : c.facingTypeAnl;
    if (IsGeosynthetic(c)) {
        // Under NCMA the analysis knows modular blocks only.
        if (!design && c.ncmaActive != 0) {
            // Handled before the general range test, because LabelOfKind knows nothing of NCMA and
            // would return one of the AASHTO labels.
            if (kind == FACING_MODULAR_BLOCKS) return {"FACIA  (Blocks -- NCMA)", std::string(kLabelBlocksNcma)};
            return {};
        }
        // Relies on the facing codes running without gaps from wrap-around to modular blocks. A
        // new code inside that range would be captioned as blocks.
        if (kind >= FACING_WRAP_AROUND && kind <= FACING_MODULAR_BLOCKS) return LabelOfKind(c, kind);
        return {};
    }
    // Metal reinforcement: no modular blocks.
    if (kind >= FACING_WRAP_AROUND && kind <= FACING_SEGMENTAL_PANELS) return LabelOfKind(c, kind);
    return {};
}

// Goes by the label and not by the facing type, so the label must have been derived from the same
// case. The order of the steps is the order in which the dialogs open.
std::vector<DialogStep> FacingChain(const NavigatorCase& c, std::string_view facingLabel)
{
    const bool design = IsDesign(c);
    const int m = c.designMethod;
    // The context tells the factor dialog which panel facing it serves, since full height and
    // segmental panels share the same factor dialogs.
    if (facingLabel == kLabelFullHeight) return {Step("CBlocksFull"), PanelFactors(c, kContextFullHeightPanels)};
    if (facingLabel == kLabelSegmental) return {Step("CBlocksSegmental"), PanelFactors(c, kContextSegmentalPanels)};
    // Here the method plays no part, only the mode does. The last dialog is marked in the table as
    // not reporting "continue", so closing it does not count as a cancel.
    if (facingLabel == kLabelBlocksAashto98)
        return {Step("CBlocks"), Step(design ? "CGeogridRFactors" : "CGeogridRFactorsA", kContextModularBlocks),
                Step("CGeogridCRuCRs")};
    if (facingLabel == kLabelBlocksRevisedDemo82) {
        // AASHTO 2007 gives CGeogridRFactNew_LRFD followed by CGeogridCRultCRcr; AASHTO 2017 gives
        // the _2020 form of both; an ASD method gives the plain form of both.
        const char* factors = IsMethod34(m) ? "CGeogridRFactNew_LRFD" : IsMethod56(m) ? "CGeogridRFactNew_2020" : "CGeogridRFactNew";
        return {Step("CBlocks"), Step(factors), Step(IsMethod56(m) ? "CGeogridCRultCRcr_2020" : "CGeogridCRultCRcr")};
    }
    // CNcmaCRuCRs reports no "continue", so CNcmaBulging opens after it however it is closed.
    if (facingLabel == kLabelBlocksNcma && !design)
        return {Step("CBlocks"), Step("CNcmaRFactors"), Step("CNcmaCRuCRs"), Step("CNcmaBulging")};
    return {};
}

// An empty list means that the button opens nothing in this case, which callers have to accept as
// a normal result.
std::vector<DialogStep> RouteButton(const NavigatorCase& c, NavButton button)
{
    const int m = c.designMethod;
    switch (button) {
    case NavButton::GeneralInformation: return {Step("CProjectDescription")};
    case NavButton::Geometry: return {Step(c.geometryKind == GEOMETRY_SIMPLE ? "CGeometry" : "CComplex")};
    case NavButton::SoilData:
        // Needs both conditions; a complex geometry without a bridge abutment uses the ordinary
        // foundation soil dialog.
        if (c.geometryKind == GEOMETRY_COMPLEX && c.structureKind == STRUCTURE_BRIDGE_ABUTMENT)
            return {Step("CFoundSoilBridge")};
        return {Step("CFoundationSoil")};
    case NavButton::Water: return {Step("CModifyWater")};
    case NavButton::Reinforcement: return ReinforcementDialog(c);
    // Derives the label from the case itself, whereas OnFacia passes the label stored in the
    // project to FacingChain directly.
    case NavButton::Facia: return FacingChain(c, FacingLabelOf(c).label);
    case NavButton::SeismicParameters: return SeismicityDialog(c);
    case NavButton::Strata: return {Step("CTrrainInitialData")};
    case NavButton::LimitValues: return LimitDialog(c);
    // Three methods share one dialog and the Stiffness Method has its own. Any other method gets
    // an empty list.
    case NavButton::InternalFactors:
        if (m == METHOD_AASHTO_2007 || m == METHOD_FHWA_NHI_10_024 || m == METHOD_AASHTO_2017)
            return {Step("CModifyResistFactorsINT")};
        if (m == METHOD_STIFFNESS_2020) return {Step("CModifyResistFactorsINT_Stiffness")};
        return {};
    case NavButton::ExternalFactors: return {Step("CModifyResistFactorsEXT")};
    case NavButton::CoherentGravityMethod:
        // The help dialog belongs to the LRFD methods; under the others the radio changes the
        // method without opening anything.
        if (IsLrfdMethod(m)) return {Step("CHelpCoherentMass")};
        return {};
    case NavButton::CgmOption: return {Step("CCGM_TypeAorB")};
    }
    return {};
}

// Builds the title from the mode and then one suffix. A nonzero m_ncmaActive decides the suffix
// before the design method is looked at, so AASHTO 2002 with NCMA active at 1 in ANALYSIS ends in
// "-- NCMA Procedure".
std::string NavigatorTitle(const NavigatorCase& c)
{
    std::string title = "Modify Input Data ";
    title += IsDesign(c) ? "in DESIGN MODE " : "in ANALYSIS MODE ";
    if (c.ncmaActive == 1) return title + " -- NCMA Procedure";
    // Values other than 0 and 1 get the same dotted suffix as an unknown design method.
    if (c.ncmaActive != 0) return title + " -- .....";
    switch (c.designMethod) {
    case METHOD_AASHTO_98: return title + " -- AASHTO 98 / Demo 82  (ASD)";
    case METHOD_AASHTO_2002: return title + " -- AASHTO 2002 (ASD)";
    case METHOD_AASHTO_2007: return title + " -- AASHTO 2007-2010 (LRFD)";
    case METHOD_FHWA_NHI_10_024: return title + " -- NHI-10-024 Procedure";
    case METHOD_AASHTO_2017: return title + " -- AASHTO 2017-2020";
    case METHOD_STIFFNESS_2020: return title + " -- Stiffness Method 2020";
    default: return title + " -- .....";
    }
}

} // namespace navigator
