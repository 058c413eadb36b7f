#include "structures/AbutmentFooting.h"

#include "messages/CPolicing.h"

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

} // namespace structures
