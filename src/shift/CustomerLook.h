#pragma once
// Dresses a customer's body and gives it one skin. The body is authored as low-poly parts on the
// animator's joints (Body, Head, ArmL, ArmR, LegL, LegR), each part's object named after its
// colour zone (Skin, Shirt, Pants, Hair, Shoes, Hat; other names keep their own colours). On
// creation the parts are tinted by this look's colours and merged into one skinned mesh whose
// vertices follow their joint, and near a joint partly its parent, so shoulders, hips and neck
// bend instead of splitting; the separate parts are then removed. The cap is worn or left off.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace ng {

class CustomerLook : public Component {
  public:
    // How far from its joint a vertex still leans on the parent joint.
    static constexpr float kJointBlend = 0.1f;
    // The parent's share right at the joint.
    static constexpr float kParentShareAtJoint = 0.5f;

    Color skinColor{0.85f, 0.66f, 0.52f, 1.0f};
    Color shirtColor{0.45f, 0.5f, 0.58f, 1.0f};
    Color pantsColor{0.2f, 0.22f, 0.28f, 1.0f};
    Color hairColor{0.16f, 0.12f, 0.09f, 1.0f};
    Color shoeColor{0.22f, 0.16f, 0.12f, 1.0f};
    Color hatColor{0.3f, 0.35f, 0.25f, 1.0f};
    bool wearsHat = false;

    void OnCreate() override;

  private:
    Color ZoneColor(const std::string& zone) const;
};

}  // namespace ng
