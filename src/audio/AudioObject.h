#pragma once
// A sound on a scene object that carries a sound source: played with a small random spread of
// pitch around the source's authored pitch, or at an exact pitch.
#include "platform/Component.h"
#include "platform/Ref.h"

namespace ng {

class AudioSource;

class AudioObject : public Component {
  public:
    Ref<AudioSource> myAudioSource;
    float randomPitchRange = 0.2f;  // half-width of the spread; 0 switches it off
    float startPitch = 1.0f;        // the source's authored pitch, once Setup has found it

    void OnStart() override { Setup(); }
    void Setup();
    // A copy spawned this frame plays before its own start, so the source is looked up here.
    void PlayAudioOnThisObject();
    // Plays at exactly `pitchValue`, which stays set; nothing before the source is known.
    void PlayWithPitch(float pitchValue);
    void PlayAsAChild() {}

  private:
    bool reportedMissingSource_ = false;
};

}  // namespace ng
