#pragma once
// The sound output as an engine module. Sources and the listener report to it; at the end of
// every frame it sends each playing source's volume, pitch and placement to the backend:
//   openal  sound through OpenAL Soft;
//   none    silent, recording every sound started (for tests and headless runs).
// When no sound device can be opened the game runs silent on none, saying so in one log line.
// The OpenAL device opens on another thread (it takes milliseconds at start-up); the device's
// first use waits for it.
//
// Gain heard = source volume × the linear gain of its mixer group × distance attenuation.
// Distance is computed here (not by OpenAL), so both backends hear the same numbers.
#include <future>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/openal/OpenALAudioBackend.h"
#include "engine/core/EngineModule.h"

namespace ng {

class AudioSource;
class AudioListener;

enum class AudioBackendKind { OpenAL, None };

// One sound as it started.
struct PlayedSound {
    std::string clip;     // the clip's name
    float volume = 1.0f;  // the source's own volume
    float gain = 1.0f;    // what reached the output (see above)
    float pitch = 1.0f;
    bool loop = false;
    bool positional = false;
    glm::vec3 position{0.0f};
    float time = 0.0f;  // game time when it started
};

class AudioDevice : public EngineModule {
  public:
    // `deviceName` picks an OpenAL output; empty takes the system's default.
    explicit AudioDevice(AudioBackendKind kind, std::string deviceName = {});
    ~AudioDevice() override;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // The backend in use, after any fall-back.
    AudioBackendKind backend() const {
        Output();
        return kind_;
    }

    // Every sound started on the none backend, in order; empty with openal.
    const std::vector<PlayedSound>& played() const { return played_; }
    void ClearPlayed() { played_.clear(); }

    // What the backend was last told for this source; null while it is not playing.
    const VoiceSettings* Heard(const AudioSource& source) const;

    void EndFrame() override;

  private:
    friend class AudioSource;
    friend class AudioListener;

    void Play(AudioSource& source);
    void Stop(AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;
    void Attach(AudioListener& listener);
    void Detach(AudioListener& listener);
    VoiceSettings SettingsFor(const AudioSource& source) const;
    void UpdateListener();
    // The backend, once the device has opened (or failed to and fallen back).
    AudioBackend& Output() const;

    mutable AudioBackendKind kind_;
    mutable std::future<OpenALOpening> opening_;
    mutable std::unique_ptr<AudioBackend> output_;
    std::vector<AudioSource*> playing_;
    std::vector<AudioListener*> listeners_;  // the last attached one hears
    glm::vec3 listenerPosition_{0.0f};
    std::vector<PlayedSound> played_;
};

}  // namespace ng
