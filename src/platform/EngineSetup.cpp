/*
 * Adds the engine's modules in one fixed sequence, which is also the order their hooks run in each
 * frame, and picks the input backend, sound backend and renderer from the setup.
 */
#include "platform/EngineSetup.h"

#include "platform/AnimationModule.h"
#include "platform/Engine.h"
#include "platform/GlRenderer.h"
#include "platform/Input.h"
#include "platform/InterfaceModule.h"
#include "platform/NavigationWorld.h"
#include "platform/NoneRenderer.h"
#include "platform/PhysicsNavigation.h"
#include "platform/PhysicsWorld.h"
#include "platform/SdlInput.h"

namespace ng {

Renderer& AddEngineModules(Engine& engine, const EngineSetup& setup) {
    auto& input = engine.AddModule<Input>();
    if (setup.window) input.UseBackend<SdlInput>(*setup.window);
    // After the input it reads.
    engine.AddModule<InterfaceModule>().touchControls = setup.touchControls;
    engine.AddModule<PreferenceStore>(setup.preferencesPath);
    engine.AddModule<PhysicsWorld>();
    engine.AddModule<NavigationWorld>(engine).AddGeometrySource(AddStaticColliderGeometry);
    engine.AddModule<AudioDevice>(setup.audio);
    engine.AddModule<AnimationModule>();
    // The window decides twice: with one, input reads SDL and GL draws into it; without one, input
    // gets no backend and NoneRenderer is returned.
    if (setup.window) return engine.AddModule<GlRenderer>(*setup.window);
    return engine.AddModule<NoneRenderer>();
}

}  // namespace ng
