// The three retro effects by their pixels, on desktop GL and on the phones' GLES 3.0.
#include "support/RenderFixture.h"

#include <set>

#include "engine/core/SceneObject.h"
#include "engine/render/Volume.h"
#include "postfx/DitheringPass.h"
#include "postfx/FogPass.h"
#include "postfx/PixelationPass.h"

namespace ng {
namespace {

// The bool parameter selects the graphics context: false for desktop GL, true for GLES 3.0.
class PostfxPass : public RenderFixture, public ::testing::WithParamInterface<bool> {
  protected:
    // A camera with post-processing at the origin looking along +z, one global volume.
    void OpenScene() {
        Open(320, 180, GetParam());
        // Returning here does not end the calling test, so each test repeats the check and stops
        // quietly when no renderer could be opened.
        if (!renderer_) return;
        AddCamera({0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 0.0f});
        camera_->renderPostProcessing = true;
        camera_->clearFlags = CameraClearFlags::SolidColor;
        camera_->backgroundColor = Color(0.0f, 0.0f, 0.0f, 1.0f);
        profile_ = std::make_shared<VolumeProfile>();
        auto* volume = sim_->scene().CreateObject("Volume")->AddComponent<Volume>();
        // The volume and the fixture share one profile, so effects added or values changed later
        // through profile_ act on the next rendered frame.
        volume->profile = profile_;
    }
    // Light does not affect this material, so the colour expected at a pixel is known before any
    // effect is applied.
    std::shared_ptr<Material> UnlitMaterial(const Color& color) {
        auto m = Material::Create("Unlit");
        m->SetColor("_Color", color);
        return m;
    }
    // The lit corner of a room: smooth light falloff, so many distinct colours.
    void AddLitRoom() {
        AddMesh("Floor", cube_, LitMaterial(Color(0.6f, 0.55f, 0.5f, 1.0f)), {0.0f, -0.05f, 5.0f},
                {12.0f, 0.1f, 12.0f});
        AddMesh("Box", cube_, LitMaterial(Color(0.9f, 0.3f, 0.2f, 1.0f)), {-0.8f, 0.5f, 4.0f});
        AddMesh("Crate", cube_, LitMaterial(Color(0.2f, 0.5f, 0.9f, 1.0f)), {1.0f, 0.7f, 5.0f});
        Light* lamp = AddLight(LightType::Spot, {0.0f, 3.0f, 3.0f}, {70.0f, 0.0f, 0.0f},
                               Color(1.0f, 0.9f, 0.7f, 1.0f), 3.0f, 10.0f);
        lamp->spotAngle = 100.0f;
    }
    static std::size_t DistinctColours(const Image& image) {
        std::set<std::uint32_t> colours;
        // Steps over four bytes per pixel and packs red, green and blue into one number, leaving
        // alpha out: 255, 0, 85 becomes 0xFF0055.
        for (std::size_t i = 0; i < image.pixels.size(); i += 4)
            colours.insert(std::uint32_t(image.pixels[i]) << 16 | std::uint32_t(image.pixels[i + 1]) << 8 |
                           image.pixels[i + 2]);
        return colours.size();
    }

