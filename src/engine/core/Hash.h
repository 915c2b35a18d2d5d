#pragma once
// FNV-1a, 64 bits: small, stable across machines and runs, and good enough to tell contents apart
// (recordings' scene digests, file names of kept shader programs). Not for anything an adversary
// chooses.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ng {

struct Fnv1a {
    std::uint64_t hash = 14695981039346656037ull;
    void Add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    }
    void Add(std::string_view text) { Add(text.data(), text.size()); }
    void Add(float f) { Add(&f, sizeof f); }
};

}  // namespace ng
