#pragma once
// Renders sound recipes (SoundRecipe.h) to mono samples.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/audio/SoundRecipe.h"

namespace ng {

// Whether the recipe can be rendered; the error names the layer, as in "layers[1].layers[0]:
// needs exactly one source (tone, noise or layers)", and `line` gets that layer's authored line
// (0 for the recipe itself). Layers nest at most bounds::kSoundNesting deep, and all of them
// together, each length times its repeats, render at most bounds::kSoundRenderSeconds.
bool CheckSoundRecipe(const SoundRecipe& recipe, std::string& error, int* line = nullptr);

// Samples in [-1, 1], duration × sampleRate of them, peaking at the recipe's peak level. The
// same recipe and seed give the same samples.
std::vector<float> SynthesizeSound(const SoundRecipe& recipe, int sampleRate);

// How many samples SynthesizeSound gives for the recipe, without rendering it.
std::size_t SynthesizedLength(const SoundRecipe& recipe, int sampleRate);

}  // namespace ng
