#pragma once
// Sits on the object of a customer's animator and hands that animator's look-at pass to the
// customer, which turns the head toward the player.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ng {

class Customer;

class AnimIKHelper : public Component {
  public:
    Ref<Customer> customerObj;

    void OnLookAt() override;
};

}  // namespace ng
