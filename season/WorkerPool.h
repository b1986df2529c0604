#pragma once
// Worker threads kept from one day's games to the next: starting and joining threads every day
// cost the posting thread more than the jobs it hands them.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace season {

class WorkerPool {
public:
    // Starts `threads` workers (at least 1); each gives way to the thread waiting on its results.
    explicit WorkerPool(int threads);
    // Runs every job already handed over, then ends the workers.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    int Threads() const { return static_cast<int>(threads_.size()); }
    // Runs `job` on the first worker free, jobs in the order handed over. A job must not throw.
    void Run(std::function<void()> job);
    // Returns once every job handed over so far has returned; what they wrote is seen after.
    void WaitIdle();

private:
    void work();

    std::mutex mutex_;
    std::condition_variable wake_;  // a job or the end for the workers
    std::condition_variable idle_;  // the last job running returned
    std::deque<std::function<void()>> jobs_;
    std::size_t running_ = 0;
    bool ending_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace season
