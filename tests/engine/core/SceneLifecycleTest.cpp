/*
 * Drives a real engine frame by frame and checks when component hooks fire, when destroyed objects
 * go away and what lookups find. Recorder components write tagged entries into the fixture's
 * journal, and the tests compare that journal with the exact order expected. Tests clear the
 * journal between phases, so each comparison covers just the steps since then.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/Registry.h"
#include "engine/core/Engine.h"

namespace ng {
namespace {

// Records every hook it receives into a shared journal.
struct Recorder : Component {
    // Null until a test attaches it. Hooks that run before that leave no entry.
    std::vector<std::string>* journal = nullptr;
    std::string tag;
    void Note(const char* what) {
        if (journal) journal->push_back(tag + ":" + what);
    }
    void OnCreate() override { Note("create"); }
    void OnActivate() override { Note("activate"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnDeactivate() override { Note("deactivate"); }
    void OnDestroyed() override { Note("destroyed"); }
};

struct LifecycleTest : ::testing::Test {
    TypeRegistry registry;
    Engine engine{registry};
    std::vector<std::string> journal;

    // On an active object the create and activate hooks have run by the time AddComponent returns,
    // while the journal is still unattached. The clear also drops entries of other recorders, so
    // call this before the phase under test.
    Recorder* Add(SceneObject* o, std::string tag) {
        auto* r = o->AddComponent<Recorder>();
        r->journal = &journal;
        r->tag = std::move(tag);
        journal.clear();
        return r;
    }
    void Frame() { engine.RunFrame(1.0f / 60.0f); }
};

TEST_F(LifecycleTest, HooksRunInOrderAndStartPrecedesFirstFrame) {
    Scene& scene = engine.scene();
    SceneObject* parent = scene.CreateObject("parent");
    SceneObject* child = scene.CreateObject("child", &parent->transform());
    {
        // The scope holds hooks back so that the journal and tag can be set before the first one
        // fires. Closing it runs nothing; that takes the Activate call below.
        Scene::BuildScope build(scene);
        for (auto [object, tag] : {std::pair{parent, "p"}, std::pair{child, "c"}}) {
            auto* r = object->AddComponent<Recorder>();
            r->journal = &journal;
            r->tag = tag;
        }
    }
    EXPECT_TRUE(journal.empty()) << "no hook may run while a tree is being built";
    scene.Activate(*parent);
    // The whole tree is created before any part of it is activated, so an activate hook can rely
    // on its relatives having been created.
    EXPECT_EQ(journal, (std::vector<std::string>{"p:create", "c:create", "p:activate", "c:activate"}));
    journal.clear();
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"p:start", "c:start", "p:frame", "c:frame"}));
}

TEST_F(LifecycleTest, ComponentAddedWhileRunningStartsNextFrameBeforeItsFirstTick) {
    SceneObject* o = engine.scene().CreateObject("o");
    Frame();
    Add(o, "late");
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"late:start", "late:frame"}));
}

TEST_F(LifecycleTest, DeactivationStopsTicksAndInactiveObjectsCreateOnFirstActivation) {
    SceneObject* o = engine.scene().CreateObject("o");
    // With the object inactive, AddComponent runs no hook. The journal is therefore attached in
    // time to record the create entry, which Add would miss.
    o->SetActive(false);
    auto* r = o->AddComponent<Recorder>();
    r->journal = &journal;
    r->tag = "r";
    Frame();
    EXPECT_TRUE(journal.empty());
    o->SetActive(true);
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"r:create", "r:activate", "r:start", "r:frame"}));
    journal.clear();
    o->SetActive(false);
    Frame();
    // The object goes inactive before the frame runs, so no further frame entry follows.
    EXPECT_EQ(journal, (std::vector<std::string>{"r:deactivate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredAndHandlesReadNoneAfterwards) {
    SceneObject* parent = engine.scene().CreateObject("parent");
    SceneObject* child = engine.scene().CreateObject("child", &parent->transform());
    Recorder* r = Add(child, "c");
    Frame();
    Ref<SceneObject> parentRef(parent);
    Ref<Recorder> recorderRef(r);
    journal.clear();

    // Destroying the parent takes the child and its recorder along, though neither is named here.
    engine.scene().Destroy(parent);
    EXPECT_TRUE(parentRef) << "the object lives until the end of the frame";
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"c:deactivate", "c:destroyed"}))
        << "no frame tick after Destroy";
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(recorderRef);
    EXPECT_EQ(engine.scene().objectCount(), 0u);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForScaledTime) {
    SceneObject* o = engine.scene().CreateObject("o");
    Ref<SceneObject> ref(o);
    engine.scene().Destroy(o, 0.5f);
    // 20 frames are 0.33 s, short of the 0.5 s delay; the 15 after them bring the total to 0.58 s.
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_TRUE(ref);
    for (int i = 0; i < 15; ++i) Frame();
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, LookupsFollowHierarchyOrderAndHonourInactive) {
    Scene& scene = engine.scene();
    SceneObject* root = scene.CreateObject("root");
    SceneObject* a = scene.CreateObject("a", &root->transform());
    SceneObject* b = scene.CreateObject("b", &root->transform());
    SceneObject* deep = scene.CreateObject("deep", &a->transform());
    Recorder* inDeep = Add(deep, "deep");
    Recorder* inB = Add(b, "b");
    // This makes deep inactive as well, through its parent, though its own flag is untouched.
    a->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), inB);
    // The search goes down a whole branch before the next sibling: deep, two levels down under a,
    // is found before b.
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), inDeep);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 2u);
    // The upward search begins at the object itself.
    EXPECT_EQ(deep->GetComponentInParent<Recorder>(), inDeep);
    EXPECT_EQ(scene.Find("root/b"), b);
    EXPECT_EQ(scene.Find("deep"), nullptr) << "Find by name skips inactive objects";
    EXPECT_EQ(scene.Find("root/a/deep"), deep);
}

}  // namespace
}  // namespace ng
