// AudioMixer files, read and built through the asset cache as a scene field would.
#include "FuzzContent.h"
#include "engine/audio/AudioMixer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ng::fuzz::WriteInput("audio/fuzz.json", data, size);
    ng::Resources::Load<ng::AudioMixer>("audio/fuzz.json");
    return 0;
}
