// Shader files, read and built through the asset cache as a scene field would.
#include "FuzzContent.h"
#include "engine/render/Shader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ng::fuzz::WriteInput("shaders/Fuzz.shader", data, size);
    ng::Resources::Load<ng::Shader>("shaders/Fuzz.shader");
    return 0;
}
