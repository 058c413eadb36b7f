#include "manager/CStart.h"

#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"
#include "framework/ui/MessageBox.h"
#include "manager/CStartAnalysis.h"
#include "manager/CStartAnalysis_LRFD.h"
#include "manager/CStartDesign.h"
#include "manager/CStartDesignLRFD.h"
#include "manager/ManagerHooks.h"
#include "messages/HelpTopics.h"
#include "engine/ValuesBeyondReach.h"
#include "notes/Notes.h"
#include "projectfile/ProjectFile.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "state/Units.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {
using enum fw::ControlKind;
using namespace fw::st;
// Template 131. The method radios stand in code order (0 to 6) in the
// table but in the order 0, 2, 1, 3, 4, 5, 6 on the screen. The geometry
// and reinforcement groups begin with a hidden button so that their
// visible codes start at 1. The main groups are drawn as push buttons;
// each choice runs at once, so the arrows only move along a group. The
// mnemonics keep clear of the main window's menus (F, V, H, E), which
// Alt opens from here, and of each other: the methods take a digit of
// their year where the letters of their names are wanted elsewhere (the
// mode, units and version choices have no other letters to give).
const fw::ControlTemplate kControls[] = {
    // Top left: identification and the button that reveals the languages.
    {CStart::kProjectId, PictureButton, "ID", {20, 6, 48, 32}},
    {2457, Static, "Project Identification", {4, 40, 80, 8}, Center},
    {CStart::kRevealLanguage, PictureButton, "REVEL_LANG", {18, 52, 52, 11}},
    // Top middle: the mode.
    {2456, GroupBox, "Select   DESIGN  or  ANALYSIS", {96, 2, 238, 78}},
    {-1, Frame, "", {102, 13, 111, 62}, Sunken},
    {-1, Frame, "", {217, 13, 111, 62}, Sunken},
    {CStart::kDesignMode, Radio, "-- &DESIGN MODE -- ", {108, 19, 99, 18}, Auto | Group | PushLike},
    {CStart::kAnalysisMode, Radio, "-- ANAL&YSIS MODE --", {223, 19, 99, 18}, Auto | PushLike},
    {CStart::kTargets, Button, "Performance:\nSpecify target values", {108, 44, 99, 24}, Multiline | Group},
    {CStart::kReference, Button, "Performance: Acceptable reference values", {223, 44, 99, 24}, Multiline},
    // Top right: the overview document.
    {CStart::kOverview, PictureButton, "WORK_K", {358, 6, 48, 32}},
    {-1, Static, "Working with KOLV+", {338, 40, 88, 8}, Center},
    // Method frame.
    {-1, Frame, "", {4, 86, 131, 122}, Sunken},
    {2458, Static, "Method :", {8, 90, 100, 8}},
    {CStart::kMethodAashto98, Radio, "AASHTO &98 / Demo 82 (ASD)", {9, 101, 121, 13}, Auto | Group | PushLike},
    {CStart::kMethodNcma, Radio, "NCMA \xE2\x80\x93 &1997", {9, 131, 121, 13}, Auto | PushLike},
    {CStart::kMethodAashto2002, Radio, "AASHTO &2002 / NHI-043 (ASD)", {9, 116, 121, 13}, Auto | PushLike},
    {CStart::kMethodAashto2007, Radio, "AASHTO 2007-2010 (&LRFD)", {9, 146, 121, 13}, Auto | PushLike},
    {CStart::kMethodFhwa, Radio, "FHWA-&NHI-10-024", {9, 161, 121, 13}, Auto | PushLike},
    {CStart::kMethodAashto2017, Radio, "AASHTO 201&7-2020", {9, 176, 121, 13}, Auto | PushLike},
    {CStart::kMethodStiffness, Radio, "Stiffness Method 2&020", {9, 191, 121, 13}, Auto | PushLike},
    // Geometry frame with the traffic question.
    {-1, Frame, "", {139, 86, 86, 82}, Sunken},
    {2459, Static, "Geometry :", {143, 90, 78, 8}},
    {CStart::kGeometryHidden, Radio, "Do not delete this button", {143, 100, 10, 10}, Auto | Group | Hidden},
    {CStart::kSimple, Radio, "S&imple ", {144, 101, 76, 13}, Auto | PushLike},
    {CStart::kComplex, Radio, "&Complex", {144, 116, 76, 13}, Auto | PushLike},
    {CStart::kTrafficLabel, Static, "Consider traffic impact?", {143, 136, 80, 8}, Hidden},
    {CStart::kTrafficNo, Radio, "No", {146, 148, 34, 12}, Auto | Group | Hidden},
    {CStart::kTrafficYes, Radio, "Yes", {184, 148, 34, 12}, Auto | Hidden},
    {CStart::kRelevantDocuments, Button, "Relevant Documents", {139, 172, 86, 16}, Group},
    {CStart::kNv2, PictureButton, "NV2", {170, 192, 24, 14}},
    // Reinforcement frame with the internal method of metal reinforcement.
    {-1, Frame, "", {229, 86, 108, 122}, Sunken},
    {2460, Static, "Reinforcement :", {233, 90, 100, 8}},
    {CStart::kReinfHidden, Radio, "Do not delete this button", {233, 100, 10, 10}, Auto | Group | Hidden},
    {CStart::kGeogrid, Radio, "&Geogrid", {234, 101, 100, 13}, Auto | PushLike},
    {CStart::kGeotextile, Radio, "Geote&xtile", {234, 116, 100, 13}, Auto | PushLike},
    {CStart::kMetalMat, Radio, "Metal Mat, G&rid", {234, 131, 100, 13}, Auto | PushLike},
    {CStart::kMetalStrip, Radio, "Metal S&trip", {234, 146, 100, 13}, Auto | PushLike},
    {CStart::kSimplified, Radio, "Simplified Method", {234, 163, 101, 10}, Auto | Group},
    {CStart::kCoherentGravity, Radio, "Coherent Gravity Method", {234, 175, 101, 10}, Auto},
    {CStart::kCgmOption, Button, "Selected Option: A/B", {234, 189, 98, 14}, Group},
    // Facing frame with the language radios.
    {-1, Frame, "", {341, 86, 86, 122}, Sunken},
    {2461, Static, "Facia : ", {345, 90, 78, 8}},
    {CStart::kWrapAround, Radio, "Wrap Ar&ound", {345, 101, 80, 13}, Auto | Group | PushLike},
    {CStart::kFullHeight, Radio, "F&ull Height Precast", {345, 116, 80, 13}, Auto | PushLike},
    {CStart::kSegmental, Radio, "Segmental &Panels", {345, 131, 80, 13}, Auto | PushLike},
    {CStart::kBlocks, Radio, "Modular &Blocks", {345, 146, 80, 13}, Auto | PushLike},
    {CStart::kEnglish, Radio, "English", {345, 170, 40, 10}, Auto | Group | Hidden},
    {CStart::kCzech, Radio, "Czech", {387, 170, 38, 10}, Auto | Hidden},
    // The navigator.
    {CStart::kModifyInput, Button, "M O D I  F Y    I N P U T    D A T A", {23, 241, 383, 22}, Group},
    // Bottom: units, run, unit labels.
    {-1, GroupBox, "Units :", {4, 270, 112, 54}},
    {CStart::kUnitsSi, Radio, "&Standard Int'l", {12, 282, 96, 14}, Auto | Group | PushLike},
    {CStart::kUnitsImperial, Radio, "I&mperial", {12, 302, 96, 14}, Auto | PushLike},
    {CStart::kRunButton, PictureButton, "KOLV", {183, 272, 65, 30}, Group},
    {-1, Static, "Run KOLV + Display Results", {150, 305, 131, 8}, Center},
    {CStart::kNameLabel, Static, "IDD_START", {150, 315, 131, 8}, Center},
    {-1, GroupBox, "Version :", {315, 270, 112, 54}},
    {CStart::kWestern, Radio, "&Western", {323, 282, 96, 14}, Auto | Group | PushLike},
    {CStart::kAsianPacific, Radio, "&Asian Pacific", {323, 302, 96, 14}, Auto | PushLike},
};
const fw::DialogTemplate kTemplate{131, "IDD_START", "PROGRAM  MANAGER", {15, 50, 431, 328}, {"Arial", 8}, kControls,
                                   fw::ds::SysMenu | fw::ds::ClientEdge | fw::ds::PushLikeCommands};

