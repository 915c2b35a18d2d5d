// Answers from the phone's host: object, operation and value (the input split at its first two
// zero bytes), queued as from the host's thread and delivered at the next frame's start into a
// scene with the objects the host talks to.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzContent.h"
#include "engine/app/EngineSetup.h"
#include "engine/app/PhoneHost.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Engine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ng;
    static Engine& engine = fuzz::GameEngine();
    static PhoneHost& host = []() -> PhoneHost& {
        EngineSetup setup;
        setup.preferencesPath.clear();
        AddEngineModules(engine, setup);
        InstallContentLoader(engine);
        engine.LoadSceneNow("kiosk");
        return *engine.Find<PhoneHost>();
    }();
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::string parts[3];
    for (int i = 0; i < 2; ++i) {
        const std::size_t cut = rest.find('\0');
        parts[i] = std::string(rest.substr(0, cut));
        rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
    }
    parts[2] = std::string(rest);
    host.Post(parts[0], parts[1], parts[2]);
    host.BeginFrame();
    return 0;
}
