// Sound recipes: read and checked as a clip load does, then synthesized at a low rate so that
// every accepted recipe is also rendered.
#include "FuzzContent.h"
#include "engine/audio/SoundSynth.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ng;
    fuzz::ScratchContent();
    SoundRecipe recipe;
    std::vector<std::string> errors;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!Resources::ReadRecordText(text, "sounds/fuzz.json", recipe, errors)) return 0;
    std::string error;
    if (CheckSoundRecipe(recipe, error)) SynthesizeSound(recipe, 1000);
    return 0;
}
