#pragma once
// A sealed package of sausages. Cut open by the knife, it bursts: the sausages inside come alive
// as loose items flung upward, and the package vanishes.
#include <vector>

#include "engine/core/Ref.h"
#include "player/GrabObject.h"

namespace ng {

class HotdogPackage : public GrabObject {
  public:
    static constexpr float kVanishDelay = 0.2f;

    std::vector<Ref<GrabObject>> allHotdogs;  // carried inside without collider or physics
    float explosionForce = 100.0f;

  protected:
    void SecondStart() override;
    void CutVirtual() override;
};

}  // namespace ng
