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
// What glibc's heap adds before a block (its size field), and the
// smallest block it hands out.
constexpr uintptr_t kBlockHeader = 2 * sizeof(size_t);
constexpr size_t kSmallestBlock = 64;

uintptr_t roundUp(uintptr_t value, uintptr_t step) {
    return (value + step - 1) & ~(step - 1);
}

}  // namespace

void PrepareHeap() {
    if (mallopt(M_MMAP_THRESHOLD, kHeapBlockLimit) != 1) return;
    mallopt(M_TRIM_THRESHOLD, kHeapKeep);
    mallopt(M_TOP_PAD, kHeapGrowth);
    // The heap begins where the system put it, seldom on a huge-page
    // boundary, and its first 2 MiB range is begun on small pages before
    // any advice can be given: the blocks to come would start there. A
    // spacer block, kept for the whole run, fills the heap up to the next
    // boundary, so that they start on it; only its first page is written.
    // The probe stays taken, so that the spacer comes right after it.
    void* probe = std::malloc(kSmallestBlock);
    if (!probe) return;
    const auto at = reinterpret_cast<uintptr_t>(probe);
    // glibc's blocks: a size field before the bytes, sizes rounded to 16.
    const uintptr_t probeEnd = at - kBlockHeader + roundUp(kSmallestBlock + sizeof(size_t), 16);
    const uintptr_t boundary = roundUp(probeEnd + kSmallestBlock, kHugePage);
    // The spacer's block ends where the next block's header begins, in the
    // range before the boundary, so the next block's bytes begin on it.
    // Taking it grows the heap by kHeapGrowth, advised before any page of
    // it is written: a 2 MiB range begun on small pages stays on them.
    const uintptr_t spacerBlock = boundary - kBlockHeader - probeEnd;
    if (!std::malloc(spacerBlock - sizeof(size_t))) return;
    const auto end = reinterpret_cast<uintptr_t>(::sbrk(0)) & ~(kHugePage - 1);
    // Only advice: without huge pages the heap works as before.
    if (end > boundary) ::madvise(reinterpret_cast<void*>(boundary), end - boundary, MADV_HUGEPAGE);
}

}  // namespace korvane
