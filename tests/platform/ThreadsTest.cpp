// The program's share of the processor: the cores a `taskset` leaves it, and workers that give
// way to the thread posting their results.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

#include "platform/Threads.h"

namespace {

// Run on a thread of its own, so the test's own thread keeps its cores and priority.
template <typename F>
void onOwnThread(F f) {
    std::thread(f).join();
}

TEST(Threads, UsableCoresAreTheCoresTheProcessMayRunOn) {
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    const int cores = CPU_COUNT(&all);
    EXPECT_EQ(platform::UsableCores(), cores);
    onOwnThread([&] {
        // Held to one core (and to two where there are two), as `taskset -c` holds it.
        for (int wanted = 1; wanted <= std::min(cores, 2); ++wanted) {
            cpu_set_t some;
            CPU_ZERO(&some);
            for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < wanted; ++cpu)
                if (CPU_ISSET(cpu, &all)) {
                    CPU_SET(cpu, &some);
                    ++taken;
                }
            ASSERT_EQ(sched_setaffinity(0, sizeof some, &some), 0);
            EXPECT_EQ(platform::UsableCores(), wanted);
        }
    });
}

TEST(Threads, AWorkerGivesWayOnlyOnItsOwnThread) {
    const auto niceOf = [] { return getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())); };
    const int before = niceOf();
    int started = before;
    int worker = before;
    onOwnThread([&] {
        // Run at the lowest priority already (`nice -n 19 ctest`), the worker cannot give way
        // further; where the thread may raise its priority it starts from below, so that giving
        // way shows.
        if (niceOf() == 19) (void)setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
        started = niceOf();
        platform::YieldToOtherThreads();
        worker = niceOf();
    });
    if (started < 19)
        EXPECT_GT(worker, started);
    else
        EXPECT_EQ(worker, 19) << "a worker at the lowest priority stays there";
    EXPECT_LE(worker, 19);
    EXPECT_EQ(niceOf(), before);
}

}  // namespace
