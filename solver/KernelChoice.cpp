#include "KernelChoice.h"

#include <cstdlib>
#include <cstring>

namespace {
const GatherKernels& chosen()
{
#if defined(__x86_64__)
    __builtin_cpu_init();
    // TUMBLET_VECTORS=baseline keeps the baseline build, so the two can be compared on one machine.
    const char* cap = std::getenv("TUMBLET_VECTORS");
    if (!(cap && std::strcmp(cap, "baseline") == 0) && __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt"))
        return Avx2GatherKernels;
#endif
    return BaselineGatherKernels;
}
} // namespace

const GatherKernels& KernelChoice::fastest()
{
    static const GatherKernels& kernels = chosen();
    return kernels;
}
