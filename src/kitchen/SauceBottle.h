#pragma once
// A squeeze bottle of mustard (item 9) or ketchup (item 10). Held and used, it turns into its
// pouring pose, streams sauce and fills the sauce of any bun with meat under the crosshair.
#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "player/GrabObject.h"

namespace ng {

class AudioSource;
class ParticleSystem;

class SauceBottle : public GrabObject {
  public:
    static constexpr float kSqueezeVolume = 0.18f;

    glm::vec3 goodAngleTest{0.0f};  // local Euler angles of the pouring pose
    glm::vec3 offsetPos{0.0f};      // hold offset while squeezing: x right, y up of the hand point
    Ref<ParticleSystem> sauceParticle;
    // Loops all the time; the bottle only sets its volume.
    Ref<AudioSource> bottleSqueezeSound;

    void Throw(bool addForce, bool addTorque) override;
    bool ShowsUseButton() const override { return true; }
    void StopUsing();
    // Each angle the short way round, wrapping at 360.
    static glm::vec3 AngleLerp(const glm::vec3& start, const glm::vec3& finish, float t);

  protected:
    void StartUseVirtual() override;
    void UseVirtual() override;
    void StopUseVirtual() override;

  private:
    void SetSqueezeVolume(float volume);

    float randomTorqueValue = 4.0f;
    float moveSpeed = 15.0f;
    bool startedUsing = false;
};

}  // namespace ng
