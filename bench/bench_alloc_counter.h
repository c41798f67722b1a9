// bench_alloc_counter.h: replaces the global operator new and delete with a counting
// pair, for benchmarks that report heap allocations. Include it in exactly one file of
// a benchmark executable (each bench/*_bench.cpp is its own executable).
#pragma once
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

/** Heap allocations made by the whole program (global operator new replaced here). */
static std::atomic<int64_t> allocations{0};

/** Counted allocation. */
void* operator new(size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
// The replacement pair allocates with malloc and frees with free, which is matched; the
// compiler cannot see that through the replaced operator new.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
/** Both delete forms free what the counted new made. */
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
