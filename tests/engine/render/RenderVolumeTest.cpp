// Settings volumes: records with override flags, blended by weight and priority into a camera's
// current settings, and profiles read from content.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/NoneRenderer.h"
#include "engine/render/Volume.h"
#include "support/ContentFixture.h"

namespace ng {
namespace {

// Each parameter is handed its record and a name, and that name is the key content files use. The
// third argument is the default that blending starts from.
class TestHaze : public VolumeComponent {
  public:
    VolumeParameter<float> density{this, "density", 1.0f};
    VolumeParameter<int> pattern{this, "pattern", 0};
    VolumeParameter<Color> tint{this, "tint", Color(1.0f)};
};

class RenderVolume : public ::testing::Test {
  protected:
    // Runs before every test, so the same type is registered several times under one name. Content
    // files and error messages use that name.
    void SetUp() override { VolumeComponentTypes::Add<TestHaze>("TestHaze"); }

    Volume* AddVolume(float weight, float priority, std::shared_ptr<const VolumeProfile> profile) {
        SceneObject* o = sim_.scene().CreateObject("Volume");
        auto* v = o->AddComponent<Volume>();
        v->weight = weight;
        v->priority = priority;
        v->profile = std::move(profile);
        return v;
    }
    // Passing true to Add turns the overrides on, which is why pattern blends without its flag
    // being set here. Only density's flag is then chosen by the caller.
    static std::shared_ptr<VolumeProfile> Profile(float density, int pattern, bool overrideDensity = true) {
        auto p = std::make_shared<VolumeProfile>();
        TestHaze* haze = p->Add<TestHaze>(true);
        haze->density.value = density;
        haze->density.overrideState = overrideDensity;
        haze->pattern.value = pattern;
        return p;
    }
    // The result refers into stack_, so a later Update can change what an earlier reference shows.
    TestHaze& Blend() {
        VolumeManager::instance().Update(stack_);
        return *stack_.Get<TestHaze>();
    }

    SimHarness sim_;
    VolumeStack stack_;
};

TEST_F(RenderVolume, NoVolumesGiveFreshRecords) {
    TestHaze& h = Blend();
    EXPECT_EQ(h.density.value, 1.0f);
    EXPECT_FALSE(h.density.overrideState);
}

TEST_F(RenderVolume, WeightsAndPrioritiesBlend) {
    struct Case {
        float weightA, priorityA, weightB, priorityB;
        float density;
        int pattern;
    };
    // Volume A: density 3, pattern 2. Volume B: density 5, pattern 4. Lower priority first.
    const Case cases[] = {
        {1.0f, 0.0f, 0.0f, 1.0f, 3.0f, 2},  // B weighs nothing
        {0.5f, 0.0f, 0.0f, 1.0f, 2.0f, 2},  // half way from the default 1 to 3; integers switch
        {1.0f, 0.0f, 0.5f, 1.0f, 4.0f, 4},  // A, then B half over it
        {0.5f, 1.0f, 1.0f, 0.0f, 4.0f, 2},  // B first, then A half over it
        {0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 0},
    };
    // Both volumes serve all the cases and only their weights and priorities change.
    Volume* a = AddVolume(0.0f, 0.0f, Profile(3.0f, 2));
    Volume* b = AddVolume(0.0f, 0.0f, Profile(5.0f, 4));
    // Every update has to start again from the defaults, or one case would leak into the next. In
    // the fourth, B at full weight gives 5, then A at half gives 5 + (3 - 5) * 0.5 = 4 and
    // switches pattern to 2. The last case, with no weight at all, must be back at 1 and 0.
    for (const Case& c : cases) {
        a->weight = c.weightA;
        a->priority = c.priorityA;
        b->weight = c.weightB;
        b->priority = c.priorityB;
        TestHaze& h = Blend();
        EXPECT_FLOAT_EQ(h.density.value, c.density) << c.weightA << " " << c.weightB;
        EXPECT_EQ(h.pattern.value, c.pattern) << c.weightA << " " << c.weightB;
    }
}

TEST_F(RenderVolume, OnlyOverriddenSettingsAndActiveVolumesCount) {
    // The test keeps its own writable pointer, so it can edit the profile while the volume uses
    // it.
    auto profile = Profile(3.0f, 2, /*overrideDensity=*/false);
    Volume* v = AddVolume(1.0f, 0.0f, profile);
    EXPECT_EQ(Blend().density.value, 1.0f) << "value written, override off: not blended";
    EXPECT_EQ(Blend().pattern.value, 2);

    profile->Get<TestHaze>()->density.overrideState = true;
    EXPECT_EQ(Blend().density.value, 3.0f) << "profiles are live";
    v->SetEnabled(false);
    EXPECT_EQ(Blend().density.value, 1.0f);
    // Enabled again first, so that the default seen at the end comes from the destruction and not
    // from the switch.
    v->SetEnabled(true);
    sim_.scene().Destroy(&v->object());
    sim_.Step();
    EXPECT_EQ(Blend().density.value, 1.0f) << "a destroyed volume is gone";
}

TEST_F(RenderVolume, TheRendererBlendsForEachCamera) {
    // This camera's stack is never updated by hand; a simulation step alone has to fill it.
    Camera* camera = sim_.scene().CreateObject("Camera")->AddComponent<Camera>();
    AddVolume(1.0f, 0.0f, Profile(6.0f, 1));
    sim_.Step();
    EXPECT_EQ(camera->volumeStack().Get<TestHaze>()->density.value, 6.0f);
}

TEST_F(RenderVolume, ProfilesFromContent) {
    ScratchContent content;
    // Shows both ways to write a setting: an object with a value and its own override flag, or the
    // value alone.
    content.Write("volumes/Night.json", R"({ "records": [ { "type": "TestHaze",
        "density": { "value": 2.5, "override": false }, "tint": "#102030", "pattern": 3 } ] })");
    content.Write("volumes/Bad.json",
                  "{ \"records\": [\n { \"type\": \"TestHaze\", \"densty\": 1 },\n"
                  " { \"type\": \"Nothing\" } ] }");
    std::string error;
    auto night = VolumeProfile::FromContent("volumes/Night.json", error);
    ASSERT_TRUE(night) << error;
    TestHaze* haze = night->Get<TestHaze>();
    ASSERT_TRUE(haze);
    EXPECT_EQ(haze->density.value, 2.5f);
    EXPECT_FALSE(haze->density.overrideState);
    EXPECT_TRUE(haze->tint.overrideState) << "a bare value overrides";
    EXPECT_EQ(haze->pattern.value, 3);

    EXPECT_FALSE(VolumeProfile::FromContent("volumes/Bad.json", error));
    EXPECT_NE(error.find("volumes/Bad.json:2: 'TestHaze' has no setting 'densty'"), std::string::npos)
        << error;
    EXPECT_NE(error.find("volumes/Bad.json:3: unknown settings record type 'Nothing'"), std::string::npos)
        << error;
}

}  // namespace
}  // namespace ng
