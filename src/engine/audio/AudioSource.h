#pragma once
// A sound source on a scene object: plays its clip from the start, in 2D or placed in the
// world with distance roll-off, into a group of the mixer. Volume, pitch, loop and placement
// may change while it plays; the device applies them at the end of the frame.
//
// A source plays only while its object is active: deactivating or destroying it stops the sound.
#include <array>
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

namespace ng {

class AudioClip;
class AudioDevice;

class AudioSource : public Component {
  public:
    // Logarithmic: full level up to minDistance, then minDistance / distance, held from
    // maxDistance on. Linear: full level up to minDistance, falling to silence at maxDistance.
    enum class Rolloff { Logarithmic, Linear };

    std::shared_ptr<const AudioClip> clip;
    AudioMixerGroup output;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool playOnAwake = false;   // play on every activation
    float spatialBlend = 0.0f;  // 0: 2D, heard the same everywhere; 1: 3D, placed and attenuated
    float minDistance = 1.0f;
    float maxDistance = 20.0f;
    Rolloff rolloff = Rolloff::Logarithmic;

    ~AudioSource() override;

    // Starts the clip from the beginning (again, if it was playing). Does nothing without a clip,
    // on an inactive object, or when the engine has no audio device.
    void Play();
    void Stop();
    bool isPlaying() const;

    // The distance attenuation (0..1) at `distance` from the listener, before the spatial blend.
    float Attenuation(float distance) const;

    void OnCreate() override;  // reports an output group its mixer does not have
    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroyed() override;

  private:
    friend class AudioDevice;
    AudioDevice* device_ = nullptr;  // set while a voice plays
    int voice_ = 0;
    VoiceSettings heard_;
};

template <>
struct EnumNames<AudioSource::Rolloff> {
    static constexpr std::array names{"logarithmic", "linear"};
};

}  // namespace ng
