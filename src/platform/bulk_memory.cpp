#include "platform/bulk_memory.h"

#include <sys/mman.h>

#include <cstdint>
#include <utility>

namespace korvane {

bool IsBulk(size_t bytes) noexcept {
#if defined(__SANITIZE_ADDRESS__)
    (void)bytes;
    return false;
#else
    return bytes >= kBulkBytes;
#endif
}

namespace {
constexpr size_t kHugePage = size_t{2} << 20;

size_t roundUp(size_t value, size_t step) {
    return (value + step - 1) & ~(step - 1);
}
}  // namespace

// On huge pages where the system has them: a 2 MiB range is mapped by one
// fault instead of 512. The block starts on a huge-page boundary, so the
// mapping is taken larger and trimmed to it.
void* MapBulk(size_t bytes) {
    const size_t length = roundUp(bytes, kHugePage);
    if (length < bytes) throw std::bad_alloc();
    void* mapped = ::mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE,
                          MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    const auto at = reinterpret_cast<uintptr_t>(mapped);
    const uintptr_t start = roundUp(at, kHugePage);
    if (start > at) ::munmap(mapped, start - at);
    if (const uintptr_t end = at + length + kHugePage; end > start + length)
        ::munmap(reinterpret_cast<void*>(start + length), end - (start + length));
    // Only advice: without huge pages the block works as any other.
    ::madvise(reinterpret_cast<void*>(start), length, MADV_HUGEPAGE);
    return reinterpret_cast<void*>(start);
}

void UnmapBulk(void* block, size_t bytes) noexcept {
    if (block) ::munmap(block, roundUp(bytes, kHugePage));
}

BulkBytes::BulkBytes(size_t size)
    : data_(BulkAllocator<char>().allocate(size == 0 ? 1 : size)), size_(size) {}

BulkBytes::~BulkBytes() {
    release();
}

BulkBytes::BulkBytes(BulkBytes&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

BulkBytes& BulkBytes::operator=(BulkBytes&& other) noexcept {
    if (this != &other) {
        release();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

void BulkBytes::release() noexcept {
    if (data_) BulkAllocator<char>().deallocate(data_, size_ == 0 ? 1 : size_);
    data_ = nullptr;
    size_ = 0;
}

}  // namespace korvane
