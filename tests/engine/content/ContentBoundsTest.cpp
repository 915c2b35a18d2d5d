/*
 * Feeds content with absurd sizes and numbers to the loaders and expects a refusal with an exact
 * message instead of a hang, a crash or a huge allocation. Scenes go through SimHarness, which
 * collects the logged errors; sounds, mixers and meshes return theirs in a string. The inputs are
 * mostly generated by loops, with line breaks placed so that the line number in the error can be
 * predicted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/geometry/Mesh.h"
#include "support/ContentFixture.h"

namespace ng {
namespace {

// One object "A" whose line 3 holds `member` (a placement or a component entry).
std::string ObjectScene(const std::string& member) {
    return "{\"objects\": [\n{\"name\": \"A\",\n" + member + "\n}]}\n";
}

// The fields follow a comma, so they must not be empty or the text is no longer valid JSON.
std::string Component(const std::string& type, const std::string& fields) {
    return "\"components\": [{\"type\": \"" + type + "\", " + fields + "}]";
}

TEST(ContentBounds, NumbersThatMakeNoSenseAreRefusedAtTheirLine) {
    ScratchContent content;
    // 1e39 is valid JSON but larger than the biggest float, about 3.4e38, so it has to be caught
    // before it is narrowed to infinity. For the camera planes each value is fine alone; the error
    // comes from comparing them, with far at 2 not beyond near at 5.
    const struct {
        std::string member;
        std::string error;
    } cases[] = {
        {"\"position\": [0, 1e39, 0]",
         "test.json:3: A: position: must lie in -100000..100000 metres, found 1e+39"},
        {"\"scale\": [1e6, 1, 1]", "test.json:3: A: scale: must lie in -10000..10000 times, found 1000000"},
        {"\"rotation\": [0, 1e39, 0]",
         "test.json:3: A: rotation: must lie in -36000..36000 degrees, found 1e+39"},
        {Component("Light", "\"intensity\": 1e39"),
         "test.json:3: A: Light.intensity: number out of range, found 1e+39"},
        {Component("BoxCollider", "\"size\": [1, -2, 1]"),
         "test.json:3: A: BoxCollider.size: must lie in 0..10000 metres, found -2"},
        {Component("SphereCollider", "\"radius\": -0.5"),
         "test.json:3: A: SphereCollider.radius: must lie in 0..10000 metres, found -0.5"},
        {Component("RigidBody", "\"mass\": -1"),
         "test.json:3: A: RigidBody.mass: must lie in 0..1000000 kilograms, found -1"},
        {Component("Camera", "\"fieldOfView\": -60"),
         "test.json:3: A: Camera.fieldOfView: must lie in 1..179 degrees, found -60"},
        {Component("Camera", "\"nearClipPlane\": 5, \"farClipPlane\": 2"),
         "test.json:3: A: Camera.farClipPlane: must lie beyond nearClipPlane"},
        {Component("ParticleSystem", "\"maxParticles\": 2000000000"),
         "test.json:3: A: ParticleSystem.maxParticles: must lie in 0..10000 particles, found 2000000000"},
        {Component("ParticleSystem", "\"bursts\": [{\"count\": 2000000000}]"),
         "test.json:3: A: ParticleSystem.bursts[0].count: must lie in 0..10000 particles, found 2000000000"},
        {Component("ParticleSystem", "\"startLifetime\": [1, 1e9]"),
         "test.json:3: A: ParticleSystem.startLifetime: must lie in 0..3600 seconds, found 1000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        // A harness per case starts with an empty log, so the comparison sees the errors of this
        // case only.
        SimHarness sim;
        EXPECT_FALSE(sim.LoadSceneText(ObjectScene(c.member)));
        EXPECT_EQ(sim.errors(), std::vector<std::string>{c.error});
    }
}

TEST(ContentBounds, SoundsThatWouldExhaustTheMachineAreRefusedBeforeRendering) {
    ScratchContent content;
    const std::string tone = R"({ "tone": "sine", "frequency": 220 })";
    // Three layers inside each other, each repeated 1000 times: 10^9 renderings.
    std::string nested = tone;
    // A count of 1000 is the highest a single layer may have, so each wrap passes on its own and
    // only the product can be refused. The expected error names the middle of the three wraps.
    for (int i = 0; i < 3; ++i)
        nested = R"({ "repeat": { "count": 1000, "interval": 0.001 }, "layers": [)" + nested + "] }";
    const struct {
        std::string recipe;
        std::string error;
    } cases[] = {
        {R"({ "duration": 1, "layers": [
              { "tone": "sine", "duration": 100000000 } ] })",
         "sounds/s.json:2: layers[0].duration: must lie in 0..120 seconds, found 100000000"},
        {R"({ "duration": 1, "layers": [
              { "tone": "sine", "duration": 1e39 } ] })",
         "sounds/s.json:2: layers[0].duration: must lie in 0..120 seconds, found 1e+39"},
        {"{ \"duration\": 1, \"layers\": [\n" + nested + "] }",
         "sounds/s.json:2: layers[0].layers[0]: the layers render more than 1200 seconds in all (lengths "
         "times "
         "repeats)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.recipe);
        // Each round overwrites the same file, so the loader has to read it afresh instead of
        // answering from an earlier attempt.
        content.Write("sounds/s.json", c.recipe);
        std::string error;
        EXPECT_FALSE(AudioClip::FromContent("sounds/s", error));
        EXPECT_EQ(error, c.error);
    }
    content.Write("audio/Loud.json", R"({ "groups": [
        { "name": "Master", "volume": 1e39 } ] })");
    std::string error;
    EXPECT_FALSE(AudioMixer::FromContent("audio/Loud.json", error));
    EXPECT_EQ(error, "audio/Loud.json:2: groups[0].volume: must lie in -80..20 decibels, found 1e+39");
}

TEST(ContentBounds, TemplateCopiesStopAtTheObjectBudget) {
    ScratchContent content;
    // T1 holds 10 objects; every further level 10 copies of the one below: T6 would be 10^6.
    content.Write("templates/T1.json", R"({ "name": "T1", "children": [
        {"name": "a"}, {"name": "b"}, {"name": "c"}, {"name": "d"}, {"name": "e"},
        {"name": "f"}, {"name": "g"}, {"name": "h"}, {"name": "i"}] })");
    // Counting each level's own root, T2 builds 10 * 10 + 1 = 101 objects, T3 1011, T4 10111 and
    // T5 101111. The limit of 20000 is therefore passed long before T6 is complete.
    for (int level = 2; level <= 6; ++level) {
        std::string children;
        for (int i = 0; i < 10; ++i)
            children += std::string(i ? ", " : "") + "{\"template\": \"T" + std::to_string(level - 1) +
                        "\", \"name\": \"c" + std::to_string(i) + "\"}";
        content.Write("templates/T" + std::to_string(level) + ".json",
                      "{ \"name\": \"T" + std::to_string(level) + "\",\n\"children\": [" + children + "] }");
    }
    SimHarness sim;
    EXPECT_FALSE(sim.LoadSceneText(R"({"objects": [{"template": "T6"}]})"));
    const std::vector<std::string> errors = sim.errors();
    // Searches the whole list, since the refusal may be accompanied by other errors.
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& e) {
        return e.find("builds more than 20000 objects (template copies included)") != std::string::npos;
    })) << testing::PrintToString(errors);
    EXPECT_LE(sim.scene().objectCount(), 1u) << "nothing of the refused file stays";
}

TEST(ContentBounds, DeepNestingIsASyntaxErrorAndDeepTreesFreeWithoutRecursion) {
    ScratchContent content;
    // Each round opens an object and a list, two levels at a time, and closes none of them. The
    // depth error must come first and alone: reading on to the end would exhaust the stack or
    // report the missing brackets.
    for (const int depth : {100000, 1000000}) {
        std::string children;
        for (int i = 0; i < depth; ++i) children += "{\"name\": \"n\", \"children\": [";
        SimHarness sim;
        EXPECT_FALSE(sim.LoadSceneText("{\"objects\": [\n" + children));
        ASSERT_EQ(sim.errors().size(), 1u);
        EXPECT_EQ(sim.errors()[0], "test.json:2: objects and lists nest deeper than 64 levels");
    }
    // The parser is called directly here with nothing but text, so its message starts with the
    // line and has no file name.
    std::string arrays(1000000, '[');
    ContentValue parsed;
    std::string error;
    EXPECT_FALSE(ParseContent(arrays, parsed, error));
    EXPECT_EQ(error, "line 1: objects and lists nest deeper than 64 levels");

    // A tree built in code has no such bound; taking it apart must not recurse.
    auto root = std::make_unique<ContentValue>();
    ContentValue* at = root.get();
    // Each value gets a single child, and its list is not touched again, so the pointer to that
    // child stays valid while the chain grows.
    for (int i = 0; i < 1000000; ++i) {
        at->kind = ContentValue::Kind::Array;
        at = &at->items.emplace_back();
    }
    // Destroying a million nested levels by recursion would overflow the stack. Such a failure
    // would end the test program here rather than show up as a failed expectation.
    root.reset();
}

TEST(ContentBounds, MeshesWithTooManyPartsOrPointsAreRefused) {
    ScratchContent content;
    std::string spheres, outline;
    // 2000 parts against a limit of 512, each a sphere with 64 segments; the count has to be
    // refused before geometry is built for them.
    for (int i = 0; i < 2000; ++i)
        spheres += std::string(i ? "," : "") + R"({"shape": "sphere", "segments": 64})";
    // The points lie on a unit circle, a well-formed outline, so that their number is the only
    // thing to object to.
    for (int i = 0; i < 20000; ++i) {
        const double a = 6.283185307 * i / 20000.0;
        outline +=
            (i ? "," : "") + ("[" + std::to_string(std::cos(a)) + "," + std::to_string(std::sin(a)) + "]");
    }
    content.Write("meshes/spheres.json", "{\"shape\": \"group\",\n\"parts\": [" + spheres + "]}");
    content.Write("meshes/outline.json", "{\"shape\": \"extrusion\",\n\"outline\": [" + outline + "]}");
    std::string error;
    EXPECT_FALSE(Resources::Load<Mesh>("meshes/spheres.json", &error));
    EXPECT_EQ(error, "meshes/spheres.json:2: parts: must lie in 1..512 parts, found 2000");
    EXPECT_FALSE(Resources::Load<Mesh>("meshes/outline.json", &error));
    EXPECT_EQ(error, "meshes/outline.json:2: outline: must lie in 0..256 points, found 20000");
    // Drops whatever these loads left in the shared cache, so later tests start without it.
    Resources::ClearCache();
}

}  // namespace
}  // namespace ng
