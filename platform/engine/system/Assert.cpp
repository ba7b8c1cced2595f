/*
 * Prints a broken invariant and its source position to stderr, then aborts the process without
 * unwinding.
 */
#include "platform/engine/system/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

void AssertFailed(std::string_view invariant, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: invariant broken: %.*s\n", file, line, static_cast<int>(invariant.size()),
                 invariant.data());
    std::abort();
}

} // namespace engine
