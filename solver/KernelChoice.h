#pragma once
#include "GatherKernels.h"

// The build of the search's loops this processor runs best: AVX2 where it has it, else the
// baseline of its architecture.
class KernelChoice {
public:
    static const GatherKernels& fastest();
};