// The ten captions that follow the language: English, then Czech. A Czech
// mode keeps the English mnemonic, which its word lacks, in brackets.
struct LanguageCaption {
    std::string CStart::*member;
    int id;
    const char* english;
    const char* czech;
};
const LanguageCaption kCaptions[] = {
    {&CStart::m_modeGroupText, 2456, "Select   DESIGN  or  ANALYSIS", "N\xC3\x81VRH  nebo  POSOUZEN\xC3\x8D"},
    {&CStart::m_designText, 2366, "-- &DESIGN MODE --", "-- N\xC3\x81VRH (&D) --"},
    {&CStart::m_analysisText, 2367, "-- ANAL&YSIS MODE --", "-- POSOUZEN\xC3\x8D (&Y) --"},
    {&CStart::m_targetsText, 2385, "Performance:\nSpecify target values", "Performance:\nSpecify target values(cz)"},
    {&CStart::m_referenceText, 2384, "Performance: Acceptable reference values",
     "Performance: Acceptable reference values(cz)"},
    {&CStart::m_projectLabelText, 2457, "Project Identification", "Popis \xC3\xBAlohy"},
    {&CStart::m_methodLabelText, 2458, "Method :", "Metoda re\xC5\xA1" "en\xC3\xAD :"},
    {&CStart::m_geometryLabelText, 2459, "Geometry :", "Geometrie :"},
    {&CStart::m_reinforcementLabelText, 2460, "Reinforcement :", "Vyztu\xC5\xBE" "en\xC3\xAD :"},
    {&CStart::m_facingLabelText, 2461, "Facia :", "L\xC3\xAD" "c st\xC4\x9Bny :"},
};

