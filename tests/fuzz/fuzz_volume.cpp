// Settings profiles, read through the asset cache as a controller's or a volume's field would,
// with the game's record types known.
#include "FuzzContent.h"
#include "engine/render/Volume.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ng::fuzz::GameEngine();
    ng::fuzz::WriteInput("volumes/fuzz.json", data, size);
    ng::Resources::Load<ng::VolumeProfile>("volumes/fuzz.json");
    return 0;
}
