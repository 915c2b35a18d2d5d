// Texture files, read and built through the asset cache as a scene field would.
#include "FuzzContent.h"
#include "engine/render/Texture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ng::fuzz::WriteInput("textures/fuzz.json", data, size);
    ng::Resources::Load<ng::Texture>("textures/fuzz.json");
    return 0;
}
