#include <gtest/gtest.h>

#include "engine/app/ContentPreload.h"
#include "engine/audio/AudioClip.h"
#include "engine/geometry/Mesh.h"
#include "support/ContentFixture.h"

namespace ng {
namespace {

constexpr const char* kBox = R"({ "shape": "box", "size": [1, 1, 1] })";
constexpr const char* kBeep = R"({ "duration": 0.05, "layers": [ { "tone": "sine", "frequency": 440 } ] })";

struct ContentPreloadTest : ::testing::Test {
    ScratchContent content;

    ContentPreloadTest() {
        Resources::ClearCache();
        // The scene names a mesh; the template it places names a sound and places another
        // template, which places the first again (the walk must end) and names a second mesh.
        content.Write("scenes/start.json", R"({ "objects": [
            { "name": "Counter", "components": [ { "type": "MeshRenderer", "mesh": "meshes/box.json" } ] },
            { "template": "Stall" } ] })");
        content.Write("templates/Stall.json", R"({ "name": "Stall", "components": [
            { "type": "AudioSource", "clip": "sounds/beep" } ],
            "children": [ { "template": "Crate" } ] })");
        content.Write("templates/Crate.json", R"({ "name": "Crate", "label": "meshes/crate.json",
            "children": [ { "template": "Stall" } ] })");
        content.Write("meshes/box.json", kBox);
        content.Write("meshes/crate.json", kBox);
        content.Write("sounds/beep.json", kBeep);
    }
    ~ContentPreloadTest() override { Resources::ClearCache(); }

    // Every asset file spoiled: from now on only the cache can answer.
    void SpoilAssets() {
        for (const char* path : {"meshes/box.json", "meshes/crate.json", "sounds/beep.json"})
            content.Write(path, "not a document");
    }
};

TEST_F(ContentPreloadTest, TheSceneAndEveryTemplateItPlacesLeaveTheirAssetsCached) {
    ContentPreload preload("start");
    preload.Wait();
    SpoilAssets();
    EXPECT_NE(Resources::Load<Mesh>("meshes/box.json"), nullptr) << "named by the scene";
    EXPECT_NE(Resources::Load<AudioClip>("sounds/beep"), nullptr) << "named by a placed template";
    EXPECT_NE(Resources::Load<Mesh>("meshes/crate.json"), nullptr) << "two templates deep, in any field";
}

TEST_F(ContentPreloadTest, AFailureStaysCachedWithItsMessageAndNothingElseIsLoaded) {
    content.Write("meshes/box.json", R"({ "shape": "box", "size": "big" })");
    PreloadSceneAssets("start");
    content.Write("meshes/box.json", kBox);
    std::string error;
    EXPECT_EQ(Resources::Load<Mesh>("meshes/box.json", &error), nullptr) << "the failure was cached";
    EXPECT_NE(error.find("meshes/box.json"), std::string::npos) << "with its message: " << error;

    content.Write("scenes/other.json", R"({ "objects": [ { "name": "Bare" } ] })");
    Resources::ClearCache();
    PreloadSceneAssets("other");
    PreloadSceneAssets("missing");  // a scene that is not there: nothing to load, nothing said
    SpoilAssets();
    EXPECT_EQ(Resources::Load<Mesh>("meshes/crate.json"), nullptr) << "only what the scene names";
}

}  // namespace
}  // namespace ng
