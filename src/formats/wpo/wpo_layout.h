#pragma once
// The bytes of a WeavePoint .wpo file. Counts are 16-bit big-endian; shaft
// and treadle masks are little-endian with bit 0 of the first byte standing
// for shaft (treadle) 1.
//
//   0   signature 123 ("{")          1  file version (1 to 7 known)
//   2   file type 100/101/102        3  zoom
//   4   shafts S                     5  treadles T
//   7   shed: 0 rising, else sinking  (6, 8-23: display and canvas fields)
//   24  threading: count n, n bytes (shaft of each end, 0 = none)
//       warp colours: count n, n bytes (0-based palette index)
//       weft colours: count n, n bytes
//       type 100: lift plan: count n, n masks of ceil(S/8) bytes
//       type 101: tie-up: T masks of ceil(S/8) bytes (no count), then
//                 treadling: count n, n bytes (treadle of each pick, 0 = none)
//       type 102: tie-up as 101, then treadling: count n, n masks of
//                 ceil(T/8) bytes (the treadles pressed on each pick)
//       66 bytes of translation grids
//       palette: byte N, then N + 1 colours of 3 bytes (r, g, b); levels
//                0-255 from version 4 on, 0-63 before
//       notes: length L (16 bits), L bytes of text with CR LF line ends
//       yarn and spacing records (not read)

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace korvane::wpo {

inline constexpr uint8_t kSignature = 123;
inline constexpr uint8_t kLastKnownVersion = 7;
inline constexpr uint8_t kFirst8BitPaletteVersion = 4;
inline constexpr uint8_t kTypeLiftPlan = 100;
inline constexpr uint8_t kTypeTieUp = 101;
inline constexpr uint8_t kTypeTieUpSeveral = 102;
inline constexpr size_t kHeaderSize = 24;
inline constexpr size_t kVersionOffset = 1;
inline constexpr size_t kTypeOffset = 2;
inline constexpr size_t kShaftsOffset = 4;
inline constexpr size_t kTreadlesOffset = 5;
inline constexpr size_t kShedOffset = 7;
inline constexpr size_t kGridBytes = 66;
inline constexpr int kMaxDacLevel = 63;

// The bytes of a file read in order; a block that runs past the end of the
// file refuses it ("LACE.WPO: the file ends inside the threading").
class Cursor {
  public:
    Cursor(std::string_view data, std::string label) : data_(data), label_(std::move(label)) {}

    size_t remaining() const { return data_.size() - pos_; }
    // The next n bytes of the named block; the name is marked for the
    // catalogues (context "Format") and shown in the user's language.
    std::string_view take(size_t n, const char* block);
    uint8_t byte(const char* block) { return static_cast<uint8_t>(take(1, block)[0]); }
    uint16_t count(const char* block) {
        const std::string_view b = take(2, block);
        return static_cast<uint16_t>(static_cast<uint8_t>(b[0]) << 8 | static_cast<uint8_t>(b[1]));
    }
    // A count n, then n items of `size` bytes.
    std::string_view list(size_t size, const char* block, uint16_t* n);

  private:
    std::string_view data_;
    std::string label_;
    size_t pos_ = 0;
};

}  // namespace korvane::wpo
