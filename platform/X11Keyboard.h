#pragma once
#include "HeldKeys.h"

#include <optional>

// One look at the X keyboard: which keys are down at this moment (the core protocol's
// QueryKeymap, no event selected and nothing kept). The modifiers are left out, as no
// window manager closes a window on a modifier alone.
class X11Keyboard {
public:
    // nullopt where the application has no X11 connection.
    static std::optional<HeldKeys> keysHeldNow();
};
