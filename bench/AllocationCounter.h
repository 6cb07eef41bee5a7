#pragma once

// Counts the heap allocations of a benchmark program by replacing the global operator new.
// Include it from exactly one source file of a program (each bench/*.cpp is a program).

#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {

// Allocations made by the program so far.
inline std::atomic<long>& AllocationCount() {
  static std::atomic<long> count{0};
  return count;
}

}  // namespace bench

// The replacements stay out of line: inlined, GCC pairs malloc with operator delete (or
// free with a new expression) and warns of a mismatch.
[[gnu::noinline]] void* operator new(std::size_t size) {
  bench::AllocationCount().fetch_add(1, std::memory_order_relaxed);
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
  std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}
