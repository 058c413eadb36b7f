// The option buttons of the program manager and the rules that link them:
// method, geometry, reinforcement, facing, internal method with its
// Coherent Gravity option, and the traffic-impact question; and the
// control states the window takes when it opens. Every rule acts at once
// on the design state and on the window's choices; what follows from the
// choices is derived from them in one place (DeriveFromChoices). A refused
// choice decides first and leaves the project as it was.

#include "manager/CStart.h"

#include "framework/ui/Control.h"
#include "manager/StartRules.h"
#include "messages/CPolicing.h"
#include "messages/CPolicingLarge.h"
#include "notes/Notes.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

namespace {

void ShowMessage(void (CPolicing::*set)(), int kind = CPolicing::POLICING_CONFLICT)
{
    CPolicing dlg;
    dlg.m_kind = kind;
    (dlg.*set)();
    dlg.DoModal();
}

void ShowWarning(const char* text)
{
    CWarning1 warning;
    warning.m_message = text;
    warning.DoModal();
}

} // namespace

// ---- shared operations ----

void CStart::ShowTraffic(bool show)
{
    Show(kTrafficLabel, show);
    Show(kTrafficNo, show);
    Show(kTrafficYes, show);
}

void CStart::TrafficQuestionRule()
{
    ShowTraffic(m_modeChoice == 1 && m_geometryChoice == 1 && m_methodChoice == METHOD_FHWA_NHI_10_024);
}

void CStart::EnableFacings(bool wrapToSegmental, bool blocks)
{
    Enable(kWrapAround, wrapToSegmental);
    Enable(kFullHeight, wrapToSegmental);
    Enable(kSegmental, wrapToSegmental);
    Enable(kBlocks, blocks);
}

void CStart::ShowCgmOption(bool show) { Show(kCgmOption, show && m_modeChoice != MODE_DESIGN); }

void CStart::CgmOptionRule()
{
    ShowCgmOption(m_methodChoice == METHOD_AASHTO_2017 && HasMetalChoice() &&
                  m_internalMethodChoice == INTERNAL_COHERENT_GRAVITY);
}

void CStart::ClearFacing()
{
    m_facingChoice = FACING_NONE;
    App().m_facingType = FACING_NONE;
    App().m_facingTypeAnl = FACING_NONE;
}

bool CStart::MetalKindOrChoice() const { return IsMetalReinforcement(App().m_reinforcementKind) || HasMetalChoice(); }

std::vector<ValueDerived> CStart::Derive()
{
    std::vector<ValueDerived> derived = DeriveFromChoices(App());
    m_internalMethodChoice = App().m_internalMethod;
    m_trafficChoice = App().m_considerTrafficImpact;
    m_optionText = App().m_cgmOption == CGM_OPTION_B ? "Selected Option B" : "Selected Option A";
    return derived;
}

// ---- method radios ----

void CStart::OnMethodAashto98() { AcceptMethod(METHOD_AASHTO_98); }
void CStart::OnMethodAashto2002() { AcceptMethod(METHOD_AASHTO_2002); }
void CStart::OnMethodAashto2007() { AcceptMethod(METHOD_AASHTO_2007); }
void CStart::OnMethodFhwa() { AcceptMethod(METHOD_FHWA_NHI_10_024); }
void CStart::OnMethodAashto2017() { AcceptMethod(METHOD_AASHTO_2017); }

