/*
 * Pins the shared random generator to known outputs and checks the limits of its integer and float
 * ranges. The generator is static state, so a test that depends on particular draws seeds it
 * first.
 */
#include "engine/core/Random.h"

#include <climits>
#include <cstdint>
#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace ng {
namespace {

// Over the full int span the mapping is the raw generator output minus one, so the reference
// PCG32 outputs for seed 42 / stream 54 pin the algorithm: a change would break every replay.
TEST(RandomTest, MatchesReferenceGenerator) {
    Random::Seed(42);
    // The first output, 0xa15c02b7, is 2707161783, so the expected draw is -2147483648 +
    // 2707161783 - 1 = 559678134. The sum is done in 64 bits to keep it from wrapping.
    for (std::uint32_t expected : {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u, 0x83d2f293u})
        EXPECT_EQ(std::int64_t(Random::Range(INT_MIN, INT_MAX)), std::int64_t(INT_MIN) + expected - 1);
}

TEST(RandomTest, SameSeedReplaysSameSequence) {
    auto draw = [](std::uint32_t seed) {
        Random::Seed(seed);
        std::vector<float> out;
        for (int i = 0; i < 50; ++i) {
            out.push_back(float(Random::Range(0, 1000)));
            out.push_back(Random::Range(-2.0f, 5.0f));
            out.push_back(Random::value());
        }
        return out;
    };
    // Each call reseeds, so the second draw does not go on from the first. Mixing the three kinds
    // of draw also pins how far each one advances the generator.
    EXPECT_EQ(draw(7), draw(7));
    EXPECT_NE(draw(7), draw(8));
}

TEST(RandomTest, IntegerRangeIsHalfOpenAndCoversEveryValue) {
    Random::Seed(1);
    struct Case {
        int min, max;
    };
    for (Case c : {Case{0, 3}, Case{-5, -1}, Case{8, 15}, Case{INT_MAX - 2, INT_MAX}}) {
        std::set<int> seen;
        for (int i = 0; i < 400; ++i) {
            const int v = Random::Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            seen.insert(v);
        }
        // At most 7 values are possible in 400 draws, so a value left out means a wrong mapping,
        // not bad luck. The case -5..-1 must yield the 4 values -5 to -2.
        EXPECT_EQ(std::int64_t(seen.size()), std::int64_t(c.max) - c.min) << c.min << ".." << c.max;
    }
}

TEST(RandomTest, EmptyOrInvertedIntegerRangeReturnsMin) {
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(Random::Range(9, 2), 9);
    EXPECT_EQ(Random::Range(INT_MAX, INT_MIN), INT_MAX);
}

TEST(RandomTest, FloatRangeIsClosedInEitherOrder) {
    Random::Seed(3);
    for (int i = 0; i < 2000; ++i) {
        const float a = Random::Range(8.0f, 15.0f);
        EXPECT_TRUE(a >= 8.0f && a <= 15.0f) << a;
        const float b = Random::Range(1.0f, -1.0f);
        EXPECT_TRUE(b >= -1.0f && b <= 1.0f) << b;
        const float v = Random::value();
        EXPECT_TRUE(v >= 0.0f && v <= 1.0f) << v;
    }
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

}  // namespace
}  // namespace ng
