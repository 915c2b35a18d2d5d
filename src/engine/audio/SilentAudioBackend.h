#pragma once
// The none backend: no output, but voices take as long as their clips would (at their pitch),
// so "is playing" answers as it would with sound.
#include <map>

#include "engine/audio/AudioBackend.h"

namespace ng {

class SilentAudioBackend : public AudioBackend {
  public:
    int Start(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) override;
    void Update(int voice, const VoiceSettings& settings) override;
    void Stop(int voice) override { voices_.erase(voice); }
    bool IsPlaying(int voice) const override;
    void SetListener(const glm::vec3&, const glm::vec3&, const glm::vec3&) override {}
    void Advance(float seconds) override;

  private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        VoiceSettings settings;
        float played = 0.0f;  // seconds of the clip played so far
    };
    std::map<int, Voice> voices_;
    int nextVoice_ = 1;
};

}  // namespace ng
