#include "connection/CNcmaRFactors.h"

#include "connection/CGeogridRFactors.h"
#include "state/CQzApp.h"

namespace {

using namespace connection::formid;

connection::FactorFormLook LookNcma()
{
    connection::FactorFormLook l;
    l.boxHeading = "Strength reduction factor for Durability, RFd is set to 1.00.\n"
                   "Strength reduction factor for Creep, RFc is set to 1.00.\n"
                   "- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -";
    l.columns = {{kFsBreak, "Factor of safety against connection failure,  FScs", 1}};
    l.naSlot = 1;
    l.truncate = false;
    l.calculator = true;
    return l;
}

const fw::DialogTemplate kTemplateNcma = connection::MakeFactorFormTemplate(
    839, "IDD_NCMA_R_FACTORS", " NCMA -- Reduction factors at connection", LookNcma());

} // namespace

CNcmaRFactors::CNcmaRFactors(fw::Window* parent) : CConnectionFactorForm(kTemplateNcma, parent)
{
    m_lastTypeIndex = 4;
}

void CNcmaRFactors::Arrange()
{
    m_typeCaption = "Geogrid\nNumber and Type";
    // The FScs entries give way to the N/A boxes.
    for (int k = 0; k < 5; ++k) ShowControl(kFsBreak + k, false);
}

void CNcmaRFactors::Store()
{
    // The NCMA connection strength that follows offers the types of the
    // mode's set; opening wrote nothing, NEXT stores that count alone.
    CQzApp& app = theApp();
    const bool design = app.m_mode == MODE_DESIGN;
    (design ? app.m_connTableLastType : app.m_connTableLastTypeAnl) = OfferedConnectionTypes(app, design);
    app.m_allowableStrengthInput = 0;
    app.m_allowableStrengthInputAnl = 0;
}
