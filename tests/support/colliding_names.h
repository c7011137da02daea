#pragma once
// Key names that all share one 32-bit FNV-1a hash of their small-letter
// form: a hash index over names (the usual choice for a profile reader)
// puts them all in one chain, so a document of such names takes time
// quadratic in their number to read.

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace korvane::test {

inline uint32_t fnv1a(uint32_t h, std::string_view text) {
    for (char c : text) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return h;
}

// 2^blocks names of 6 * blocks small letters: for each block two texts that
// take the hash from the same state to the same state, so any choice of one
// text per block gives the same hash.
inline std::vector<std::string> collidingNames(int blocks) {
    constexpr size_t kBlock = 6;
    std::mt19937 random(1234);
    uint32_t state = 2166136261u;
    std::vector<std::pair<std::string, std::string>> pairs;
    for (int b = 0; b < blocks; ++b) {
        std::unordered_map<uint32_t, std::string> seen;
        for (;;) {
            std::string text(kBlock, 'a');
            for (char& c : text) c = static_cast<char>('a' + random() % 26);
            const uint32_t next = fnv1a(state, text);
            const auto [it, added] = seen.emplace(next, text);
            if (!added && it->second != text) {
                pairs.emplace_back(it->second, text);
                state = next;
                break;
            }
        }
    }
    std::vector<std::string> names;
    for (uint32_t choice = 0; choice < (1u << blocks); ++choice) {
        std::string name;
        for (int b = 0; b < blocks; ++b)
            name += (choice >> b) & 1 ? pairs[static_cast<size_t>(b)].second
                                      : pairs[static_cast<size_t>(b)].first;
        names.push_back(std::move(name));
    }
    return names;
}

}  // namespace korvane::test