    std::shared_ptr<VolumeProfile> profile_;
};

TEST_P(PostfxPass, PixelationLeavesBlocksOfOneColourOnFewerColours) {
    OpenScene();
    if (!renderer_) return;
    renderer_->AddFeature(std::make_unique<PixelationRenderFeature>());
    Pixelation* pixelation = profile_->Add<Pixelation>(true);
    pixelation->widthPixelation.value = 40;  // blocks of 8 x 9 pixels
    pixelation->heightPixelation.value = 20;
    pixelation->colorPrecision.value = 4;  // 0, 85, 170, 255 per channel
    AddLitRoom();

    camera_->renderPostProcessing = false;
    // The feature is already installed, so switching post-processing off on the camera gives the
    // same scene without the effect for comparison.
    const Image plain = RenderFrames(2);
    camera_->renderPostProcessing = true;
    const Image pixelated = RenderFrames(1);
    Keep(plain, "_plain");
    Keep(pixelated);

    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 320; ++x) {
            const glm::vec4 c = Pixel(pixelated, x, y);
            // Integer division finds the first pixel of the block: pixel 13, 20 is compared with
            // pixel 8, 18. A fatal assertion stops at the first mismatch instead of reporting
            // thousands.
            ASSERT_EQ(c, Pixel(pixelated, x / 8 * 8, y / 9 * 9)) << "block of pixel " << x << ", " << y;
            for (int channel = 0; channel < 3; ++channel) {
                const int level = int(std::lround(c[channel] * 255.0f));
                ASSERT_EQ(level % 85, 0) << "four levels per channel, got " << level;
            }
        }
    EXPECT_GT(DistinctColours(plain), 100u);
    // Four levels in three channels allow 64 colours, so this bound is tighter than the level
    // check above; the next one rules out a blank frame.
    EXPECT_LT(DistinctColours(pixelated), 30u);
    EXPECT_GT(DistinctColours(pixelated), 3u) << "still a picture";
}

// The Bayer matrix of `size` cells a side by its recursive definition: each quarter of the
// matrix is the half-size one times four, plus 0, 2, 3 and 1.
std::vector<int> BayerMatrix(int size) {
    // The size must be a power of two, so that halving ends here and y / half and x / half stay 0
    // or 1 as indices into offset.
    if (size == 1) return {0};
    const int half = size / 2;
    const std::vector<int> inner = BayerMatrix(half);
    const int offset[2][2] = {{0, 2}, {3, 1}};  // [row][column], rows from the bottom
    std::vector<int> m(std::size_t(size * size));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            m[std::size_t(y * size + x)] =
                4 * inner[std::size_t(y % half * half + x % half)] + offset[y / half][x / half];
    // Holds each rank from 0 to size * size - 1 once. For size 4, the cell at x 1, y 2 takes 2
    // from the inner matrix and 3 from its quarter: 4 * 2 + 3 = 11.
    return m;
}

TEST_P(PostfxPass, DitheringTurnsFlatGreyIntoTheChosenMatrix) {
    OpenScene();
    if (!renderer_) return;
    renderer_->AddFeature(std::make_unique<DitheringRenderFeature>());
    Dithering* dithering = profile_->Add<Dithering>(true);
    dithering->ditherThreshold.value = 1;  // each channel on or off
    dithering->ditherStrength.value = 1;

    struct Case {
        int patternIndex;
        float grey;
        int scale;
        int size;  // matrix cells a side
    };
    // Pattern indices 0 to 3 go with matrices of 2, 4, 8 and 16 cells a side; scales above 1 make
    // a cell cover several pixels.
    const Case cases[] = {{0, 0.5f, 1, 2},  {1, 0.25f, 1, 4}, {1, 0.25f, 2, 4},
                          {1, 0.75f, 1, 4}, {2, 0.5f, 1, 8},  {3, 0.32f, 3, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "pattern " << c.patternIndex << ", grey " << c.grey << ", scale " << c.scale);
        dithering->patternIndex.value = c.patternIndex;
        dithering->ditherScale.value = float(c.scale);
        // No mesh is added in this test, so the background alone fills the image with one flat
        // grey.
        camera_->backgroundColor = Color(glm::vec3(c.grey), 1.0f);
        const Image image = RenderFrames(1);

        const std::vector<int> matrix = BayerMatrix(c.size);
        // The threshold is compared with the rounded value, not the requested one: 0.25 is stored
        // as 64 / 255, about 0.251.
        const float stored = std::round(c.grey * 255.0f) / 255.0f;  // the 8-bit image's grey
        const int cells = c.size * c.size;
        int lit = 0;
        for (int y = 0; y < 180; ++y)
            for (int x = 0; x < 320; ++x) {
                const glm::vec4 p = Pixel(image, x, y);
                ASSERT_TRUE(p.r == 0.0f || p.r == 1.0f) << "two levels only";
                // Image rows count from the top but matrix rows from the bottom, hence 179 - y. At
                // scale 3 and size 16, pixel 7, 170 falls in cell 2, 3.
                const int cx = x / c.scale % c.size,
                          cy = (179 - y) / c.scale % c.size;  // from the bottom-left
                const int rank = matrix[std::size_t(cy * c.size + cx)];
                // High ranks light first. For grey 0.25 and 16 cells the limit is about 0.749, so
                // ranks 12 to 15 are lit, a quarter of the cells.
                const bool expected = (float(rank) + 0.5f) / float(cells) >= 1.0f - stored;
                ASSERT_EQ(p.r == 1.0f, expected) << "pixel " << x << ", " << y << " of rank " << rank;
                lit += p.r == 1.0f;
            }
        // The tolerance covers matrices cut off at the image edge: at scale 3 the 16-cell one is
        // 48 pixels wide, which does not divide 320 or 180.
        EXPECT_NEAR(float(lit) / (320.0f * 180.0f), c.grey, 0.02f) << "the grey's share is lit";
    }

    // The last case's grey of 0.32 and the two-level threshold are still set, so a grey pixel
    // shows that strength alone turns the effect off.
    dithering->ditherStrength.value = 0;
    const Image kept = RenderFrames(1);
    EXPECT_NEAR(Pixel(kept, 100, 100).r, 0.32f, 0.01f) << "no strength, no dithering";
}

TEST_P(PostfxPass, FogCoversFarLowPixelsAndLeavesNearOnes) {
    OpenScene();
    if (!renderer_) return;
    renderer_->AddFeature(std::make_unique<FogRenderFeature>());
    Fog* fog = profile_->Add<Fog>(true);
    fog->fogColor.value = Color(0.0f, 0.0f, 1.0f, 1.0f);
    fog->fogNear.value = 5;
    fog->fogFar.value = 30;
    fog->fogAltScale.value = 10;
    // Without noise the cover depends only on distance and height, which keeps the limits below
    // repeatable.
    fog->noiseStrength.value = 0;
    const Color red(1.0f, 0.0f, 0.0f, 1.0f);
    MeshRenderer* nearBox = AddMesh("Near", cube_, UnlitMaterial(red), {1.5f, 0.5f, 3.0f});
    MeshRenderer* farLow =
        AddMesh("FarLow", cube_, UnlitMaterial(red), {-6.0f, 1.0f, 40.0f}, glm::vec3(4.0f));
    MeshRenderer* farHigh =
        AddMesh("FarHigh", cube_, UnlitMaterial(red), {6.0f, 18.0f, 40.0f}, glm::vec3(4.0f));

    const Image image = RenderFrames(2);
    Keep(image);
    // Reads the pixel at a box's projected centre. It is bound to the first image, so the
    // half-alpha frame below is read directly.
    auto at = [&](const MeshRenderer* r) {
        const glm::ivec2 p = PixelOf(r->transform().position());
        return Pixel(image, p.x, p.y);
    };
    // The boxes are pure red and the fog pure blue, so the red left shows the box and the blue
    // shows the cover.
    EXPECT_GT(at(nearBox).r, 0.97f) << "nearer than fogNear: untouched";
    EXPECT_LT(at(nearBox).b, 0.03f);
    EXPECT_GT(at(farLow).b, 0.85f) << "past fogFar, near the ground: fog";
    EXPECT_LT(at(farLow).r, 0.15f);
    EXPECT_GT(at(farHigh).r, 0.7f) << "high above the ground the fog is thin";

    fog->fogColor.value.a = 0.5f;
    const Image half = RenderFrames(1);
    const glm::ivec2 p = PixelOf(farLow->transform().position());
    // Half of the nearly full cover seen before: about 0.9 * 0.5 = 0.45.
    EXPECT_NEAR(Pixel(half, p.x, p.y).b, 0.45f, 0.08f) << "alpha caps the cover";
}

// Runs each test above once per context, with the context's name as the suffix in the test's name.
INSTANTIATE_TEST_SUITE_P(Contexts, PostfxPass, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Gles30" : "Core33"; });

}  // namespace
}  // namespace ng
