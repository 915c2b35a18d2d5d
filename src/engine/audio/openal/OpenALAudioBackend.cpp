#include "engine/audio/openal/OpenALAudioBackend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/efx.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace ng {
namespace {

// OpenAL Soft mixes up to 256 sources by default; far fewer sound at once in the kiosk.
constexpr std::size_t kMaxVoices = 64;
constexpr float kMinPitch = 0.01f;  // OpenAL refuses a pitch of 0 or below
constexpr float kMaxPitch = 8.0f;

// OpenAL's axes are right-handed with the listener looking down -z by default; ours put
// forward at +z with +x to the right, so every z flips on the way in.
void ToAl(const glm::vec3& v, ALfloat out[3]) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = -v.z;
}

class OpenALAudioBackend : public AudioBackend {
  public:
    OpenALAudioBackend(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
        // Distance attenuation and the 2D/3D blend are computed by the device, so every backend
        // hears the same gains; OpenAL only pans.
        alDistanceModel(AL_NONE);
        alDopplerFactor(0.0f);
        slots_.reserve(kMaxVoices);  // voices point into the pool: it never reallocates
    }

    ~OpenALAudioBackend() override {
        for (Slot& slot : slots_) alDeleteSources(1, &slot.source);
        for (auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer.id);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    int Start(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) override {
        Slot* slot = FreeSlot();
        if (!slot) return 0;
        slot->clip = clip;
        slot->busy = true;
        ++slot->generation;
        slot->settings = settings;
        // A clip still being rendered starts playing in the first Advance after it is ready.
        slot->waiting = !clip->ready();
        if (!slot->waiting && !Play(*slot)) return 0;
        return VoiceId(*slot);
    }

    void Update(int voice, const VoiceSettings& settings) override {
        Slot* slot = Find(voice);
        if (!slot) return;
        slot->settings = settings;
        if (!slot->waiting) Apply(slot->source, settings);
    }

    void Stop(int voice) override {
        if (Slot* slot = Find(voice)) Release(*slot);
    }

    bool IsPlaying(int voice) const override {
        const Slot* slot = Find(voice);
        if (!slot) return false;
        if (slot->waiting) return true;
        ALint state = AL_STOPPED;
        alGetSourcei(slot->source, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }

    void SetListener(const glm::vec3& position, const glm::vec3& forward, const glm::vec3& up) override {
        ALfloat p[3], orientation[6];
        ToAl(position, p);
        ToAl(forward, orientation);
        ToAl(up, orientation + 3);
        alListenerfv(AL_POSITION, p);
        alListenerfv(AL_ORIENTATION, orientation);
    }

    void Advance(float) override {
        for (Slot& slot : slots_)
            if (slot.busy && slot.waiting && slot.clip->ready()) {
                slot.waiting = false;
                Play(slot);
            }
        // Buffers of clips nobody holds any more go; a playing voice holds its clip.
        for (auto it = buffers_.begin(); it != buffers_.end();) {
            if (it->second.clip.expired()) {
                alDeleteBuffers(1, &it->second.id);
                it = buffers_.erase(it);
            } else {
                ++it;
            }
        }
    }

  private:
    struct Slot {
        ALuint source = 0;
        std::uint32_t generation = 0;
        bool busy = false;
        bool waiting = false;  // for its clip's samples
        std::shared_ptr<const AudioClip> clip;
        VoiceSettings settings;
    };

    // Plays the slot's clip from the start; on failure the slot is freed.
    bool Play(Slot& slot) {
        alGetError();  // errors are sticky; start from a clean slate
        const ALuint buffer = BufferFor(slot.clip);
        if (!buffer) {
            Release(slot);
            return false;
        }
        alSourceStop(slot.source);
        alSourcei(slot.source, AL_BUFFER, ALint(buffer));
        Apply(slot.source, slot.settings);
        alSourcePlay(slot.source);
        if (const ALenum e = alGetError(); e != AL_NO_ERROR) {
            ReportOnce("OpenAL could not start a sound (error " + std::to_string(e) + ")");
            Release(slot);
            return false;
        }
        return true;
    }
    struct Buffer {
        std::weak_ptr<const AudioClip> clip;
        ALuint id = 0;
    };

    // Voice numbers carry the slot and its use count, so a stale number never reaches the
    // next sound that uses the same slot.
    int VoiceId(const Slot& slot) const {
        const auto index = std::size_t(&slot - slots_.data());
        return int(((slot.generation & 0x7FFFFu) << 12) | (index + 1));
    }
    const Slot* Find(int voice) const {
        const std::size_t index = std::size_t(voice & 0xFFF) - 1;
        if (voice <= 0 || index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[index];
        return slot.busy && VoiceId(slot) == voice ? &slot : nullptr;
    }
    Slot* Find(int voice) { return const_cast<Slot*>(std::as_const(*this).Find(voice)); }

    Slot* FreeSlot() {
        for (Slot& slot : slots_)
            if (!slot.busy) return &slot;
        if (slots_.size() >= kMaxVoices) {
            ReportOnce("all " + std::to_string(kMaxVoices) + " sound voices are busy; a sound was dropped");
            return nullptr;
        }
        ALuint source = 0;
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) {
            ReportOnce("OpenAL has no more sources; a sound was dropped");
            return nullptr;
        }
        slots_.push_back(Slot{source});
        return &slots_.back();
    }

    void Release(Slot& slot) {
        alSourceStop(slot.source);
        alSourcei(slot.source, AL_BUFFER, 0);
        slot.busy = false;
        slot.waiting = false;
        slot.clip.reset();
    }

    ALuint BufferFor(const std::shared_ptr<const AudioClip>& clip) {
        auto it = buffers_.find(clip.get());
        if (it != buffers_.end() && !it->second.clip.expired()) return it->second.id;
        if (it != buffers_.end()) {  // an old clip's address, reused by this one
            alDeleteBuffers(1, &it->second.id);
            buffers_.erase(it);
        }
        // OpenAL copies the samples into its buffer; the clip's own copy goes with the upload.
        const std::vector<std::int16_t> pcm = clip->TakeSamples();
        ALuint id = 0;
        alGenBuffers(1, &id);
        alBufferData(id, AL_FORMAT_MONO16, pcm.data(), ALsizei(pcm.size() * sizeof(std::int16_t)),
                     clip->sampleRate());
        if (const ALenum e = alGetError(); e != AL_NO_ERROR) {
            ReportOnce("OpenAL refused the samples of " + clip->name() + " (error " + std::to_string(e) +
                       ")");
            if (id) alDeleteBuffers(1, &id);
            return 0;
        }
        buffers_[clip.get()] = Buffer{clip, id};
        return id;
    }

    static void Apply(ALuint source, const VoiceSettings& s) {
        alSourcef(source, AL_GAIN, std::max(s.gain, 0.0f));
        alSourcef(source, AL_PITCH, std::clamp(s.pitch, kMinPitch, kMaxPitch));
        alSourcei(source, AL_LOOPING, s.loop ? AL_TRUE : AL_FALSE);
        alSourcei(source, AL_SOURCE_RELATIVE, s.positional ? AL_FALSE : AL_TRUE);
        ALfloat p[3] = {0, 0, 0};
        if (s.positional) ToAl(s.position, p);
        alSourcefv(source, AL_POSITION, p);
    }

    void ReportOnce(const std::string& what) {
        if (reported_) return;
        reported_ = true;
        Log::Error(what);
    }

    ALCdevice* device_;
    ALCcontext* context_;
    std::vector<Slot> slots_;
    std::map<const AudioClip*, Buffer> buffers_;
    bool reported_ = false;
};

}  // namespace

OpenALOpening OpenOpenALBackend(const std::string& deviceName) {
    OpenALOpening opening;
    ALCdevice* device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
    if (!device) {
        opening.error =
            deviceName.empty() ? "no sound device" : "no sound device named \"" + deviceName + "\"";
        return opening;
    }
    // A context sized for the voices the game plays, with no effect sends (the defaults are 255
    // sources with two sends each).
    const ALCint attributes[] = {
        ALC_MONO_SOURCES, ALCint(kMaxVoices), ALC_STEREO_SOURCES, 0, ALC_MAX_AUXILIARY_SENDS, 0, 0};
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        opening.error = "the sound device gave no context";
        return opening;
    }
    const char* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
    opening.deviceName = name ? name : "OpenAL device";
    opening.backend = std::make_unique<OpenALAudioBackend>(device, context);
    return opening;
}

}  // namespace ng
