#include "platform/AudioClip.h"

#include "platform/Resources.h"
#include "platform/SoundSynth.h"

namespace ng {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), sampleRate_(sampleRate) {}

std::shared_ptr<AudioClip> AudioClip::FromContent(const std::string& path, std::string& error) {
    const bool hasExtension = path.ends_with(".json");
    const std::string file = hasExtension ? path : path + ".json";
    SoundRecipe recipe;
    std::vector<std::string> errors;
    if (!Resources::ReadRecord(file, recipe, errors)) {
        error.clear();
        for (const std::string& line : errors) error += (error.empty() ? "" : "\n") + line;
        return nullptr;
    }
    std::string problem;
    if (!CheckSoundRecipe(recipe, problem)) {
        error = file + ": " + problem;
        return nullptr;
    }
    return std::make_shared<AudioClip>(hasExtension ? path.substr(0, path.size() - 5) : path,
                                       SynthesizeSound(recipe, kSampleRate), kSampleRate);
}

}  // namespace ng
