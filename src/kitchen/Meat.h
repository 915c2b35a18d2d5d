#pragma once
// A burger patty or a hot-dog sausage: a grab object that cooks while it lies on the grill. Its
// cook value grows with the time spent there; at 100 it is cooked and at 150 burned, each time
// with a new material and shown name. It sizzles (sound and particles) on every cooking step.
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "kitchen/Bun.h"

namespace ng {

class AudioSource;
class Material;
class MeshRenderer;
class ParticleSystem;

class Meat : public GrabObject {
  public:
    static constexpr float kCookedValue = 100.0f;
    static constexpr float kBurnedValue = 150.0f;
    static constexpr float kBurnedSizzleVolume = 0.25f;

    Bun::MeatType meatType = Bun::MeatType::Raw;
    float cookValue = 0.0f;  // grows only
    // A short burst that each cooking step restarts once it has died out.
    Ref<ParticleSystem> sizzlingParticle;
    Ref<AudioSource> sizzlingSound;

    Bun::MeatType GetMeatType() const { return meatType; }

    // One cooking step of `newValue`; the state moves at most one stage per step.
    void AddCookValue(float newValue);
    void StopSizzle();

    void PressVirtual() override;

  protected:
    // How a cooked and a burned piece of this kind look and are called.
    struct CookedLook {
        const char* doneName;
        const char* burnedName;
        std::shared_ptr<Material> doneMaterial;
        std::shared_ptr<Material> burnedMaterial;
    };
    virtual CookedLook Look() const = 0;
    // The renderer whose material the cooking swaps (burgerMesh / hotdogMesh).
    virtual Ref<MeshRenderer>& CookedMesh() = 0;

    void SecondStart() override;

  private:
    void ShowState(const char* name, const std::shared_ptr<Material>& material);

    float maxSizzleVolume = 0.7f;
    float randomPitchValue = 0.15f;
};

}  // namespace ng
