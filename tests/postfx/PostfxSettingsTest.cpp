// The effect controllers writing their profiles, and the passes as the renderer runs them
// (order, switches, errors, what reaches the material), on the none renderer.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/NoneRenderer.h"
#include "postfx/DitheringController.h"
#include "postfx/DitheringPass.h"
#include "postfx/FogController.h"
#include "postfx/FogPass.h"
#include "postfx/PixelationController.h"
#include "support/ContentFixture.h"
#include "support/SimHarness.h"

namespace ng {
namespace {

// GoogleTest builds a new fixture for each test, so each one starts with its own harness and
// scene. Nothing runs by itself: controllers write and cameras render when a test calls
// sim_.Step().
class PostfxSettings : public ::testing::Test {
  protected:
    // Puts the controller on an object of its own and hands it the profile before the test's first
    // Step. The returned pointer is borrowed from the scene and is there so a test can change the
    // controller's fields between frames.
    template <class T>
    T* AddController(std::shared_ptr<const VolumeProfile> profile) {
        auto* c = sim_.scene().CreateObject("Look")->AddComponent<T>();
        c->volumeProfile = std::move(profile);
        return c;
    }
    Camera* AddCamera() {
        Camera* camera = sim_.scene().CreateObject("Camera")->AddComponent<Camera>();
        // Without this flag the effect passes do not draw, as the end of the pass order test
        // shows.
        camera->renderPostProcessing = true;
        return camera;
    }

