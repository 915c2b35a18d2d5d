/*
 * Steps a rotating sky and a flickering lamp through fixed frame lengths, so that angles and
 * durations can be worked out from the number of frames. The sky is checked frame by frame against
 * exact values, the lamp by limits over a long run, without relying on when a drop-out falls.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "scares/LightFlicker.h"
#include "scares/SkyRotator.h"
#include "support/SimHarness.h"

namespace ng {
namespace {

// At 4 degrees a second the sky shows last frame's angle, and starts over at 0 on reaching 360.
TEST(ScaresSky, TurnsFourDegreesASecondAndStartsOverAtAFullTurn) {
    // At 0.1 seconds a frame, each step adds 0.4 degrees.
    SimHarness sim(SimOptions{.frameSeconds = 0.1f});
    auto sky = Material::Create("Sky");
    ASSERT_NE(sky, nullptr);
    auto* rotator = sim.scene().CreateObject("Sky")->AddComponent<SkyRotator>();
    rotator->skyMat = sky;
    sim.Step();
    EXPECT_FLOAT_EQ(sky->GetFloat("_Rotation"), 0.0f);
    // The material is written before the angle advances: this frame shows the 0.4 left by the
    // first one and leaves 0.8 for the next.
    sim.Step();
    EXPECT_FLOAT_EQ(sky->GetFloat("_Rotation"), 0.4f);
    EXPECT_FLOAT_EQ(rotator->rotationFloat, 0.8f);

    rotator->rotationFloat = 359.8f;
    sim.Step();
    EXPECT_FLOAT_EQ(sky->GetFloat("_Rotation"), 359.8f);
    // 359.8 plus 0.4 passes 360, and the excess is dropped.
    EXPECT_FLOAT_EQ(rotator->rotationFloat, 0.0f) << "reset, not wrapped to 0.2";

    rotator->skyMat = nullptr;
    sim.Step();  // without a material it only counts
    EXPECT_FLOAT_EQ(rotator->rotationFloat, 0.4f);
}

// The lamp drops out in bursts and always comes back to its own brightness, its glow with it.
TEST(ScaresFlicker, DropsOutInBurstsAndComesBack) {
    SimHarness sim(SimOptions{.frameSeconds = 0.01f});
    SceneObject* lamp = sim.scene().CreateObject("Lamp");
    auto* light = lamp->AddComponent<Light>();
    light->intensity = 2.0f;
    SceneObject* tube = sim.scene().CreateObject("Tube", &lamp->transform());
    auto* flicker = lamp->AddComponent<LightFlicker>();
    flicker->glow = tube;
    flicker->steadySeconds = {0.5f, 1.0f};

    int dropOuts = 0;
    float litFor = 0.0f, outFor = 0.0f, longestOut = 0.0f, longestLit = 0.0f;
    for (int frame = 0; frame < 1000; ++frame) {  // ten seconds
        sim.Step();
        const bool out = light->intensity < 2.0f;
        EXPECT_EQ(tube->activeSelf(), !out);
        if (out) {
            EXPECT_FLOAT_EQ(light->intensity, 2.0f * flicker->outFactor);
            // outFor is zero only on the first dark frame after a lit one, so each drop-out counts
            // once however long it lasts.
            dropOuts += outFor == 0.0f;
            outFor += 0.01f;
            litFor = 0.0f;
        } else {
            litFor += 0.01f;
            outFor = 0.0f;
        }
        longestOut = std::max(longestOut, outFor);
        longestLit = std::max(longestLit, litFor);
    }
    EXPECT_GE(dropOuts, 10) << "several bursts of two or more drop-outs";
    // Two frames of slack, because a drop-out is measured in whole frames.
    EXPECT_LE(longestOut, flicker->outSeconds.y + 0.02f) << "each drop-out ends";
    EXPECT_GE(longestLit, flicker->steadySeconds.x) << "steady between bursts";
}

}  // namespace
}  // namespace ng
