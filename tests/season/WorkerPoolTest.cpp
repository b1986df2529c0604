// The workers kept from one day to the next: a wait for them returns only once every job handed
// over has run, queued ones included, and ending the pool runs what is still queued.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "season/WorkerPool.h"

namespace {

TEST(WorkerPool, EveryJobHandedOverHasRunWhenTheWaitOrTheEndReturns) {
    constexpr int kJobs = 200;
    std::atomic<int> ran{0};
    const auto slowJob = [&ran] {
        // Long enough that jobs queue behind busy workers when the wait begins.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        ++ran;
    };
    {
        season::WorkerPool pool(3);
        EXPECT_EQ(pool.Threads(), 3);
        for (int i = 0; i < kJobs; ++i) pool.Run(slowJob);
        pool.WaitIdle();
        EXPECT_EQ(ran.load(), kJobs);
        // The pool takes jobs again after a wait, as on the next day.
        for (int i = 0; i < kJobs; ++i) pool.Run(slowJob);
    }
    EXPECT_EQ(ran.load(), 2 * kJobs);
}

}  // namespace
