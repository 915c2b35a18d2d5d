/*
 * Checks that reaction ids are composed as a word directly followed by undecorated decimal
 * numbers, without padding or separators, zero included.
 */
#include "core/ReactionId.h"

#include <gtest/gtest.h>

namespace ng {
namespace {

TEST(CoreReactionIdTest, ComposedIdsArePlainDecimal) {
    EXPECT_EQ(ReactionId::DialogStep(3, 0), "dialog3step0");
    EXPECT_EQ(ReactionId::DialogStep(0, 12), "dialog0step12");
    EXPECT_EQ(ReactionId::DialogDone(47), "dialog47");
    EXPECT_EQ(ReactionId::TurnOnLightsOnDay(1), "TurnOnLights1");
}

}  // namespace
}  // namespace ng
