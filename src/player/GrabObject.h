#pragma once
// An interactable the player takes in hand, carries, uses, throws and drops: food, packages,
// cups, lids, the knife, sauce bottles. Held, it is a light body without gravity whose velocity
// pulls it toward the hand anchor every physics step, so it bumps into things instead of passing
// through them. Loose, it is an ordinary falling body that may break on a hard impact. Stations
// set it in place on holders with two short eased moves, which run on the player's component.
#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "player/Interactable.h"

namespace ng {

class AudioObject;
class MeshRenderer;
class ParticleSystem;
class RigidBody;
class SceneObject;
class Transform;

class GrabObject : public Interactable {
  public:
    static constexpr float kBreakSpeed = 2.4f;       // a loose breakable item hitting harder breaks
    static constexpr float kDropSoundSpeed = 0.35f;  // slower bumps are silent
    static constexpr float kDropVolumePerSpeed = 1.0f / 13.0f;
    static constexpr float kHeldMass = 0.01f;
    static constexpr float kFollowGain = 700.0f;  // times the step length: 14 per second at 0.02 s
    static constexpr float kRotateToPlaceSeconds = 0.25f;
    static constexpr float kMoveToPlaceSeconds = 0.15f;
    static constexpr float kBreakSoundLifetime = 2.0f;
    // A held item whose centre is this far past the first wall or fixed furniture on the line
    // from the eye went through it, and comes back to this far in front of it.
    static constexpr float kThroughDepth = 0.05f;
    static constexpr float kWallClearance = 0.12f;
    // Beyond these a loose item has left the playable space: below the floor, past the grounds.
    static constexpr float kLostBelowHeight = -5.0f;
    static constexpr float kGroundsHalfExtent = 60.0f;

    int grabObjectID = 0;
    float throwForce = 40.0f;
    bool breakable = false;
    // Where the item comes to rest relative to its holder when set in place.
    glm::vec3 localPosOffset{0.0f};
    Ref<ParticleSystem> breakParticle;
    Ref<AudioObject> breakSound;

    void PressVirtual() override;
    void InstantEquip();
    // Into the hand (resetRot false) or onto a holder (resetRot true).
    virtual void Equip(Transform* parentTransform, bool resetRot);
    // Out of the hand: thrown with force (and spin), or let go where it is.
    virtual void Throw(bool addForce, bool addTorque);
    void SetOnPlace(Transform* placeTransform, GrabObject* otherGrabObj, bool setParentOfGrabObj);
    void EnableGrabObject();
    void DisableGrabObject();
    void FreezeObj();
    void ResetScale();
    void Cut();
    void Break();
    void PlayBreakSound();
    void ReturnToInteractable();
    RigidBody* getMyRb();
    bool isEquipped() const { return equipped; }
    // Whether the on-screen use button shows while it is in hand (the sauce bottles).
    virtual bool ShowsUseButton() const { return false; }
    void SetDragOffset(const glm::vec3& desiredOffset) { dragOffset = desiredOffset; }
    void SetHelpLettuceObj(SceneObject* newHelpObj) { lettuceHelpObj = newHelpObj; }

    void OnPhysicsTick() override;
    void OnLookAt() override;
    void OnCollisionEntry(const Collision& collision) override;

  protected:
    void SecondStart() override;
    virtual void CutVirtual() {}

    // The set-up that SecondStart, InstantEquip and derived start-ups share; runs once.
    void SetUp();

  private:
    // Held, the item is a child of the hand, and the hand of the view: a step into a wall or a
    // turn beside one carries the item past it. After the frame's moves it goes back to the
    // near side of the first wall on the line from the eye.
    void KeepInFrontOfWalls();
    // Loose: an item that has left the playable space comes back to where it was last taken
    // or put, so that an order can always be finished.
    void ReturnIfLost(RigidBody& body);

    Sequence rotateToTarget();
    Sequence moveToTarget();
    // The placement moves run on the player, so they keep going whatever happens to this
    // object's own activity; without a player they run here.
    Component& SequenceOwner();

    glm::vec3 localStartScale{1.0f};
    // x along the hand anchor's right axis, y along its up axis.
    glm::vec3 dragOffset{0.0f};
    Ref<SceneObject> grabObjTransform;  // the player's hand anchor
    Ref<MeshRenderer> objectRenderer;
    Ref<RigidBody> myRb;
    bool equipped = false;
    float defaultMass = 0.0f;
    Ref<SceneObject> lettuceHelpObj;
    bool started = false;
    bool alreadyCut = false;
    SequenceHandle movingToPos;
    SequenceHandle rotatingToPos;
    // The velocity this body entered the last physics step with. Contacts are reported after the
    // step has resolved them, so this is the speed the item hit with.
    glm::vec3 velocityIntoStep_{0.0f};
    glm::vec3 safePosition_{0.0f};
};

}  // namespace ng
