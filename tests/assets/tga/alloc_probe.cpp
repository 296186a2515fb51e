/*
 * Replaces the global operator new and delete so that, while a probe runs, each request adds to a
 * running total and raises the largest single size seen.
 */
#include "alloc_probe.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> gProbing{false};
std::atomic<size_t> gLargest{0};
std::atomic<size_t> gTotal{0};
}  // namespace

void* operator new(size_t n) {
  if (gProbing.load(std::memory_order_relaxed)) {
    gTotal += n;
    size_t seen = gLargest.load(std::memory_order_relaxed);
    // On failure compare_exchange_weak reloads seen, so the loop ends once n is stored or
    // something larger already is.
    while (n > seen && !gLargest.compare_exchange_weak(seen, n)) {
    }
  }
  if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
  throw std::bad_alloc();
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }

namespace halvenrook::assets::tga {

void StartAllocationProbe() {
  gLargest = 0;
  gTotal = 0;
  gProbing = true;
}

size_t StopAllocationProbe() {
  gProbing = false;
  return gLargest.load();
}

size_t AllocatedSinceProbeStart() { return gTotal.load(); }

}  // namespace halvenrook::assets::tga
