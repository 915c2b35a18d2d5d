// The interface overlay drawn over the scene, and the free camera that stands in for the player.
#include "support/RenderFixture.h"

#include <chrono>

#include "engine/core/FrameLimiter.h"
#include "engine/render/FreeCamera.h"
#include "engine/render/NoneRenderer.h"
#include "engine/ui/UiDraw.h"

namespace ng {
namespace {

// Appends a rectangle as four vertices, two triangles sharing the diagonal from min to max, and
// one command. Texture coordinate (0, 0) goes to the min corner. The default clip of zeros leaves
// the quad unclipped.
void AddQuad(UiDrawList& list, glm::vec2 min, glm::vec2 max, Color color, const Image* texture,
             glm::ivec4 clip = {}) {
    // Both offsets are taken before anything is appended. For the second quad base is 4 and first
    // is 6, giving the indices 4, 5, 6, 4, 6, 7.
    auto base = std::uint32_t(list.vertices.size());
    list.vertices.push_back({min, {0, 0}, color});
    list.vertices.push_back({{max.x, min.y}, {1, 0}, color});
    list.vertices.push_back({max, {1, 1}, color});
    list.vertices.push_back({{min.x, max.y}, {0, 1}, color});
    auto first = std::uint32_t(list.indices.size());
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) list.indices.push_back(base + i);
    list.commands.push_back({texture, first, 6, clip});
}

class RenderOverlay : public RenderFixture {};

// Hands the renderer a list of our own after the interface module has handed over its list.
struct OverlaySource : EngineModule {
    // Not owned, and read again every frame, so the list must stay alive while frames are
    // rendered. With null nothing of ours is drawn.
    const UiDrawList* list = nullptr;
    void AfterLookAt() override { Engine::current().Find<Renderer>()->SubmitUi(list); }
};

TEST_F(RenderOverlay, PlainTextCoverageAndClipping) {
    Open(160, 90);
    AddCamera({0, 0, 0}, {0, 0, 0});
    camera_->clearFlags = CameraClearFlags::SolidColor;
    // Text coverage: the left half of the glyph image is ink.
    Image glyph;
    glyph.width = 4;
    glyph.height = 4;
    glyph.format = Image::Format::R8;
    glyph.pixels = {255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0};
    UiDrawList list;
    AddQuad(list, {10, 10}, {40, 40}, Color(1, 0, 0, 1), nullptr);
    // The four texels stretch over 32 pixels, 8 each, so the ink ends at x 66. The pixels checked
    // below, 55 and 77, keep well away from that edge, where filtering could blur the result.
    AddQuad(list, {50, 10}, {82, 42}, Color(1, 1, 1, 1), &glyph);
    // The clip is x, y, width and height: it leaves x 100 to 110 and y 10 to 20 of a much larger
    // quad. The checks at (120, 15) and (105, 30) step out of it on one axis each.
    AddQuad(list, {90, 0}, {160, 90}, Color(0, 1, 0, 1), nullptr, {100, 10, 10, 10});

    auto& source = sim_->engine().AddModule<OverlaySource>();
    source.list = &list;
    Image image = RenderFrames();
    Keep(image);
    EXPECT_GT(Pixel(image, 20, 20).r, 0.95f) << "top-left origin, y down";
    EXPECT_LT(Pixel(image, 20, 60).r, 0.05f);
    EXPECT_GT(Pixel(image, 55, 20).g, 0.95f) << "ink";
    EXPECT_LT(Pixel(image, 77, 20).g, 0.05f) << "no ink";
    EXPECT_GT(Pixel(image, 105, 15).g, 0.95f) << "inside the clip";
    EXPECT_LT(Pixel(image, 120, 15).g, 0.05f) << "outside the clip";
    EXPECT_LT(Pixel(image, 105, 30).g, 0.05f);
    EXPECT_EQ(renderer_->stats().uiCommands, 3);

    // The list is per frame: not submitted, not drawn.
    source.list = nullptr;
    Image next = RenderFrames();
    EXPECT_LT(Pixel(next, 20, 20).r, 0.05f);
}

TEST(RenderFreeCamera, WalksAndLooksWithTheInputAxes) {
    SimHarness sim;
    SceneObject* o = sim.scene().CreateObject("Camera");
    o->AddComponent<Camera>();
    auto* free = o->AddComponent<FreeCamera>();
    free->moveSpeed = 3.0f;
    sim.input().SetAxis("Vertical", 1.0f);
    sim.Step(31);  // the axis takes effect the frame after it is set
    // Of the 31 steps 30 move the camera: 3 units a second for half a second is 1.5. The tolerance
    // of 0.06 allows for about one frame's movement, 0.05.
    EXPECT_NEAR(o->transform().position().z, 3.0f * 30.0f / 60.0f, 0.06f);
    EXPECT_NEAR(o->transform().position().x, 0.0f, 1e-4f);

    sim.input().SetAxis("Vertical", 0.0f);
    sim.input().SetAxis("Mouse X", 10.0f);
    sim.Step(3);
    sim.input().SetAxis("Mouse X", 0.0f);
    sim.Step(2);
    float yaw = o->transform().eulerAngles().y;
    // The bounds settle the direction of the turn and a sensible size, without tying the test to
    // one exact sensitivity.
    EXPECT_GT(yaw, 10.0f) << "the mouse turns the camera to the right";
    EXPECT_LT(yaw, 90.0f);
}

TEST(RenderFrameLimiter, HoldsTheTargetRate) {
    using Clock = std::chrono::steady_clock;
    FrameLimiter limiter;
    // The first wait has no earlier frame to measure from, so it is made before the clock starts
    // and only sets the reference.
    limiter.Wait(100);
    const auto start = Clock::now();
    float measured = 0.0f;
    for (int i = 0; i < 5; ++i) measured += limiter.Wait(100);
    const float elapsed = std::chrono::duration<float>(Clock::now() - start).count();
    // Five frames at 100 a second take 50 ms, with 1 ms of slack. There is no upper bound, as a
    // busy machine may wake the thread late; the reported times must then grow along with the real
    // ones.
    EXPECT_GE(elapsed, 0.049f);
    EXPECT_NEAR(measured, elapsed, 0.01f) << "the frame times add up to the real time";
}

}  // namespace
}  // namespace ng
