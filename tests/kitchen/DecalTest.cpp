// Decals shrink away seven seconds after they appear and are then removed.
#include <gtest/gtest.h>

#include "KitchenFixture.h"
#include "kitchen/DecalSelfDestroy.h"

namespace ng::test {
namespace {

// Steps one decal through its waiting, shrinking and removal, with checks on both sides of each
// time limit.
struct KitchenDecal : KitchenFixture {};

TEST_F(KitchenDecal, ADecalShrinksAfterSevenSecondsAndIsGoneATenthLater) {
    SceneObject* splat = Object("Splat", {1, 0.01f, 1});
    splat->transform().SetLocalScale(glm::vec3(0.5f));
    SceneObject* visible = Object("Decal", {0, 0, 0}, &splat->transform());
    splat->AddComponent<DecalSelfDestroy>()->decalChild = visible;
    // The Ref turns false once the decal is destroyed, which a raw pointer could not tell.
    Ref<SceneObject> decal = splat;
    Seconds(7.0f);
    EXPECT_EQ(visible->transform().localScale(), glm::vec3(1.0f)) << "untouched for seven seconds";
    Seconds(0.06f);
    const float shrinking = visible->transform().localScale().x;
    EXPECT_LT(shrinking, 0.5f) << "it shrinks from the decal object's own scale";
    EXPECT_GT(shrinking, 0.0f);
    // This is 7.14 s after the start: the shrink is over, but the decal exists until about 7.2 s.
    // The last wait ends at 7.3 s.
    Seconds(0.08f);
    ASSERT_TRUE(decal);
    EXPECT_LT(visible->transform().localScale().x, 0.01f) << "all but gone 7.1 s after it appeared";
    Seconds(0.16f);
    EXPECT_FALSE(decal) << "and removed a tenth of a second later";
}

}  // namespace
}  // namespace ng::test
