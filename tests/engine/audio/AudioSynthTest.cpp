/*
 * Checks sound recipes from their description to finished samples. Small helpers build layers and
 * recipes, SynthesizeSound renders them, and the tests measure the result by peak, by the level of
 * single frequencies or by the steps between neighbouring samples. Recipes built in code can be
 * passed to CheckSoundRecipe for their errors, while the last test goes through JSON files and
 * AudioClip, where errors also carry a file and line.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundSynth.h"
#include "support/ContentFixture.h"

namespace ng {
namespace {

// Used both for rendering and for turning seconds into sample indices; the two must agree or the
// measurements look at the wrong place.
constexpr int kRate = AudioClip::kSampleRate;

// Sets only the source and its frequency; everything else stays at the SoundLayer defaults, which
// the tests then override one by one.
SoundLayer Tone(Waveform wave, float frequency) {
    SoundLayer layer;
    layer.tone = wave;
    layer.frequency = frequency;
    return layer;
}

SoundLayer Noise(NoiseColor color) {
    SoundLayer layer;
    layer.noise = color;
    return layer;
}

SoundRecipe Recipe(float duration, std::vector<SoundLayer> layers) {
    SoundRecipe recipe;
    recipe.duration = duration;
    recipe.layers = std::move(layers);
    return recipe;
}

// Largest magnitude of either sign. An empty sound gives 0, whose logarithm is minus infinity, so
// callers that convert to decibels need samples.
float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

// Level (dB, relative) of one frequency in the samples.
double LevelAt(const std::vector<float>& samples, double frequency) {
    // Correlates the samples with a rotating complex number at the given frequency, which is one
    // bin of a Fourier transform. Other frequencies largely cancel over the sum. The 1e-12 keeps
    // the logarithm finite, so silence reads as -240 dB. A full-scale sine reads about -6 dB,
    // hence only differences between two levels are meaningful.
    std::complex<double> sum = 0.0;
    for (std::size_t i = 0; i < samples.size(); ++i)
        sum += double(samples[i]) * std::polar(1.0, -2.0 * std::numbers::pi * frequency * double(i) / kRate);
    return 20.0 * std::log10(std::abs(sum) / double(samples.size()) + 1e-12);
}

TEST(AudioSynth, LengthAndPeakFollowTheRecipe) {
    struct Case {
        const char* what;
        SoundRecipe recipe;
    };
    SoundLayer burst = Noise(NoiseColor::White);
    burst.duration = 0.05f;
    burst.gain = 12.0f;  // far above full scale before the mix is brought to its peak
    SoundLayer late = Tone(Waveform::Saw, 220);
    late.start = 0.3f;
    std::vector<Case> cases = {
        {"a quiet tone", Recipe(0.25f, {Tone(Waveform::Sine, 440)})},
        {"a loud short burst", Recipe(0.5f, {burst})},
        {"a layer starting late", Recipe(0.4f, {Tone(Waveform::Square, 110), late})},
    };
    // A peak of -12 dB is an amplitude of about 0.25. The other two cases keep the default peak of
    // the recipe.
    cases[0].recipe.peak = -12.0f;
    cases[2].recipe.loop = true;
    // Fits the limit of half the duration, 0.2 s here. The length check below also shows that the
    // crossfade does not shorten the sound.
    cases[2].recipe.loopCrossfade = 0.1f;
    for (const Case& c : cases) {
        std::string error;
        ASSERT_TRUE(CheckSoundRecipe(c.recipe, error)) << c.what << ": " << error;
        const std::vector<float> samples = SynthesizeSound(c.recipe, kRate);
        EXPECT_EQ(samples.size(), std::size_t(std::lround(c.recipe.duration * kRate))) << c.what;
        // The peak is compared in decibels, after all layers are mixed, so neither the quiet nor
        // the overdriven case may depend on its own layer gain.
        EXPECT_NEAR(20.0f * std::log10(Peak(samples)), c.recipe.peak, 0.01f) << c.what;
    }
}

TEST(AudioSynth, FiltersPassTheirBandAndCutTheRest) {
    struct Case {
        FilterType type;
        float cutoff;
        float passes;
        float cut;
    };
    // The band pass appears twice with the same centre, so that both sides are tested: 6000 Hz
    // above it and 160 Hz below it.
    const Case cases[] = {
        {FilterType::LowPass, 1000, 200, 8000},
        {FilterType::HighPass, 2000, 9000, 250},
        {FilterType::BandPass, 1000, 1000, 6000},
        {FilterType::BandPass, 1000, 1000, 160},
    };
    for (const Case& c : cases) {
        // Two equal tones through one filter: the level between them is the filter's doing.
        SoundLayer both;
        // The tones are children of one layer, so the filter on that layer acts on their sum.
        // Bringing the mix to its peak scales both alike and leaves their difference unchanged.
        both.layers = {Tone(Waveform::Sine, c.passes), Tone(Waveform::Sine, c.cut)};
        both.filters = {SoundFilter{c.type, c.cutoff, 0.0f, 2.0f}};
        const std::vector<float> samples = SynthesizeSound(Recipe(0.2f, {both}), kRate);
        // 18 dB is a ratio of about 8 in amplitude.
        EXPECT_GT(LevelAt(samples, c.passes) - LevelAt(samples, c.cut), 18.0)
            << "filter type " << int(c.type) << " at " << c.cutoff << " Hz, " << c.passes << " vs " << c.cut;
    }
}

TEST(AudioSynth, EnvelopeAndRepeatShapeTheLevelOverTime) {
    SoundLayer tick = Tone(Waveform::Sine, 2000);
    tick.duration = 0.03f;
    tick.envelope.decay = 0.02f;
    // Three ticks at 0.1 s intervals start at 0, 0.1 and 0.2 s; with a length of 0.03 s the last
    // is over by 0.23 s.
    tick.repeat.count = 3;
    tick.repeat.interval = 0.1f;
    const std::vector<float> samples = SynthesizeSound(Recipe(0.35f, {tick}), kRate);
    // Looks at the samples from the first time up to, but not including, the second. The end must
    // stay within the 0.35 s of the recipe, as the index is not checked.
    auto loudest = [&](float from, float to) {
        float peak = 0.0f;
        for (auto i = std::size_t(from * kRate); i < std::size_t(to * kRate); ++i)
            peak = std::max(peak, std::abs(samples[i]));
        return peak;
    };
    for (float start : {0.0f, 0.1f, 0.2f}) {
        EXPECT_GT(loudest(start, start + 0.005f), 0.5f) << "a tick begins at " << start;
        // The window opens 1 ms after the 0.03 s tick has ended and closes where the next one may
        // start.
        EXPECT_LT(loudest(start + 0.031f, start + 0.1f), 0.001f) << "and is over before the next";
    }
    EXPECT_LT(loudest(0.3f, 0.35f), 0.001f) << "three ticks, no fourth";
}

TEST(AudioSynth, LoopSeamIsNoRougherThanTheSoundItself) {
    SoundLayer rumble = Noise(NoiseColor::Brown);
    SoundRecipe recipe = Recipe(1.0f, {rumble});
    recipe.loop = true;
    recipe.loopCrossfade = 0.2f;
    const std::vector<float> samples = SynthesizeSound(recipe, kRate);
    // The largest step between neighbours inside the sound is the yardstick for the step from the
    // last sample back to the first, which is what a listener hears at the seam. Brown noise
    // wanders, so without the crossfade its two ends would usually lie far apart.
    float roughest = 0.0f;
    for (std::size_t i = 1; i < samples.size(); ++i)
        roughest = std::max(roughest, std::abs(samples[i] - samples[i - 1]));
    EXPECT_LE(std::abs(samples.front() - samples.back()), roughest);
}

TEST(AudioSynth, SameSeedSameSoundOtherSeedOtherSound) {
    SoundRecipe recipe = Recipe(0.1f, {Noise(NoiseColor::Pink)});
    // Compared sample by sample without tolerance: rendering must be fully repeatable for a given
    // seed, and the default seed must not behave like seed 2.
    const std::vector<float> first = SynthesizeSound(recipe, kRate);
    EXPECT_EQ(first, SynthesizeSound(recipe, kRate));
    recipe.seed = 2;
    EXPECT_NE(first, SynthesizeSound(recipe, kRate));
}

TEST(AudioSynth, BrokenRecipesAreRefusedNamingTheLayer) {
    // Places the broken layer second inside a group, behind a valid one, so the error has to give
    // the full path layers[0].layers[1].
    auto withInner = [](SoundLayer inner) {
        SoundLayer group;
        group.layers = {Tone(Waveform::Sine, 100), std::move(inner)};
        return Recipe(1.0f, {group});
    };
    SoundLayer twoSources = Tone(Waveform::Sine, 100);
    twoSources.noise = NoiseColor::White;
    SoundLayer badFilter = Noise(NoiseColor::White);
    badFilter.filters = {SoundFilter{FilterType::LowPass, 0.0f}};
    SoundLayer badSustain = Tone(Waveform::Saw, 100);
    badSustain.envelope.sustain = 2.0f;
    SoundLayer noRepeats = Tone(Waveform::Saw, 100);
    noRepeats.repeat.count = 0;
    // The crossfade is left at its default: half of 0.2 s is 0.1 s, and the refusal depends on
    // that default lying outside 0..0.1.
    SoundRecipe tooShortForItsLoop = Recipe(0.2f, {Tone(Waveform::Sine, 100)});
    tooShortForItsLoop.loop = true;

    // The empty layer and the one with both tone and noise share a message, because the rule is
    // exactly one source: zero is as wrong as two.
    const std::pair<SoundRecipe, std::string> cases[] = {
        {Recipe(0.0f, {Tone(Waveform::Sine, 100)}), "duration must lie in 0..120 seconds"},
        {Recipe(1.0f, {SoundLayer{}}), "layers[0]: needs exactly one source (tone, noise or layers)"},
        {withInner(twoSources), "layers[0].layers[1]: needs exactly one source (tone, noise or layers)"},
        {withInner(badFilter), "layers[0].layers[1]: filters[0]: frequency and q must be positive"},
        {withInner(badSustain), "layers[0].layers[1]: sustain must lie in 0..1"},
        {withInner(noRepeats), "layers[0].layers[1]: repeat count must lie in 1..1000"},
        {tooShortForItsLoop, "loopCrossfade must lie in 0..duration/2"},
    };
    for (const auto& [recipe, expected] : cases) {
        std::string error;
        EXPECT_FALSE(CheckSoundRecipe(recipe, error)) << expected;
        EXPECT_EQ(error, expected);
    }
}

TEST(AudioSynth, ClipsLoadFromContentWithTheirErrorsAndLines) {
    ScratchContent content;
    content.Write("sounds/blip.json",
                  R"({ "duration": 0.1, "layers": [ { "tone": "triangle", "frequency": 880 } ] })");
    content.Write("sounds/typo.json",
                  "{ \"duration\": 0.1,\n  \"layers\": [ { \"tone\": \"sine\", \"frequncy\": 880 } ] }");
    content.Write("sounds/silent.json", R"({ "duration": 0.1, "layers": [] })");
    content.Write("sounds/wave.json", R"({ "duration": 0.1, "layers": [ { "tone": "wobble" } ] })");

    std::string error;
    // Clips are named without the extension; FromContent adds it, as the file names in the errors
    // below show.
    auto blip = AudioClip::FromContent("sounds/blip", error);
    ASSERT_TRUE(blip) << error;
    EXPECT_EQ(blip->name(), "sounds/blip");
    EXPECT_FLOAT_EQ(blip->length(), 0.1f);
    EXPECT_EQ(blip->samples().size(), std::size_t(0.1f * AudioClip::kSampleRate))
        << "rendered in the background";
    // The comparison takes int, so the magnitude is computed after widening: the absolute value of
    // -32768 would not fit in 16 bits.
    const auto loudest = std::max_element(blip->samples().begin(), blip->samples().end(),
                                          [](int a, int b) { return std::abs(a) < std::abs(b); });
    // 16000 is a little under half of 32767, about -6 dB.
    EXPECT_GT(std::abs(*loudest), 16000) << "the recipe's peak, in the full 16-bit range";
    EXPECT_FALSE(AudioClip::FromContent("sounds/blip.json", error));
    EXPECT_EQ(error, "sounds/blip.json: name clips without \".json\" (\"sounds/blip\")")
        << "one spelling per clip, so references share it";

    // The same string serves each call, and the exact matches require that a failing load replaces
    // the text rather than appending to it.
    EXPECT_FALSE(AudioClip::FromContent("sounds/typo", error));
    EXPECT_EQ(error, "sounds/typo.json:2: layers[0].frequncy: unknown field");
    EXPECT_FALSE(AudioClip::FromContent("sounds/silent", error));
    EXPECT_EQ(error, "sounds/silent.json:1: a recipe needs layers");
    EXPECT_FALSE(AudioClip::FromContent("sounds/wave", error));
    // Only a fragment is compared here, which leaves the rest of the message free to change.
    EXPECT_NE(error.find("unknown value \"wobble\""), std::string::npos) << error;
    EXPECT_FALSE(AudioClip::FromContent("sounds/none", error));
    EXPECT_NE(error.find("no such file"), std::string::npos) << error;
}

}  // namespace
}  // namespace ng
