#include "global/kernel/SlipCircleKernel.h"

namespace SlipCircleKernel {

void Prepare(const SlipCircleInput&, SlipCircleWork& work) { work.evaluations = 0; }

bool SliceArc(const SlipCircleInput&, SlipCircleWork&, int& status)
{
    status = SLIP_STATUS_NO_ARC;
    return false;
}

void EvaluateCentre(const SlipCircleInput&, double, double, SlipCircleWork&, SlipCircleResult& out)
{
    out = SlipCircleResult{};
}

void Evaluate(const SlipCircleInput& in, SlipCircleWork& work, SlipCircleResult& out)
{
    Prepare(in, work);
    EvaluateCentre(in, in.centreX, in.centreY, work, out);
}

} // namespace SlipCircleKernel
