#pragma once
#include "GatherKernels.h"

// The build of the search's loops this processor runs best: AVX-512 where it has it, else AVX2,
// else the baseline of its architecture. TUMBLET_VECTORS=avx2 or =baseline caps the choice, so
// the builds can be compared, and each tested, on one machine.
class KernelChoice {
public:
    static const GatherKernels& fastest();
};
