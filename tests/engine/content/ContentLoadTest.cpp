/*
 * Loads scene texts into a simulated scene and checks the result from both sides: broken files
 * must leave exact errors and no objects, good ones must have values, references and listeners in
 * place before the first hook runs. The Grill component serves as the probe. Its hooks write to a
 * journal through a static pointer that the fixture sets and clears, so an empty journal proves
 * that no hook ran.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/content/SceneLoader.h"
#include "engine/core/Transform.h"
#include "support/ContentFixture.h"

namespace ng {
namespace {

struct ContentLoadTest : ::testing::Test {
    // Members are destroyed in reverse order, so the harness goes before the journal and the
    // scratch folder that it was set up with.
    ScratchContent content;
    std::vector<std::string> journal;
    std::unique_ptr<SimHarness> sim;

    ContentLoadTest() {
        content.Write("templates/Broken.json",
                      "{ \"name\": \"Broken\",\n"
                      "  \"components\": [{ \"type\": \"Grill\",\n"
                      "      \"cookSped\": 2 }] }\n");
        sim = std::make_unique<SimHarness>(ContentTestOptions());
        Grill::journal = &journal;
    }
    // This body runs before the members are destroyed, so Grill components that go down with the
    // harness no longer find a journal to write to.
    ~ContentLoadTest() override { Grill::journal = nullptr; }
};

// A Grill deep in a tree whose field line (line 6) the cases fill in.
std::string GrillScene(const std::string& fieldLine) {
    // The Grill sits at Kiosk/Counter/Grill, and Shelf has no components on purpose, which makes
    // it the wrong target for references that need one. The inserted text must be a complete
    // member on one line without a trailing comma, or the line numbers and the syntax no longer
    // hold.
    return "{\"objects\": [\n"
           "  {\"name\": \"Kiosk\", \"children\": [\n"
           "    {\"name\": \"Shelf\"},\n"
           "    {\"name\": \"Counter\", \"children\": [\n"
           "      {\"name\": \"Grill\", \"components\": [{\"type\": \"Grill\",\n" +
           fieldLine +
           "\n"
           "      }]}]}]}]}\n";
}

// The messages are the complete list in the order they are logged; a missing, extra or swapped one
// fails the case.
struct BrokenCase {
    std::string text;
    std::vector<std::string> errors;
};

TEST_F(ContentLoadTest, EachBrokenSnippetIsRefusedWithItsMessages) {
    const std::string at = "test.json:6: Kiosk/Counter/Grill: Grill.";
    // Ends in a comma so that the operation can follow directly. It addresses the Grill itself,
    // which leaves the operation or its argument as the only fault.
    const std::string self = R"("object": "Kiosk/Counter/Grill", "component": "Grill", )";
    // Some cases expect two or three errors, because reading goes on after the first fault. An
    // enum takes a name or a number, and with four names the value 4 is just past the end. A fault
    // in a template is reported at the template's own file and line, not at the scene that uses
    // it. Two siblings may share the name B; only the reference "A/B" makes that an error, as it
    // cannot tell them apart.
    const BrokenCase cases[] = {
        {GrillScene(R"("cookSpeed": "fast")"), {at + "cookSpeed: expected a number, found a string"}},
        {GrillScene(R"("count": 1.5)"), {at + "count: expected a whole number, found 1.5"}},
        {GrillScene(R"("on": 1)"), {at + "on: expected true or false, found a number"}},
        {GrillScene(R"("label": null)"), {at + "label: expected a string, found null"}},
        {GrillScene(R"("offset": [1, 2])"), {at + "offset: expected a list of 3 numbers, found 2"}},
        {GrillScene(R"("tint": "#12345")"),
         {at + R"(tint: expected a colour "#RRGGBB" or "#RRGGBBAA", found "#12345")"}},
        {GrillScene(R"("doneness": "Rare")"),
         {at + R"(doneness: unknown value "Rare" (one of None, Raw, Done, Burned))"}},
        {GrillScene(R"("doneness": 4)"), {at + "doneness: value 4 is out of range 0..3"}},
        {GrillScene(R"("steps": [1, "two"])"), {at + "steps[1]: expected a whole number, found a string"}},
        {GrillScene(R"("settings": {"heat": true, "hot": 1})"),
         {at + "settings.heat: expected a number, found a boolean", at + "settings.hot: unknown field"}},
        {GrillScene(R"("cookSped": 2)"), {at + "cookSped: unknown field"}},
        {GrillScene(R"("target": "Kiosk/Nothing")"),
         {at + R"(target: no object "Kiosk/Nothing" in this file)"}},
        {GrillScene(R"("partner": "Kiosk/Shelf")"), {at + "partner: Kiosk/Shelf has no Station component"}},
        {GrillScene(R"("spawn": "Ghost")"), {at + R"(spawn: unknown template "Ghost")"}},
        {GrillScene(R"("spawn": "Broken")"),
         {"templates/Broken.json:3: Broken: Grill.cookSped: unknown field"}},
        {GrillScene(R"("note": "notes/none.txt")"),
         {at + "note: notes/none.txt: no such file in the content folder"}},
        {GrillScene(R"("onDone": [{"object": "Kiosk/Shelf", "component": "Grill", "operation": "Ping"}])"),
         {at + "onDone[0]: Kiosk/Shelf has no Grill component"}},
        {GrillScene(R"("onDone": [{)" + self + R"("operation": "Burn"}])"),
         {at + R"(onDone[0]: Grill has no operation "Burn")"}},
        {GrillScene(
             R"("onDone": [{"object": "Kiosk/Counter/Grill", "component": "Oven", "operation": "Ping"}])"),
         {at + R"(onDone[0]: unknown component type "Oven")"}},
        {GrillScene(R"("onDone": [{)" + self + R"("operation": "Ping", "argument": 1}])"),
         {at + "onDone[0]: Grill.Ping takes no argument"}},
        {GrillScene(R"("onCount": [{)" + self + R"("operation": "SetCount", "argument": "7"}])"),
         {at + "onCount[0]: Grill.SetCount takes a whole number, found a string"}},
        {"{\"objects\": [\n  {\"name\": \"A\",\n  }\n]}",
         {"test.json:3: syntax error while parsing object key - unexpected '}'; expected string literal"}},
        {"{\"objects\": [\n  {\"name\": \"A\", \"components\": [\n    {\"type\": \"Oven\"}]}]}",
         {R"(test.json:3: A: unknown component type "Oven")"}},
        {"{\"objects\": [\n  {\"name\": \"A\", \"layer\": 40, \"colour\": 1, \"rotation\": [0, 90]}]}",
         {"test.json:2: A: layer: layers are 0..31, found 40", "test.json:2: A: colour: unknown field",
          "test.json:2: A: rotation: expected a list of 3 numbers, found 2"}},
        {"{\"objects\": [\n  {\"name\": \"A\", \"children\": [{\"name\": \"B\", \"keep\": true}]}]}",
         {"test.json:2: A/B: keep: only top-level objects can be kept across loads"}},
        {"{\"objects\": [\n  5,\n  {\"components\": []}]}",
         {"test.json:2: expected an object, found a number", "test.json:3: an object needs a \"name\""}},
        {"{\"objects\": [\n  {\"name\": \"A\", \"children\": [{\"name\": \"B\"}, {\"name\": \"B\"}],\n"
         "   \"components\": [{\"type\": \"Grill\", \"target\": \"A/B\"}]}]}",
         {R"(test.json:3: A: Grill.target: "A/B" names more than one object)"}},
        {"{\"object\": []}",
         {"test.json:1: object: unknown field", R"(test.json:1: a scene file needs "objects")"}},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.text);
        // One harness serves the whole table, so errors from the previous case have to be dropped
        // first.
        sim->ClearLog();
        EXPECT_FALSE(sim->LoadSceneText(c.text));
        EXPECT_EQ(sim->errors(), c.errors);
        // This also protects the next case, which runs in the same scene and expects to find it
        // empty.
        EXPECT_EQ(sim->scene().objectCount(), 0u) << "nothing of a refused file may stay";
    }
    EXPECT_TRUE(journal.empty()) << "no hook may run for a refused file";
}

TEST_F(ContentLoadTest, AllErrorsOfAFileAreReportedAndTheSceneKeepsWhatItHad) {
    // Created before the load, to show that a refusal removes only what the file itself brought
    // in.
    SceneObject* before = sim->scene().CreateObject("AlreadyThere");
    const char* text = R"({"objects": [
        {"name": "Good", "components": [{"type": "Grill", "cookSpeed": 2}]},
        {"name": "Bad1", "components": [{"type": "Grill", "count": "x"}]},
        {"name": "Good2", "children": [{"name": "Inner", "components": [{"type": "Grill"}]}]},
        {"name": "Bad2", "components": [{"type": "Grill", "target": "Nowhere"}]},
        {"name": "Bad3", "components": [{"type": "Nope"}]}
    ]})";
    EXPECT_FALSE(sim->LoadSceneText(text, "scenes/multi.json"));
    // The unresolved reference of Bad2 has to appear between the two other errors, in file order,
    // although it is a different kind of fault.
    EXPECT_EQ(sim->errors(),
              (std::vector<std::string>{
                  "scenes/multi.json:3: Bad1: Grill.count: expected a whole number, found a string",
                  R"(scenes/multi.json:5: Bad2: Grill.target: no object "Nowhere" in this file)",
                  R"(scenes/multi.json:6: Bad3: unknown component type "Nope")",
              }));
    EXPECT_EQ(sim->scene().objectCount(), 1u);
    EXPECT_EQ(sim->scene().roots(), std::vector<SceneObject*>{before});
    // Runs two steps because a hook might be put off until the scene next advances; checking the
    // journal right after the load could miss it.
    sim->Step(2);
    EXPECT_TRUE(journal.empty());
}

TEST_F(ContentLoadTest, ValuesReferencesAndListenersArriveBeforeAnyHook) {
    // Kiosk refers to Shelf and to the inner Grill, which are both its own children and come later
    // in the text, so resolving a reference while reading it would fail.
    const char* text = R"({"objects": [
      // References may point forwards; the tree is complete before they resolve.
      {"name": "Kiosk", "components": [{"type": "Grill",
          "target": "Kiosk/Shelf", "partner": "Kiosk/Counter/Grill", "stationName": "main",
          "cookSpeed": 2, "count": 3, "on": true, "label": "汉堡", "offset": [1, 2, 3], "tint": "#FF000080",
          "tilt": [0, 90, 0], "doneness": "Burned", "steps": [4, 5], "settings": {"heat": 2.5, "slots": 4},
          "onDone": [
            {"object": "Kiosk/Counter/Grill", "component": "Grill", "operation": "Ping"},
            {"object": "Kiosk/Counter/Grill", "component": "Grill", "operation": "Say", "argument": "hot"},
            {"object": "Kiosk/Counter/Grill", "component": "Grill", "operation": "Point", "argument": "Kiosk/Shelf"},
            // A place in the scene as a transform, or as a component found on the object.
            {"object": "Kiosk/Counter/Grill", "component": "Grill", "operation": "Face", "argument": "Kiosk/Shelf"},
            {"object": "Kiosk/Counter/Grill", "component": "Grill", "operation": "Pair", "argument": "Kiosk"},
            {"object": "Kiosk/Counter/Grill", "component": "Grill", "operation": "Pair", "argument": "Kiosk/Shelf"}],
          "onCount": [
            {"object": "Kiosk/Counter/Grill", "component": "Grill", "operation": "SetCount"},
            {"object": "Kiosk/Counter/Grill", "component": "Grill", "operation": "SetCount", "argument": 7}]}],
       "children": [
          {"name": "Shelf", "layer": 6, "active": false, "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
          {"name": "Counter", "children": [{"name": "Grill", "components": [{"type": "Grill", "enabled": false}]}]}]}
    ]})";
    // Stops the test on failure, since the lookups below would otherwise use objects that do not
    // exist.
    ASSERT_TRUE(sim->LoadSceneText(text)) << ::testing::PrintToString(sim->errors());

    SceneObject* kiosk = sim->scene().Find("Kiosk");
    ASSERT_NE(kiosk, nullptr);
    // This path is relative to Kiosk, while the one passed to the scene two lines down starts at
    // the top.
    SceneObject& shelf = kiosk->transform().Find("Shelf")->object();
    Grill* grill = kiosk->GetComponent<Grill>();
    Grill* other = sim->scene().Find("Kiosk/Counter/Grill")->GetComponent<Grill>();
    ASSERT_TRUE(grill && other);

    EXPECT_EQ(grill->target.get(), &shelf);
    // The comparison above only shows that the reference is there now; this flag records that it
    // was already there in the creation hook.
    EXPECT_TRUE(grill->targetSetAtCreate);
    EXPECT_EQ(grill->partner.get(), other);
    EXPECT_EQ(grill->stationName, "main");
    EXPECT_EQ(grill->cookSpeed, 2.0f);
    EXPECT_EQ(grill->count, 3);
    EXPECT_TRUE(grill->on);
    EXPECT_EQ(grill->label, "汉堡");
    EXPECT_EQ(grill->offset, glm::vec3(1, 2, 3));
    // The colour has four bytes: FF becomes 1, and the alpha 80 is 128 of 255, about 0.502. The
    // tolerance allows for rounding in the conversion.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(grill->tint, Color(1, 0, 0, 128 / 255.0f), 1e-6f)));
    // The dot product of two unit quaternions is 1 when they describe the same orientation, which
    // allows a rounding error that comparing the parts exactly would not.
    EXPECT_NEAR(glm::dot(grill->tilt, QuatFromEuler({0, 90, 0})), 1.0f, 1e-5f);
    EXPECT_EQ(grill->doneness, Doneness::Burned);
    EXPECT_EQ(grill->steps, (std::vector<int>{4, 5}));
    EXPECT_EQ(grill->settings.heat, 2.5f);
    EXPECT_EQ(grill->settings.slots, 4);
    EXPECT_FALSE(other->enabled());

    EXPECT_EQ(shelf.layer(), 6);
    EXPECT_FALSE(shelf.activeSelf());
    EXPECT_EQ(shelf.transform().localPosition(), glm::vec3(1, 2, 3));
    // The rotation was given in degrees and is stored as a quaternion, so the angle comes back
    // only approximately.
    EXPECT_NEAR(shelf.transform().localEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(shelf.transform().localScale(), glm::vec3(2, 2, 2));

    // Creation hooks of the whole file before any activation; the disabled one is created only.
    EXPECT_EQ(journal, (std::vector<std::string>{"create Kiosk", "create Grill", "activate Kiosk"}));

    // Listeners are called in the order they stand in the file, and the calls arrive although the
    // receiving Grill is disabled.
    grill->onDone.Invoke();
    // The first listener has no argument of its own and receives the 3 passed here; the second has
    // a fixed 7, which takes its place.
    grill->onCount.Invoke(3);
    // Pair looks for a component on the named object: Kiosk has a Grill called main, while Shelf
    // has none and the call arrives with nothing. In a listener that is accepted, whereas the
    // partner field refuses the same object at load.
    EXPECT_EQ(other->calls, (std::vector<std::string>{"Ping", "Say hot", "Point Shelf", "Face Shelf",
                                                      "Pair main", "Pair none", "SetCount 3", "SetCount 7"}));
}

TEST_F(ContentLoadTest, CheckingASceneFileBuildsNothingThatStays) {
    // The two files differ only in the target: Shelf exists in the tree, Gone does not.
    content.Write("scenes/ok.json", GrillScene(R"("target": "Kiosk/Shelf")"));
    content.Write("scenes/bad.json", GrillScene(R"("target": "Kiosk/Gone")"));
    std::vector<std::string> errors;
    EXPECT_TRUE(CheckSceneFile(sim->scene(), "ok", errors));
    // Both checks add to the same list, so the single entry below also shows that the valid file
    // contributed none.
    EXPECT_FALSE(CheckSceneFile(sim->scene(), "bad", errors));
    EXPECT_EQ(
        errors,
        std::vector<std::string>{
            R"(scenes/bad.json:6: Kiosk/Counter/Grill: Grill.target: no object "Kiosk/Gone" in this file)"});
    // The check is given the live scene, so anything it built along the way must be gone again,
    // without a hook having run.
    EXPECT_EQ(sim->scene().objectCount(), 0u);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(sim->errors().empty()) << "checking logs nothing";
}

}  // namespace
}  // namespace ng
