#pragma once

#include <chrono>
#include <ctime>

namespace bench {

// The calling thread's CPU time (user and system), as a std::chrono clock: a ratio of two
// CPU-bound parts timed with it does not move when the shared machine preempts the thread.
struct ThreadClock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<ThreadClock>;
    static constexpr bool is_steady = true;

    static time_point now() {
        timespec spec{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spec);
        return time_point(std::chrono::seconds(spec.tv_sec) + std::chrono::nanoseconds(spec.tv_nsec));
    }
};

} // namespace bench
