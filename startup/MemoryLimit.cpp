/*
 * Acts only where a soft address-space limit is set: it either refuses the run or shrinks what
 * threads started later reserve.
 */
#include "MemoryLimit.h"

#include <cstdio>
#include <malloc.h>
#include <pthread.h>
#include <sys/resource.h>

bool MemoryLimit::fitProgram(const char* program)
{
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return true;
    if (limit.rlim_cur < LeastBytes) {
        std::fprintf(stderr, "%s: the address space is limited to %lu MB (ulimit -v); the game needs at least %lu MB\n",
                     program, static_cast<unsigned long>(limit.rlim_cur >> 20), LeastBytes >> 20);
        return false;
    }
    // One heap for every thread: each thread's heap of its own reserves 64 MB of addresses.
    mallopt(M_ARENA_MAX, 1);
    // These defaults reach only threads created afterwards without attributes of their own; if a
    // step fails, threads keep the usual stack and the run goes on.
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) == 0) {
        if (pthread_attr_setstacksize(&attributes, LimitedStackBytes) == 0)
            pthread_setattr_default_np(&attributes);
        pthread_attr_destroy(&attributes);
    }
    return true;
}
