#pragma once
// Large blocks of memory (a file read whole, the index of its lines, a
// picture) taken from the system on huge pages where it has them. A fresh
// page costs a fault when it is first written; on a virtual machine a fault
// can cost far more than writing the page, and a 3 MiB file on small pages
// takes some 750 of them. Smaller blocks come from the heap as usual. Under
// AddressSanitizer every block comes from the heap, so that it is checked.

#include <cstddef>
#include <memory>
#include <new>

namespace korvane {

// Blocks of at least this size are mapped apart from the heap.
inline constexpr size_t kBulkBytes = size_t{1} << 20;

// A block of zero bytes of its own; throws std::bad_alloc.
void* MapBulk(size_t bytes);
void UnmapBulk(void* block, size_t bytes) noexcept;
// Whether blocks of this size are mapped apart from the heap.
bool IsBulk(size_t bytes) noexcept;

template <typename T>
struct BulkAllocator {
    using value_type = T;

    BulkAllocator() = default;
    template <typename U>
    BulkAllocator(const BulkAllocator<U>&) noexcept {}

    T* allocate(size_t n) {
        if (n > static_cast<size_t>(-1) / sizeof(T)) throw std::bad_alloc();
        if (IsBulk(n * sizeof(T))) return static_cast<T*>(MapBulk(n * sizeof(T)));
        return std::allocator<T>().allocate(n);
    }
    void deallocate(T* block, size_t n) noexcept {
        if (IsBulk(n * sizeof(T)))
            UnmapBulk(block, n * sizeof(T));
        else
            std::allocator<T>().deallocate(block, n);
    }
    template <typename U>
    bool operator==(const BulkAllocator<U>&) const noexcept {
        return true;
    }
};

// Bytes that are not filled first (a read writes every one of them).
class BulkBytes {
  public:
    BulkBytes() = default;
    explicit BulkBytes(size_t size);
    ~BulkBytes();
    BulkBytes(BulkBytes&& other) noexcept;
    BulkBytes& operator=(BulkBytes&& other) noexcept;
    BulkBytes(const BulkBytes&) = delete;
    BulkBytes& operator=(const BulkBytes&) = delete;

    char* data() const { return data_; }
    size_t size() const { return size_; }

  private:
    void release() noexcept;

    char* data_ = nullptr;
    size_t size_ = 0;
};

}  // namespace korvane
