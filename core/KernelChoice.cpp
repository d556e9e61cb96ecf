/*
 * Picks the gather loops once per process: the widest build that both the processor and the
 * TUMBLET_VECTORS cap allow, with the baseline as the fallback.
 */
#include "KernelChoice.h"

#include <cstdlib>
#include <cstring>

namespace {
// Kept narrowest to widest, because chosen() compares the cap with >=: a cap of Avx2 fails the
// Avx512 test and still passes its own.
enum Width { Baseline, Avx2, Avx512 };

// TUMBLET_VECTORS=baseline or avx2 caps the choice, so the builds can be compared on one machine.
Width widestAllowed()
{
    const char* cap = std::getenv("TUMBLET_VECTORS");
    if (cap && std::strcmp(cap, "baseline") == 0)
        return Baseline;
    if (cap && std::strcmp(cap, "avx2") == 0)
        return Avx2;
    return Avx512;
}

const GatherKernels& chosen()
{
#if defined(__x86_64__)
    __builtin_cpu_init();
    const Width cap = widestAllowed();
    if (cap >= Avx512 && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw"))
        return Avx512GatherKernels;
    if (cap >= Avx2 && __builtin_cpu_supports("avx2"))
        return Avx2GatherKernels;
#endif
    return BaselineGatherKernels;
}
} // namespace

const GatherKernels& KernelChoice::fastest()
{
    // Chosen at the first call; changing the variable later has no effect.
    static const GatherKernels& kernels = chosen();
    return kernels;
}
