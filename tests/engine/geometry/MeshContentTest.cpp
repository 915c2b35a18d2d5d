/*
 * Loads small scenes whose components name a mesh file or hold a recipe inline, and checks the
 * built mesh or the exact error text. PropScene lays out the scene text, SimHarness loads it with
 * the Prop type registered, and ScratchContent supplies the mesh files. The error cases depend on
 * the line breaks in these strings, so moving one changes the expected line numbers.
 */
#include <gtest/gtest.h>

#include "engine/geometry/Mesh.h"
#include "support/ContentFixture.h"

namespace ng {
namespace {

struct Prop : Component {
    std::shared_ptr<const Mesh> mesh;
};

SimOptions PropOptions() {
    SimOptions options;
    // Without this registration the loader would not know the type name that the scene text uses.
    options.registerTypes = [](TypeRegistry& registry) {
        registry.Add<Prop>("Prop").Field("mesh", &Prop::mesh);
    };
    return options;
}

// Objects named A, B, ... each with a Prop whose mesh field is the given text (A's on line 3).
std::string PropScene(const std::vector<std::string>& meshes) {
    std::string text = "{\"objects\": [\n";
    for (std::size_t i = 0; i < meshes.size(); ++i)
        text += std::string(i ? "," : "") + "{\"name\": \"" + char('A' + i) +
                "\", \"components\": [{\"type\": \"Prop\",\n\"mesh\": " + meshes[i] + "}]}\n";
    return text + "]}\n";
}

// The coffee spans y from -0.048 to -0.044, so a region starting at -0.045 takes in its top but
// not its bottom. Filled, the top rises by 0.09 to 0.046, just under the rim at 0.05.
const char* kCup = R"({
    "shape": "group",
    "parts": [
        { "name": "body", "shape": "cylinder", "radius": 0.04, "topRadius": 0.05, "height": 0.1,
          "segments": 10, "color": "#F0F0F0" },
        { "name": "coffee", "shape": "cylinder", "radius": 0.038, "height": 0.004,
          "position": [0, -0.046, 0], "color": "#3A2010", "material": 1 }
    ],
    "blendShapes": [
        { "name": "fill", "deforms": [ { "parts": ["coffee"], "regionMin": [-1, -0.045, -1],
                                         "regionMax": [1, 1, 1], "offset": [0, 0.09, 0] } ] }
    ]
})";

TEST(MeshContent, RecipesComeFromFilesOnceAndInlineWhereAFieldIsAuthored) {
    ScratchContent content;
    content.Write("meshes/cup.json", kCup);
    SimHarness sim(PropOptions());
    ASSERT_TRUE(sim.LoadSceneText(PropScene({"\"meshes/cup.json\"", "\"meshes/cup.json\"",
                                             R"({"shape": "box", "size": [2, 1, 1], "flat": false,
                                                 "rotation": [0, 90, 0], "color": [1, 0, 0, 1]})"})))
        << testing::PrintToString(sim.errors());
    const Prop* a = sim.scene().Find("A")->GetComponent<Prop>();
    const Prop* b = sim.scene().Find("B")->GetComponent<Prop>();
    const Prop* c = sim.scene().Find("C")->GetComponent<Prop>();
    ASSERT_TRUE(a->mesh && c->mesh);
    // Compares pointers: both objects must share one mesh, not hold equal copies.
    EXPECT_EQ(a->mesh, b->mesh) << "a mesh file is built once";

    const MeshData& cup = a->mesh->data;
    ASSERT_EQ(cup.blendShapes.size(), 1u);
    EXPECT_EQ(cup.blendShapes[0].name, "fill");
    EXPECT_EQ(cup.subMeshes.size(), 2u);
    // The body is the first part in slot 0, so the first index belongs to it. Its colour F0 is 240
    // / 255, about 0.94.
    EXPECT_NEAR(cup.colors[cup.indices[0]].r, float(0xF0) / 255.0f, 1e-3f);
    EXPECT_NEAR(cup.boundsMax.y, 0.05f, 1e-4f);

    const MeshData& box = c->mesh->data;
    // The box is 2 long in x and 1 in z. The quarter turn about y swaps them, so the half extents
    // become 0.5 and 1.
    EXPECT_NEAR(box.boundsMax.x, 0.5f, 1e-4f) << "turned a quarter";
    EXPECT_NEAR(box.boundsMax.z, 1.0f, 1e-4f);
    EXPECT_EQ(box.colors[0], Color(1, 0, 0, 1));
}

TEST(MeshContent, BadRecipesAreReportedAtTheirLines) {
    ScratchContent content;
    content.Write("meshes/bad.json", "{\n  \"shape\": \"sphere\",\n  \"radius\": -1\n}\n");
    const std::string at = "test.json:3: A: Prop.mesh";
    const struct {
        std::string mesh;
        std::string error;
    } cases[] = {
        {R"({"shape": "pyramid"})",
         at +
             R"(.shape: unknown value "pyramid" (one of box, cylinder, cone, sphere, capsule, plane, extrusion, group))"},
        {R"({"shape": "box", "sise": [1, 1, 1]})", at + ".sise: unknown field"},
        {"{\"shape\": \"group\", \"parts\": [\n{\"shape\": \"box\"},\n{\"name\": \"sign\", \"shape\": "
         "\"extrusion\", "
         "\"outline\": [[0, 0], [1, 1]]}]}",
         "test.json:5: A: Prop.mesh: part 'sign': an outline needs at least 3 points"},
        {"{\"shape\": \"box\", \"name\": \"lid\", \"blendShapes\": [{\"name\": \"open\", \"deforms\": [\n"
         "{\"parts\": [\"handle\"], \"offset\": [0, 1, 0]}]}]}",
         "test.json:4: A: Prop.mesh: blend shape 'open': no part named 'handle'"},
        {"\"meshes/bad.json\"", at + ": meshes/bad.json:3: radius: must lie in 0..10000 metres, found -1"},
        {"\"meshes/none.json\"", at + ": meshes/none.json: no such file in the content folder"},
        {"5", at + ": expected a mesh path or an inline recipe, found a number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mesh);
        // A new harness for each case keeps earlier errors out. Comparing the whole list also
        // fails when one mistake is reported twice.
        SimHarness sim(PropOptions());
        EXPECT_FALSE(sim.LoadSceneText(PropScene({c.mesh})));
        EXPECT_EQ(sim.errors(), std::vector<std::string>{c.error});
    }
}

}  // namespace
}  // namespace ng