// The five methods that are always accepted: AASHTO 98, 2002, 2007-2010,
// FHWA-NHI-10-024 and 2017-2020. What a method presets or takes (the
// connection tables, the seismic codes, the load factors of the 2020
// methods and of the Coherent Gravity option) is derived from the choices.
void CStart::AcceptMethod(int method)
{
    CQzApp& app = App();
    const bool asd = method == METHOD_AASHTO_98 || method == METHOD_AASHTO_2002;
    const bool m2017 = method == METHOD_AASHTO_2017;

    // A complex wall stays complex; the LRFD methods warn about it.
    if (m_geometryChoice == 2 && !asd) {
        if (method == METHOD_AASHTO_2007) {
            ShowMessage(&CPolicing::SetConflict914, CPolicing::POLICING_POSSIBLE_CONFLICT);
        } else if (method == METHOD_FHWA_NHI_10_024) {
            ShowMessage(&CPolicing::SetNote4001);
        } else {
            CNote_920 note;
            note.DoModal();
        }
        app.m_geometryKind = GEOMETRY_COMPLEX;
        RepaintBoth();
    }
    // The Coherent Gravity method of a metal wall takes option B under
    // AASHTO 2017-2020, with its load factors: told as it comes in force.
    if (m2017 && app.m_designMethod != METHOD_AASHTO_2017 && HasMetalChoice() &&
        m_internalMethodChoice == INTERNAL_COHERENT_GRAVITY) {
        CPolicingLarge note(this);
        note.m_kind = CPolicingLarge::KIND_CGM_NOTE;
        note.SetNoteG1141(CPolicingLarge::CgmNote::MethodChosen);
        note.DoModal();
    }

    m_methodChoice = method;
    app.m_designMethod = method;
    if (m2017) {
        ShowTipIfDue(NoteTip::Aashto2020);
        ShowTipIfDue(NoteTip::Lrfd);
    }
    app.m_ncmaActive = 0;
    app.m_resultsAvailable = 0;

    // Metal reinforcement excludes the modular blocks, under every method:
    // greyed out as when the window opens with metal reinforcement.
    const bool metal = HasMetalChoice();
    if (asd && metal && m_facingChoice == FACING_MODULAR_BLOCKS) ClearFacing();
    EnableFacings(true, !metal);
    if (method == METHOD_FHWA_NHI_10_024)
        TrafficQuestionRule();
    else
        ShowTraffic(false);

    if (m2017) {
        if (HasMetalChoice())
            ShowCgmOption(m_internalMethodChoice == 1);
        else if (m_reinforcementChoice == 1 || m_reinforcementChoice == 2)
            Show(kCgmOption, false);
    } else if (MetalKindOrChoice()) {
        Show(kSimplified, true);
        Show(kCoherentGravity, true);
        Show(kCgmOption, false);
    } else if (asd) {
        Show(kSimplified, false);
        Show(kCoherentGravity, false);
        Show(kCgmOption, false);
    }
    Enable(kMetalMat, true);
    Enable(kMetalStrip, true);
    Enable(kComplex, true);
    if (method == METHOD_AASHTO_2007 || method == METHOD_FHWA_NHI_10_024) ShowTipIfDue(NoteTip::Lrfd);
    Derive();
    if (method != METHOD_FHWA_NHI_10_024) RepaintWall();
    UpdateData(false);
}

void CStart::RefuseNcma(int message)
{
    ++m_ncmaRefusalCount;
    // The first three refusals of the window's life are told, then no more.
    if (m_ncmaRefusalCount < 4) {
        if (message == 184) ShowMessage(&CPolicing::SetError184);
        else if (message == 182) ShowMessage(&CPolicing::SetError182);
        else ShowMessage(&CPolicing::SetError181);
    }
    // The method in force stays, and so does all that follows from it.
    m_methodChoice = App().m_designMethod;
    UpdateData(false);
}

void CStart::OnMethodNcma()
{
    CQzApp& app = App();
    // The refusals test the design state, not the choices; also before a
    // mode is chosen NCMA never runs with metal reinforcement, as the
    // metal radios say when NCMA is in force.
    if (app.m_mode == MODE_DESIGN) return RefuseNcma(184);
    if (IsMetalReinforcement(app.m_reinforcementKind)) return RefuseNcma(182);
    if (app.m_geometryKind == GEOMETRY_COMPLEX) return RefuseNcma(181);

    ShowTraffic(false);
    m_methodChoice = METHOD_NCMA_1997;
    app.m_designMethod = METHOD_NCMA_1997;
    app.m_ncmaActive = 1;
    app.m_resultsAvailable = 0;
    // NCMA takes the modular blocks only: the other facings are greyed
    // out also when the blocks are chosen already, as when the window
    // opens under NCMA.
    if (m_facingChoice >= FACING_NONE && m_facingChoice <= FACING_SEGMENTAL_PANELS) {
        if (m_ncmaRefusalCount < 4) ShowMessage(&CPolicing::SetError179);
        ClearFacing();
    }
    EnableFacings(false, true);
    if (MetalKindOrChoice()) {
        Show(kSimplified, true);
        Show(kCoherentGravity, true);
        // The Coherent Gravity option belongs to AASHTO 2017-2020 alone,
        // never the method this button leaves chosen.
        Show(kCgmOption, false);
    }
    Enable(kMetalMat, true);
    Enable(kMetalStrip, true);
    Derive();
    RepaintWall();
    UpdateData(false);
}

