// Scene and template files: parsed, built without hooks and thrown away, as the validator does.
#include <vector>

#include "FuzzContent.h"
#include "engine/content/SceneLoader.h"
#include "engine/content/Template.h"
#include "engine/core/Engine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ng;
    Engine& engine = fuzz::GameEngine();
    fuzz::WriteInput("scenes/fuzz.json", data, size);
    fuzz::WriteInput("templates/Fuzz.json", data, size);
    ClearTemplateCache();
    std::vector<std::string> errors;
    CheckSceneFile(engine.scene(), "fuzz", errors);
    FindTemplateFile(engine.scene(), "Fuzz");
    return 0;
}
