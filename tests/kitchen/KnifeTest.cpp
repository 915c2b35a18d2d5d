// The thrown knife: it cuts packages its point passes, sticks in walls, spins loose when taken
// back, and frightens a customer who has not ordered yet; the packages it cuts burst; the bins.
#include <gtest/gtest.h>

#include "KitchenFixture.h"
#include "kitchen/ExplodeGrabObj.h"
#include "kitchen/GarbageCan.h"
#include "kitchen/HotdogPackage.h"
#include "kitchen/Knife.h"

namespace ng::test {
namespace {

// A customer stand-in that answers the knife.
struct Target : TriggerObject, KnifeTarget {
    // Set by the test and handed to the knife through DidOrder.
    bool ordered = false;
    // Counts the calls, so a dialog started twice by one hit would show.
    int knifeDialogs = 0;
    bool DidOrder() const override { return ordered; }
    void KnifeDialog() override { ++knifeDialogs; }
};

// Each test begins with the knife already in the player's hand, so it can throw or drop it at
// once.
struct KitchenKnife : KitchenFixture {
    Knife* knife = nullptr;
    AudioSource* stab = nullptr;
    KitchenKnife() {
        knife = Drop<Knife>("Knife", ItemId::Knife, {-1, 0.1f, 1});
        // The box is 0.25 long, so its tip is 0.125 from the centre and the point at 0.12 sits
        // just inside it.
        knife->object().GetComponent<BoxCollider>()->SetSize({0.03f, 0.03f, 0.25f});
        knife->getMyRb()->SetMass(0.08f);  // thrown at 10 units a second
        knife->knifePoint = Object("Point", {0, 0, 0.12f}, &knife->transform());
        SceneObject* sound = Object("Stab", {0, 0, 0}, &knife->transform());
        stab = sound->AddComponent<AudioSource>();
        stab->clip = Clip("stab");
        knife->knifeAudio = sound->AddComponent<AudioObject>();
        Step();
        player->EquipGrabObj(knife);
        // Time for the knife to settle in the hand before a test throws it.
        Seconds(0.5f);
    }
    // Throws the knife at a point, the way the player does.
    void ThrowAt(const glm::vec3& point) {
        // Aim first and step once, so that the key press on the next step throws along the new
        // view direction.
        LookAt(point);
        Step();
        sim.input().Tap(Key::Q);
        Step();
    }
};

TEST_F(KitchenKnife, AThrownKnifeSticksInAWallWithTheStabSound) {
    // The wall is 0.2 thick around z 3, so the knife meets its near face at 2.9.
    StaticBox("Wall", {0, 1.5f, 3}, {4, 3, 0.2f});
    ThrowAt({0, 1.5f, 3});
    EXPECT_TRUE(knife->isCutting());
    EXPECT_EQ(knife->getMyRb()->constraints(), RigidBody::FreezeRotation) << "it flies without turning";
    // Waits for the hit instead of a fixed time, and fails if none comes within 2 s.
    ASSERT_TRUE(sim.RunUntil([&] { return knife->isStabbed(); }, 2.0f));
    EXPECT_TRUE(knife->getMyRb()->isKinematic());
    EXPECT_FALSE(knife->isCutting());
    EXPECT_TRUE(stab->isPlaying());
    // Compared exactly afterwards: the stuck body is kinematic, so neither gravity nor contacts
    // may move it at all.
    const glm::vec3 stuck = knife->transform().position();
    Seconds(1.0f);
    EXPECT_EQ(knife->transform().position(), stuck);

    // Pulled out, it spins loose in the hand a moment later.
    player->EquipGrabObj(knife);
    // Taking the knife does not clear the stabbed state at once. That happens within the next 0.1
    // s, together with the spin.
    EXPECT_TRUE(knife->isStabbed());
    Seconds(0.1f);
    EXPECT_FALSE(knife->isStabbed());
    EXPECT_GT(glm::length(knife->getMyRb()->angularVelocity()), 0.5f);
}

// Letting go is not throwing: the cutting state stays off, and without it contact with a surface
// does not make the knife stick.
TEST_F(KitchenKnife, ADroppedKnifeNeverCutsOrSticks) {
    sim.input().Tap(Key::L);
    Step();
    EXPECT_FALSE(knife->isCutting());
    Seconds(1.0f);
    EXPECT_FALSE(knife->isStabbed());
}

TEST_F(KitchenKnife, ACustomerWhoHasNotOrderedTakesTheKnifeAsAThreat) {
    for (bool ordered : {false, true}) {
        SceneObject* body = StaticBox("Customer", {0, 1.5f, 2.5f}, {1, 2, 0.4f});
        auto* customer = body->AddComponent<Target>();
        customer->ordered = ordered;
        Step();
        // Taken before the throw, because the hit may destroy the knife and leave the raw pointer
        // dangling.
        Ref<Knife> thrown = knife;
        ThrowAt({0, 1.5f, 2.5f});
        Seconds(1.0f);
        EXPECT_EQ(customer->knifeDialogs, ordered ? 0 : 1);
        EXPECT_EQ(bool(thrown), ordered) << "the knife vanishes into the customer who had not ordered";
        scene.DestroyImmediately(body);
        if (!thrown) break;
    }
}

TEST_F(KitchenKnife, ThePointCutsAPackageInPassingAndTheSausagesFlyOut) {
    // A package in the knife's path, its sausages inside without physics.
    auto* package = Drop<HotdogPackage>("Package", 15, {0.2f, 1.45f, 1.6f});
    package->getMyRb()->SetKinematic(true);
    package->explosionForce = 20.0f;  // a push of 2 units a second on a 0.2 sausage
    // A list of the test's own, because the package and its allHotdogs are gone by the time the
    // sausages are checked.
    std::vector<GrabObject*> sausages;
    for (int i = 0; i < 2; ++i) {
        Hotdog* sausage = MakeMeat<Hotdog>("Sausage", {0, 0, 0});
        // Parented first and placed second, so that the offset counts from the package and not
        // from the world origin.
        sausage->transform().SetParent(&package->transform(), false);
        sausage->transform().SetLocalPosition({0.05f * float(i), 0, 0});
        package->allHotdogs.push_back(sausage);
        sausages.push_back(sausage);
    }
    StaticBox("Wall", {0, 1.5f, 3}, {4, 3, 0.2f});
    // MakeMeat leaves the physics on. It is the package that switches off the colliders and bodies
    // of its sausages during this step.
    Step();
    for (GrabObject* sausage : sausages) {
        EXPECT_FALSE(sausage->object().GetComponent<Collider>()->enabled()) << "carried inside until the cut";
        EXPECT_TRUE(sausage->getMyRb()->isKinematic());
    }
    Ref<HotdogPackage> alive = package;
    ThrowAt({0.2f, 1.5f, 3});
    // The package is deactivated first and destroyed a little later, so either state ends the
    // wait. Testing alive first keeps the lambda from following an empty Ref.
    ASSERT_TRUE(sim.RunUntil([&] { return !alive || !alive->object().activeSelf(); }, 1.0f));
    for (GrabObject* sausage : sausages) {
        EXPECT_EQ(sausage->transform().parent(), &looseItems->transform());
        EXPECT_FALSE(sausage->getMyRb()->isKinematic());
        EXPECT_TRUE(sausage->object().GetComponent<Collider>()->enabled());
    }
    // The push shows up in the velocity once physics has stepped.
    Step();
    for (GrabObject* sausage : sausages) EXPECT_GT(sausage->getMyRb()->velocity().y, 0.5f) << "flung upward";
    // The wall behind the package is the proof: the knife has to fly on after the cut to get stuck
    // there.
    EXPECT_TRUE(sim.RunUntil([&] { return knife->isStabbed(); }, 2.0f)) << "the cut does not stop the knife";
    Seconds(0.3f);
    EXPECT_FALSE(alive) << "the package is gone";
}

// No knife here: Cut is called directly, and the bins need nothing but loose items.
struct KitchenPackages : KitchenFixture {};

TEST_F(KitchenPackages, ABurstingPackageReleasesItsPiecesWithPuffAndSound) {
    // Zero pieces is the edge case: the package still bursts with its sound, but without a puff.
    for (int pieces : {3, 0}) {
        auto* package = Drop<ExplodeGrabObj>("Package", 16, {1, 0.1f, 1});
        SceneObject* puffObject = Object("Puff", {0, 0, 0}, &package->transform());
        auto* puff = puffObject->AddComponent<ParticleSystem>();
        // Off at the start, so that a playing puff proves the release.
        puff->playOnAwake = false;
        package->cutParticle = puff;
        SceneObject* sound = Object("Burst", {0, 0, 0}, &package->transform());
        auto* burst = sound->AddComponent<AudioSource>();
        burst->clip = Clip("burst");
        package->breakSound = sound->AddComponent<AudioObject>();
        std::vector<GrabObject*> released;
        for (int i = 0; i < pieces; ++i) {
            GrabObject* piece = Drop("Slice", ItemId::CheeseSlice, {0, 0, 0});
            piece->transform().SetParent(&package->transform(), false);
            // Hidden inside the package, so Cut has to activate the pieces as well as move them
            // out.
            piece->object().SetActive(false);
            package->allExplodePieces.push_back(piece);
            released.push_back(piece);
        }
        Step();
        Ref<ExplodeGrabObj> alive = package;
        Ref<ParticleSystem> puffAlive = puff;
        // Read before the cut, because without pieces the puff is destroyed with its package.
        // Duration plus the longest lifetime is when the last particle can still be alive.
        const float puffSeconds = puff->duration + puff->startLifetime.max;
        package->Cut();
        EXPECT_FALSE(package->object().activeSelf());
        for (GrabObject* piece : released) {
            // Asks for the whole chain of parents: a piece left under the package would fail,
            // since the package is inactive by now.
            EXPECT_TRUE(piece->object().activeInHierarchy());
            EXPECT_EQ(piece->transform().parent(), &looseItems->transform());
        }
        EXPECT_EQ(puff->isPlaying(), pieces > 0) << pieces << " pieces";
        EXPECT_TRUE(burst->isPlaying()) << "the break sound plays either way";
        Seconds(0.25f);
        EXPECT_FALSE(alive);
        EXPECT_EQ(bool(puffAlive), pieces > 0) << "a puff never released goes with its package";
        Seconds(puffSeconds);
        EXPECT_FALSE(puffAlive) << "the released puff goes once its particles have";
    }
}

TEST_F(KitchenPackages, TheBinsSwallowAnything) {
    // The bins stand 2 apart in x, so each item falls into one of them. Their volumes reach up to
    // y 0.6, and the items start inside at 0.5.
    auto* garbage = Station<GarbageCan>("GarbageCan", {1, 0.3f, 1});
    SceneObject* sound = Object("Trash", {0, 0, 0}, &garbage->transform());
    auto* trash = sound->AddComponent<AudioSource>();
    trash->clip = Clip("trash");
    garbage->trashAudioObject = sound->AddComponent<AudioObject>();
    Station<TrashCan>("TrashCan", {-1, 0.3f, 1});
    Step();
    Ref<GrabObject> cup = Drop("Cup", ItemId::EmptyCup, {1, 0.5f, 1});
    Ref<GrabObject> odd = Drop("Odd", 20, {-1, 0.5f, 1});
    Step(2);
    EXPECT_FALSE(cup);
    EXPECT_FALSE(odd);
    EXPECT_TRUE(trash->isPlaying()) << "only the garbage can makes a sound";
}

}  // namespace
}  // namespace ng::test
