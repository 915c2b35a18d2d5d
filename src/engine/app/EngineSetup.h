#pragma once
// The engine's services in their frame order, added the same way by the game and by the tests'
// harness; only the backends differ (window or none, OpenAL or the recording sound backend,
// the user's preference file or another).
#include <string>

#include "engine/app/PreferenceStore.h"
#include "engine/audio/AudioDevice.h"

namespace ng {

class Engine;
class Renderer;
class Window;

struct EngineSetup {
    Window* window = nullptr;  // null: no SDL input, the none renderer
    AudioBackendKind audio = AudioBackendKind::None;
    std::string preferencesPath = PreferenceStore::DefaultPath();  // empty: kept in memory only
    std::string programCache;  // where linked shader programs are kept between runs; empty: not kept
    bool touchControls = false;
};

// Input, interface, preferences, the phone host (none: desktop and tests install theirs), physics, navigation
// (fed by the static colliders), audio, animation and the renderer. Returns the renderer.
Renderer& AddEngineModules(Engine& engine, const EngineSetup& setup);

}  // namespace ng
