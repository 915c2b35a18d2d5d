#pragma once
// What the three effect controllers share: the profile they write into, their switch, and the
// record of their effect in that profile, looked up once. Each controller writes its own values
// into that record every frame, so the look can be tuned (and animated) on a scene object while
// the game runs. Only values are written: a setting reaches the cameras where the profile's
// author switched its override on.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Volume.h"

namespace ng {

class EffectController : public Component {
  public:
    std::shared_ptr<const VolumeProfile> volumeProfile;
    bool isEnabled = true;

    void OnFrame() override { SetParams(); }

  protected:
    virtual void SetParams() = 0;

    // The record of type T in the profile, looked up while `cached` is none, or none when the
    // controller is switched off, has no profile or the profile has no such record. A cached
    // record belongs to the profile it came from: a new profile means a new look-up.
    template <class T>
    T* Record(T*& cached) {
        if (!isEnabled || !volumeProfile) return nullptr;
        if (volumeProfile != cachedFrom_) {
            cached = nullptr;
            cachedFrom_ = volumeProfile;
        }
        if (!cached) cached = volumeProfile->Get<T>();
        return cached;
    }

  private:
    std::shared_ptr<const VolumeProfile> cachedFrom_;
};

}  // namespace ng