void CStart::OnMethodStiffness2020()
{
    CQzApp& app = App();
    if (m_modeChoice == 0) {
        // Not in DESIGN: the method chosen before the click stays, with
        // all that follows from it.
        CPolicingLarge note(this);
        note.SetNote185();
        note.DoModal();
        m_methodChoice = app.m_designMethod;
        UpdateData(false);
        return;
    }
    m_methodChoice = METHOD_STIFFNESS_2020;
    app.m_designMethod = METHOD_STIFFNESS_2020;
    ShowTipIfDue(NoteTip::Aashto2020);
    ShowTipIfDue(NoteTip::Lrfd);
    app.m_ncmaActive = 0;
    app.m_resultsAvailable = 0;
    EnableFacings(true, true);
    ShowTraffic(false);
    if (HasMetalChoice()) {
        ShowMessage(&CPolicing::SetError183);
        m_reinforcementChoice = 1;
        app.m_reinforcementKind = REINF_GEOGRID;
    }
    Enable(kMetalMat, false);
    Enable(kMetalStrip, false);
    Show(kSimplified, false);
    Show(kCoherentGravity, false);
    Show(kCgmOption, false);
    if (m_geometryChoice == 2) {
        ShowMessage(&CPolicing::SetError186);
        app.m_geometryKind = GEOMETRY_SIMPLE;
        m_geometryChoice = 1;
    }
    Derive();
    Enable(kComplex, false);
    RepaintWall();
    UpdateData(false);
}

// ---- geometry ----

void CStart::OnGeometrySimple()
{
    if (!UpdateData(true)) return;
    CQzApp& app = App();
    app.m_resultsAvailable = 0;
    m_geometryChoice = 1;
    app.m_geometryKind = GEOMETRY_SIMPLE;
    TrafficQuestionRule();
    Derive();
    RepaintBoth();
    UpdateData(false);
}

void CStart::OnGeometryComplex()
{
    if (!UpdateData(true)) return;
    CQzApp& app = App();
    app.m_resultsAvailable = 0;
    if (m_methodChoice == METHOD_NCMA_1997) {
        m_geometryChoice = 2;
        app.m_geometryKind = GEOMETRY_COMPLEX;
        m_methodChoice = METHOD_AASHTO_98;
        app.m_designMethod = METHOD_AASHTO_98;
        app.m_ncmaActive = 0;
        Derive();
        RepaintBoth();
        ShowWarning("NCMA procedure cannot run in COMPLEX Geometry.");
        EnableFacings(true, true);
        UpdateData(false);
        return;
    }
    if (m_methodChoice == METHOD_AASHTO_2007) {
        ShowMessage(&CPolicing::SetConflict914, CPolicing::POLICING_POSSIBLE_CONFLICT);
    } else if (m_methodChoice == METHOD_AASHTO_2017) {
        CNote_920 note;
        note.DoModal();
    }
    m_geometryChoice = 2;
    app.m_geometryKind = GEOMETRY_COMPLEX;
    Derive();
    RepaintBoth();
    ShowTraffic(false);
    UpdateData(false);
}

// ---- reinforcement ----

void CStart::OnReinforcementGeogrid() { OnGeosynthetic(REINF_GEOGRID); }
void CStart::OnReinforcementGeotextile() { OnGeosynthetic(REINF_GEOTEXTILE); }
void CStart::OnReinforcementMetalMat() { OnMetal(REINF_METAL_MAT); }
void CStart::OnReinforcementMetalStrip() { OnMetal(REINF_METAL_STRIP); }

