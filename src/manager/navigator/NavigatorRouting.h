#pragma once
// Which dialogs each button of the input navigator opens, as a plain
// function of the project's choices: mode, design method, NCMA, the
// reinforcement kind, the facing, the geometry and the special structure.
// The navigator (CModifyInput) opens what this returns, one dialog after
// the other, through the registry of dialogs by class name; tests read it
// without any window.
//
// The navigator's title, the caption of its FACIA button and the label of
// the current facing are decided here as well, from the same choices.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CQzApp;

namespace navigator {

// The choices the routing reads (design-state fields of the same names).
struct NavigatorCase {
    int mode = 0;                   // m_mode: 0 DESIGN, any other ANALYSIS
    int designMethod = 0;           // m_designMethod
    int ncmaActive = 0;             // m_ncmaActive
    int reinforcementKind = 1;      // m_reinforcementKind
    int facingType = 0;             // m_facingType (DESIGN)
    int facingTypeAnl = 0;          // m_facingTypeAnl (ANALYSIS)
    int useConnectionCRultCRcr = 0; // m_useConnectionCRultCRcr
    int geometryKind = 1;           // m_geometryKind
    int structureKind = 0;          // m_structureKind
};
NavigatorCase CaseFromApp(const CQzApp& app);

// The buttons (and the radio) of the navigator that open dialogs.
enum class NavButton {
    GeneralInformation,    // 1007
    Geometry,              // 1028
    SoilData,              // 1030
    Water,                 // 1033
    Reinforcement,         // 1031
    Facia,                 // 2359
    SeismicParameters,     // 1032
    Strata,                // 2360
    LimitValues,           // 1036
    InternalFactors,       // 2387
    ExternalFactors,       // 2388
    CoherentGravityMethod, // radio 1171
    CgmOption,             // 2740
};
inline constexpr NavButton kAllButtons[] = {
    NavButton::GeneralInformation, NavButton::Geometry,        NavButton::SoilData,
    NavButton::Water,              NavButton::Reinforcement,   NavButton::Facia,
    NavButton::SeismicParameters,  NavButton::Strata,          NavButton::LimitValues,
    NavButton::InternalFactors,    NavButton::ExternalFactors, NavButton::CoherentGravityMethod,
    NavButton::CgmOption,
};
int ButtonId(NavButton button);
const char* ButtonName(NavButton button);

// The facing context handed to the reduction-factor dialogs of
// geosynthetics: which form of the dialog they show.
inline constexpr int kNoFacingContext = -1;
inline constexpr int kContextFullHeightPanels = 0;
inline constexpr int kContextModularBlocks = 1;
inline constexpr int kContextSegmentalPanels = 2;

// What the navigator hands to a dialog opened by class name and reads back.
inline constexpr std::string_view kArgFacingContext = "facingContext";
inline constexpr std::string_view kArgContinue = "continue";

// One dialog of a chain.
struct DialogStep {
    std::string_view className;
    int templateId = 0;
    std::string_view resourceName;
    int facingContext = kNoFacingContext;
    // The dialog reports whether the user went on (NEXT or OK) or
    // cancelled, and a chain ends after it when it was cancelled. Dialogs
    // that end a chain report nothing, and the one between the NCMA factors
    // and bulging is followed whatever it reports.
    bool reportsContinue = true;
    friend bool operator==(const DialogStep&, const DialogStep&) = default;
};

// The dialogs a button opens, in order (empty: it opens none).
std::vector<DialogStep> RouteButton(const NavigatorCase& c, NavButton button);

// Template and resource name of a class the navigator opens (null when it
// opens no dialog of that name).
const DialogStep* FindNavigatorDialog(std::string_view className);
// Every class the navigator may open, once each.
std::vector<DialogStep> AllNavigatorDialogs();


// The facing as the navigator names it: the caption of button 2359 and the
// label kept in m_facingDatabaseName.
struct FacingLabel {
    std::string caption = "FACIA  (..??..)";
    std::string label = "..??..";
};
FacingLabel FacingLabelOf(const NavigatorCase& c);

// The labels the chains are chosen by.
inline constexpr std::string_view kLabelWrapAround = "Wrap Around";
inline constexpr std::string_view kLabelFullHeight = "Full Height Panel";
inline constexpr std::string_view kLabelSegmental = "Segmental Precast Panels";
inline constexpr std::string_view kLabelBlocksAashto98 = "Blocks -- AASHTO 98";
inline constexpr std::string_view kLabelBlocksRevisedDemo82 = "Blocks -- Revised Demo 82";
inline constexpr std::string_view kLabelBlocksNcma = "Blocks -- NCMA";
inline constexpr std::string_view kLabelUnknown = "..??..";

// The chain of facing and connection dialogs for a facing label.
std::vector<DialogStep> FacingChain(const NavigatorCase& c, std::string_view facingLabel);

// "Modify Input Data in DESIGN MODE  -- AASHTO 98 / Demo 82  (ASD)" and the like.
std::string NavigatorTitle(const NavigatorCase& c);

} // namespace navigator
