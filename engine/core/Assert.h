#pragma once

#include <cstdio>
#include <cstdlib>

// Programming mistakes: on in debug, test and sanitizer builds; the message says what the caller probably did wrong.
#ifndef NDEBUG
#define ENGINE_ASSERT(cond)                                                                     \
    do {                                                                                        \
        if (!(cond)) {                                                                          \
            std::fprintf(stderr, "%s:%d: assertion failed: %s\n", __FILE__, __LINE__, #cond); \
            std::abort();                                                                       \
        }                                                                                       \
    } while (0)
#else
#define ENGINE_ASSERT(cond) ((void)0)
#endif