// The document path of a project that has not come from a file.
constexpr const char* kNotSavedYet = "Not saved, yet";

constexpr fw::Color kManagerGrey = fw::RGB(192, 192, 192);

} // namespace

const fw::FontSpec CStart::kWesternFont{"Arial", 8, 400, false, 0};
const fw::FontSpec CStart::kCentralEuropeanFont{"Arial CE", 8, 400, false, 238};

using On = fw::On<CStart>;
const fw::EventEntry CStart::kEvents[] = {
    On::Command(kRunButton, &CStart::OnRunButton),
    On::Command(kModifyInput, &CStart::OnModifyInput),
    On::Command(kTargets, &CStart::OnTargetValues),
    On::Command(kReference, &CStart::OnReferenceValues),
    On::Command(kProjectId, &CStart::OnProjectId),
    On::Command(kUnitsSi, &CStart::OnUnitsSi),
    On::Command(kUnitsImperial, &CStart::OnUnitsImperial),
    On::Command(kWestern, &CStart::OnUnitLabelsWestern),
    On::Command(kAsianPacific, &CStart::OnUnitLabelsAsianPacific),
    On::Command(kRevealLanguage, &CStart::OnRevealLanguage),
    On::Command(kEnglish, &CStart::OnLanguageEnglish),
    On::Command(kCzech, &CStart::OnLanguageCzech),
    On::Command(kRelevantDocuments, &CStart::OnRelevantDocuments),
    On::Command(kOverview, &CStart::OnOverviewDocument),
    On::Help(&CStart::OnHelpInfo),
    On::Command(kDesignMode, &CStart::OnDesignMode),
    On::Command(kAnalysisMode, &CStart::OnAnalysisMode),
    On::Command(kMethodAashto98, &CStart::OnMethodAashto98),
    On::Command(kMethodAashto2002, &CStart::OnMethodAashto2002),
    On::Command(kMethodNcma, &CStart::OnMethodNcma),
    On::Command(kMethodAashto2007, &CStart::OnMethodAashto2007),
    On::Command(kMethodFhwa, &CStart::OnMethodFhwa),
    On::Command(kMethodAashto2017, &CStart::OnMethodAashto2017),
    On::Command(kMethodStiffness, &CStart::OnMethodStiffness2020),
    On::Command(kSimple, &CStart::OnGeometrySimple),
    On::Command(kComplex, &CStart::OnGeometryComplex),
    On::Command(kGeogrid, &CStart::OnReinforcementGeogrid),
    On::Command(kGeotextile, &CStart::OnReinforcementGeotextile),
    On::Command(kMetalMat, &CStart::OnReinforcementMetalMat),
    On::Command(kMetalStrip, &CStart::OnReinforcementMetalStrip),
    On::Command(kWrapAround, &CStart::OnFacingWrapAround),
    On::Command(kFullHeight, &CStart::OnFacingFullHeight),
    On::Command(kSegmental, &CStart::OnFacingSegmental),
    On::Command(kBlocks, &CStart::OnFacingBlocks),
    On::Command(kSimplified, &CStart::OnInternalSimplified),
    On::Command(kCoherentGravity, &CStart::OnInternalCoherentGravity),
    On::Command(kCgmOption, &CStart::OnCgmOption),
    On::Command(kTrafficNo, &CStart::OnTrafficNo),
    On::Command(kTrafficYes, &CStart::OnTrafficYes),
};

