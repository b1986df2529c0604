#include "platform/Threads.h"

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>

namespace platform {

int UsableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

void YieldToOtherThreads() {
    // On Linux a thread's nice value is its own; raising it needs no privilege. A failure
    // leaves the thread as it was, which only costs speed.
    const auto self = static_cast<id_t>(gettid());
    errno = 0;
    const int now = getpriority(PRIO_PROCESS, self);
    if (now == -1 && errno != 0) return;
    (void)setpriority(PRIO_PROCESS, self, std::min(now + 5, 19));
}

}  // namespace platform
