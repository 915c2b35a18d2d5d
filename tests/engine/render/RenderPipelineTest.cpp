// Render passes at named points of the frame, the command lists they record, and what reaches the
// shaders: checked on the none backend (order) and on GL (pixels).
#include "support/ContentFixture.h"
#include "support/RenderFixture.h"

#include "engine/render/NoneRenderer.h"
#include "engine/render/RenderPipeline.h"

namespace ng {
namespace {

// A pass the way the effects write theirs: copy the camera image aside, draw it back through a
// material.
class TestEffectPass : public RenderPass {
  public:
    TestEffectPass(RenderPassEvent event, std::string name, std::shared_ptr<Material> material)
        : RenderPass(event), name_(std::move(name)), material_(std::move(material)) {}
    // Set by the feature each time it enqueues the pass. Execute both reads this image and draws
    // back into it.
    RenderTargetId currentTarget;
    void Execute(RenderContext& context, RenderingData& data) override {
        // Decided when the pass runs, not when it is enqueued: with post-processing off the pass
        // is still in the queue but records no list at all.
        if (!data.cameraData.postProcessEnabled) return;
        // The list is borrowed from the pool under the pass's name, which is how the order test
        // recognises it. It goes back only after the context has executed it, since the pool may
        // then hand it to someone else.
        CommandList* list = CommandListPool::Get(name_);
        int temp = Shader::PropertyToID("_TempTargetTest");
        list->GetTemporaryImage(temp, data.cameraData.scaledPixelWidth, data.cameraData.scaledPixelHeight);
        // The image is copied aside first because a shader should not sample the image it is
        // drawing into. Each run therefore makes two blits, also with a null material, as in the
        // order test.
        list->Blit(currentTarget, RenderTargetId::Temporary(temp));
        list->Blit(RenderTargetId::Temporary(temp), currentTarget, material_.get(), 0);
        context.ExecuteCommandList(*list);
        CommandListPool::Release(list);
    }

  private:
    std::string name_;
    std::shared_ptr<Material> material_;
};

class TestEffectFeature : public RendererFeature {
  public:
    TestEffectFeature(RenderPassEvent event, std::string name, std::shared_ptr<Material> material)
        : event_(event), name_(std::move(name)), material_(std::move(material)) {}
    // Copies the name and material instead of moving them out, so calling it again would build an
    // equal pass.
    void Create() override { pass_ = std::make_unique<TestEffectPass>(event_, name_, material_); }
    void AddRenderPasses(CameraRenderer& renderer, RenderingData&) override {
        // Asked for anew whenever passes are added, not kept from Create, so that the pass follows
        // whichever image is the camera's at that time.
        pass_->currentTarget = renderer.cameraColorTarget();
        // The renderer receives a plain pointer while the feature keeps ownership, so the feature
        // must live until the queued passes have run.
        renderer.EnqueuePass(pass_.get());
    }

