#pragma once
// What the story asks of the shift's customers, which sit above it: the customers controller
// implements it and registers itself as the current one.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ng {

class CustomerQueue {
  public:
    virtual ~CustomerQueue() = default;

    // Spawns the customer due now (again) after `delay` seconds.
    virtual void ForceSpawnNextCustomer(float delay) = 0;
    // Advances to the next customer, or ends the day.
    virtual void NextCustomer() = 0;
    // The speaker index of the customer at the window, or -1 when none is spawned.
    virtual int CurrentCustomerID() const = 0;

    static CustomerQueue* current() { return dynamic_cast<CustomerQueue*>(queue_.get()); }
    static void SetCurrent(Component* queue) { queue_ = queue; }

  private:
    static inline Ref<Component> queue_;
};

}  // namespace ng
