#pragma once
// A sound: mono 16-bit samples at a fixed rate (what the sound device is given; floats would
// double the memory every clip holds). Clips in content are recipes (content/sounds/*.json,
// see SoundRecipe.h), checked when they load and rendered on a background thread, so loading a
// scene does not wait for its sounds; code and tests may also build clips directly.
#include <cstddef>
#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace ng {

class AudioClip {
  public:
    static constexpr int kSampleRate = 44100;

    // Samples in -1..1, clamped.
    AudioClip(std::string name, const std::vector<float>& samples, int sampleRate = kSampleRate);
    // A clip of `count` samples that `rendering` hands over once they are made.
    AudioClip(std::string name, std::size_t count, std::future<std::vector<std::int16_t>> rendering,
              int sampleRate = kSampleRate);
    // -1..1 to the full 16-bit range, clamped.
    static std::vector<std::int16_t> ToPcm16(const std::vector<float>& samples);

    // The recipe named "sounds/bell" (the file content/sounds/bell.json); null with the reason
    // when the file is missing, malformed or not a recipe that can be rendered. Clips are named
    // without ".json" only, so every reference to one shares one clip.
    static std::shared_ptr<AudioClip> FromContent(const std::string& path, std::string& error);

    // For clips from content, the name they were loaded by.
    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    // Waits for the rendering the first time, if it is still going on. Main thread only.
    const std::vector<std::int16_t>& samples() const;
    // Whether samples() would answer without waiting.
    bool ready() const;
    // For a device that keeps its own copy of the samples (an OpenAL buffer): hands them over,
    // so a clip's sound is held once, not twice. The clip holds none afterwards; length() stays.
    std::vector<std::int16_t> TakeSamples() const;
    // Known at once, rendered or not.
    float length() const { return float(count_) / float(sampleRate_); }

  private:
    std::string name_;
    std::size_t count_;
    mutable std::future<std::vector<std::int16_t>> rendering_;
    mutable std::vector<std::int16_t> samples_;
    int sampleRate_;
};

}  // namespace ng
