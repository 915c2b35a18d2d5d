#pragma once
// The dialog rig with the shift around it: a walkable floor with the navigation mesh, the
// reaction controller (every raised ID is recorded), the customers controller with its three
// places, and customer templates made here. Every dialog index 0..47 holds one line; customer
// templates talk with dialog `talk` and close with `talk + 1`.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/ReactionId.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBox.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/CapsuleCollider.h"
#include "shift/Customer.h"
#include "shift/CustomersController.h"
#include "story/DialogFixture.h"
#include "story/ReactionController.h"

namespace ng::test {

using Order = std::vector<Customer::OrderedItem>;

class ShiftFixture : public DialogFixture {
  protected:
    static constexpr glm::vec3 kStart{6, 0, 6}, kWindow{0, 0, 3}, kEnd{-6, 0, 6};

    ReactionController* reactions = nullptr;
    CustomersController* customers = nullptr;
    GameManager* manager = nullptr;
    std::vector<std::string> raised;

    ShiftFixture() {
        SceneObject* floor = Object("WalkFloor", {0, -0.5f, 0});
        floor->AddComponent<NavMeshBox>()->size = {40, 1, 40};
        SceneObject* story = Object("Story", {0, 0, 0});
        reactions = story->AddComponent<ReactionController>();
        reactions->reactionObjectHolder = Object("Reactions", {0, 0, 0}, &story->transform());
        reactions->reactionEvent.Add([this](const std::string& id) { raised.push_back(id); });
        for (int i = 0; i < 48; ++i) AddDialog({{true, "嗯" + std::to_string(i), -1}});
        customers = story->AddComponent<CustomersController>();
        customers->startPos = Object("Start", kStart);
        customers->kioskPos = Object("Window", kWindow);
        customers->endPos = Object("End", kEnd);
        customers->days.resize(3);
        manager = GameManager::instance.get();
        sim.engine().Find<NavigationWorld>()->Rebuild();
        Step();
    }

    // A customer who talks with `talk` and wants `order`, on every day.
    static std::shared_ptr<const Template> CustomerTemplate(const std::string& name, int talk, Order order,
                                                            int customerID = 1) {
        return std::make_shared<Template>(name, [=](SceneObject& root) {
            root.AddComponent<NavMeshAgent>()->speed = 3.0f;
            auto* body = root.AddComponent<CapsuleCollider>();
            body->SetHeight(1.8f);
            body->SetRadius(0.3f);
            body->SetCenter({0, 0.9f, 0});
            auto* animator = root.AddComponent<Animator>();
            animator->parameters = {{"walk", false}};
            auto* customer = root.AddComponent<Customer>();
            customer->characterAnimator = animator;
            customer->isClickable = true;
            customer->customerID = customerID;
            customer->dayTextDialogID = {talk, talk, talk};
            customer->dayOrders.assign(3, Customer::OrderMenu{order});
        });
    }
    void SetDay(int day, std::vector<std::shared_ptr<const Template>> templates) {
        customers->days[day].customerTemplates = std::move(templates);
    }
    Customer* Current() const { return customers->GetCurrentCustomer(); }

    // Spawns the customer due now and waits until it stands at the window, ready.
    Customer* ArriveAtWindow() {
        customers->SpawnCustomer();
        Customer* customer = Current();
        EXPECT_NE(customer, nullptr);
        EXPECT_TRUE(sim.RunUntil([&] { return customer && customer->canInteract; }, 10.0f));
        return customer;
    }
    // Presses it and dismisses its talk dialog.
    void TakeOrder(Customer* customer) {
        customer->Press();
        Step();
        Tap();  // the press's own input is swallowed by the skip-first rule
        Tap();
        ASSERT_TRUE(customer->DidOrder());
    }
    // Hands an item over as the trigger contact would.
    void Hand(Customer* customer, GrabObject* item) {
        customer->OnTriggerEntry(*item->object().GetComponent<Collider>());
    }
    bool Raised(const std::string& id) const { return std::ranges::find(raised, id) != raised.end(); }
};

}  // namespace ng::test
