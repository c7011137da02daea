// Large blocks: zeroed, usable to their last byte however their mapping was
// trimmed, given back whole, and moved without a copy.

#include "platform/bulk_memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <vector>

using namespace korvane;

namespace {

TEST(BulkMemory, LargeBlocksAreZeroAndUsableToTheirEnd) {
    // Just below, at and above the size that is mapped apart, and sizes that
    // are not whole huge pages.
    for (const size_t bytes :
         {kBulkBytes - 1, kBulkBytes, (size_t{2} << 20) + 1, (size_t{5} << 20) + 12345}) {
        std::vector<uint8_t, BulkAllocator<uint8_t>> block(bytes);
        EXPECT_EQ(std::accumulate(block.begin(), block.end(), size_t{0}), 0u) << bytes;
        block.front() = 1;
        block.back() = 2;
        block.push_back(3);  // grows into a new block, the old one given back
        EXPECT_EQ(block[0] + block[bytes - 1] + block[bytes], 6) << bytes;
    }
}

TEST(BulkMemory, BytesMoveWithoutACopy) {
    BulkBytes bytes(kBulkBytes + 7);
    bytes.data()[kBulkBytes + 6] = 'x';
    const char* const data = bytes.data();
    BulkBytes moved(std::move(bytes));
    EXPECT_EQ(moved.data(), data);
    EXPECT_EQ(moved.size(), kBulkBytes + 7);
    EXPECT_EQ(moved.data()[kBulkBytes + 6], 'x');
    EXPECT_EQ(bytes.data(), nullptr);  // NOLINT: moved from on purpose
    BulkBytes small(3);
    small = std::move(moved);
    EXPECT_EQ(small.data(), data);
    EXPECT_EQ(BulkBytes(0).size(), 0u);
}

}  // namespace
