#pragma once
// The program manager: the modeless window "PROGRAM  MANAGER" of an open
// project (dialog 131). The user chooses the mode, the design method, the
// geometry, reinforcement and facing kinds, the internal method for metal
// reinforcement, the units and the language, opens the navigator and the
// limit values, and runs. Every choice goes at once into the design state;
// the window keeps copies bound to its controls.
//
// The object lives as long as the project, because it also holds the
// engine working state of the runs. "Retrieve lost window" destroys only
// its window and opens it again through Reopen.

#include "framework/ui/Dialog.h"
#include "manager/run/CStartRun.h"

#include <string>

// The window base comes first, so that the window and the whole object share
// one address (handlers bound in the event table are called through it).
class CStart : public fw::Dialog, public CStartRun {
public:
    explicit CStart(CQzApp& app);
    ~CStart() override;

    // A new window for the same object: the choices taken again from the
    // design state, as at construction (rule R1 included), the NCMA
    // refusal count back to 0, then the window created and opened.
    bool Reopen(fw::Window* parent);

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    // The close box hides the window ("lost"), and "Retrieve lost window"
    // opens it again. Esc and Enter do nothing: the window has no OK, and
    // one Esc too many after a dialog closed would lose it.
    void OnOK() override;
    void OnCancel() override;

    fw::Window* RunParentWindow() override { return this; }

    // Choice members (radio groups: the position within the group, -1 none).
    // The method, reinforcement and internal-method choices are the
    // engine's own (m_methodChoice, m_reinforcementChoice,
    // m_internalMethodChoice): the run reads what the buttons set.
    int m_modeChoice = -1;
    int m_geometryChoice = 1;
    int m_facingChoice = -1;
    int m_unitsChoice = 0;
    int m_unitLabelChoice = -1;
    int m_languageChoice = 0;
    int m_trafficChoice = 0;

    // Caption members, exchanged as the texts of their controls.
    std::string m_modeGroupText, m_designText, m_analysisText, m_targetsText, m_referenceText;
    std::string m_projectLabelText, m_methodLabelText, m_geometryLabelText, m_reinforcementLabelText;
    std::string m_facingLabelText, m_optionText;

    int m_previousMode = -1;
    // Whether the choices derived codes or factors the file held otherwise,
    // or the reading of the dialogs as the window opened brought back or
    // held values, changing what the project would save: a project just
    // opened then differs from its file.
    bool m_readingChangedProject = false;
    // Set at construction for a project read from a file older than
    // version 20; cleared when its Kr/Ka profiles have been rebuilt.
    bool m_rebuildLegacyProfiles = false;
    // Refused NCMA choices since the window was opened; messages stop after three.
    int m_ncmaRefusalCount = 0;

    // Display factors taken from the unit system when the window opens; the
    // unit buttons leave them as they are.
    int m_imperial = 0;
    double m_lengthFactor = 1.0;
    double m_stressFactor = 1.0;
    double m_lineLoadFactor = 1.0;
    double m_forceFactor = 1.0;
    double m_unitWeightFactor = 1.0;

    // Fonts of the captions that follow the language.
    static const fw::FontSpec kWesternFont;
    static const fw::FontSpec kCentralEuropeanFont;

