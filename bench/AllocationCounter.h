#pragma once
// Counts the program's heap allocations, so a benchmark can report how many its plays make.
// Include it in exactly one file of a benchmark program: it replaces the global operator new.
#include <atomic>
#include <cstdlib>
#include <new>

namespace pelvane::bench {
inline std::atomic<long long> allocations{0};
}  // namespace pelvane::bench

// The counting operator new hands out malloc's blocks, so free is the matching release; the
// compiler cannot see that the two replacements belong together.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    pelvane::bench::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
