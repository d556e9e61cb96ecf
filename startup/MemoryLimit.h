#pragma once

// The address space the program may take, where a limit is set (ulimit -v, a service
// manager's or a sandbox's): threads get stacks that fit within it, and a limit the game cannot
// open its window under is said in one line instead of a window that never comes. Under a
// limit, threads share one heap.
class MemoryLimit {
public:
    // False, with the line said, when the limit is below what the game needs to start.
    static bool fitProgram(const char* program);

    // Each thread's stack under a limit: the event reader and the hint's search need little,
    // and a stack of the usual 8 MB each would take a limit of about a hundred megabytes.
    static constexpr unsigned long LimitedStackBytes = 1ul << 20;
    // Below this the window system's libraries and Qt cannot all be mapped.
    static constexpr unsigned long LeastBytes = 96ul << 20;
};
