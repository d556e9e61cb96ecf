/*
 * Tests for open modals and the program's end when a wrapped command runs, not when it is wrapped.
 */
#include "CommandGuard.h"

#include "platform/Platform.h"

#include <utility>

bool CommandGuard::accepts() const
{
    return modalsOpen_ == 0 && !platform_.programEnded();
}

std::function<void()> CommandGuard::command(std::function<void()> run) const
{
    return [this, run = std::move(run)] {
        if (accepts())
            run();
    };
}
