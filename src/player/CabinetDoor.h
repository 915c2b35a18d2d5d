#pragma once
// Hinged doors, flaps and lids: a press swings the door between its closed and open angles with
// a sound, and the hover text offers the other action. A locked door only rattles. While it
// swings the door lets the player through, and turns solid again once the player is out of its
// way. The story can unlock a door so that it creaks open a little.
#include <array>

#include <glm/glm.hpp>

#include "engine/content/EnumNames.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "player/Interactable.h"

namespace ng {

class AudioObject;
class Collider;

class CabinetDoor : public Interactable {
  public:
    // The local Euler angle the door turns about.
    enum class Coordinate { X = 0, Y = 1, Z = 2 };

    static constexpr float kSwingSeconds = 0.35f;
    static constexpr int kRattleSteps = 5;  // a rattle move takes a fifth of a swing
    static constexpr float kOpenLittleSeconds = 0.2f;
    static constexpr char kOpenText[] = "打开";
    static constexpr char kCloseText[] = "关闭";
    static constexpr char kLockedText[] = "锁上";

    bool locked = false;
    float openPos = 90.0f;   // degrees added to the closed angle
    float lockedPos = 3.0f;  // degrees of a rattle
    // Below this distance between the door's and the player's origins the door stays passable.
    float getOutValue = 1.1f;
    Coordinate targetCoordinate = Coordinate::X;
    float openLittleAngle = 1.0f;
    Ref<AudioObject> audioObject;
    Ref<AudioObject> closeAudioObject;  // may be missing: then audioObject plays at pitchValues.y
    glm::vec2 pitchValues{1.0f, 1.0f};  // x opening, y closing

    void PressVirtual() override { ToggleDoor(); }
    void ToggleDoor();
    void SetLocked(bool b) { locked = b; }
    void UnlockALittle();
    static glm::vec3 AngleLerp(const glm::vec3& StartAngle, const glm::vec3& FinishAngle, float t);

    bool isOpened() const { return doorOpened; }

  protected:
    void SecondStart() override;

  private:
    Sequence swingDoor();
    Sequence openLittle();
    // Turns from the current angles to `target` in `seconds`, then sets it exactly.
    Sequence turnTo(glm::vec3 target, float seconds);
    glm::vec3 WithAdded(glm::vec3 angles, float degrees) const;

    SequenceHandle tempCor;
    SequenceHandle tempCorLittle;
    glm::vec3 startRot{0.0f};
    glm::vec3 endRot{0.0f};
    bool doorOpened = false;
    Ref<Collider> doorCollider;
    // A swing holds the collider passable (a trigger, and convex if it is a mesh) until the
    // player is out of the way. A press mid-swing starts the next swing while the collider is
    // still held, so the convexity to give back is the one noted when the hold began.
    bool colliderHeld = false;
    bool convexBeforeHold = false;
};

template <>
struct EnumNames<CabinetDoor::Coordinate> {
    static constexpr std::array names{"X", "Y", "Z"};
};

}  // namespace ng
