#include "platform/ini_text.h"

#include <cstring>
#include <limits>
#include <stdexcept>

namespace korvane::ini {

namespace {

unsigned char fold(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'A' && u <= 'Z') ? static_cast<unsigned char>(u | 0x20) : u;
}

// Murmur3's finalizer: spreads the bits over the whole word.
uint32_t mix(uint32_t h) {
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    return h;
}

// FNV-1a of the name in small letters.
uint32_t nameHash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (char c : name) {
        h ^= fold(c);
        h *= 16777619u;
    }
    return h;
}

}  // namespace

uint32_t size32(size_t size) {
    if (size > std::numeric_limits<uint32_t>::max())
        throw std::length_error("profile text too long");
    return static_cast<uint32_t>(size);
}

std::string_view trim(std::string_view s) {
    size_t b = 0;
    size_t e = s.size();
    while (b < e && isBlank(s[b])) ++b;
    while (e > b && isBlank(s[e - 1])) --e;
    return s.substr(b, e - b);
}

bool equalNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && fold(a[i]) != fold(b[i])) return false;
    return true;
}

uint32_t sectionHash(std::string_view name) {
    return mix(nameHash(name));
}

uint32_t keyHash(uint32_t section, std::string_view name) {
    return mix(nameHash(name) ^ (section * 0x9E3779B1u));
}

bool plainNumber(std::string_view name, uint32_t& number) {
    constexpr size_t kMaxDigits = 9;
    if (name.empty() || name.size() > kMaxDigits || (name[0] == '0' && name.size() > 1))
        return false;
    uint32_t n = 0;
    for (char c : name) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + static_cast<uint32_t>(c - '0');
    }
    number = n;
    return true;
}

std::string_view firstLine(std::string_view s) {
    if (s.empty()) return s;
    size_t end = s.size();
    if (const void* cr = std::memchr(s.data(), '\r', end))
        end = static_cast<size_t>(static_cast<const char*>(cr) - s.data());
    if (const void* lf = std::memchr(s.data(), '\n', end))
        end = static_cast<size_t>(static_cast<const char*>(lf) - s.data());
    return s.substr(0, end);
}

uint32_t leadingDigits(std::string_view text, size_t at) {
    uint32_t number = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9')
        number = number * 10 + static_cast<uint32_t>(text[at++] - '0');
    return number;
}

}  // namespace korvane::ini
