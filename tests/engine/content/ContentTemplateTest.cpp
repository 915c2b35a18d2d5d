#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/Transform.h"
#include "support/ContentFixture.h"

namespace ng {
namespace {

bool Near(const glm::vec3& a, const glm::vec3& b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

struct ContentTemplateTest : ::testing::Test {
    ScratchContent content;
    std::vector<std::string> journal;
    std::unique_ptr<SimHarness> sim;

    ContentTemplateTest() {
        // The root's own placement gives way to the spawn's; the reference stays inside each copy.
        content.Write("templates/Sausage.json", R"({
            "name": "Sausage", "position": [9, 9, 9],
            "components": [{"type": "Grill", "target": "Sausage/Tip", "cookSpeed": 3}],
            "children": [{"name": "Tip", "position": [0, 0, 1]}]
        })");
        // A template may refer to itself (a spawner of more of its kind).
        content.Write("templates/Spawner.json",
                      R"({"name": "Spawner", "components": [{"type": "Grill", "spawn": "Spawner"}]})");
        content.Write("templates/Broken.json", "{\"name\": \"Broken\",\n \"colour\": 1}");
        sim = std::make_unique<SimHarness>(ContentTestOptions());
        Grill::journal = &journal;
    }
    ~ContentTemplateTest() override { Grill::journal = nullptr; }
};

TEST_F(ContentTemplateTest, SpawnedCopiesArePlacedAndOwnTheirReferences) {
    auto sausage = LoadTemplate("Sausage");
    ASSERT_NE(sausage, nullptr);
    SceneObject* tray = sim->scene().CreateObject("Tray");
    tray->transform().SetPosition({0, 5, 0});

    SceneObject* first = Spawn(*sausage, {1, 0, 0}, QuatFromEuler({0, 90, 0}));
    SceneObject* second = Spawn(*sausage, {0, 6, 2}, glm::quat(1, 0, 0, 0), &tray->transform());
    ASSERT_TRUE(first && second);

    EXPECT_EQ(first->transform().parent(), nullptr);
    EXPECT_TRUE(Near(first->transform().position(), {1, 0, 0}));
    EXPECT_NEAR(first->transform().eulerAngles().y, 90.0f, 1e-3f);
    // +z turned by 90 degrees of yaw points along +x.
    EXPECT_TRUE(Near(first->transform().Find("Tip")->position(), {2, 0, 0}));

    EXPECT_EQ(second->transform().parent(), &tray->transform());
    EXPECT_TRUE(Near(second->transform().position(), {0, 6, 2}));
    EXPECT_TRUE(Near(second->transform().localPosition(), {0, 1, 2}));

    for (SceneObject* copy : {first, second}) {
        Grill* grill = copy->GetComponent<Grill>();
        ASSERT_NE(grill, nullptr);
        EXPECT_EQ(grill->cookSpeed, 3.0f);
        EXPECT_EQ(grill->target.get(), &copy->transform().Find("Tip")->object());
        EXPECT_TRUE(grill->targetSetAtCreate);
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"create Sausage", "activate Sausage", "create Sausage",
                                                 "activate Sausage"}));
    EXPECT_TRUE(sim->errors().empty());
}

