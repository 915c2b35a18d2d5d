#pragma once
// What the audio device asks of a sound output. A voice is one clip playing; voices are
// numbered from 1, and 0 means none.
#include <memory>

#include <glm/glm.hpp>

namespace ng {

class AudioClip;

struct VoiceSettings {
    float gain = 1.0f;  // linear, with the source's volume, its mixer group and distance applied
    float pitch = 1.0f;
    bool loop = false;
    bool positional = false;  // false: heard straight ahead, whatever the listener's placement
    glm::vec3 position{0.0f};

    friend bool operator==(const VoiceSettings&, const VoiceSettings&) = default;
};

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    // Starts the clip from its beginning; 0 when no voice could be had.
    virtual int Start(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) = 0;
    virtual void Update(int voice, const VoiceSettings& settings) = 0;
    // Ends the voice and frees its number; unknown numbers are ignored.
    virtual void Stop(int voice) = 0;
    // False once the clip has played out (never for a looping voice) or the voice was stopped.
    virtual bool IsPlaying(int voice) const = 0;
    // Engine axes: +x right, +y up, +z forward.
    virtual void SetListener(const glm::vec3& position, const glm::vec3& forward, const glm::vec3& up) = 0;
    // Called once a frame with the real time that passed.
    virtual void Advance(float seconds) = 0;
};

}  // namespace ng
