/*
 * Scales eight abutment lengths from the application state into display units, ties them to a
 * dialog's edits, and can later truncate the shown numbers without touching the state.
 */
#include "input/loads/BridgeSeatGeometry.h"

#include "input/common/InputDialog.h"
#include "input/common/InputRounding.h"
#include "state/CQzApp.h"

void BridgeSeatGeometry::Bind(input::InputDialog& dialog)
{
    const CQzApp& app = theApp();
    // Same order as kIds, because index i pairs the two: fields[2], m_abutD, goes to edit 1668.
    const double fields[kCount] = {app.m_abutBf, app.m_abutCf, app.m_abutD,  app.m_abutHPrime,
                                   app.m_abutB,  app.m_abutT,  app.m_abutFh, app.m_abutFw};
    const double factor = dialog.FactorOf(input::Quantity::Length);
    for (int i = 0; i < kCount; ++i) {
        values[i] = fields[i] * factor;
        dialog.BindNumber(kIds[i], values[i], input::Quantity::Length);
    }
}

void BridgeSeatGeometry::Truncate()
{
    for (double& v : values) v = input::Truncate3(v);
}