TEST_F(ContentTemplateTest, TemplatesMadeInCodeRunHooksOnlyOnceBuilt) {
    const Template crate("Crate", [](SceneObject& root) {
        Grill* grill = root.AddComponent<Grill>();
        grill->target = root.scene().CreateObject("Lid", &root.transform());
    });
    SceneObject* copy = Spawn(crate, {0, 0, 3}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Crate");
    EXPECT_TRUE(Near(copy->transform().position(), {0, 0, 3}));
    EXPECT_TRUE(copy->GetComponent<Grill>()->targetSetAtCreate);
    EXPECT_EQ(journal, (std::vector<std::string>{"create Crate", "activate Crate"}));
}

TEST_F(ContentTemplateTest, TemplatesFromFieldsSelfReferenceAndFailures) {
    ASSERT_TRUE(sim->LoadSceneText(
        R"({"objects": [{"name": "Kiosk", "components": [{"type": "Grill", "spawn": "Spawner"}]}]})"))
        << ::testing::PrintToString(sim->errors());
    auto spawner = sim->scene().Find("Kiosk")->GetComponent<Grill>()->spawn;
    ASSERT_NE(spawner, nullptr);
    SceneObject* copy = Spawn(*spawner, {}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetComponent<Grill>()->spawn, spawner) << "the copy refers to the same template";

    EXPECT_EQ(LoadTemplate("Broken"), nullptr);
    EXPECT_EQ(LoadTemplate("Missing"), nullptr);
    EXPECT_EQ(sim->errors(),
              (std::vector<std::string>{"templates/Broken.json:2: Broken: colour: unknown field",
                                        "templates/Missing.json: no such file in the content folder"}));
    EXPECT_EQ(sim->scene().objectCount(), 2u) << "checking templates leaves nothing behind";
}

// A template a scene both names in a field and places is built once, by the copy, whichever
// comes first; one it only names is built once more, to check it. A broken one fails the load with
// its own error, once.
TEST_F(ContentTemplateTest, ATemplateTheSceneNamesAndPlacesIsBuiltOnce) {
    const std::string kiosk = R"({"name": "Kiosk", "components": [{"type": "Grill", "spawn": "Sausage"}]})";
    const std::string copy = R"({"template": "Sausage"})";
    const struct {
        std::string objects;
        int grillsMade;
    } cases[] = {{kiosk + "," + copy, 2}, {copy + "," + kiosk, 2}, {kiosk, 2}};
    for (const auto& c : cases) {
        ClearTemplateCache();
        const int before = Grill::made;
        ASSERT_TRUE(sim->LoadSceneText(R"({"objects": [)" + c.objects + "]}"))
            << ::testing::PrintToString(sim->errors());
        EXPECT_EQ(Grill::made - before, c.grillsMade) << c.objects;
        const auto& spawn = sim->scene().Find("Kiosk")->GetComponent<Grill>()->spawn;
        ASSERT_NE(spawn, nullptr);
        EXPECT_EQ(spawn->name(), "Sausage");
    }

    const std::string broken = R"({"name": "Kiosk", "components": [{"type": "Grill", "spawn": "Broken"}]})";
    for (const std::string& objects : {broken, broken + R"(, {"template": "Broken"})"}) {
        ClearTemplateCache();
        sim->ClearLog();
        EXPECT_FALSE(sim->LoadSceneText(R"({"objects": [)" + objects + "]}"));
        EXPECT_EQ(sim->errors(),
                  std::vector<std::string>{"templates/Broken.json:2: Broken: colour: unknown field"})
            << objects;
    }
}

// A scene places copies of templates: each copy keeps its own references, takes the placement,
// name, extra components and children authored on it, and its objects are reachable by path.
TEST_F(ContentTemplateTest, ScenesPlaceCopiesOfTemplates) {
    content.Write("templates/Looping.json", R"({"name": "Looping", "children": [{"template": "Looping"}]})");
    ASSERT_TRUE(sim->LoadSceneText(R"({"objects": [
        {"name": "Shelf", "position": [0, 1, 0], "children": [
            {"template": "Sausage"},
            {"template": "Sausage", "name": "Second", "position": [2, 0, 0],
             "components": [{"type": "Station", "stationName": "extra"}],
             "children": [{"name": "Label"}]}]},
        {"name": "Cook", "components": [{"type": "Grill", "target": "Shelf/Second/Tip"}]}]})"))
        << ::testing::PrintToString(sim->errors());

    SceneObject* first = sim->scene().Find("Shelf/Sausage");
    SceneObject* second = sim->scene().Find("Shelf/Second");
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(Near(first->transform().position(), {9, 10, 9})) << "the template's own placement stays";
    EXPECT_TRUE(Near(second->transform().position(), {2, 1, 0}));
    EXPECT_EQ(second->GetComponent<Grill>()->target.get(), &second->transform().Find("Tip")->object());
    EXPECT_EQ(second->GetComponent<Grill>()->cookSpeed, 3.0f);
    ASSERT_NE(second->GetComponent<Station>(), nullptr);
    EXPECT_NE(second->transform().Find("Label"), nullptr);
    EXPECT_EQ(sim->scene().Find("Cook")->GetComponent<Grill>()->target.get(),
              &second->transform().Find("Tip")->object());

    // A placed template is checked by the build that places it: its errors come once, from its file.
    EXPECT_FALSE(sim->LoadSceneText(R"({"objects": [{"template": "Looping"}, {"template": 3},
                                                    {"template": "Missing"}, {"template": "Broken"}]})"));
    EXPECT_EQ(
        sim->errors(),
        (std::vector<std::string>{
            "test.json:1: template: expected a template name, found a number",
            "test.json:2: Missing: template: unknown template \"Missing\"",
            "templates/Looping.json:1: Looping/Looping: template: the template \"Looping\" contains itself",
            "templates/Broken.json:2: Broken: colour: unknown field",
        }));
}

