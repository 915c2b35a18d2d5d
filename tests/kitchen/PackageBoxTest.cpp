// Package boxes hand the player a fresh copy of their item on every press.
#include <gtest/gtest.h>

#include "KitchenFixture.h"
#include "engine/content/Template.h"
#include "kitchen/PackageBox.h"

namespace ng::test {
namespace {

// Presses a package box and counts the copies it makes from the game manager's template. The
// fixture registers a patty template and places a crate within reach. A copy goes into a free
// hand, or stays at the spawn point when the hand is full.
struct KitchenPackageBox : KitchenFixture {
    PackageBox* box = nullptr;
    KitchenPackageBox() {
        manager->allObjects.push_back(std::make_shared<Template>("Patty", [](SceneObject& root) {
            root.AddComponent<BoxCollider>()->SetSize(glm::vec3(0.1f));
            root.AddComponent<RigidBody>()->SetMass(0.1f);
            root.AddComponent<Burger>()->grabObjectID = ItemId::BurgerPatty;
        }));
        SceneObject* crate = StaticBox("PattyBox", {0.3f, 1.2f, 0.9f}, glm::vec3(0.2f));
        box = crate->AddComponent<PackageBox>();
        box->spawnPos = Object("SpawnPos", {0, 0.2f, 0}, &crate->transform());
        Step();
    }
    // Copies loose or in the hand.
    int Copies() const {
        // Both places are searched, because a held copy hangs below the hand and not among the
        // loose items.
        return int(looseItems->GetComponentsInChildren<Burger>().size() +
                   hand->GetComponentsInChildren<Burger>().size());
    }
};

TEST_F(KitchenPackageBox, EachPressPutsOneFreshCopyInTheHand) {
    for (int press = 1; press <= 3; ++press) {
        LookAt(box->transform().position());
        Step();
        sim.input().Tap(Key::Q);
        Step(2);
        // Earlier copies stay in the scene, so the total has to equal the number of presses.
        ASSERT_EQ(Copies(), press);
        GrabObject* held = player->getGrabObj();
        ASSERT_NE(held, nullptr);
        EXPECT_EQ(held->transform().parent(), &player->grabHolder->transform());
        EXPECT_EQ(held->object().layer(), Layer::Held) << "still the held layer after its first frame";
        held->Throw(false, false);
        player->SetGrabObj(nullptr);
        // Put down out of the way at z -1.7, -1.4 and -1.1, so that the copies do not overlap.
        held->transform().SetPosition({-2, 0.1f, -2 + 0.3f * float(press)});
        Step();
    }
}

TEST_F(KitchenPackageBox, ABoxWithoutATemplateOrWithAFullHandLeavesTheHandAsItIs) {
    // No template belongs to this id, so the press must spawn nothing.
    box->packageID = 5;
    box->Press();
    EXPECT_EQ(Copies(), 0);

    box->packageID = 0;
    GrabObject* cup = Item("Cup", {-1, 0.1f, 1});
    Step();
    player->EquipGrabObj(cup);
    box->Press();
    EXPECT_EQ(Copies(), 1) << "spawned all the same";
    EXPECT_EQ(player->getGrabObj(), cup);
    Step();
    GrabObject* copy = looseItems->GetComponentInChildren<Burger>();
    // After one step the copy has hardly begun to fall, so it is still next to the spawn point.
    EXPECT_LT(glm::distance(copy->transform().position(), box->spawnPos->transform().position()), 0.05f);
}

}  // namespace
}  // namespace ng::test
