#pragma once
// A walking character's upright capsule. Move(delta) sweeps it through the world: it slides
// along walls and floors, climbs steps up to stepOffset, treats slopes steeper than slopeLimit
// as walls, and keeps skinWidth away from what it touches. It is not simulated: it pushes no
// body and no body pushes it, but bodies collide with it and it takes part in trigger contacts
// and queries like any collider on its object's layer.
//
// The capsule's centre is `center` in the object's space; `height` is the whole capsule, caps
// included. Changing them at run time (crouching) takes effect at once.
#include <cstdint>

#include "engine/physics/Collider.h"

namespace ng {

class CharacterMover : public Collider {
  public:
    enum CollisionFlag : std::uint32_t { None = 0, Sides = 1 << 0, Above = 1 << 1, Below = 1 << 2 };

    float height() const { return height_; }
    void SetHeight(float height);
    float radius() const { return radius_; }
    void SetRadius(float radius);
    const glm::vec3& center() const { return center_; }
    void SetCenter(const glm::vec3& center);
    float stepOffset() const { return stepOffset_; }
    void SetStepOffset(float stepOffset) { stepOffset_ = stepOffset; }
    float slopeLimit() const { return slopeLimit_; }  // degrees
    void SetSlopeLimit(float degrees) { slopeLimit_ = degrees; }
    float skinWidth() const { return skinWidth_; }
    void SetSkinWidth(float skinWidth) { skinWidth_ = skinWidth; }

    // Moves by `delta` (world units) as far as the world allows; returns the CollisionFlag bits
    // of what the capsule touched on the way.
    std::uint32_t Move(const glm::vec3& delta);

    // What the last Move did: ground under the capsule, its touches, and the velocity actually
    // achieved (distance moved over the frame time).
    bool isGrounded() const { return (lastFlags_ & Below) != 0; }
    std::uint32_t collisionFlags() const { return lastFlags_; }
    const glm::vec3& velocity() const { return velocity_; }

    ColliderShape shape() const override;

  private:
    friend void RegisterPhysicsTypes(TypeRegistry& registry);

    float height_ = 2.0f;
    float radius_ = 0.5f;
    glm::vec3 center_{0.0f};
    float stepOffset_ = 0.3f;
    float slopeLimit_ = 45.0f;
    float skinWidth_ = 0.08f;
    std::uint32_t lastFlags_ = None;
    glm::vec3 velocity_{0.0f};
};

}  // namespace ng
