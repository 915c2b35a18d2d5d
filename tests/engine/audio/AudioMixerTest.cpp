/*
 * Exercises AudioMixer through a small tree of groups: levels are set in decibels by parameter
 * name and come back as linear gains per group. Most tests begin with GameLayout, which builds a
 * new mixer in code, so a level set in one test cannot reach the next. The last test writes JSON
 * through ScratchContent instead and reads it both through the Resources cache and by calling
 * FromContent directly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "support/ContentFixture.h"

namespace ng {
namespace {

// The game's layout: master over sound and uiSounds.
std::shared_ptr<AudioMixer> GameLayout() {
    auto mixer = std::make_shared<AudioMixer>("test");
    std::string error;
    // Order matters: a parent has to be listed before the groups under it. EXPECT is used because
    // ASSERT returns without a value, which a function returning a pointer cannot do.
    for (AudioMixer::Group group :
         {AudioMixer::Group{"Master", "", "master"}, AudioMixer::Group{"Sound", "Master", "sound"},
          AudioMixer::Group{"UiSounds", "Master", "uiSounds"}})
        EXPECT_TRUE(mixer->AddGroup(group, error)) << error;
    return mixer;
}

TEST(AudioMixer, LevelsReadBackExactlyAsSet) {
    auto mixer = GameLayout();
    // -120 lies below the point of silence and still has to read back as -120, so the stored level
    // must not be clamped or derived from the gain.
    for (float db : {0.0f, -80.0f, -10.0f, -39.7531f, 6.0f, -120.0f}) {
        ASSERT_TRUE(mixer->SetFloat("sound", db));
        // A value outside the tested levels, so a getter that returned true without writing would
        // be caught.
        float read = 1234.0f;
        ASSERT_TRUE(mixer->GetFloat("sound", read));
        EXPECT_EQ(read, db);
    }
    float master = 1234.0f;
    ASSERT_TRUE(mixer->GetFloat("master", master));
    EXPECT_EQ(master, 0.0f) << "setting one level leaves the others";
}

TEST(AudioMixer, UnknownParameterChangesNothingAndIsLogged) {
    auto mixer = GameLayout();
    std::vector<std::string> errors;
    // The callback captures the local list by reference, so it has to be unsubscribed before that
    // list goes out of scope.
    const int id = Log::Subscribe([&](const LogMessage& m) {
        if (m.level == LogLevel::Error) errors.push_back(m.text);
    });
    EXPECT_FALSE(mixer->SetFloat("music", -20.0f));
    Log::Unsubscribe(id);
    float level = 7.0f;
    EXPECT_FALSE(mixer->GetFloat("music", level));
    EXPECT_EQ(level, 7.0f);
    EXPECT_FALSE(mixer->GetFloat("Sound", level)) << "groups are set through their parameter names";
    EXPECT_EQ(errors, std::vector<std::string>{"mixer test has no parameter \"music\""});
}

TEST(AudioMixer, GroupGainMultipliesDownTheTreeAndMinus80IsSilence) {
    auto mixer = GameLayout();
    const int sound = mixer->FindGroup("Sound"), ui = mixer->FindGroup("UiSounds");
    mixer->SetFloat("master", -6.0f);
    mixer->SetFloat("sound", -14.0f);
    // Decibels add along the path: -6 + -14 = -20 dB, a gain of 0.1. UiSounds has only the master
    // above it and stays at -6 dB, about 0.501.
    EXPECT_NEAR(mixer->GroupGain(sound), std::pow(10.0f, -20.0f / 20.0f), 1e-6f);
    EXPECT_NEAR(mixer->GroupGain(ui), std::pow(10.0f, -6.0f / 20.0f), 1e-6f);
    EXPECT_EQ(mixer->GroupGain(-1), 1.0f);

    // The plain formula would give 0.0001 at -80 dB; the mixer must return exactly 0 there, while
    // -79.9 dB still yields a small positive gain.
    mixer->SetFloat("sound", -80.0f);
    EXPECT_EQ(mixer->GroupGain(sound), 0.0f);
    EXPECT_GT(mixer->GroupGain(ui), 0.0f);
    mixer->SetFloat("sound", 0.0f);
    mixer->SetFloat("master", -80.0f);
    EXPECT_EQ(mixer->GroupGain(ui), 0.0f) << "master silences every group under it";
    EXPECT_GT(AudioMixer::DecibelsToGain(-79.9f), 0.0f);
}

TEST(AudioMixer, ContentMixersAreCheckedAndShared) {
    ScratchContent content;
    content.Write("audio/Good.json", R"({ "groups": [ { "name": "Master", "exposedAs": "master" },
                                                     { "name": "Sound", "parent": "Master" } ] })");
    content.Write("audio/Orphan.json", R"({ "groups": [ { "name": "Sound", "parent": "Master" } ] })");
    content.Write("audio/Twice.json", R"({ "groups": [ { "name": "A", "exposedAs": "x" },
                                                      { "name": "B", "exposedAs": "x" } ] })");
    std::string error;
    auto good = Resources::Load<AudioMixer>("audio/Good.json", &error);
    ASSERT_TRUE(good) << error;
    EXPECT_EQ(good, Resources::Load<AudioMixer>("audio/Good.json")) << "one mixer per path, heard by all";
    // Indices follow the order in the file: Master is 0, Sound is 1.
    EXPECT_EQ(good->FindGroup("Sound"), 1);

    EXPECT_FALSE(AudioMixer::FromContent("audio/Orphan.json", error));
    EXPECT_EQ(
        error,
        "audio/Orphan.json:1: groups[0]: mixer group \"Sound\": parent \"Master\" is not listed before it");
    EXPECT_FALSE(AudioMixer::FromContent("audio/Twice.json", error));
    EXPECT_EQ(error, "audio/Twice.json:2: groups[1]: mixer parameter \"x\" is exposed twice");
    // Keeps mixers cached from this scratch folder from being handed to a later test that asks for
    // the same path.
    Resources::ClearCache();
}

}  // namespace
}  // namespace ng
