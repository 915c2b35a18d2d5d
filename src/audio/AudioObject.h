#pragma once
// Plays the sound source on its own scene object, with a small random pitch spread around the
// source's authored pitch, or at an exact pitch. Props hold their sounds as AudioObject handles.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ng {

class AudioSource;

class AudioObject : public Component {
  public:
    Ref<AudioSource> myAudioSource;  // found by Setup
    float randomPitchRange = 0.2f;   // half-width of the spread; 0 keeps the pitch as it is
    float startPitch = 1.0f;         // the source's pitch when Setup found it

    void OnStart() override;

    // Finds the source on this object and takes its pitch as the base.
    void Setup();
    // Plays from the start, at startPitch ± randomPitchRange. Finds the source first when needed,
    // since a freshly spawned copy is played before its own start.
    void PlayAudioOnThisObject();
    // Plays at exactly `pitchValue`, which stays set; nothing happens before the source is known.
    void PlayWithPitch(float pitchValue);
    void PlayAsAChild() {}

  private:
    bool missingReported_ = false;  // a source that is not there is reported once
};

}  // namespace ng
