/*
 * Drives the audio controller, its one-shot sounds and the distance-based volume in a simulated
 * engine, then checks what reached the mixer and the audio device. Tests set levels or spawn
 * sounds, advance the simulation in frames of a sixtieth of a second, and read back mixer
 * parameters or the device's list of played sounds. Most build their clips and templates in code
 * through the helpers below, while the last one loads a scene that refers to authored content. The
 * fixture gives every test its own engine, mixer and controller, but PlayerLocator is global and
 * has to be cleared afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioController.h"
#include "audio/AudioObject.h"
#include "audio/AudioSourceController.h"
#include "core/MixerLevel.h"
#include "core/PlayerLocator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "support/SimHarness.h"

namespace ng {
namespace {

// Every sample is 0.1, so the clip is not silent, and its length is the sample count divided by
// the rate: 0.1 s needs a tenth of kSampleRate samples.
std::shared_ptr<const AudioClip> Clip(const std::string& name, float seconds) {
    return std::make_shared<AudioClip>(
        name, std::vector<float>(std::size_t(seconds * AudioClip::kSampleRate), 0.1f));
}

// Sound and UiSounds are siblings under Master, so lowering one leaves the other alone, while
// Master affects both.
std::shared_ptr<AudioMixer> GameMixer() {
    auto mixer = std::make_shared<AudioMixer>("test");
    std::string error;
    mixer->AddGroup({"Master", "", MixerLevel::master}, error);
    mixer->AddGroup({"Sound", "Master", MixerLevel::sound}, error);
    mixer->AddGroup({"UiSounds", "Master", MixerLevel::uiSounds}, error);
    return mixer;
}

// A one-shot template as the scene authors them: a source and a sound object on one root.
std::shared_ptr<const Template> OneShot(const std::string& clip, float volume = 1.0f, float pitch = 1.0f,
                                        float clipSeconds = 0.1f) {
    // The lambda captures by copy because it runs later, at each spawn, when this function's
    // parameters are gone. The template carries the clip's name, which lets tests find a spawned
    // copy in the scene by that name.
    return std::make_shared<Template>(clip, [=](SceneObject& root) {
        auto* source = root.AddComponent<AudioSource>();
        source->clip = Clip(clip, clipSeconds);
        source->volume = volume;
        source->pitch = pitch;
        root.AddComponent<AudioObject>();
    });
}

struct AudioControlTest : ::testing::Test {
    SimHarness sim;
    // Bound from sim, so it must stay declared after it: members are initialised in declaration
    // order.
    AudioDevice& device = *sim.engine().Find<AudioDevice>();
    std::shared_ptr<AudioMixer> mixer = GameMixer();
    AudioController* controller = nullptr;

    AudioControlTest() {
        SceneObject* root = sim.scene().CreateObject("Audio");
        root->transform().SetPosition({4, 1, -2});
        controller = root->AddComponent<AudioController>();
        controller->myMixer = mixer;
        // One step lets the controller start before the test body uses it.
        sim.Step();
    }
    // The locator outlives the fixture, so a player left in it would reach the next test.
    ~AudioControlTest() override { PlayerLocator::object.reset(); }

    float Level(const char* parameter) const {
        // A starting value that no test expects, so a failed lookup cannot pass for a real level.
        float db = 123.0f;
        EXPECT_TRUE(mixer->GetFloat(parameter, db));
        return db;
    }
    std::vector<PlayedSound> Played(const std::string& clip) const {
        std::vector<PlayedSound> found;
        for (const PlayedSound& p : device.played())
            if (p.clip == clip) found.push_back(p);
        return found;
    }
};

// --- level fades -----------------------------------------------------------------------------

TEST_F(AudioControlTest, AFadeStartedDuringAnotherTakesOverFromWhereTheFirstStands) {
    // Half of the 0.4 s has passed after 12 frames, which puts the level halfway, at -40 dB. One
    // frame moves it about 3.3 dB, so the tolerance of 4 allows for being one frame off.
    controller->FadeMasterTo(-80.0f, 0.4f);
    sim.Step(12);  // 0.2 s
    const float midway = controller->GetMasterLevel();
    EXPECT_NEAR(midway, -40.0f, 4.0f);

    controller->FadeMasterTo(0.0f, 1.3f);
    // Checked before the next step: starting a fade must not make the level jump.
    EXPECT_FLOAT_EQ(Level(MixerLevel::sound), midway) << "the second fade starts from the level read back";
    std::vector<float> levels;
    while (controller->tempAudioCor) {
        sim.Step();
        levels.push_back(controller->GetMasterLevel());
        // The fade should take 78 frames, so 100 is a ceiling that turns an endless loop into a
        // failure.
        ASSERT_LT(levels.size(), 100u) << "the fade never ends";
    }
    // The first fade is gone: nothing pulls the level down again.
    EXPECT_TRUE(std::is_sorted(levels.begin(), levels.end()));
    // Counts frames as time, 78 / 60 = 1.3 s, and allows two frames either way.
    EXPECT_NEAR(float(levels.size()) / 60.0f, 1.3f, 2.0f / 60.0f);
    EXPECT_EQ(levels.back(), 0.0f);
    EXPECT_EQ(Level(MixerLevel::master), 0.0f) << "a fade never touches the player's volume";
}

TEST_F(AudioControlTest, EveryFadeEndsOnExactlyItsTarget) {
    struct Case {
        float from, to, seconds;
    };
    // Lengths that are no whole number of frames overshoot on the last step; zero and negative
    // lengths must not divide by zero or run on.
    for (const Case c : {Case{0, -80, 0.4f}, Case{-80, 0, 1.3f}, Case{-3.3f, -17.7f, 0.413f},
                         Case{-10, 5, 0.0f}, Case{-10, -20, -1.0f}}) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to << " in " << c.seconds);
        controller->SetSound(c.from);
        controller->FadeMasterTo(c.to, c.seconds);
        // Read before any frame runs, since a division by a zero length would show up as soon as
        // the fade starts.
        EXPECT_FALSE(std::isnan(Level(MixerLevel::sound)));
        ASSERT_TRUE(sim.RunUntil([&] { return !controller->tempAudioCor; }, c.seconds + 0.1f));
        EXPECT_EQ(Level(MixerLevel::sound), c.to);
        sim.Step(3);
        EXPECT_EQ(Level(MixerLevel::sound), c.to) << "nothing moves the level after the end";
    }
}

TEST_F(AudioControlTest, LevelsAreSetByNameAndOnlySoundIsReadBack) {
    controller->SetMaster(-6.0f);
    controller->SetMusic(-12.0f);
    // Master is at -6 dB here, yet GetMasterLevel gives 0: it reads the sound parameter, not the
    // one its name suggests.
    EXPECT_EQ(controller->GetMasterLevel(), 0.0f);
    controller->SetSound(-20.0f);
    EXPECT_EQ(controller->GetMasterLevel(), -20.0f);
    EXPECT_EQ(Level(MixerLevel::master), -6.0f);
    // SetMusic writes the uiSounds parameter.
    EXPECT_EQ(Level(MixerLevel::uiSounds), -12.0f);

    // Without a mixer nothing answers, so the level reads 0 dB and setting it is harmless.
    controller->myMixer = nullptr;
    controller->SetSound(-30.0f);
    EXPECT_EQ(controller->GetMasterLevel(), 0.0f);
    // The fixture still holds the mixer, so it can show that the -30 never arrived.
    EXPECT_EQ(Level(MixerLevel::sound), -20.0f);
}

// --- one-shot sounds -------------------------------------------------------------------------

TEST_F(AudioControlTest, OneShotsPlayWhereAskedAndLiveOneSecond) {
    controller->grabObjectCombineSound = OneShot("click");
    controller->dialogLetterTick = OneShot("tick");
    controller->dropSound = OneShot("thud", 0.9f, 1.0f, 3.0f);  // far longer than the copy lives
    // Taken before the spawns, so the lifetime checks below measure from the moment the copies
    // appear.
    const float spawnedAt = Time::time();

    controller->SpawnCombineSoundAtPos({1, 2, 3});
    controller->SpawnDialogLetterTick();
    // The template was authored at 0.9, so 0.5 can only come from this argument.
    controller->SpawnDropSound({-1, 0, 5}, 0.5f);

    ASSERT_EQ(device.played().size(), 3u);
    EXPECT_EQ(device.played()[0].clip, "click");
    EXPECT_EQ(device.played()[1].clip, "tick");
    const PlayedSound& thud = device.played()[2];
    EXPECT_EQ(thud.clip, "thud");
    EXPECT_EQ(thud.volume, 0.5f) << "the drop thud plays at the given volume, not the authored one";
    EXPECT_EQ(device.played()[0].volume, 1.0f);

    // The references turn empty when their objects are destroyed, which makes it possible to test
    // them after the copies are gone.
    std::vector<Ref<SceneObject>> copies;
    for (const std::string name : {"click", "tick", "thud"}) copies.emplace_back(sim.scene().Find(name));
    ASSERT_TRUE(copies[0] && copies[1] && copies[2]);
    EXPECT_EQ(copies[0]->transform().position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(copies[1]->transform().position(), controller->transform().position());
    EXPECT_EQ(copies[2]->transform().position(), glm::vec3(-1, 0, 5));
    EXPECT_EQ(copies[0]->transform().rotation(), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(copies[0]->transform().parent(), nullptr);

    // Looks just before and just after the one-second mark. The extra sixtieth gives the removal
    // one frame to happen.
    sim.RunUntil([&] { return Time::time() - spawnedAt >= 0.95f; }, 2.0f);
    for (const Ref<SceneObject>& copy : copies) EXPECT_TRUE(copy);
    sim.RunUntil([&] { return Time::time() - spawnedAt >= 1.0f + 1.0f / 60.0f; }, 1.0f);
    for (const Ref<SceneObject>& copy : copies)
        EXPECT_FALSE(copy) << "gone after a second, clip ended or not";
    EXPECT_EQ(device.played().size(), 3u) << "a copy plays once";
    EXPECT_TRUE(sim.errors().empty());
}

TEST_F(AudioControlTest, SpawnedCopiesSpreadTheirPitchAroundTheAuthoredOne) {
    struct Case {
        float authoredPitch;
        float range;
    };
    // For pitch 1.5 and range 0.2, all plays must lie within 1.3 to 1.7, the lowest at or under
    // 1.34 and the highest at or over 1.66. With an even spread, each outer strip is a tenth of
    // the band, and 300 draws would practically never miss it. Range 0 reduces the four checks to
    // exact equality with 0.7.
    for (const Case c : {Case{1.0f, 0.2f}, Case{1.5f, 0.2f}, Case{0.7f, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << "pitch " << c.authoredPitch << " range " << c.range);
        // Empties the list so that the count of 300 belongs to this case alone.
        device.ClearPlayed();
        controller->grabObjectCombineSound = std::make_shared<Template>("click", [=](SceneObject& root) {
            auto* source = root.AddComponent<AudioSource>();
            source->clip = Clip("click", 0.05f);
            source->pitch = c.authoredPitch;
            root.AddComponent<AudioObject>()->randomPitchRange = c.range;
        });
        for (int i = 0; i < 300; ++i) controller->SpawnCombineSoundAtPos({0, 0, 0});
        sim.Step();
        ASSERT_EQ(device.played().size(), 300u);
        auto [low, high] =
            std::minmax_element(device.played().begin(), device.played().end(),
                                [](const PlayedSound& a, const PlayedSound& b) { return a.pitch < b.pitch; });
        EXPECT_GE(low->pitch, c.authoredPitch - c.range);
        EXPECT_LE(high->pitch, c.authoredPitch + c.range);
        // The whole band is used, not a sliver of it.
        EXPECT_LE(low->pitch, c.authoredPitch - 0.8f * c.range);
        EXPECT_GE(high->pitch, c.authoredPitch + 0.8f * c.range);
    }
}

TEST_F(AudioControlTest, AMissingTemplateOrSoundObjectSpawnsNothingThatPlays) {
    controller->SpawnCombineSoundAtPos({0, 0, 0});  // no template authored
    // This template has a source with a clip but no AudioObject, so nothing starts the playback.
    controller->dropSound = std::make_shared<Template>(
        "bare", [](SceneObject& root) { root.AddComponent<AudioSource>()->clip = Clip("bare", 0.1f); });
    controller->SpawnDropSound({0, 0, 0}, 0.5f);
    EXPECT_TRUE(device.played().empty());
    EXPECT_TRUE(sim.LogContains("sound template 'bare' has no AudioObject"));
    // 65 frames are about 1.08 s, just past the lifetime of a spawned copy.
    sim.Step(65);
    EXPECT_EQ(sim.scene().Find("bare"), nullptr) << "even a silent copy is cleared away";
}

// --- sound objects ---------------------------------------------------------------------------

TEST_F(AudioControlTest, AnExactPitchStaysForLaterPlaysWithoutSpread) {
    SceneObject* door = sim.scene().CreateObject("Door");
    auto* source = door->AddComponent<AudioSource>();
    source->clip = Clip("creak", 0.2f);
    auto* sound = door->AddComponent<AudioObject>();

    sound->PlayWithPitch(1.5f);
    EXPECT_TRUE(device.played().empty()) << "before its start the object does not know its source";

    sim.Step();
    sound->PlayWithPitch(1.5f);
    // Without a random spread, the next play shows the pitch left by PlayWithPitch, 1.5, and not
    // the authored 1.0.
    sound->randomPitchRange = 0.0f;
    sound->PlayAudioOnThisObject();
    ASSERT_EQ(device.played().size(), 2u);
    EXPECT_EQ(device.played()[0].pitch, 1.5f);
    EXPECT_EQ(device.played()[1].pitch, 1.5f);
    EXPECT_EQ(sound->startPitch, 1.0f) << "the base stays the authored pitch";
}

TEST_F(AudioControlTest, ASoundObjectWithoutSourceSaysSoOnceAndStaysSilent) {
    SceneObject* prop = sim.scene().CreateObject("Bell");
    auto* sound = prop->AddComponent<AudioObject>();
    sim.Step();
    sound->PlayAudioOnThisObject();
    sound->PlayAudioOnThisObject();
    sound->PlayWithPitch(1.2f);
    EXPECT_TRUE(device.played().empty());
    // Three attempts to play leave a single error, so the report does not come from each play.
    EXPECT_EQ(sim.errors().size(), 1u);
    EXPECT_TRUE(sim.LogContains("AudioObject on 'Bell' has no AudioSource"));
}

TEST_F(AudioControlTest, TurningOffStopsTheSourcesFoundAtStartOnly) {
    SceneObject* root = sim.scene().CreateObject("Speakers");
    // The fixture has already created one controller, so this second one also shows which of the
    // two `instance` refers to.
    auto* controllerHere = root->AddComponent<AudioController>();
    std::vector<AudioSource*> sources;
    for (const char* name : {"Hum", "Radio"}) {
        SceneObject* child = sim.scene().CreateObject(name, &root->transform());
        sources.push_back(child->AddComponent<AudioSource>());
        sources.back()->clip = Clip(name, 5.0f);
    }
    SceneObject* sleeping = sim.scene().CreateObject("Sleeping", &root->transform());
    sleeping->AddComponent<AudioSource>();
    // Switched off before the step in which the controller starts, so it is already inactive when
    // the sources are collected.
    sleeping->SetActive(false);
    sim.Step();
    EXPECT_EQ(AudioController::instance.get(), controllerHere) << "the newest controller is the one reached";
    // Hum, Radio and Sleeping make three.
    EXPECT_EQ(controllerHere->allAudios.size(), 3u) << "inactive sources are collected too";

    SceneObject* late = sim.scene().CreateObject("Late", &root->transform());
    sources.push_back(late->AddComponent<AudioSource>());
    sources.back()->clip = Clip("late", 5.0f);
    // All three must be running before the switch-off. Their clips last 5 s, so none can end by
    // itself before the checks.
    for (AudioSource* s : sources) s->Play();
    sim.Step();
    controllerHere->TurnOffAllSound();
    EXPECT_FALSE(sources[0]->isPlaying());
    EXPECT_FALSE(sources[1]->isPlaying());
    EXPECT_TRUE(sources[2]->isPlaying()) << "a source added after start is not affected";
}

// --- distance-driven volume ------------------------------------------------------------------

TEST_F(AudioControlTest, AmbientVolumeRisesWithThePlayersDistanceUpToTheReach) {
    // The object exists but is not yet in PlayerLocator, so the first step runs without a player.
    SceneObject* player = sim.scene().CreateObject("Player");
    SceneObject* point = sim.scene().CreateObject("Window");
    point->transform().SetPosition({2, 0, 3});
    SceneObject* ambient = sim.scene().CreateObject("Road");
    auto* source = ambient->AddComponent<AudioSource>();
    source->volume = 0.77f;
    auto* distanceVolume = ambient->AddComponent<AudioSourceController>();
    distanceVolume->soundSourcePosition = point;

    sim.Step();
    EXPECT_EQ(source->volume, 0.77f) << "without a player the volume is left alone";

    PlayerLocator::object = player;
    struct Case {
        float distance, divideValue, volume;
    };
    // The expected values follow 0.2 + 0.8 * distance / reach, capped at 1: distance 1 with reach
    // 2 gives 0.6, and distance 7 stays at 1. A reach of 0 must give full volume, not a division
    // by zero.
    for (const Case c :
         {Case{0, 2, 0.2f}, Case{1, 2, 0.6f}, Case{2, 2, 1.0f}, Case{7, 2, 1.0f}, Case{0, 0, 1.0f}}) {
        SCOPED_TRACE(testing::Message() << "at " << c.distance << " with reach " << c.divideValue);
        distanceVolume->divideValue = c.divideValue;
        // The player is moved straight up from the point, so height counts towards the distance.
        player->transform().SetPosition(point->transform().position() + glm::vec3(0, c.distance, 0));
        sim.Step();
        EXPECT_NEAR(distanceVolume->distance, c.distance, 1e-5f);
        EXPECT_NEAR(source->volume, c.volume, 1e-5f);
    }
}

// --- the authored templates ------------------------------------------------------------------

TEST(AudioControlContent, TheShippedOneShotTemplatesPlayTheirRecipes) {
    SimHarness sim;
    // The scene refers to the mixer and the three templates by name, so a missing or renamed asset
    // makes this test fail.
    ASSERT_TRUE(sim.LoadSceneText(R"({"objects": [{"name": "Audio", "components": [{
        "type": "AudioController", "myMixer": "audio/GameMixer.json",
        "grabObjectCombineSound": "CombineSound", "dialogLetterTick": "DialogLetterTick",
        "dropSound": "DropSound"}]}]})"))
        << testing::PrintToString(sim.errors());
    sim.Step();
    ASSERT_TRUE(AudioController::instance);
    AudioController::instance->SpawnCombineSoundAtPos({0, 1, 0});
    AudioController::instance->SpawnDialogLetterTick();
    AudioController::instance->SpawnDropSound({0, 0, 1}, 0.25f);
    // Stays bound to the device's own list, so the two sounds spawned further down appear in it as
    // entries 3 and 4.
    const auto& played = sim.engine().Find<AudioDevice>()->played();
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[0].clip, "sounds/combine_click");
    EXPECT_EQ(played[1].clip, "sounds/dialog_tick");
    EXPECT_EQ(played[2].clip, "sounds/thud");
    EXPECT_EQ(played[2].volume, 0.25f);
    // The click and the thud are placed in the world, whereas the letter tick plays without a
    // position.
    EXPECT_TRUE(played[0].positional && played[2].positional);
    EXPECT_FALSE(played[1].positional);

    // The letter tick is on the interface group: a fade of the world's sound leaves it audible.
    AudioController::instance->SetSound(-80.0f);
    AudioController::instance->SpawnDialogLetterTick();
    AudioController::instance->SpawnCombineSoundAtPos({0, 1, 0});
    EXPECT_GT(played[3].gain, 0.0f);
    // Exact silence is expected at -80 dB, although the plain conversion would leave a gain of
    // 0.0001.
    EXPECT_EQ(played[4].gain, 0.0f);
    EXPECT_TRUE(sim.errors().empty());
}

}  // namespace
}  // namespace ng
