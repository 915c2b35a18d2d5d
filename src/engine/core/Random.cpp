#include "engine/core/Random.h"

#include <algorithm>
#include <random>

namespace ng {
namespace {

// PCG32 (XSH RR) on the stream of the reference implementation's demo (sequence 54), so its
// published outputs check ours.
class Pcg32 {
  public:
    explicit Pcg32(std::uint32_t seed) { Seed(seed); }

    void Seed(std::uint32_t seed) {
        state_ = 0;
        Next();
        state_ += seed;
        Next();
    }

    std::uint32_t Next() {
        const std::uint64_t old = state_;
        state_ = old * 6364136223846793005ULL + kIncrement;
        const auto xorshifted = std::uint32_t(((old >> 18u) ^ old) >> 27u);
        const auto rot = std::uint32_t(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }

    // Unbiased integer in [0, bound) by Lemire's multiply-and-reject.
    std::uint32_t Below(std::uint32_t bound) {
        std::uint64_t m = std::uint64_t(Next()) * bound;
        auto low = std::uint32_t(m);
        if (low < bound) {
            const std::uint32_t threshold = std::uint32_t(-bound) % bound;
            while (low < threshold) {
                m = std::uint64_t(Next()) * bound;
                low = std::uint32_t(m);
            }
        }
        return std::uint32_t(m >> 32);
    }

  private:
    static constexpr std::uint64_t kIncrement = (54u << 1) | 1u;
    std::uint64_t state_ = 0;
};

Pcg32& Generator() {
    static Pcg32 generator{std::random_device{}()};
    return generator;
}

}  // namespace

void Random::Seed(std::uint32_t seed) {
    Generator().Seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = std::uint32_t(std::int64_t(maxExclusive) - std::int64_t(minInclusive));
    return int(std::int64_t(minInclusive) + Generator().Below(span));
}

float Random::Range(float min, float max) {
    // Rounding in the interpolation can step one ulp past an end; the range is closed, so clamp.
    const float result = min + (max - min) * value();
    return std::clamp(result, std::min(min, max), std::max(min, max));
}

float Random::value() {
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 makes both ends reachable.
    constexpr float kScale = 1.0f / float((1u << 24) - 1);
    return float(Generator().Next() >> 8) * kScale;
}

}  // namespace ng
