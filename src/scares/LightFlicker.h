#pragma once
// A tired lamp: it burns steadily for a while, then drops out in a short burst of flickers. The
// light dims to a fraction of its brightness and the glowing part (a tube, a bulb) goes dark with
// it. Each lamp draws from its own random stream, so flickering never changes the game's draws.
#include <cstdint>
#include <random>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

namespace ng {

class Light;
class SceneObject;

class LightFlicker : public Component {
  public:
    Ref<Light> flickerLight;        // default: the light on this object
    Ref<SceneObject> glow;          // hidden while the light is out; may be missing
    glm::vec2 steadySeconds{2, 7};  // how long it burns between bursts, at random
    int minFlickers = 2;            // drop-outs in one burst, at random
    int maxFlickers = 5;
    glm::vec2 outSeconds{0.03f, 0.12f};  // each drop-out
    glm::vec2 backSeconds{0.03f, 0.2f};  // lit between two drop-outs of a burst
    float outFactor = 0.1f;              // brightness while out, of the lamp's own
    std::uint32_t seed = 1;

    void OnStart() override;

  private:
    Sequence flicker();
    float Between(glm::vec2 range);
    void SetLit(bool lit);

    float litIntensity_ = 1.0f;
    std::minstd_rand random_;
};

}  // namespace ng
