// The spot light's shadow map is kept while nothing in its range changes, and redrawn in the very
// frame something moves, changes, appears or goes, on desktop GL and on GLES 3.0.
#include "support/RenderFixture.h"

#include "engine/core/SceneObject.h"

namespace ng {
namespace {

// Redraws of the shadow map are found by counting render passes: a frame that draws the map has
// one pass more than a still one. Each test opens the scene, lets the first frame draw the map,
// and stores a later still frame's count in passesWithoutShadow_; only then do the results of
// ShadowPasses mean redraws. The first test also compares floor pixels, to see that the kept map
// is really used and that the shadow lies where the item is.
class RenderShadowCache : public RenderFixture, public ::testing::WithParamInterface<bool> {
  protected:
    void OpenScene() {
        Open(320, 180, GetParam());
        // Without a renderer there is nothing to fill; this return leaves only OpenScene, so each
        // test repeats the check.
        if (!renderer_) return;
        AddCamera({0.0f, 5.0f, -5.0f}, {45.0f, 0.0f, 0.0f});
        AddMesh("Floor", cube_, LitMaterial(Color(0.8f, 0.8f, 0.8f, 1.0f)), {0.0f, -0.05f, 0.0f},
                {10.0f, 0.1f, 10.0f});
        item_ = AddMesh("Item", cube_, LitMaterial(Color(0.8f, 0.2f, 0.2f, 1.0f)), {0.0f, 1.5f, 0.0f},
                        glm::vec3(0.8f));
        lamp_ = AddLight(LightType::Spot, {0.0f, 4.0f, 0.0f}, {90.0f, 0.0f, 0.0f}, Color(1.0f), 3.0f, 10.0f);
        lamp_->spotAngle = 100.0f;
        lamp_->shadows = true;
    }
    // Brightness of the floor at a point on it.
    float FloorAt(const Image& image, glm::vec3 point) const {
        const glm::ivec2 p = PixelOf(point);
        return Pixel(image, p.x, p.y).g;
    }
    // Steps the simulation itself and sums the passes above the still-frame count, so the calls
    // advance the scene by that many frames.
    int ShadowPasses(int frames = 1) {
        int drawn = 0;
        for (int i = 0; i < frames; ++i) {
            sim_->Step();
            drawn += renderer_->stats().passes - passesWithoutShadow_;
        }
        return drawn;
    }

    MeshRenderer* item_ = nullptr;
    Light* lamp_ = nullptr;
    int passesWithoutShadow_ = 0;
};

TEST_P(RenderShadowCache, AStillSceneKeepsItsMapAndAMovingItemCastsInTheFrameItMoves) {
    OpenScene();
    if (!renderer_) return;
    // Where the light throws the item's centre onto the floor.
    auto shadowOf = [&](glm::vec3 at) {
        const glm::vec3 light = lamp_->transform().position();
        // Extends the line from the light through the point down to y = 0, so the point must lie
        // below the light. For (1.2, 1.5, 0) under the lamp at height 4 the factor is 4 / 2.5 =
        // 1.6, which lands at (1.92, 0, 0).
        return light + (at - light) * (light.y / (light.y - at.y));
    };
    const glm::vec3 under = shadowOf(item_->transform().position());
    // This is the shadow's place after the last of the four steps below, 4 * 0.3 = 1.2, so the
    // same two floor points serve before and after the move.
    const glm::vec3 aside = shadowOf({1.2f, 1.5f, 0.0f});
    sim_->Step();
    // The first frame has no map to reuse and must draw one; the second changes nothing, and so
    // sets the baseline.
    const int firstFramePasses = renderer_->stats().passes;
    sim_->Step();
    passesWithoutShadow_ = renderer_->stats().passes;
    EXPECT_EQ(passesWithoutShadow_, firstFramePasses - 1) << "a still frame draws no shadow map";
    EXPECT_EQ(ShadowPasses(5), 0);

    Image image = RenderFrames();
    EXPECT_LT(FloorAt(image, under), FloorAt(image, aside) * 0.6f) << "the kept map still shadows";

    // The item crosses the light a step a frame; every frame's shadow is where the item is.
    for (int step = 1; step <= 4; ++step) {
        item_->transform().SetPosition({0.3f * float(step), 1.5f, 0.0f});
        image = RenderFrames();
        EXPECT_EQ(renderer_->stats().passes, passesWithoutShadow_ + 1) << "step " << step;
    }
    Keep(image);
    EXPECT_LT(FloorAt(image, aside), FloorAt(image, under) * 0.6f) << "the shadow followed the item";
    EXPECT_EQ(ShadowPasses(3), 0) << "still again";
}

TEST_P(RenderShadowCache, ChangesThatRedrawTheMap) {
    OpenScene();
    if (!renderer_) return;
    sim_->Step(2);
    passesWithoutShadow_ = renderer_->stats().passes;
    MeshRenderer* other = AddMesh("Other", cube_, LitMaterial(Color(0.2f)), {-1.5f, 1.0f, 0.0f});
    other->object().SetActive(false);
    // The new object is already inactive when this frame runs, so the first case starts from a
    // settled scene in which it has not yet cast.
    sim_->Step();
    auto otherCube = std::make_shared<Mesh>();
    otherCube->data = MakeCubeData(Color(0.5f));

    struct Case {
        const char* change;
        std::function<void()> apply;
        int redraws;
    };
    // The cases run in order on one scene, each from the state the last one left: the second hides
    // the other cube, so that it can later appear at z = 40, well beyond the lamp's range of 10,
    // and finally come back.
    const Case cases[] = {
        {"a caster appears", [&] { other->object().SetActive(true); }, 1},
        {"a caster goes", [&] { other->object().SetActive(false); }, 1},
        {"its mesh is swapped", [&] { item_->mesh = otherCube; }, 1},
        {"it stops casting", [&] { item_->castShadows = false; }, 1},
        {"it casts again", [&] { item_->castShadows = true; }, 1},
        {"the light turns",
         [&] {
             lamp_->transform().SetEulerAngles({85.0f, 0.0f, 0.0f});
         },
         1},
        {"the light's cone widens", [&] { lamp_->spotAngle = 110.0f; }, 1},
        {"only the light's colour changes", [&] { lamp_->color = Color(1.0f, 0.5f, 0.5f, 1.0f); }, 0},
        {"something appears far outside its range",
         [&] {
             other->transform().SetPosition({0.0f, 1.0f, 40.0f}), other->object().SetActive(true);
         },
         0},
        {"it moves on out there",
         [&] {
             other->transform().SetPosition({3.0f, 1.0f, 40.0f});
         },
         0},
        {"it comes into the light",
         [&] {
             other->transform().SetPosition({-1.5f, 1.0f, 0.0f});
         },
         1},
    };
    for (const Case& c : cases) {
        c.apply();
        EXPECT_EQ(ShadowPasses(), c.redraws) << c.change;
        // Two more frames without a change must add nothing, so a change may not leave the map
        // being redrawn for good.
        EXPECT_EQ(ShadowPasses(2), 0) << c.change << ", then still";
    }
}

INSTANTIATE_TEST_SUITE_P(Contexts, RenderShadowCache, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Gles30" : "Core33"; });

}  // namespace
}  // namespace ng