CStart::CStart(CQzApp& app) : fw::Dialog(kTemplate, kEvents), CStartRun(app)
{
    // Only a file older than version 20 stores its Kr/Ka profiles as
    // integer steps; they are rebuilt once, at the first opening of the
    // project (a new project already holds the default profiles).
    m_rebuildLegacyProfiles = app.m_fileVersionRead < 20 && app.m_documentPath != kNotSavedYet;
    TakeChoicesFromState();
    RepairR1();
    SetBackgroundColor(kManagerGrey);
    SetTextColor(fw::kBlack);
}

CStart::~CStart()
{
    if (IsCreated()) DestroyWindow();
}

void CStart::OnCancel()
{
    if (CommandKey() == fw::KeyEscape) return;
    fw::Dialog::OnCancel();
}

// The window has no OK: Enter on a control that is no command (the internal
// method's radios) would end it as a dialog's OK and hide it.
void CStart::OnOK() {}

void CStart::TakeChoicesFromState()
{
    const CQzApp& app = App();
    m_modeChoice = app.m_mode;
    m_methodChoice = app.m_designMethod;
    m_geometryChoice = app.m_geometryKind;
    m_reinforcementChoice = app.m_reinforcementKind;
    m_facingChoice = FACING_NONE;
    m_unitsChoice = app.m_unitSystem;
    m_unitLabelChoice = app.m_unitLabelVariant;
    m_languageChoice = app.m_language;
    m_trafficChoice = app.m_considerTrafficImpact;
    m_internalMethodChoice = app.m_internalMethod;
    for (const LanguageCaption& c : kCaptions) this->*c.member = c.english;
    m_optionText = "Selected Option A";
    m_previousMode = app.m_mode;
    m_ncmaRefusalCount = 0;
}

bool CStart::Reopen(fw::Window* parent)
{
    if (IsCreated()) DestroyWindow();
    TakeChoicesFromState();
    RepairR1();
    return Create(parent);
}

void CStart::DoDataExchange(fw::DataExchange& dx)
{
    fw::DDX_Radio(dx, kDesignMode, m_modeChoice);
    fw::DDX_Radio(dx, kMethodAashto98, m_methodChoice);
    fw::DDX_Radio(dx, kGeometryHidden, m_geometryChoice);
    fw::DDX_Radio(dx, kReinfHidden, m_reinforcementChoice);
    fw::DDX_Radio(dx, kWrapAround, m_facingChoice);
    fw::DDX_Radio(dx, kUnitsSi, m_unitsChoice);
    fw::DDX_Radio(dx, kWestern, m_unitLabelChoice);
    fw::DDX_Radio(dx, kEnglish, m_languageChoice);
    fw::DDX_Radio(dx, kTrafficNo, m_trafficChoice);
    fw::DDX_Radio(dx, kSimplified, m_internalMethodChoice);
    fw::DDX_Text(dx, 2456, m_modeGroupText);
    fw::DDX_Text(dx, 2366, m_designText);
    fw::DDX_Text(dx, 2367, m_analysisText);
    fw::DDX_Text(dx, 2385, m_targetsText);
    fw::DDX_Text(dx, 2384, m_referenceText);
    fw::DDX_Text(dx, 2457, m_projectLabelText);
    fw::DDX_Text(dx, 2458, m_methodLabelText);
    fw::DDX_Text(dx, 2459, m_geometryLabelText);
    fw::DDX_Text(dx, 2460, m_reinforcementLabelText);
    fw::DDX_Text(dx, 2461, m_facingLabelText);
    fw::DDX_Text(dx, 2740, m_optionText);
}

