#pragma once
// The processor share of the program's threads: how many cores the program may run on, and
// worker threads that give way to the thread waiting on their results.
namespace platform {

// The cores this process may run on (its processor affinity, as a `taskset` leaves it), at
// least 1.
int UsableCores();

// Lowers the calling thread's scheduling priority a little: when the cores are short, the
// thread that posts the workers' results in order runs first, instead of waiting behind them.
void YieldToOtherThreads();

}  // namespace platform
