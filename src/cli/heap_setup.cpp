#include "cli/heap_setup.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace korvane {

namespace {

// Blocks up to this size come from the heap (glibc's ceiling for it).
constexpr int kHeapBlockLimit = 32 << 20;
// The heap grows by at least this much at a time: room for the largest
// draft of any format with its output.
constexpr int kHeapGrowth = 64 << 20;
// Freed memory at the top of the heap is kept up to this much.
constexpr int kHeapKeep = 256 << 20;
constexpr uintptr_t kHugePage = uintptr_t{2} << 20;

}  // namespace

void PrepareHeap() {
    if (mallopt(M_MMAP_THRESHOLD, kHeapBlockLimit) != 1) return;
    mallopt(M_TRIM_THRESHOLD, kHeapKeep);
    mallopt(M_TOP_PAD, kHeapGrowth);
    // A block the heap cannot hold yet makes it grow by kHeapGrowth now;
    // freed, it leaves that room at the top of the heap, where the blocks
    // to come are taken from.
    void* block = std::malloc(1 << 20);
    if (!block) return;
    const auto start = reinterpret_cast<uintptr_t>(block) & ~(kHugePage - 1);
    const auto end = reinterpret_cast<uintptr_t>(::sbrk(0)) & ~(kHugePage - 1);
    // Only advice: without huge pages the heap works as before.
    if (end > start) ::madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
    std::free(block);
}

}  // namespace korvane