bool CStart::OnInitDialog()
{
    fw::Dialog::OnInitDialog();
    RepairR2toR5();
    RepairR6toR18();
    ApplyLanguage();
    RepairR19toR24();
    SetUnitFactors();
    RepairR25toR27();
    OpeningStatesFirst();
    RepairR28();
    OpeningStatesSecond();
    RepairR29toR31();
    // Every save writes the abutment's ef as calculated; a file of an older
    // program or one written by hand may hold another, which the project
    // no longer keeps: it differs from its file, and closing asks to save it.
    const bool efOfFile = sizes::DeriveAbutmentEccentricity(App());
    const std::string unread = kolv::file::WriteProjectBytes(App());
    const bool derived = !m_derivedAtOpen.empty();
    BringBackValuesBeyondReach();
    m_readingChangedProject = derived || efOfFile || kolv::file::WriteProjectBytes(App()) != unread;
    if (App().m_hideDialogIds == 1) Show(kNameLabel, false);
    UpdateData(false);
    return true;
}

void CStart::SetUnitFactors()
{
    m_imperial = App().m_unitSystem;
    const bool imperial = m_imperial != 0;
    m_lengthFactor = imperial ? kFactorLength : 1.0;
    m_stressFactor = imperial ? kFactorPressure : 1.0;
    m_lineLoadFactor = imperial ? kFactorForcePerLength : 1.0;
    m_forceFactor = imperial ? kFactorForce : 1.0;
    m_unitWeightFactor = imperial ? kFactorUnitWeight : 1.0;
}

void CStart::ApplyLanguage()
{
    // A language other than the two known keeps the template's font and texts.
    if (m_languageChoice != LANGUAGE_ENGLISH && m_languageChoice != LANGUAGE_CZECH) return;
    const bool czech = m_languageChoice == LANGUAGE_CZECH;
    for (const LanguageCaption& c : kCaptions) {
        this->*c.member = czech ? c.czech : c.english;
        if (fw::Control* ctl = GetDlgItem(c.id)) ctl->SetFont(czech ? kCentralEuropeanFont : kWesternFont);
    }
}

// ---- helpers ----

void CStart::Show(int id, bool show)
{
    if (fw::Control* c = GetDlgItem(id)) c->ShowWindow(show ? fw::SW_SHOW : fw::SW_HIDE);
}

void CStart::Enable(int id, bool enable)
{
    if (fw::Control* c = GetDlgItem(id)) c->EnableWindow(enable);
}

void CStart::RepaintWall()
{
    if (GetManagerHooks().repaintProjectWindows) GetManagerHooks().repaintProjectWindows(false);
}

void CStart::RepaintBoth()
{
    if (GetManagerHooks().repaintProjectWindows) GetManagerHooks().repaintProjectWindows(true);
}

// ---- the run ----

void CStart::OnRunButton()
{
    // The note of a search that gives up names what is marked here; marks
    // of an earlier run's searches that this run does not reach must not
    // be named with it.
    for (auto& row : m_lengthUnsatisfiable) std::fill(std::begin(row), std::end(row), 0);
    OnRun();
}

void CStart::RefreshMemberValuesFromControls()
{
    if (IsCreated()) UpdateData(true);
}

void CStart::ShowTerminateNote()
{
    CTerminate note;
    note.DoModal();
    // Which search gave up, and at which level (0 is the base).
    static const char* const kSearchNames[kSearchKinds] = {
        "bearing capacity (static)", "bearing capacity (seismic)", "direct sliding (static)",
        "direct sliding (seismic)",  "eccentricity (static)",      "eccentricity (seismic)"};
    std::string lines;
    for (int s = 0; s < kSearchKinds; ++s)
        for (int k = 0; k < 101; ++k)
            if (m_lengthUnsatisfiable[s][k] == 1) {
                lines += "The length search for " + std::string(kSearchNames[s]) + " found no length up to " +
                         "50 H at level " + std::to_string(k) + (k == 0 ? " (the base)" : "") + ".\n";
            }
    lines += RecheckUnmetText();
    if (lines.empty()) return;
    lines.pop_back();
    CWarning1 warning;
    warning.m_message = lines;
    warning.DoModal();
}

