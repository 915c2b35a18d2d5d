// Scene and template files: parsed, built without hooks and thrown away, as the validator does.
#include <memory>
#include <vector>

#include "FuzzContent.h"
#include "app/GameTypes.h"
#include "engine/content/Registry.h"
#include "engine/content/SceneLoader.h"
#include "engine/content/Template.h"
#include "engine/core/Engine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ng;
    static const auto registry = [] {
        fuzz::ScratchContent();
        auto r = std::make_unique<TypeRegistry>();
        RegisterAllTypes(*r);
        return r;
    }();
    // Never destroyed: the engine would outlive the services its scene's components unregister
    // from when the process exits.
    static Engine& engine = *new Engine(*registry);
    fuzz::WriteInput("scenes/fuzz.json", data, size);
    fuzz::WriteInput("templates/Fuzz.json", data, size);
    ClearTemplateCache();
    std::vector<std::string> errors;
    CheckSceneFile(engine.scene(), "fuzz", errors);
    FindTemplateFile(engine.scene(), "Fuzz");
    return 0;
}