  private:
    RenderPassEvent event_;
    std::string name_;
    std::shared_ptr<Material> material_;
    std::unique_ptr<TestEffectPass> pass_;
};

TEST(RenderPipeline, PassesRunByPointThenInTheOrderTheyCame) {
    SimHarness sim;
    auto& renderer = *sim.engine().Find<NoneRenderer>();
    renderer.SetTracing(true);
    using E = RenderPassEvent;
    // The early pass is added between the two late ones. Seeing it first shows that the event
    // decides, and "late a" before "late b" shows that passes at the same point keep the order in
    // which they were added.
    renderer.AddFeature(
        std::make_unique<TestEffectFeature>(E::BeforeRenderingPostProcessing, "late a", nullptr));
    renderer.AddFeature(std::make_unique<TestEffectFeature>(E::AfterRenderingOpaques, "early", nullptr));
    renderer.AddFeature(
        std::make_unique<TestEffectFeature>(E::BeforeRenderingPostProcessing, "late b", nullptr));
    SceneObject* o = sim.scene().CreateObject("Camera");
    Camera* camera = o->AddComponent<Camera>();
    camera->renderPostProcessing = true;

    sim.Step();
    EXPECT_EQ(renderer.executedLists(), (std::vector<std::string>{"early", "late a", "late b"}));
    // Three passes with two blits each.
    EXPECT_EQ(renderer.blitsLastFrame(), 6);
    sim.Step();
    // Still three after a second step, so the record covers one frame and does not pile up.
    EXPECT_EQ(renderer.executedLists().size(), 3u) << "every frame, once each";

    camera->renderPostProcessing = false;
    sim.Step();
    EXPECT_TRUE(renderer.executedLists().empty());
}

// Does nothing when drawn; it exists so that a renderer asset can ask for it by name.
class NamedTestFeature : public RendererFeature {
  public:
    void Create() override {}
    void AddRenderPasses(CameraRenderer&, RenderingData&) override {}
};

TEST(RenderPipeline, RendererAssetNamesFeatures) {
    ScratchContent content;
    // The name has to be registered before the asset is loaded, as loading looks it up. The
    // registry is static, so the entry stays for tests that follow in this process.
    RendererFeatureTypes::Add<NamedTestFeature>("NamedTestFeature");
    content.Write("render/Renderer.json", R"({ "features": ["NamedTestFeature", "NoSuchFeature"] })");
    SimHarness sim;
    auto& renderer = *sim.engine().Find<NoneRenderer>();
    // One unknown name makes the load report failure, yet the feature that was recognised is kept
    // and the message gives the file and line.
    EXPECT_FALSE(renderer.LoadRendererAsset("render/Renderer.json"));
    ASSERT_EQ(renderer.features().size(), 1u);
    EXPECT_EQ(renderer.features()[0]->name, "NamedTestFeature");
    EXPECT_TRUE(sim.LogContains("render/Renderer.json:1: unknown renderer feature 'NoSuchFeature'"));
}

class RenderPipelineGl : public RenderFixture {};

TEST_F(RenderPipelineGl, EffectValuesAndSourceReachTheShader) {
    Open(96, 64);
    std::string error;
    // Left half: the values as colour; right half: the source image inverted.
    auto shader = Shader::FromText(
        "Test/Effect",
        "#property _MainTex texture white\n#zwrite off\n#ztest always\n#cull off\n"
        "#vertex\n#include \"Common/FullScreenVertex.glsl\"\n"
        "#fragment\nin vec2 v_UV;\nuniform sampler2D _MainTex;\nuniform float _Amount;\n"
        "uniform int _Steps;\nuniform vec4 _Tint;\nout vec4 fragColor;\n"
        "void main() {\n"
        "  if (v_UV.x < 0.5) fragColor = vec4(_Amount, float(_Steps) / 10.0, _Tint.b, 1.0);\n"
        "  else fragColor = vec4(1.0 - texture(_MainTex, v_UV).rgb, 1.0);\n}\n",
        error);
    ASSERT_TRUE(shader) << error;
    auto material = std::make_shared<Material>(shader);
    // Each kind of value ends up in its own colour channel on the left half: the float as red
    // 0.25, the integer as green 7 / 10 = 0.7, and the tint's blue as 0.5. A wrong channel
    // therefore tells which setter failed.
    material->SetFloat("_Amount", 0.25f);
    material->SetInt("_Steps", 7);
    material->SetColor("_Tint", Color(0.0f, 0.0f, 0.5f, 1.0f));
    renderer_->AddFeature(std::make_unique<TestEffectFeature>(RenderPassEvent::BeforeRenderingPostProcessing,
                                                              "Render Test Effects", material));
    AddCamera({0, 0, 0}, {0, 0, 0});
    camera_->clearFlags = CameraClearFlags::SolidColor;
    camera_->backgroundColor = Color(0.2f, 0.4f, 0.6f, 1.0f);

    // The feature is already installed, so this first image shows that turning post-processing off
    // is enough to leave the picture untouched.
    camera_->renderPostProcessing = false;
    Image plain = RenderFrames();
    glm::vec4 background = Pixel(plain, 70, 32);
    EXPECT_NEAR(background.b, 0.6f, 0.01f) << "no post-processing: the plain image";

    camera_->renderPostProcessing = true;
    Image image = RenderFrames();
    Keep(image);
    glm::vec4 values = Pixel(image, 20, 32);
    EXPECT_NEAR(values.r, 0.25f, 0.01f) << "float";
    EXPECT_NEAR(values.g, 0.7f, 0.01f) << "integer";
    EXPECT_NEAR(values.b, 0.5f, 0.01f) << "colour";
    glm::vec4 inverted = Pixel(image, 70, 32);
    // The right half is one minus the background: 1 - 0.2 = 0.8 in red and 1 - 0.6 = 0.4 in blue.
    // This proves that the blit's source arrived as _MainTex.
    EXPECT_NEAR(inverted.r, 0.8f, 0.01f);
    EXPECT_NEAR(inverted.b, 0.4f, 0.01f);
    EXPECT_GE(renderer_->stats().passes, 2);
}

// An effect that covers every pixel may trade images with the camera instead of being copied;
// one that blends over the camera's image, or leaves some of it undrawn, must find that image
// still there.
TEST_F(RenderPipelineGl, EffectsDrawnBackSeeTheCameraImageWhetherTheyCoverOrBlend) {
    // Builds a material from a small shader. The blend argument is a whole directive line, or
    // empty for an effect that overwrites. The colour argument is pasted in after "fragColor =",
    // so it may also carry a further statement, as the case with discard does.
    auto effect = [](const char* name, const char* blend, const char* colour) {
        std::string error;
        auto shader = Shader::FromText(
            name,
            std::string("#property _MainTex texture white\n#zwrite off\n#ztest always\n#cull off\n") + blend +
                "#vertex\n#include \"Common/FullScreenVertex.glsl\"\n"
                "#fragment\nin vec2 v_UV;\nuniform sampler2D _MainTex;\nout vec4 fragColor;\n"
                "void main() { vec3 source = texture(_MainTex, v_UV).rgb; fragColor = " +
                colour + "; }\n",
            error);
        // An EXPECT, because the fatal ASSERT macros work only in functions that return void and
        // this lambda returns a material.
        EXPECT_TRUE(shader) << error;
        return std::make_shared<Material>(shader);
    };
    struct Case {
        const char* what;
        std::vector<std::shared_ptr<Material>> effects;
        glm::vec3 expected;
        int x = 16;  // the pixel looked at, in a row across the middle
    };
    const glm::vec3 background(0.2f, 0.4f, 0.6f);
    // Inverting twice gives the background back only if the second effect reads the first one's
    // result. Half red over (0.2, 0.4, 0.6) gives (0.6, 0.2, 0.3); over the inverted (0.8, 0.6,
    // 0.4) it gives (0.9, 0.3, 0.2). The last case looks at x 8 of 32, in the discarded half,
    // where the old image must show through.
    const std::vector<Case> cases = {
        {"inverted twice",
         {effect("Test/InvertA", "", "vec4(1.0 - source, 1.0)"),
          effect("Test/InvertB", "", "vec4(1.0 - source, 1.0)")},
         background},
        {"half red blended over",
         {effect("Test/HalfRed", "#blend alpha\n", "vec4(1.0, 0.0, 0.0, 0.5)")},
         glm::mix(background, glm::vec3(1.0f, 0.0f, 0.0f), 0.5f)},
        {"inverted, then half red blended over",
         {effect("Test/InvertC", "", "vec4(1.0 - source, 1.0)"),
          effect("Test/HalfRedB", "#blend alpha\n", "vec4(1.0, 0.0, 0.0, 0.5)")},
         glm::mix(glm::vec3(1.0f) - background, glm::vec3(1.0f, 0.0f, 0.0f), 0.5f)},
        {"inverted on the right, the left half discarded",
         {effect("Test/RightInverted", "", "vec4(1.0 - source, 1.0); if (v_UV.x < 0.5) discard")},
         background,
         8},
    };
    for (const Case& c : cases) {
        // Called by hand, even before the first Open of the loop, so the fixture's TearDown must
        // cope with having no renderer open. The materials were built before the loop and outlive
        // each renderer.
        TearDown();  // a renderer of this case's features only
        Open(32, 32);
        int n = 0;
        // All effects of a case share one event, so they run in the order in which they are added
        // here.
        for (const auto& material : c.effects)
            renderer_->AddFeature(std::make_unique<TestEffectFeature>(
                RenderPassEvent::BeforeRenderingPostProcessing, "Effect " + std::to_string(n++), material));
        AddCamera({0, 0, 0}, {0, 0, 0});
        camera_->clearFlags = CameraClearFlags::SolidColor;
        camera_->backgroundColor = Color(background.r, background.g, background.b, 1.0f);
        camera_->renderPostProcessing = true;
        // A trade that went wrong might show only once an image comes round again, so one frame
        // would not be enough.
        for (int frame = 0; frame < 3; ++frame) {  // the traded images are reused frame after frame
            const glm::vec4 pixel = Pixel(RenderFrames(), c.x, 16);
            EXPECT_NEAR(pixel.r, c.expected.r, 0.02f) << c.what << ", frame " << frame;
            EXPECT_NEAR(pixel.g, c.expected.g, 0.02f) << c.what << ", frame " << frame;
            EXPECT_NEAR(pixel.b, c.expected.b, 0.02f) << c.what << ", frame " << frame;
        }
    }
}

}  // namespace
}  // namespace ng
