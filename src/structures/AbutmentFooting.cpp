#include "structures/AbutmentFooting.h"

#include "messages/CPolicing.h"
#include "state/CQzApp.h"

namespace structures {

std::vector<input::OkCheck> FootingChecks(const FootingShown& v, bool si)
{
    // Focus: the edit of the value refused; t + fh leaves it on OK.
    constexpr int kHPrime = 1664, kBf = 1674, kCf = 1675, kT = 1669, kB = 1667, kFh = 1676, kFw = 1677;
    return {
        {[&v, si] { return si && v.hPrime < 0.1; }, [](CPolicing& p) { p.SetError411(); }, 0, kHPrime},
        {[&v, si] { return !si && v.hPrime < 0.3; }, [](CPolicing& p) { p.SetError412(); }, 0, kHPrime},
        {[&v, si] { return si && v.bf < 0.1; }, [](CPolicing& p) { p.SetError413(); }, 0, kBf},
        {[&v, si] { return !si && v.bf < 0.3; }, [](CPolicing& p) { p.SetError414(); }, 0, kBf},
        {[&v, si] { return si && v.cf < 0.15; }, [](CPolicing& p) { p.SetError415(); }, 0, kCf},
        {[&v, si] { return !si && v.cf < 0.5; }, [](CPolicing& p) { p.SetError416(); }, 0, kCf},
        {[&v] { return v.t < 0.0; }, [](CPolicing& p) { p.SetError417(); }, 0, kT},
        {[&v] { return v.b < 0.0; }, [](CPolicing& p) { p.SetError418(); }, 0, kB},
        {[&v] { return v.fh < 0.0; }, [](CPolicing& p) { p.SetError419(); }, 0, kFh},
        {[&v] { return v.fw < 0.0; }, [](CPolicing& p) { p.SetError420(); }, 0, kFw},
        {[&v] { return v.t + v.fh <= 0.001; }, [](CPolicing& p) { p.SetError421(); }},
    };
}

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