// A template reaches the scene it is placed in by paths from the scene's roots: checked on its own
// it leaves them open; placed in a scene file (also inside another template's copy, and before
// the objects they name) they resolve against that file, and a path the file lacks is an error at
// the template's line naming the placing file; spawned, they resolve against the live scene.
TEST_F(ContentTemplateTest, TemplatesReachTheSceneTheyArePlacedInByPathsFromItsRoots) {
    content.Write("templates/Switch.json", R"({"name": "Switch",
        "components": [{"type": "Grill", "target": "/Room/Lamp", "partner": "/Room/Lamp",
                        "onDone": [{"object": "/Room", "component": "Grill", "operation": "Ping"}]}]})");
    content.Write("templates/Panel.json", R"({"name": "Panel", "children": [{"template": "Switch"}]})");
    ASSERT_NE(LoadTemplate("Panel"), nullptr) << "checked alone, the paths wait for a scene";
    EXPECT_TRUE(sim->errors().empty());

    ASSERT_TRUE(sim->LoadSceneText(R"({"objects": [
        {"template": "Panel"},
        {"name": "Room", "components": [{"type": "Grill"}],
         "children": [{"name": "Lamp", "components": [{"type": "Station", "stationName": "lamp"}]}]}]})"))
        << ::testing::PrintToString(sim->errors());
    SceneObject* lamp = sim->scene().Find("Room/Lamp");
    Grill* placed = sim->scene().Find("Panel/Switch")->GetComponent<Grill>();
    EXPECT_EQ(placed->target.get(), lamp);
    EXPECT_TRUE(placed->targetSetAtCreate) << "set before any hook runs";
    ASSERT_NE(placed->partner.get(), nullptr);
    EXPECT_EQ(placed->partner->stationName, "lamp");
    placed->onDone.Invoke();
    EXPECT_EQ(sim->scene().Find("Room")->GetComponent<Grill>()->calls, (std::vector<std::string>{"Ping"}));

    SceneObject* spawned = Spawn(*LoadTemplate("Switch"), {0, 0, 0}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(spawned->GetComponent<Grill>()->target.get(), lamp);

    sim->ClearLog();
    EXPECT_FALSE(sim->LoadSceneText(R"({"objects": [{"template": "Panel"}, {"name": "Room",
        "children": [{"name": "Lamp"}, {"name": "Lamp"}]}]})"));
    EXPECT_EQ(sim->errors(),
              (std::vector<std::string>{
                  "templates/Switch.json:2: Switch: Grill.target: \"/Room/Lamp\" names more than one object",
                  "templates/Switch.json:2: Switch: Grill.partner: \"/Room/Lamp\" names more than one object",
                  "templates/Switch.json:3: Switch: Grill.onDone[0]: /Room has no Grill component",
              }));
    sim->ClearLog();
    EXPECT_FALSE(sim->LoadSceneText(R"({"objects": [{"template": "Panel"}]})"));
    EXPECT_EQ(sim->errors().front(),
              "templates/Switch.json:2: Switch: Grill.target: no object \"/Room/Lamp\" in test.json");
}

}  // namespace
}  // namespace ng
