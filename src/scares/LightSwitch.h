#pragma once
// The power to a set of lamps: switched off, their lights go out, their glowing glass goes dark
// and the scene's ambient light drops; switched on, everything it turned off comes back. Only what
// was lit at the switch-off is restored, so a lamp that another switch had already killed (a
// failed tube) stays dead when the power returns. The story's reaction answers call it.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ng {

class Light;
class Material;
class MeshRenderer;
class RenderSettings;

class LightSwitch : public Component {
  public:
    std::vector<Ref<Light>> lights;
    std::vector<Ref<MeshRenderer>> glows;  // their glowing materials show `unlitGlass` while off
    std::shared_ptr<Material> unlitGlass;  // none: glowing parts stay as they are
    Ref<RenderSettings> ambient;           // dimmed while off; may be missing
    float ambientWhenOff = 0.3f;           // of the ambient light's intensity

    void TurnOff();
    void TurnOn();
    bool isOn() const { return !off_; }

  private:
    struct DarkenedGlow {
        Ref<MeshRenderer> renderer;
        std::size_t slot;
        std::shared_ptr<Material> lit;
    };

    bool off_ = false;
    std::vector<Ref<Light>> switchedOff_;
    std::vector<DarkenedGlow> darkened_;
    float litAmbient_ = 1.0f;
};

}  // namespace ng
