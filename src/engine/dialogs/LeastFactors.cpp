#include "engine/dialogs/LeastFactors.h"

#include "framework/ui/DataExchange.h"
#include "framework/ui/Dialog.h"
#include "messages/CPolicing.h"

namespace lrfd {

namespace {
void TellError426()
{
    CPolicing msg;
    msg.SetError426();
    msg.DoModal();
}
} // namespace

bool FactorsAtLeastLeast(fw::Dialog& dialog, std::span<const int> ids, std::span<double> factors,
                         const std::function<double(std::size_t)>& stored)
{
    for (std::size_t i = 0; i < factors.size() && i < ids.size(); ++i) {
        if (factors[i] >= kLeastFactor) continue;
        if (dialog.RefuseField(ids[i], TellError426)) return false;
        factors[i] = stored(i);
    }
    return true;
}

void ProbeFactorsAtLeastLeast(fw::DataExchange& dx, std::span<const int> ids, std::span<const double> factors)
{
    for (std::size_t i = 0; i < factors.size() && i < ids.size(); ++i)
        if (factors[i] < kLeastFactor) fw::DDV_Refuse(dx, ids[i], TellError426);
}

} // namespace lrfd
