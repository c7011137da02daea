#pragma once
// The four collections of a draft. Positions are 1-based in every interface;
// Item() gives in-place access and throws std::out_of_range outside 1..Count.

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "model/elements.h"

namespace korvane {

template <typename T>
class Collection {
  public:
    T& Item(int64_t position) {
        check(position);
        return items_[static_cast<size_t>(position - 1)];
    }
    const T& Item(int64_t position) const {
        check(position);
        return items_[static_cast<size_t>(position - 1)];
    }
    int32_t Count() const { return static_cast<int32_t>(items_.size()); }

    // Enumeration from position 1 to Count.
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

  protected:
    void check(int64_t position) const {
        if (position < 1 || position > static_cast<int64_t>(items_.size()))
            throw std::out_of_range("collection position out of range");
    }
    std::vector<T> items_;
};

// Warp ends in end order. Starts empty.
class WarpCol : public Collection<WarpData> {
  public:
    WarpData& Add(uint8_t harness, uint8_t color) {
        items_.push_back(WarpData{harness, color});
        return items_.back();
    }
    void Remove(int64_t position) {
        check(position);
        items_.erase(items_.begin() + (position - 1));
    }
    void reserve(size_t n) { items_.reserve(n); }
};

// Weft picks in pick order. Starts empty.
class WeftCol : public Collection<WeftData> {
  public:
    WeftData& Add(int32_t harness, uint8_t color) {
        items_.push_back(WeftData{harness, color});
        return items_.back();
    }
    void Remove(int64_t position) {
        check(position);
        items_.erase(items_.begin() + (position - 1));
    }
    void reserve(size_t n) { items_.reserve(n); }
};

// Always 64 treadles, treadle i at position i, all masks 0 when created.
class TieUpCol : public Collection<TieUpData> {
  public:
    static constexpr int kTreadles = 64;
    TieUpCol() { items_.resize(kTreadles); }
};

// Always 256 colours, created with the default palette.
class ColorCol : public Collection<ColorData> {
  public:
    static constexpr int kColors = 256;
    ColorCol() { FillDefaultPalette(); }

  private:
    void FillDefaultPalette();
};

}  // namespace korvane
