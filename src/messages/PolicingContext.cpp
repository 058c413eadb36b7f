// The one place where the message dialogs read the design state.

#include "messages/PolicingContext.h"

#include "state/CQzApp.h"

// Copies the design state field by field into a plain value, so a message keeps the state of the
// moment it was constructed and later changes in the application object do not reach it. Nothing
// is converted: a type count of 3 arrives as 2. A field added to PolicingContext needs its line
// here, or it keeps its default.
PolicingContext PolicingContextFromApp()
{
    const CQzApp& app = theApp();
    PolicingContext c;
    c.m_unitSystem = app.m_unitSystem;
    c.m_unitLabelVariant = app.m_unitLabelVariant;
    c.m_hideDialogIds = app.m_hideDialogIds;
    c.m_reinforcementKind = app.m_reinforcementKind;
    c.m_mode = app.m_mode;
    c.m_lengthOption = app.m_lengthOption;
    c.m_spacingOption = app.m_spacingOption;
    c.m_facingType = app.m_facingType;
    c.m_facingTypeAnl = app.m_facingTypeAnl;
    c.m_geoLastType = app.m_geoLastType;
    c.m_geoLastTypeAnl = app.m_geoLastTypeAnl;
    c.m_metalLastType = app.m_metalLastType;
    c.m_metalLastTypeAnl = app.m_metalLastTypeAnl;
    c.m_connTableLastType = app.m_connTableLastType;
    c.m_connTableLastTypeAnl = app.m_connTableLastTypeAnl;
    c.m_metalConnLastType = app.m_metalConnLastType;
    c.m_metalConnLastTypeAnl = app.m_metalConnLastTypeAnl;
    c.m_phiReinforced = app.m_phiReinforced;
    c.m_phiRetained = app.m_phiRetained;
    c.m_phiFoundation = app.m_phiFoundation;
    c.m_deltaFacing = app.m_deltaFacing;
    c.m_externalDelta = app.m_externalDelta;
    return c;
}