    // Control ids the handlers and tests name.
    static constexpr int kRunButton = 1043;
    static constexpr int kModifyInput = 1000;
    static constexpr int kDesignMode = 2366, kAnalysisMode = 2367;
    static constexpr int kTargets = 2385, kReference = 2384;
    static constexpr int kMethodAashto98 = 1168, kMethodNcma = 1169, kMethodAashto2002 = 2381;
    static constexpr int kMethodAashto2007 = 2382, kMethodFhwa = 2383, kMethodAashto2017 = 2386;
    static constexpr int kMethodStiffness = 2387;
    static constexpr int kGeometryHidden = 2357, kSimple = 1085, kComplex = 1086;
    static constexpr int kReinfHidden = 2358, kGeogrid = 2353, kGeotextile = 2354, kMetalMat = 2355, kMetalStrip = 2356;
    static constexpr int kWrapAround = 1145, kFullHeight = 1146, kSegmental = 1147, kBlocks = 1148;
    static constexpr int kSimplified = 1170, kCoherentGravity = 1171, kCgmOption = 2740;
    static constexpr int kTrafficLabel = 1931, kTrafficNo = 2546, kTrafficYes = 2547;
    static constexpr int kUnitsSi = 1045, kUnitsImperial = 1046, kWestern = 1047, kAsianPacific = 1048;
    static constexpr int kRevealLanguage = 2453, kEnglish = 2454, kCzech = 2455;
    static constexpr int kProjectId = 1420, kRelevantDocuments = 2655, kOverview = 2695, kNv2 = 2789;
    static constexpr int kNameLabel = 2346;

    // The repairs of stored values, in the order the opening runs them.
    void RepairR1();
    void RepairR2toR5();
    void RepairR6toR18();
    void RepairR19toR24();
    void RepairR25toR27();
    void RepairR28();
    void RepairR29toR31();

protected:
    void RefreshMemberValuesFromControls() override;
    void ShowTerminateNote() override;

private:
    static const fw::EventEntry kEvents[];

    void TakeChoicesFromState();
    void SetUnitFactors();
    void ApplyLanguage();
    void OpeningStatesFirst();
    void OpeningStatesSecond();

    // Small helpers of the handlers.
    void Show(int id, bool show);
    void Enable(int id, bool enable);
    void ShowTraffic(bool show);
    void TrafficQuestionRule();
    void EnableFacings(bool wrapToSegmental, bool blocks);
    // The Coherent Gravity option button: never in DESIGN mode, where the
    // Coherent Gravity method does not run (as the window opens).
    void ShowCgmOption(bool show);
    // The option button as the window opens with it: ANALYSIS (or no mode
    // yet), AASHTO 2017-2020, metal reinforcement and Coherent Gravity.
    void CgmOptionRule();
    void ClearFacing();
    void RepaintWall();
    void RepaintBoth();
    bool HasMetalChoice() const { return m_reinforcementChoice == 3 || m_reinforcementChoice == 4; }
    bool MetalKindOrChoice() const;
    // What follows from the choices, derived from those in force, and the
    // radios and the option button's text as it leaves them; what it changed.
    std::vector<ValueDerived> Derive();
    void RefuseNcma(int message);

    // Window side.
    void OnRunButton();
    void OnModifyInput();
    void OnTargetValues();
    void OnReferenceValues();
    void OnProjectId();
    void OnUnitsSi();
    void OnUnitsImperial();
    void OnUnitLabelsWestern();
    void OnUnitLabelsAsianPacific();
    void OnUnits();
    void OnUnitLabels();
    void OnRevealLanguage();
    void OnLanguageEnglish();
    void OnLanguageCzech();
    void OnRelevantDocuments();
    void OnOverviewDocument();
    void OnHelpInfo();

    // Mode buttons.
    void OnDesignMode();
    void OnAnalysisMode();

    // Option buttons.
    void OnMethodAashto98();
    void OnMethodAashto2002();
    void OnMethodNcma();
    void OnMethodAashto2007();
    void OnMethodFhwa();
    void OnMethodAashto2017();
    void OnMethodStiffness2020();
    void AcceptMethod(int method);
    void OnGeometrySimple();
    void OnGeometryComplex();
    void OnReinforcementGeogrid();
    void OnReinforcementGeotextile();
    void OnReinforcementMetalMat();
    void OnReinforcementMetalStrip();
    void OnGeosynthetic(int choice);
    void OnMetal(int choice);
    void OnFacingWrapAround();
    void OnFacingFullHeight();
    void OnFacingSegmental();
    void OnFacingBlocks();
    void OnFacingPanel(int code);
    void OnInternalSimplified();
    void OnInternalCoherentGravity();
    void OnCgmOption();
    void OnTrafficNo();
    void OnTrafficYes();
};
