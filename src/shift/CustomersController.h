#pragma once
// Brings the day's customers one at a time: spawns the one due now at the start point and walks
// it to the window; when a customer is done, waits 8 to 15 seconds and spawns the next, while
// the one walking away vanishes. After the day's last customer it raises "Clock" (the clock then
// ends the day), after the last day's "EndGame".
#include <memory>
#include <vector>

#include "engine/content/ContentRead.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneInstance.h"
#include "engine/core/SceneObject.h"
#include "story/CustomerQueue.h"

namespace ng {

class Customer;
class Template;

class CustomersController : public SceneInstance<CustomersController>, public CustomerQueue {
  public:
    static constexpr int kLastDay = 2;
    static constexpr float kMinNextCustomerDelay = 8.0f;
    static constexpr float kMaxNextCustomerDelay = 15.0f;

    struct Day {
        std::vector<std::shared_ptr<const Template>> customerTemplates;  // in the order they come
        static void Describe(RecordFields<Day>& f);
    };

    Ref<SceneObject> startPos;  // where customers are spawned
    Ref<SceneObject> kioskPos;  // the place at the window
    Ref<SceneObject> endPos;    // where a leaving customer walks to
    std::vector<Day> days;

    void OnCreate() override;

    void SpawnCustomer();
    void NextCustomer() override;
    void ForceSpawnNextCustomer(float delay) override;
    void DestroyCurrentCustomer(bool andCancelInvoke);
    Customer* GetCurrentCustomer() const { return currentCustomer.get(); }
    int CurrentCustomerID() const override;

  private:
    Ref<Customer> currentCustomer;
};

}  // namespace ng
