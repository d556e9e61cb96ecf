/*
 * Tests the processor's features and the environment's cap once, on the first call, and hands
 * every later caller the same kernels.
 */
#include "KernelChoice.h"

#include <cstdlib>
#include <cstring>

namespace {
const GatherKernels& chosen()
{
#if defined(__x86_64__)
    __builtin_cpu_init();
    const char* cap = std::getenv("TUMBLET_VECTORS");
    // Any other value, or none, leaves the choice uncapped.
    const bool baselineOnly = cap && std::strcmp(cap, "baseline") == 0;
    const bool avx2Only = cap && std::strcmp(cap, "avx2") == 0;
    const bool avx2 = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt");
    const bool avx512 = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl")
        && __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512dq") && __builtin_cpu_supports("popcnt");
    if (!baselineOnly && !avx2Only && avx512)
        return Avx512GatherKernels;
    // The cap only lowers the choice: "avx2" on a processor without AVX2 still falls through to
    // the baseline.
    if (!baselineOnly && avx2)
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
