/*
 * Tests sound from the source component through the mixer to the device. Most tests use the none
 * backend, which records sounds as they start and follows the engine's clock, so lengths and gains
 * can be checked against simulated frames. Play takes effect at once, while later changes to mixer
 * levels, pitch or the listener reach a playing sound when a frame runs. The OpenAL tests use the
 * library's null driver, which needs no hardware but runs in real time, so they poll with a
 * deadline.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <future>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Registry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "support/ContentFixture.h"

namespace ng {
namespace {

// Simulated seconds handed to RunFrame; nothing sleeps for them.
constexpr float kFrame = 1.0f / 60.0f;

// A constant level is enough here: what matters is the number of samples, which is seconds times
// the sample rate and gives the clip its length.
std::shared_ptr<const AudioClip> Beep(float seconds = 0.1f) {
    return std::make_shared<AudioClip>(
        "beep", std::vector<float>(std::size_t(seconds * AudioClip::kSampleRate), 0.1f));
}

// Sound sits under Master, so a source sent to Sound is scaled by both levels. They are set in
// decibels through the exposed names "sound" and "master".
std::shared_ptr<AudioMixer> GameLayout() {
    auto mixer = std::make_shared<AudioMixer>("test");
    std::string error;
    mixer->AddGroup({"Master", "", "master"}, error);
    mixer->AddGroup({"Sound", "Master", "sound"}, error);
    return mixer;
}

struct AudioDeviceTest : ::testing::Test {
    // The order of these members matters: the engine is built from the registry, and the device is
    // a module of the engine.
    TypeRegistry registry;
    Engine engine{registry};
    AudioDevice& device = engine.AddModule<AudioDevice>(AudioBackendKind::None);

    // The scene owns the object and its source, so the returned pointer is valid only as long as
    // the object lives.
    AudioSource* Source(glm::vec3 at = glm::vec3(0.0f)) {
        SceneObject* object = engine.scene().CreateObject("speaker");
        object->transform().SetPosition(at);
        auto* source = object->AddComponent<AudioSource>();
        source->clip = Beep();
        return source;
    }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.RunFrame(kFrame);
    }
};

TEST_F(AudioDeviceTest, TheNoneBackendRecordsEachSoundAsItStarted) {
    // Moves the clock off zero, so that the start time recorded below cannot match by accident.
    Frames(3);
    AudioSource* source = Source({1, 2, 3});
    source->volume = 0.5f;
    source->pitch = 1.25f;
    source->output = {GameLayout(), "Sound"};
    source->output.mixer->SetFloat("master", -6.0f);
    source->Play();
    // Changed between the two plays, and the first record must still say 2D: a record keeps the
    // state at its own start.
    source->spatialBlend = 1.0f;
    source->Play();

    ASSERT_EQ(device.played().size(), 2u);
    const PlayedSound& flat = device.played()[0];
    EXPECT_EQ(flat.clip, "beep");
    EXPECT_EQ(flat.volume, 0.5f);
    // volume is what the source was given, gain what is left after the mixer: -6 dB is a factor of
    // about 0.501, so 0.5 becomes about 0.251.
    EXPECT_NEAR(flat.gain, 0.5f * std::pow(10.0f, -6.0f / 20.0f), 1e-6f);
    EXPECT_EQ(flat.pitch, 1.25f);
    EXPECT_FALSE(flat.positional);
    EXPECT_EQ(flat.position, glm::vec3(0.0f)) << "a 2D sound has no place";
    EXPECT_FLOAT_EQ(flat.time, engine.clock().time);
    const PlayedSound& placed = device.played()[1];
    EXPECT_TRUE(placed.positional);
    EXPECT_EQ(placed.position, glm::vec3(1, 2, 3));
    EXPECT_TRUE(source->isPlaying()) << "playing again restarts the one voice";
}

TEST_F(AudioDeviceTest, MixerLevelsReachPlayingSourcesAtTheEndOfTheFrame) {
    AudioSource* source = Source();
    source->loop = true;
    source->volume = 0.8f;
    source->output = {GameLayout(), "Sound"};
    source->Play();
    source->output.mixer->SetFloat("sound", -80.0f);
    EXPECT_FLOAT_EQ(device.Heard(*source)->gain, 0.8f) << "not before the frame ends";
    Frames();
    // Exactly zero: -80 dB counts as silence, where the plain formula would leave 0.8 * 0.0001.
    EXPECT_EQ(device.Heard(*source)->gain, 0.0f);
    source->output.mixer->SetFloat("sound", 0.0f);
    source->output.mixer->SetFloat("master", -20.0f);
    source->pitch = 0.5f;
    Frames();
    // Levels along the group chain multiply: 0 dB is 1 and -20 dB is 0.1, so 0.8 becomes 0.08.
    EXPECT_NEAR(device.Heard(*source)->gain, 0.08f, 1e-6f);
    EXPECT_EQ(device.Heard(*source)->pitch, 0.5f);
}

TEST_F(AudioDeviceTest, ASoundPlaysForItsLengthAtItsPitchUnlessItLoops) {
    AudioSource* once = Source();
    AudioSource* fast = Source();
    AudioSource* looped = Source();
    fast->pitch = 2.0f;
    looped->loop = true;
    for (AudioSource* s : {once, fast, looped}) s->Play();
    // The clip lasts 6 frames, and 3 at double pitch. The checks come after 2, 4 and 7 frames,
    // clear of those limits, so rounding in the summed time cannot tip them.
    Frames(2);  // 0.033 s
    EXPECT_TRUE(once->isPlaying());
    EXPECT_TRUE(fast->isPlaying());
    Frames(2);  // 0.067 s: the fast one has played 0.133 s of its 0.1 s
    EXPECT_TRUE(once->isPlaying());
    EXPECT_FALSE(fast->isPlaying());
    // A sound that has ended is no longer known to the device, so code asking for its gain has to
    // expect null.
    EXPECT_EQ(device.Heard(*fast), nullptr);
    Frames(3);  // 0.117 s
    EXPECT_FALSE(once->isPlaying());
    EXPECT_TRUE(looped->isPlaying());
    looped->Stop();
    EXPECT_FALSE(looped->isPlaying());
}

TEST_F(AudioDeviceTest, OnlyActiveSourcesWithAClipPlay) {
    AudioSource* a = Source();
    AudioSource* b = Source();
    AudioSource* c = Source();
    for (AudioSource* s : {a, b, c}) {
        s->loop = true;
        s->Play();
    }
    a->object().SetActive(false);
    // From here on b may point to a destroyed component, so just a and c are asked.
    engine.scene().Destroy(&b->object());
    Frames();
    EXPECT_FALSE(a->isPlaying()) << "deactivating stops the sound";
    EXPECT_TRUE(c->isPlaying());
    a->Play();
    EXPECT_FALSE(a->isPlaying()) << "an inactive source does not play";

    c->clip = nullptr;
    // Ends the sound that is still looping, so the check below answers for the new Play alone.
    c->Stop();
    c->Play();
    EXPECT_FALSE(c->isPlaying());

    AudioSource* ambience = Source();
    ambience->playOnAwake = true;
    // The flag was set after the source had joined an active object, so the object is switched off
    // and on again to let it act.
    ambience->object().SetActive(false);
    // Forgets the earlier starts, so a count of 1 means that activation started the sound exactly
    // once.
    device.ClearPlayed();
    ambience->object().SetActive(true);
    EXPECT_TRUE(ambience->isPlaying());
    EXPECT_EQ(device.played().size(), 1u);
}

TEST_F(AudioDeviceTest, DistanceToTheListenerSetsTheGainOf3DSounds) {
    SceneObject* camera = engine.scene().CreateObject("camera");
    camera->AddComponent<AudioListener>();
    struct Case {
        AudioSource::Rolloff rolloff;
        float blend;
        float distance;
        float gain;
    };
    // The expected gains rest on a near distance of 1 and a far one of 20. Logarithmic is 1 /
    // distance, so 0.25 at 4, and stays at 1 / 20 = 0.05 beyond the far distance. Linear falls
    // from 1 to 0 between the two: 1 - 3 / 19 at 4, and 0 at 30. Blend mixes with the flat sound:
    // 0.5 * 1 + 0.5 * 0.25 = 0.625.
    const auto log = AudioSource::Rolloff::Logarithmic, linear = AudioSource::Rolloff::Linear;
    const Case cases[] = {
        {log, 1.0f, 0.5f, 1.0f},     {log, 1.0f, 4.0f, 0.25f},
        {log, 1.0f, 50.0f, 0.05f},   {linear, 1.0f, 4.0f, 1.0f - 3.0f / 19.0f},
        {linear, 1.0f, 30.0f, 0.0f}, {log, 0.5f, 4.0f, 0.625f},
        {log, 0.0f, 50.0f, 1.0f},
    };
    for (const Case& c : cases) {
        AudioSource* source = Source({0, 0, c.distance});
        source->rolloff = c.rolloff;
        source->spatialBlend = c.blend;
        source->loop = true;
        source->Play();
        EXPECT_NEAR(device.Heard(*source)->gain, c.gain, 1e-5f)
            << "rolloff " << int(c.rolloff) << ", blend " << c.blend << ", at " << c.distance;
        source->Stop();
    }

    AudioSource* far = Source({0, 0, 4});
    far->spatialBlend = 1.0f;
    far->loop = true;
    far->Play();
    // The distance shrinks from 4 to 1, which lifts the gain from 0.25 to 1 without a new Play.
    camera->transform().SetPosition({0, 0, 3});
    Frames();
    EXPECT_FLOAT_EQ(device.Heard(*far)->gain, 1.0f) << "the listener follows its object each frame";
}

TEST(AudioContent, SourcesAreAuthoredWithClipMixerGroupAndRolloff) {
    ScratchContent content;
    content.Write("sounds/hum.json",
                  R"({ "duration": 0.5, "layers": [ { "tone": "sine", "frequency": 50 } ] })");
    content.Write("audio/Mix.json",
                  R"({ "groups": [ { "name": "Master", "exposedAs": "master", "volume": -6 },
                                                    { "name": "World", "parent": "Master" } ] })");
    // Created after the files are written, so the scene can find its clip and mixer.
    SimHarness sim;
    ASSERT_TRUE(sim.LoadSceneText(R"({ "objects": [
        { "name": "Fridge", "position": [0, 0, 2], "components": [ { "type": "AudioSource",
            "clip": "sounds/hum", "output": { "mixer": "audio/Mix.json", "group": "World" },
            "volume": 0.5, "pitch": 0.9, "loop": true, "playOnAwake": true, "spatialBlend": 1,
            "minDistance": 0.5, "maxDistance": 4, "rolloff": "linear" } ] } ] })"))
        << testing::PrintToString(sim.errors());
    // Nothing calls Play here; the sound has to start through playOnAwake.
    sim.Step();
    const AudioDevice* device = sim.engine().Find<AudioDevice>();
    ASSERT_EQ(device->played().size(), 1u);
    const PlayedSound& hum = device->played()[0];
    EXPECT_EQ(hum.clip, "sounds/hum");
    EXPECT_TRUE(hum.loop);
    EXPECT_EQ(hum.pitch, 0.9f);
    // Three factors: the volume, Master's -6 dB, which World inherits, and linear rolloff at
    // distance 2 between 0.5 and 4, which is 1 - 1.5 / 3.5. Together about 0.143.
    EXPECT_NEAR(hum.gain, 0.5f * std::pow(10.0f, -6.0f / 20.0f) * (1.0f - 1.5f / 3.5f), 1e-5f);
    EXPECT_TRUE(sim.errors().empty()) << testing::PrintToString(sim.errors());

    // A mistyped group is refused where it is written.
    EXPECT_FALSE(
        sim.LoadSceneText(R"({ "objects": [ { "name": "Typo", "components": [ { "type": "AudioSource",
        "output": { "mixer": "audio/Mix.json", "group": "Wrold" } } ] } ] })"));
    // Compares the whole list, so a second message would fail as well. The 2 is the line within
    // the scene text where the output field stands.
    EXPECT_EQ(sim.errors(), std::vector<std::string>{"test.json:2: Typo: AudioSource.output.group: mixer "
                                                     "audio/Mix.json has no group \"Wrold\""});
}

// The null driver mixes in real time on its own thread; a loaded machine may hold it back a while.
void RunUntilSilent(Engine& engine, const AudioSource& source) {
    // Bounds the wait in real time. Running out of it is not reported here, so callers check
    // isPlaying afterwards.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (source.isPlaying() && std::chrono::steady_clock::now() < deadline) {
        engine.RunFrame(kFrame);
        // RunFrame returns without waiting, so this pause gives the driver's thread time to mix.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

TEST(AudioOpenAL, TheNullDriverOpensAndPlaysAClipToItsEnd) {
    // The last argument 0 keeps a driver already chosen in the environment. This has to come
    // before the device is created.
    setenv("ALSOFT_DRIVERS", "null", 0);
    TypeRegistry registry;
    Engine engine(registry);
    auto& device = engine.AddModule<AudioDevice>(AudioBackendKind::OpenAL);
    ASSERT_EQ(device.backend(), AudioBackendKind::OpenAL);
    SceneObject* camera = engine.scene().CreateObject("camera");
    camera->AddComponent<AudioListener>();
    auto* source = engine.scene().CreateObject("speaker")->AddComponent<AudioSource>();
    source->clip = Beep(0.05f);
    source->spatialBlend = 1.0f;
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(device.played().empty()) << "only the none backend records";

    RunUntilSilent(engine, *source);
    EXPECT_FALSE(source->isPlaying());
    // The device keeps the samples in its buffer; the clip gave its own copy up, and plays again.
    EXPECT_TRUE(source->clip->samples().empty());
    // The length must not be worked out from the samples, which are gone by now.
    EXPECT_FLOAT_EQ(source->clip->length(), 0.05f);
    source->loop = true;
    source->Play();
    engine.RunFrame(kFrame);
    EXPECT_TRUE(source->isPlaying());
}

TEST(AudioClip, SamplesBecomeSixteenBitRoundedAndClamped) {
    const AudioClip clip("c", {-3.0f, -1.0f, -0.25f, 0.0f, 0.5f, 1.0f, 2.0f});
    // The scale is 32767 on both sides: -0.25 gives -8191.75, rounded to -8192, and 0.5 gives
    // 16383.5, rounded up to 16384. Values beyond 1 in size are clamped first.
    EXPECT_EQ(clip.samples(), (std::vector<std::int16_t>{-32767, -32767, -8192, 0, 16384, 32767, 32767}));
}

// A clip still being rendered when it is played counts as playing at once and is heard from
// its start as soon as its samples are there.
TEST(AudioOpenAL, AClipStillBeingRenderedStartsWhenItIsReady) {
    setenv("ALSOFT_DRIVERS", "null", 0);
    TypeRegistry registry;
    Engine engine(registry);
    auto& device = engine.AddModule<AudioDevice>(AudioBackendKind::OpenAL);
    ASSERT_EQ(device.backend(), AudioBackendKind::OpenAL);
    // The promise puts the test in the renderer's place, so it decides when the samples arrive.
    std::promise<std::vector<std::int16_t>> rendering;
    const std::size_t count = AudioClip::kSampleRate / 20;
    auto clip = std::make_shared<AudioClip>("late", count, rendering.get_future());
    EXPECT_FLOAT_EQ(clip->length(), 0.05f) << "known before the samples";
    EXPECT_FALSE(clip->ready());

    auto* source = engine.scene().CreateObject("speaker")->AddComponent<AudioSource>();
    source->clip = clip;
    source->Play();
    // Three frames are 0.05 s, the full length of the clip: time spent waiting for samples must
    // not count as time played.
    for (int i = 0; i < 3; ++i) {
        engine.RunFrame(kFrame);
        EXPECT_TRUE(source->isPlaying());
    }
    rendering.set_value(std::vector<std::int16_t>(count, 3000));
    EXPECT_TRUE(clip->ready());
    // Read before any further frame runs, since the clip gives its samples up once the device has
    // them.
    EXPECT_EQ(clip->samples().size(), count);

    RunUntilSilent(engine, *source);
    EXPECT_FALSE(source->isPlaying()) << "it played to its end";
}

TEST(AudioOpenAL, WithoutASoundDeviceTheGameRunsSilentSayingSoOnce) {
    setenv("ALSOFT_DRIVERS", "null", 0);
    std::vector<std::string> lines;
    // The callback holds a reference to lines, so it has to be unsubscribed before lines goes out
    // of scope.
    const int id = Log::Subscribe([&](const LogMessage& m) { lines.push_back(m.text); });
    AudioDevice device(AudioBackendKind::OpenAL, "no such device");
    // The device opens on another thread; its first use tells.
    EXPECT_EQ(device.backend(), AudioBackendKind::None);
    // Asked a second time to show that the fallback to silence is not logged again.
    EXPECT_EQ(device.backend(), AudioBackendKind::None);
    Log::Unsubscribe(id);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "sound: no sound device named \"no such device\"; the game runs silent");
}

}  // namespace
}  // namespace ng
