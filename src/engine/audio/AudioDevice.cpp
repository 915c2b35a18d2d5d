/*
 * Keeps sounding sources matched to the voices of one output. Play gives a source a voice and
 * lists it in playing_; EndFrame advances the output, drops voices that have finished and passes
 * on changed settings; Stop undoes Play. A source's device_ and voice_ mirror its entry in
 * playing_, so they must change together with it.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/audio/openal/OpenALAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace ng {

AudioDevice::AudioDevice(AudioBackendKind kind, std::string deviceName) : kind_(kind) {
    // Opening runs on another thread, so construction does not wait for the sound device.
    if (kind_ == AudioBackendKind::OpenAL)
        opening_ = std::async(std::launch::async, OpenOpenALBackend, std::move(deviceName));
    else
        output_ = std::make_unique<SilentAudioBackend>();
}

// Waits for the opening on the first call; get() then leaves opening_ invalid and later calls
// return output_ directly. A failed opening switches kind_ to None, which also makes Play start
// recording into played_.
AudioBackend& AudioDevice::Output() const {
    if (opening_.valid()) {
        OpenALOpening opened = opening_.get();
        output_ = std::move(opened.backend);
        if (output_) {
            Log::Info("sound: " + opened.deviceName);
        } else {
            Log::Info("sound: " + opened.error + "; the game runs silent");
            kind_ = AudioBackendKind::None;
            output_ = std::make_unique<SilentAudioBackend>();
        }
    }
    return *output_;
}

// Sources and listeners that outlive the device would otherwise keep a dangling pointer to it.
AudioDevice::~AudioDevice() {
    for (AudioSource* source : playing_) {
        source->device_ = nullptr;
        source->voice_ = 0;
    }
    for (AudioListener* listener : listeners_) listener->device_ = nullptr;
}

const VoiceSettings* AudioDevice::Heard(const AudioSource& source) const {
    return source.device_ == this && IsPlaying(source) ? &source.heard_ : nullptr;
}

// Stopping first means a source has at most one voice and one entry in playing_ here. If no voice
// can be had, the source stays stopped.
void AudioDevice::Play(AudioSource& source) {
    Stop(source);
    UpdateListener();  // the listener may have moved since the last frame ended
    const VoiceSettings settings = SettingsFor(source);
    const int voice = Output().Start(source.clip, settings);
    if (!voice) return;
    source.device_ = this;
    source.voice_ = voice;
    source.heard_ = settings;
    playing_.push_back(&source);
    if (kind_ == AudioBackendKind::None)
        played_.push_back({source.clip->name(), source.volume, settings.gain, settings.pitch, settings.loop,
                           settings.positional, settings.position,
                           source.object().scene().engine().clock().time});
}

void AudioDevice::Stop(AudioSource& source) {
    if (source.device_ != this) return;
    Output().Stop(source.voice_);
    source.device_ = nullptr;
    source.voice_ = 0;
    std::erase(playing_, &source);
}

bool AudioDevice::IsPlaying(const AudioSource& source) const {
    return source.device_ == this && Output().IsPlaying(source.voice_);
}

// Detaching first avoids a double entry and moves a listener attached again to the back, where
// UpdateListener looks.
void AudioDevice::Attach(AudioListener& listener) {
    Detach(listener);
    listeners_.push_back(&listener);
    listener.device_ = this;
}

void AudioDevice::Detach(AudioListener& listener) {
    std::erase(listeners_, &listener);
    listener.device_ = nullptr;
}

VoiceSettings AudioDevice::SettingsFor(const AudioSource& source) const {
    VoiceSettings s;
    s.pitch = source.pitch;
    s.loop = source.loop;
    s.positional = source.spatialBlend > 0.0f;
    s.position = source.transform().position();
    const float blend = std::clamp(source.spatialBlend, 0.0f, 1.0f);
    const float attenuation = source.Attenuation(glm::distance(s.position, listenerPosition_));
    // Mixes the full level with the attenuated one: a blend of 0.5 and an attenuation of 0.2 give
    // 0.5 + 0.5 * 0.2 = 0.6 of the volume times the group's gain.
    s.gain = std::max(source.volume, 0.0f) * source.output.Gain() * (1.0f - blend + blend * attenuation);
    // With the position zeroed, moving such a source does not change its settings, so EndFrame
    // sends no update for it.
    if (!s.positional) s.position = glm::vec3(0.0f);
    return s;
}

void AudioDevice::UpdateListener() {
    // Without a listener the last known placement stays in force.
    if (listeners_.empty()) return;
    const Transform& ears = listeners_.back()->transform();
    listenerPosition_ = ears.position();
    Output().SetListener(listenerPosition_, ears.forward(), ears.up());
}

void AudioDevice::EndFrame() {
    AudioBackend& output = Output();
    if (Engine::exists()) output.Advance(Engine::current().clock().unscaledDeltaTime);
    // Comes before the loop because the gains computed there depend on the listener's position.
    UpdateListener();
    for (std::size_t i = 0; i < playing_.size();) {
        AudioSource* source = playing_[i];
        if (!output.IsPlaying(source->voice_)) {
            Stop(*source);  // takes it out of playing_, so i is already the next one
            continue;
        }
        ++i;
        const VoiceSettings settings = SettingsFor(*source);
        if (settings == source->heard_) continue;
        output.Update(source->voice_, settings);
        source->heard_ = settings;
    }
}

}  // namespace ng
