// A bun's sauces: each completes once, with the combine sound, and shows itself on the bun.
#include <gtest/gtest.h>

#include "kitchen/Bun.h"
#include "player/KioskFixture.h"

namespace ng::test {
namespace {

struct KitchenBun : KioskFixture {};

TEST_F(KitchenBun, ASauceCompletesOnTheFortyFirstSqueezeFrame) {
    Bun* bun = Item<Bun>("Bun", {1, 0.1f, 1}, "Bun");
    SceneObject* ketchup = Object("Ketchup", {0, 0, 0}, &bun->transform());
    SceneObject* mustard = Object("Mustard", {0, 0, 0}, &bun->transform());
    // Both sauce objects start hidden, so an active one later can only have been shown by the bun.
    ketchup->SetActive(false);
    mustard->SetActive(false);
    bun->ketchupObj = ketchup;
    bun->mustardObj = mustard;
    Step();

    // Calls the bun directly, without bottle or player, to pin the exact count: forty calls leave
    // the sauce unfinished and the next one completes it with the value at 8.
    for (int frame = 1; frame <= 40; ++frame) bun->AddKetchupValue();
    EXPECT_FALSE(bun->hasKetchup);
    EXPECT_FALSE(ketchup->activeSelf());
    bun->AddKetchupValue();
    EXPECT_TRUE(bun->hasKetchup);
    EXPECT_TRUE(ketchup->activeSelf());
    EXPECT_FLOAT_EQ(bun->ketchupValue, 8.0f);
    EXPECT_EQ(OneShots(scene, clickClip).size(), 1u);

    // Calls after completion are allowed. They must not repeat the sound, nor spill over into the
    // mustard.
    for (int frame = 0; frame < 10; ++frame) bun->AddKetchupValue();
    EXPECT_EQ(OneShots(scene, clickClip).size(), 1u) << "the sound plays once";
    EXPECT_GT(bun->ketchupValue, 8.0f) << "further squeezing only grows the value";
    EXPECT_FALSE(bun->hasMustard) << "the sauces are kept apart";
    EXPECT_FALSE(mustard->activeSelf());
}

}  // namespace
}  // namespace ng::test
