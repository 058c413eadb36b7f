/*
 * Gives the footing dialogs one table of OK checks and one set of edit bindings, so the same
 * control ids and sizes serve each dialog that calls in.
 */
#include "structures/AbutmentFooting.h"

#include "input/common/SizeChecks.h"
#include "state/CQzApp.h"

namespace structures {

std::vector<input::OkCheck> FootingChecks(const FootingShown& v, bool si)
{
    // Filled by position: the first member is the opposite of `si`, then come the lengths from h'
    // to fw.
    const sizes::AbutmentFooting shown{!si, v.hPrime, v.bf, v.cf, v.t, v.b, v.fh, v.fw};
    return input::SizeChecks(sizes::AbutmentFootingBounds(), shown);
}

// Each call ties an edit id to the caller's shown value and the design field behind it. All are
// doubles, so a mismatched pair would still compile.
void BindFootingGeometry(input::InputDialog& dialog, const FootingEdits& e)
{
    CQzApp& app = theApp();
    using Q = input::Quantity;
    dialog.BindNumber(1674, e.bf, Q::Length, &app.m_abutBf);
    dialog.BindNumber(1675, e.cf, Q::Length, &app.m_abutCf);
    dialog.BindNumber(1668, e.d, Q::Length, &app.m_abutD);
    dialog.BindNumber(1664, e.hPrime, Q::Length, &app.m_abutHPrime);
    dialog.BindNumber(1667, e.b, Q::Length, &app.m_abutB);
    dialog.BindNumber(1669, e.t, Q::Length, &app.m_abutT);
    dialog.BindNumber(1676, e.fh, Q::Length, &app.m_abutFh);
    dialog.BindNumber(1677, e.fw, Q::Length, &app.m_abutFw);
}

} // namespace structures
