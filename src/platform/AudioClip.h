#pragma once
// A sound: mono samples at a fixed rate. Clips in content are recipes (content/sounds/*.json,
// see SoundRecipe.h) synthesized when they load; code and tests may also build clips directly.
#include <memory>
#include <string>
#include <vector>

namespace ng {

class AudioClip {
  public:
    static constexpr int kSampleRate = 44100;

    AudioClip(std::string name, std::vector<float> samples, int sampleRate = kSampleRate);

    // The recipe named "sounds/bell" (the file content/sounds/bell.json); null with the reason
    // when the file is missing, malformed or not a recipe that can be rendered. Clips are named
    // without ".json" only, so every reference to one shares one clip.
    static std::shared_ptr<AudioClip> FromContent(const std::string& path, std::string& error);

    // For clips from content, the name they were loaded by.
    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    const std::vector<float>& samples() const { return samples_; }
    float length() const { return float(samples_.size()) / float(sampleRate_); }

  private:
    std::string name_;
    std::vector<float> samples_;
    int sampleRate_;
};

}  // namespace ng
