#pragma once
// Process-wide random numbers. The generator is PCG32 (fixed algorithm and fixed mapping to
// ranges), so a seed replays the same game on every machine and library version: tests and the
// `--seed` flag rely on that. Unseeded, it starts from an unpredictable seed.
#include <cstdint>

namespace ng {

class Random {
  public:
    static void Seed(std::uint32_t seed);

    // Uniform in [minInclusive, maxExclusive); returns minInclusive when maxExclusive <= minInclusive.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform in the closed range [min, max] (either order).
    static float Range(float min, float max);
    // Uniform in the closed range [0, 1].
    static float value();
};

}  // namespace ng
