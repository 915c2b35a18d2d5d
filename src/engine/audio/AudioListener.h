#pragma once
// The ears of the scene, on the player's camera: the device places the listener at this object
// every frame. With several active listeners the one activated last hears.
#include "engine/core/Component.h"

namespace ng {

class AudioDevice;

class AudioListener : public Component {
  public:
    ~AudioListener() override;
    void OnActivate() override;
    void OnDeactivate() override;

  private:
    friend class AudioDevice;
    AudioDevice* device_ = nullptr;
};

}  // namespace ng
