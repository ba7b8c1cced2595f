#pragma once

namespace bench {

// Every heap allocation of the process so far (the benchmarks' operator new counts them),
// so a benchmark can report allocations per iteration.
long AllocationCount();

} // namespace bench
