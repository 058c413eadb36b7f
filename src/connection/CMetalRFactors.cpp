/*
 * Edits the connection strength ratio CRu for five metal reinforcement types, with separate DESIGN
 * and ANALYSIS forms over a common base. Opening a form first copies the reinforcement's type
 * counts to the connection data, then loads the factors into m_cruEdit. The base arranges the rows
 * and supplies the default ratio, the ANALYSIS form adds the break target, and each Store writes
 * back its own set.
 */
#include "connection/CMetalRFactors.h"

#include "connection/CGeogridRFactors.h"
#include "state/CQzApp.h"

#include <algorithm>

namespace {

using namespace connection::formid;
using connection::FactorFormLook;

constexpr const char* kNote = "NOTE:\nCRu  = reduction factor for yield strength due to connection.\n"
                              "Fyc  =  yield strength of connection.";

FactorFormLook LookMetal(bool analysis)
{
    FactorFormLook l;
    l.columns = {{kMetalCRu, "Strength reduction  at the\nconnection,  CRu = Fyc / Fy", 0}};
    l.note = kNote;
    l.truncate = false;
    l.calculator = true;
    l.okText = "&OK";
    // Only the ANALYSIS form carries the break target panel.
    l.breakTarget = analysis;
    return l;
}

const fw::DialogTemplate kTemplateMetal =
    connection::MakeFactorFormTemplate(492, "IDD_METAL_R_FACTORS", "  Strength reduction at connection", LookMetal(false));
const fw::DialogTemplate kTemplateMetalA =
    connection::MakeFactorFormTemplate(493, "IDD_METAL_R_FACTORS_A", "  Reduction factors at connection", LookMetal(true));

std::vector<int> Cycle()
{
    std::vector<int> ids;
    for (int k = 0; k < 5; ++k) ids.push_back(kMetalCRu + k);
    return ids;
}

// Both sets take the reinforcement's type counts as a form opens.
void BringTypeCountsInLine()
{
    // Writes to the application state as soon as a form is constructed, before any Store.
    CQzApp& app = theApp();
    app.m_metalConnLastType = app.m_metalLastType;
    app.m_metalConnLastTypeAnl = app.m_metalLastTypeAnl;
}

} // namespace

void CMetalRFactorsBase::Arrange()
{
    const int kind = theApp().m_reinforcementKind;
    // Any kind other than mat or strip leaves the caption empty.
    m_typeCaption = kind == REINF_METAL_MAT ? "Metal Mat\nType\nNumber" : kind == REINF_METAL_STRIP ? "Metal Strip\nType\nNumber" : "";
    OfferRows(kMetalCRu);
}

// A ratio of 1.0 means the connection is as strong as the reinforcement, so there is no reduction.
void CMetalRFactorsBase::Defaults() { std::fill(m_cruEdit, m_cruEdit + 5, 1.0); }

CMetalRFactors::CMetalRFactors(fw::Window* parent) : CMetalRFactorsBase(kTemplateMetal, parent)
{
    CQzApp& app = theApp();
    // Must come before the counts are copied: the 0, meaning one type, then reaches
    // m_metalConnLastType and m_lastTypeIndex as well. The reinforcement's own count is changed
    // too, not just the form's.
    if (app.m_mode == MODE_DESIGN && SingleTypeSpacing(app.m_spacingOption)) app.m_metalLastType = 0;
    BringTypeCountsInLine();
    std::copy(app.m_metalConnCRu, app.m_metalConnCRu + 5, m_cruEdit);
    m_lastTypeIndex = app.m_metalConnLastType;
    AddColumn(kMetalCRu, m_cruEdit, 0, 1, false);
    SetCycle(Cycle());
}

void CMetalRFactors::Store()
{
    CQzApp& app = theApp();
    app.m_metalConnLastType = m_lastTypeIndex;
    std::copy(m_cruEdit, m_cruEdit + 5, app.m_metalConnCRu);
}

CMetalRFactorsA::CMetalRFactorsA(fw::Window* parent) : CMetalRFactorsBase(kTemplateMetalA, parent)
{
    BringTypeCountsInLine();
    const CQzApp& app = theApp();
    std::copy(app.m_metalConnCRuAnl, app.m_metalConnCRuAnl + 5, m_cruEdit);
    m_lastTypeIndex = app.m_metalConnLastTypeAnl;
    AddColumn(kMetalCRu, m_cruEdit, 0, 1, false);
    // Only the binding is made here; Arrange supplies the value once the design method has been
    // checked.
    AddNumber(kBreakTarget, m_breakTarget);
    SetCycle(Cycle());
}

void CMetalRFactorsA::Arrange()
{
    CMetalRFactorsBase::Arrange();
    const CQzApp& app = theApp();
    // The method selects which of two stored targets, CDR or Fs, is shown. Store makes the same
    // choice, so both tests have to agree.
    const bool cdr = IsLrfdMethod(app.m_designMethod);
    ShowControl(kBreakPanel, !cdr);
    ShowControl(kBreakPanelCdr, cdr);
    m_breakTarget = cdr ? app.m_reqCdrConnBreak : app.m_reqFsConnBreak;
}

void CMetalRFactorsA::Defaults()
{
    CMetalRFactorsBase::Defaults();
    const CQzApp& app = theApp();
    // An LRFD target is a CDR and starts at 1.0; otherwise the safety factor depends on the kind,
    // 2.083 for mats and 1.818 for the rest.
    if (IsLrfdMethod(app.m_designMethod))
        m_breakTarget = 1.0;
    else
        m_breakTarget = app.m_reinforcementKind == REINF_METAL_MAT ? 2.083 : 1.818;
}

void CMetalRFactorsA::Store()
{
    // The break target goes to the field of the active method alone; the other field keeps its
    // value.
    CQzApp& app = theApp();
    app.m_metalConnLastTypeAnl = m_lastTypeIndex;
    std::copy(m_cruEdit, m_cruEdit + 5, app.m_metalConnCRuAnl);
    (IsLrfdMethod(app.m_designMethod) ? app.m_reqCdrConnBreak : app.m_reqFsConnBreak) = m_breakTarget;
}
