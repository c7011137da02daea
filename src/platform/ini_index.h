#pragma once
// An open-addressing table from 32-bit hashes to numbers (lines or sections
// of an IniDocument). The caller tells whether a number found under a hash is
// the one it looks for; the first number stored for a name is the one found.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace korvane {

// Each slot holds the hash in its high word and the number + 1 in its low
// word; 0 is an empty slot. At most half the slots are used.
class IniIndex {
  public:
    template <typename Match>
    int64_t find(uint32_t hash, Match match) const {
        if (slots_.empty()) return -1;
        const size_t mask = slots_.size() - 1;
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            const uint64_t slot = slots_[i];
            if (slot == 0) return -1;
            const auto id = static_cast<uint32_t>(slot) - 1;
            if (static_cast<uint32_t>(slot >> 32) == hash && match(id)) return id;
        }
    }

    void insert(uint32_t hash, uint32_t id) {
        if ((count_ + 1) * 2 > slots_.size()) grow();
        place(hash, id);
        ++count_;
    }

  private:
    void place(uint32_t hash, uint32_t id) {
        const size_t mask = slots_.size() - 1;
        size_t i = hash & mask;
        while (slots_[i] != 0) i = (i + 1) & mask;
        slots_[i] = (static_cast<uint64_t>(hash) << 32) | (static_cast<uint64_t>(id) + 1);
    }

    void grow() {
        std::vector<uint64_t> old = std::move(slots_);
        slots_.assign(old.empty() ? 16 : old.size() * 2, 0);
        for (uint64_t slot : old)
            if (slot != 0)
                place(static_cast<uint32_t>(slot >> 32), static_cast<uint32_t>(slot) - 1);
    }

    std::vector<uint64_t> slots_;
    size_t count_ = 0;
};

}  // namespace korvane
