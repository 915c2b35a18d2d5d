#include "platform/AudioClip.h"

#include "platform/Resources.h"
#include "platform/SoundSynth.h"

namespace ng {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), sampleRate_(sampleRate) {}

std::shared_ptr<AudioClip> AudioClip::FromContent(const std::string& path, std::string& error) {
    // One spelling per clip: sources tell clips apart by identity, and the resource cache keys
    // on the path as written.
    if (path.ends_with(".json")) {
        error = path + ": name clips without \".json\" (\"" + path.substr(0, path.size() - 5) + "\")";
        return nullptr;
    }
    const std::string file = path + ".json";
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
    return std::make_shared<AudioClip>(path, SynthesizeSound(recipe, kSampleRate), kSampleRate);
}

}  // namespace ng