    SimHarness sim_;
};

// Three controllers share one profile, each with its own record in it. The test runs three frames:
// a first write, a repair of a foreign edit, and a frame in which switched-off controllers leave
// their records alone.
TEST_F(PostfxSettings, ControllersWriteTheirValuesEveryFrameUntilSwitchedOff) {
    auto profile = std::make_shared<VolumeProfile>();
    Dithering* dithering = profile->Add<Dithering>();
    Pixelation* pixelation = profile->Add<Pixelation>();
    Fog* fog = profile->Add<Fog>();
    auto* ditherer = AddController<DitheringController>(profile);
    auto* pixelator = AddController<PixelationController>(profile);
    auto* fogger = AddController<FogController>(profile);
    // Set before the first frame and away from the default, so that the 3 found in the record can
    // only have come through the controller.
    fogger->fogNear = 3.0f;
    sim_.Step();

    // The controllers' own defaults win over the records'.
    EXPECT_EQ(dithering->ditherThreshold.value, 1.0f);
    EXPECT_EQ(ditherer->dithering, dithering);
    EXPECT_EQ(pixelation->heightPixelation.value, 256.0f);
    EXPECT_EQ(pixelation->colorPrecision.value, 16.0f);
    EXPECT_EQ(fog->fogColor.value, Color(0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(fog->fogNear.value, 3.0f);
    EXPECT_FALSE(fog->fogNear.overrideState) << "values only; the flags stay as authored";

    // The record is edited behind the controller's back while patternIndex is changed on the
    // controller itself. After one frame the 99 is back to 1 and the index has become 2, so
    // writing goes one way, from controller to record.
    dithering->ditherThreshold.value = 99.0f;
    ditherer->patternIndex = 2;
    sim_.Step();
    EXPECT_EQ(dithering->ditherThreshold.value, 1.0f) << "an edit elsewhere is overwritten";
    EXPECT_EQ(dithering->patternIndex.value, 2);

    // Switched off first and changed afterwards: the 5 and the 64 stay in the controllers, while
    // the records keep the 2 and the 512 written in the earlier frames.
    ditherer->isEnabled = false;
    pixelator->isEnabled = false;
    ditherer->ditherScale = 5.0f;
    pixelator->widthPixelation = 64.0f;
    sim_.Step();
    EXPECT_EQ(dithering->ditherScale.value, 2.0f) << "switched off: the last values stay";
    EXPECT_EQ(pixelation->widthPixelation.value, 512.0f);
}

// Follows one fog controller through three states: a profile without a Fog record, a record added
// later to that same profile, and a different profile put in its place.
TEST_F(PostfxSettings, AMissingRecordIsLookedForUntilItComesAndOnlyOverriddenValuesReachTheCamera) {
    auto profile = std::make_shared<VolumeProfile>();
    auto* fogger = AddController<FogController>(profile);
    fogger->fogColor = Color(0.1f, 0.2f, 0.3f, 1.0f);
    fogger->fogFar = 40.0f;
    // Two frames without a record must pass quietly, leaving the controller's record pointer null
    // rather than failing or creating a record.
    sim_.Step(2);
    EXPECT_EQ(fogger->fog, nullptr);

    // The controller holds the same profile object, though through a pointer to const, so a record
    // added here is visible to it without assigning the profile again.
    Fog* fog = profile->Add<Fog>();
    // Only fogFar is marked as overriding. The controller writes both the distance and the colour
    // into the record, but just the distance may pass from there into the camera's blended
    // settings.
    fog->fogFar.overrideState = true;
    auto* volume = sim_.scene().CreateObject("Volume")->AddComponent<Volume>();
    volume->profile = profile;
    Camera* camera = AddCamera();
    sim_.Step();
    EXPECT_EQ(fogger->fog, fog) << "found on the next frame";
    EXPECT_EQ(fog->fogColor.value, fogger->fogColor);
    sim_.Step();  // the camera blends what the controller wrote last frame
    const Fog* current = camera->volumeStack().Get<Fog>();
    EXPECT_EQ(current->fogFar.value, 40.0f);
    EXPECT_EQ(current->fogColor.value, Color(1.0f)) << "override off: the record's default colour";

    auto other = std::make_shared<VolumeProfile>();
    Fog* otherFog = other->Add<Fog>();
    fogger->volumeProfile = other;
    // With this and the next line the test, the controller and the volume have all let go of the
    // first profile. The local fog pointer must not be read from here on, and the controller has
    // to take its record from the new profile instead of relying on the one it found before.
    profile.reset();
    volume->profile = other;
    sim_.Step();
    EXPECT_EQ(fogger->fog, otherFog) << "a new profile, a new record";
}

// A pass whose shader does not exist.
class MissingShaderPass : public EffectPass {
  public:
    // The base constructor takes kNames before any member of this class is initialised, which
    // works because kNames is a static constant and needs no object.
    MissingShaderPass() : EffectPass(RenderPassEvent::BeforeRenderingPostProcessing, kNames) {}
    static constexpr Names kNames{"PostEffect/Nothing", "Render Nothing", "_TempTargetNothing"};

  protected:
    // Reports usable settings each time, so the missing material is the reason this pass does not
    // draw.
    bool FetchSettings(const VolumeStack&) override { return true; }
    void SetMaterialValues(Material&) override {}
};

// Owns its pass and lends the renderer a raw pointer to it, so the feature has to outlive any
// frame in which the pass is queued.
class MissingShaderFeature : public RendererFeature {
  public:
    std::unique_ptr<MissingShaderPass> pass;
    // The shader is looked up while the pass is constructed, which is why its error appears once
    // and not per frame.
    void Create() override { pass = std::make_unique<MissingShaderPass>(); }
    void AddRenderPasses(CameraRenderer& renderer, RenderingData&) override {
        renderer.EnqueuePass(pass.get());
    }
};

// Counts exact matches at error level over the harness's whole log. The log is not cleared between
// frames, so expected counts add up: 3 after three frames, 4 after the next.
auto CountLog(const SimHarness& sim, std::string_view text) {
    return std::count_if(sim.log().begin(), sim.log().end(),
                         [&](const LogMessage& m) { return m.level == LogLevel::Error && m.text == text; });
}

// Loads the game's own renderer asset and adds one pass that cannot work, to show that a failing
// pass logs its error without stopping the others.
TEST_F(PostfxSettings, TheGameListsTheEffectsInOrderAndEachDrawsOncePerFrame) {
    auto& renderer = *sim_.engine().Find<NoneRenderer>();
    renderer.SetTracing(true);
    ASSERT_TRUE(renderer.LoadRendererAsset("render/Renderer.json"));
    renderer.AddFeature(std::make_unique<MissingShaderFeature>());
    // Checked before the first Step, so the error must come from adding the feature and not from
    // rendering.
    EXPECT_EQ(CountLog(sim_, "Shader not found."), 1);
    Camera* camera = AddCamera();

    sim_.Step(3);
    // Holds the last frame only: three frames have run, yet each name appears once. "Render
    // Nothing" is absent because its pass has no material.
    EXPECT_EQ(renderer.executedLists(),
              (std::vector<std::string>{"Render Fog Effects", "Render Pixelation Effects",
                                        "Render Dithering Effects"}));
    // Three working effects with two blits each make 6; the pass without a material adds none.
    EXPECT_EQ(renderer.blitsLastFrame(), 6) << "a copy and a draw each";
    EXPECT_EQ(CountLog(sim_, "Material not created."), 3) << "every frame";
    EXPECT_EQ(CountLog(sim_, "Shader not found."), 1) << "once, when the pass was made";
    EXPECT_TRUE(HasFlag(camera->depthTextureMode, DepthTextureMode::Depth));

    // The pattern index reaches the shader as an integer, the colour as a colour.
    const auto& dithering = static_cast<const DitheringRenderFeature&>(*renderer.features()[2]);
    const auto& fog = static_cast<const FogRenderFeature&>(*renderer.features()[0]);
    const Material::Value* pattern =
        dithering.ditheringPass->material()->FindValue(Shader::PropertyToID("_PatternIndex"));
    ASSERT_NE(pattern, nullptr);
    EXPECT_EQ(pattern->type, ShaderValueType::Int);
    const Material::Value* colour = fog.fogPass->material()->FindValue(Shader::PropertyToID("_FogColor"));
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(colour->type, ShaderValueType::Color);
    EXPECT_EQ(colour->number, glm::vec4(1.0f)) << "the record's default, with no volume";

    camera->renderPostProcessing = false;
    // A fourth frame with the switch off raises the material error count from 3 to 4 although
    // nothing is drawn, so that check runs ahead of the switch.
    sim_.Step();
    EXPECT_TRUE(renderer.executedLists().empty()) << "post-processing off: the plain picture";
    EXPECT_EQ(CountLog(sim_, "Material not created."), 4) << "checked before the switch";
}

// Every setting of the look has a bound, kept alike by the profiles' records and by the
// controllers that write them; a line per bound, the two readers taking turns.
TEST(PostfxBounds, SettingsOutsideTheirBoundsAreRefusedAtTheirLine) {
    // Shared by all cases; each record case overwrites the same volumes/v.json before reading it.
    ScratchContent content;
    // Exactly one of record and controller is filled in per case, and that picks the reader. Some
    // values probe more than the range: the strength of 2 is refused though its override is off,
    // the colour fails on its fourth channel alone, and 1e39, too large for a float, is still
    // reported as written.
    const struct {
        std::string record;      // a profile's record, or "" for a controller in a scene
        std::string controller;  // the controller's type
        std::string field;
        std::string error;
    } cases[] = {
        {"Dithering", "", "\"patternIndex\": 4",
         "Dithering.patternIndex: must lie in 0..3 (matrices of 2, 4, 8 and 16 cells a side), found 4"},
        {"", "DitheringController", "\"patternIndex\": -1",
         "DitheringController.patternIndex: must lie in 0..3 (matrices of 2, 4, 8 and 16 cells a side), "
         "found -1"},
        {"", "DitheringController", "\"ditherThreshold\": 0",
         "DitheringController.ditherThreshold: must lie in 1..65536 steps, found 0"},
        {"Dithering", "", "\"ditherScale\": 0", "Dithering.ditherScale: must lie in 1..256 pixels, found 0"},
        {"Dithering", "", "\"ditherStrength\": {\"value\": 2, \"override\": false}",
         "Dithering.ditherStrength: must lie in 0..1 of full, found 2"},
        {"", "PixelationController", "\"widthPixelation\": 1e6",
         "PixelationController.widthPixelation: must lie in 1..16384 blocks, found 1000000"},
        {"Pixelation", "", "\"colorPrecision\": 1",
         "Pixelation.colorPrecision: must lie in 2..65536 levels, found 1"},
        {"", "FogController", "\"fogDensity\": 11",
         "FogController.fogDensity: must lie in 0..10 per fog distance, found 11"},
        {"Fog", "", "\"fogFar\": 1e39", "Fog.fogFar: must lie in 0..100 metres, found 1e+39"},
        {"", "FogController", "\"fogThinning\": -1",
         "FogController.fogThinning: must lie in 0..1000 metres, found -1"},
        {"Fog", "", "\"noiseScale\": 5000",
         "Fog.noiseScale: must lie in 0..1000 hundredths of a metre, found 5000"},
        {"", "FogController", "\"fogColor\": [0.1, 0.1, 0.2, 2]",
         "FogController.fogColor: must lie in 0..1 of full, found 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        SimHarness sim;  // the game's types, records among them
        if (!c.record.empty()) {
            content.Write("volumes/v.json",
                          "{ \"records\": [ { \"type\": \"" + c.record + "\",\n" + c.field + " } ] }");
            std::string error;
            EXPECT_FALSE(VolumeProfile::FromContent("volumes/v.json", error));
            EXPECT_EQ(error, "volumes/v.json:2: " + c.error);
        } else {
            SimHarness sim;
            EXPECT_FALSE(
                sim.LoadSceneText("{\"objects\": [\n{\"name\": \"A\",\n\"components\": [{\"type\": \"" +
                                  c.controller + "\", " + c.field + "}]\n}]}\n"));
            EXPECT_EQ(sim.errors(), std::vector<std::string>{"test.json:3: A: " + c.error});
        }
    }
}

}  // namespace
}  // namespace ng
