#pragma once
#include "GatherKernels.h"

// The widest build of the search's loops that this processor runs.
class KernelChoice {
public:
    static const GatherKernels& fastest();
};
