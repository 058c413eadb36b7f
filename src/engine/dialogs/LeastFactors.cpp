#include "engine/dialogs/LeastFactors.h"

#include "framework/ui/Dialog.h"
#include "messages/CPolicing.h"

namespace lrfd {

bool FactorsAtLeastLeast(fw::Dialog& dialog, std::span<const int> ids, std::span<double> factors,
                         const std::function<double(std::size_t)>& stored)
{
    const auto tell = [] {
        CPolicing msg;
        msg.SetError426();
        msg.DoModal();
    };
    for (std::size_t i = 0; i < factors.size() && i < ids.size(); ++i) {
        if (factors[i] >= kLeastFactor) continue;
        if (dialog.RefuseField(ids[i], tell)) return false;
        factors[i] = stored(i);
    }
    return true;
}

} // namespace lrfd