void CStart::OnGeosynthetic(int choice)
{
    if (!UpdateData(true)) return;
    CQzApp& app = App();
    m_reinforcementChoice = choice;
    app.m_resultsAvailable = 0;
    app.m_reinforcementKind = choice;
    Enable(kBlocks, true);
    // DESIGN refuses NCMA: its radio stays greyed out there.
    Enable(kMethodNcma, m_modeChoice != MODE_DESIGN);
    Show(kSimplified, false);
    Show(kCoherentGravity, false);
    Show(kCgmOption, false);
    Derive();
    UpdateData(false);
}

void CStart::OnMetal(int choice)
{
    if (!UpdateData(true)) return;
    CQzApp& app = App();
    m_reinforcementChoice = choice;
    app.m_resultsAvailable = 0;
    app.m_reinforcementKind = choice;
    if (app.m_ncmaActive == 1) {
        m_methodChoice = METHOD_AASHTO_98;
        app.m_designMethod = METHOD_AASHTO_98;
        app.m_ncmaActive = 0;
        ShowWarning("NCMA procedure cannot run with metallic reinforcements.\n"
                    "Only AASHTO procedure can run using metallic reinforcements.");
    }
    EnableFacings(true, false);
    if (m_facingChoice == FACING_NONE || m_facingChoice == FACING_MODULAR_BLOCKS) {
        if (m_ncmaRefusalCount < 4)
            ShowMessage(choice == REINF_METAL_MAT ? &CPolicing::SetError178 : &CPolicing::SetError177);
        ClearFacing();
        EnableFacings(true, false);
    }
    Show(kSimplified, true);
    Show(kCoherentGravity, true);
    Derive();
    // The internal method given with metal before comes back with it.
    ShowCgmOption(m_methodChoice == METHOD_AASHTO_2017 && m_internalMethodChoice == INTERNAL_COHERENT_GRAVITY);
    UpdateData(false);
}

// ---- facing ----

void CStart::OnFacingWrapAround()
{
    if (!UpdateData(true)) return;
    App().m_resultsAvailable = 0;
    CPolicingLarge note(this);
    note.m_kind = CPolicingLarge::KIND_FYI;
    note.SetNote2041();
    note.DoModal();
    OnFacingPanel(FACING_WRAP_AROUND);
}

void CStart::OnFacingFullHeight()
{
    if (!UpdateData(true)) return;
    App().m_resultsAvailable = 0;
    OnFacingPanel(FACING_FULL_HEIGHT_PRECAST);
}

void CStart::OnFacingSegmental()
{
    if (!UpdateData(true)) return;
    App().m_resultsAvailable = 0;
    OnFacingPanel(FACING_SEGMENTAL_PANELS);
}

void CStart::OnFacingPanel(int code)
{
    CQzApp& app = App();
    if (m_methodChoice == METHOD_NCMA_1997) {
        ClearFacing();
    } else {
        m_facingChoice = code;
        app.m_facingType = code;
        app.m_facingTypeAnl = code;
    }
    UpdateData(false);
}

void CStart::OnFacingBlocks()
{
    if (!UpdateData(true)) return;
    CQzApp& app = App();
    app.m_resultsAvailable = 0;
    if (HasMetalChoice()) {
        ShowMessage(m_reinforcementChoice == REINF_METAL_MAT ? &CPolicing::SetError178 : &CPolicing::SetError177);
        // Refused: the radio goes back to the facing in force.
        m_facingChoice = app.m_mode == MODE_DESIGN ? app.m_facingType : app.m_facingTypeAnl;
    } else {
        m_facingChoice = FACING_MODULAR_BLOCKS;
        app.m_facingType = FACING_MODULAR_BLOCKS;
        app.m_facingTypeAnl = FACING_MODULAR_BLOCKS;
    }
    UpdateData(false);
}

// ---- internal method, its option, traffic impact ----

void CStart::OnInternalSimplified()
{
    CQzApp& app = App();
    app.m_resultsAvailable = 0;
    app.m_internalMethod = m_internalMethodChoice = INTERNAL_SIMPLIFIED;
    Show(kCgmOption, false);
    Derive();
    UpdateData(false);
}

