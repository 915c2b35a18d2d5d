#pragma once
// Layers are numbered 0..31; a LayerMask is a set of them, as physics queries and cameras take.
#include <cstdint>

namespace ng {

using LayerMask = std::uint32_t;  // bit n set = layer n included

constexpr LayerMask LayerBit(int layer) {
    return LayerMask(1) << layer;
}

}  // namespace ng