// ---- buttons that open other windows ----

void CStart::OnModifyInput()
{
    if (!UpdateData(true)) return;
    CQzApp& app = App();
    app.m_resultsAvailable = 0;
    const char* refusal = nullptr;
    if (app.m_mode == MODE_NONE && app.m_reinforcementKind == REINF_NONE)
        refusal = "Please select first  DESIGN  or  ANALYSIS and then choose Reinforcement Material.";
    else if (app.m_mode == MODE_NONE)
        refusal = "Please select  DESIGN  or  ANALYSIS.";
    else if (app.m_reinforcementKind == REINF_NONE)
        refusal = "Please select  Reinforcement Material.";
    else if (app.m_facingType == FACING_NONE)
        refusal = "Please select  Type of Facia.";
    if (refusal) {
        CWarning1 warning;
        warning.m_message = refusal;
        warning.DoModal();
        return;
    }
    fw::OpenDialog("CModifyInput", this);
    m_internalMethodChoice = app.m_internalMethod;
    Show(kCgmOption, app.m_designMethod == METHOD_AASHTO_2017 && app.m_internalMethod != 0);
    Derive();
    UpdateData(false);
}

void CStart::OnTargetValues()
{
    if (m_methodChoice == METHOD_AASHTO_98 || m_methodChoice == METHOD_AASHTO_2002) {
        CStartDesign dlg;
        dlg.DoModal();
    } else if (m_methodChoice >= METHOD_AASHTO_2007 && m_methodChoice <= METHOD_STIFFNESS_2020) {
        CStartDesignLRFD dlg;
        dlg.DoModal();
    }
}

void CStart::OnReferenceValues()
{
    if (m_methodChoice >= METHOD_AASHTO_98 && m_methodChoice <= METHOD_AASHTO_2002) {
        CStartAnalysis dlg;
        dlg.DoModal();
    } else if (m_methodChoice >= METHOD_AASHTO_2007 && m_methodChoice <= METHOD_STIFFNESS_2020) {
        CStartAnalysis_LRFD dlg;
        dlg.DoModal();
    }
}

void CStart::OnProjectId()
{
    if (App().m_hideDialogIds == 1) Show(kNameLabel, false);
    UpdateData(false);
    fw::OpenDialog("CProjectDescription", this);
}

void CStart::OnRelevantDocuments()
{
    CRelevantDocuments dlg;
    dlg.DoModal();
}

void CStart::OnOverviewDocument()
{
    static constexpr std::string_view kOverviewFile = kUserGuide;
    if (GetManagerHooks().openManual)
        GetManagerHooks().openManual(kOverviewFile);
    else
        OpenNoteDocument(kOverviewFile);
}

void CStart::OnHelpInfo()
{ fw::ShowHelpTopic(help::kStartWindow); }

// ---- units and language ----

void CStart::OnUnits()
{
    if (!UpdateData(true)) return;
    App().m_unitSystem = m_unitsChoice;
}

void CStart::OnUnitsSi() { OnUnits(); }
void CStart::OnUnitsImperial() { OnUnits(); }

void CStart::OnUnitLabels()
{
    if (!UpdateData(true)) return;
    App().m_unitLabelVariant = m_unitLabelChoice;
}

void CStart::OnUnitLabelsWestern() { OnUnitLabels(); }
void CStart::OnUnitLabelsAsianPacific() { OnUnitLabels(); }

void CStart::OnRevealLanguage()
{
    Show(kEnglish, true);
    Show(kCzech, true);
    Show(kNameLabel, true);
    App().m_hideDialogIds = 0;
}

void CStart::OnLanguageEnglish()
{
    m_languageChoice = LANGUAGE_ENGLISH;
    App().m_language = LANGUAGE_ENGLISH;
    ApplyLanguage();
    UpdateData(false);
}

void CStart::OnLanguageCzech()
{
    m_languageChoice = LANGUAGE_CZECH;
    App().m_language = LANGUAGE_CZECH;
    ApplyLanguage();
    UpdateData(false);
}
