#pragma once
// Dresses a customer's body: every renderer below is tinted by the colour zone its object is
// named after (Skin, Shirt, Pants, Hair, Shoes, Hat), so one rig gives many people. The cap is
// worn or left off. Each renderer gets its own copy of its material.
#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace ng {

class CustomerLook : public Component {
  public:
    Color skinColor{0.85f, 0.66f, 0.52f, 1.0f};
    Color shirtColor{0.45f, 0.5f, 0.58f, 1.0f};
    Color pantsColor{0.2f, 0.22f, 0.28f, 1.0f};
    Color hairColor{0.16f, 0.12f, 0.09f, 1.0f};
    Color shoeColor{0.22f, 0.16f, 0.12f, 1.0f};
    Color hatColor{0.3f, 0.35f, 0.25f, 1.0f};
    bool wearsHat = false;

    void OnCreate() override;
};

}  // namespace ng
