#pragma once
// A sound: mono samples at a fixed rate. Clips in content are recipes (content/sounds/*.json,
// see SoundRecipe.h), checked when they load and rendered on a background thread, so loading a
// scene does not wait for its sounds; code and tests may also build clips directly.
#include <cstddef>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace ng {

class AudioClip {
  public:
    static constexpr int kSampleRate = 44100;

    AudioClip(std::string name, std::vector<float> samples, int sampleRate = kSampleRate);
    // A clip of `count` samples that `rendering` hands over once they are made.
    AudioClip(std::string name, std::size_t count, std::future<std::vector<float>> rendering,
              int sampleRate = kSampleRate);

    // The recipe named "sounds/bell" (the file content/sounds/bell.json); null with the reason
    // when the file is missing, malformed or not a recipe that can be rendered. Clips are named
    // without ".json" only, so every reference to one shares one clip.
    static std::shared_ptr<AudioClip> FromContent(const std::string& path, std::string& error);

    // For clips from content, the name they were loaded by.
    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    // Waits for the rendering the first time, if it is still going on. Main thread only.
    const std::vector<float>& samples() const;
    // Whether samples() would answer without waiting.
    bool ready() const;
    // Known at once, rendered or not.
    float length() const { return float(count_) / float(sampleRate_); }

  private:
    std::string name_;
    std::size_t count_;
    mutable std::future<std::vector<float>> rendering_;
    mutable std::vector<float> samples_;
    int sampleRate_;
};

}  // namespace ng
