// Mesh files, read and built through the asset cache as a scene field would.
#include "FuzzContent.h"
#include "engine/geometry/Mesh.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ng::fuzz::WriteInput("meshes/fuzz.json", data, size);
    ng::Resources::Load<ng::Mesh>("meshes/fuzz.json");
    return 0;
}