void CStart::OnInternalCoherentGravity()
{
    CQzApp& app = App();
    app.m_resultsAvailable = 0;
    app.m_internalMethod = m_internalMethodChoice = INTERNAL_COHERENT_GRAVITY;
    ShowCgmOption(m_methodChoice == METHOD_AASHTO_2017);
    Derive();
    UpdateData(false);
}

void CStart::OnCgmOption()
{
    CCGM_TypeAorB dlg;
    dlg.DoModal();
    Derive();
    UpdateData(false);
}

void CStart::OnTrafficNo()
{
    App().m_resultsAvailable = 0;
    m_trafficChoice = App().m_considerTrafficImpact = 0;
    UpdateData(false);
}

void CStart::OnTrafficYes()
{
    App().m_resultsAvailable = 0;
    m_trafficChoice = App().m_considerTrafficImpact = 1;
    UpdateData(false);
}

// ---- opening states ----

void CStart::OpeningStatesFirst()
{
    CQzApp& app = App();
    if (m_methodChoice == METHOD_NCMA_1997) EnableFacings(false, true);
    if (HasMetalChoice()) Enable(kBlocks, false);
    if (m_modeChoice == -1) {
        Enable(kRunButton, false);
    } else {
        Enable(kRunButton, true);
        if (m_modeChoice == 0) Enable(kMethodNcma, false);
    }
    if (m_modeChoice == 0) {
        m_facingChoice = app.m_facingType;
        app.m_facingTypeAnl = app.m_facingType;
    } else {
        m_facingChoice = app.m_facingTypeAnl;
        app.m_facingType = app.m_facingTypeAnl;
    }
    // NCMA with a panel facing stored: only the radio is cleared.
    if (app.m_ncmaActive == 1 && m_facingChoice >= FACING_WRAP_AROUND && m_facingChoice <= FACING_SEGMENTAL_PANELS) {
        Enable(kWrapAround, false);
        Enable(kFullHeight, false);
        Enable(kSegmental, false);
        m_facingChoice = FACING_NONE;
    }
    ShowTraffic(false);
    TrafficQuestionRule();
}

void CStart::OpeningStatesSecond()
{
    CQzApp& app = App();
    if (m_methodChoice == METHOD_STIFFNESS_2020) {
        m_geometryChoice = 1;
        app.m_geometryKind = GEOMETRY_SIMPLE;
        Enable(kComplex, false);
        Show(kSimplified, false);
        Show(kCoherentGravity, false);
        Show(kCgmOption, false);
        app.m_internalMethod = m_internalMethodChoice = INTERNAL_SIMPLIFIED;
        Enable(kMetalMat, false);
        Enable(kMetalStrip, false);
        if (app.m_reinforcementKind == REINF_METAL_MAT || app.m_reinforcementKind == REINF_METAL_STRIP) {
            app.m_reinforcementKind = REINF_GEOGRID;
            m_reinforcementChoice = 1;
        }
    } else if (HasMetalChoice()) {
        m_optionText = app.m_cgmOption == CGM_OPTION_B ? "Selected Option B" : "Selected Option A";
        // The option belongs to the Coherent Gravity method: with the
        // Simplified method the reinforcement radio keeps Option A, and an
        // opened project shows it as it was saved.
        if (app.m_designMethod == METHOD_AASHTO_2017 && app.m_cgmOption == CGM_OPTION_A &&
            m_internalMethodChoice == INTERNAL_COHERENT_GRAVITY) {
            CPolicingLarge note(this);
            note.m_kind = CPolicingLarge::KIND_CGM_NOTE;
            note.SetNoteG1141(CPolicingLarge::CgmNote::FileOpened);
            note.DoModal();
            // The option is told here; its load factors follow with the
            // choices (rule R31), named as the window opens.
            app.m_cgmOption = CGM_OPTION_B;
            m_optionText = "Selected Option B";
        }
        Show(kSimplified, true);
        Show(kCoherentGravity, true);
        // As the option buttons show it: also before a mode is chosen.
        CgmOptionRule();
    } else {
        Show(kSimplified, false);
        Show(kCoherentGravity, false);
        Show(kCgmOption, false);
    }
}
