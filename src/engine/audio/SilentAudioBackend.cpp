/*
 * Stands in for real playback by counting seconds: Advance moves each voice along its clip, and
 * IsPlaying compares the count with the clip's length.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"

namespace ng {

int SilentAudioBackend::Start(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) {
    const int voice = nextVoice_++;
    voices_[voice] = Voice{clip, settings, 0.0f};
    return voice;
}

void SilentAudioBackend::Update(int voice, const VoiceSettings& settings) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.settings = settings;
}

bool SilentAudioBackend::IsPlaying(int voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return false;
    const Voice& v = it->second;
    return v.settings.loop || v.played < v.clip->length();
}

// Half a second at pitch 2 plays 1 second of clip; a negative pitch counts as 0, so the voice
// stands still.
void SilentAudioBackend::Advance(float seconds) {
    for (auto& [id, voice] : voices_) voice.played += seconds * std::max(voice.settings.pitch, 0.0f);
}

}  // namespace ng
