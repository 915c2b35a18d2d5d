/*
 * Builds the engine's module list in one fixed order and hands back the renderer, which is added
 * last. The setup's window decides two things: whether input gets the SDL backend, and whether
 * drawing goes to GL or to the none renderer.
 */
#include "engine/app/EngineSetup.h"

#include "engine/animation/AnimationModule.h"
#include "engine/app/PhoneHost.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/navigation/PhysicsNavigation.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/NoneRenderer.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/ui/InterfaceModule.h"
#include "engine/window/SdlInput.h"

namespace ng {

Renderer& AddEngineModules(Engine& engine, const EngineSetup& setup) {
    auto& input = engine.AddModule<Input>();
    if (setup.window) input.UseBackend<SdlInput>(*setup.window);
    // After the input it reads.
    engine.AddModule<InterfaceModule>().touchControls = setup.touchControls;
    engine.AddModule<PreferenceStore>(setup.preferencesPath);
    // Before the frame's ticks, so the host's answers reach the widgets as one frame's input.
    engine.AddModule<PhoneHost>();
    engine.AddModule<PhysicsWorld>();
    // Navigation holds no geometry of its own here; the static colliders are plugged in as a
    // source.
    engine.AddModule<NavigationWorld>(engine).AddGeometrySource(AddStaticColliderGeometry);
    engine.AddModule<AudioDevice>(setup.audio);
    engine.AddModule<AnimationModule>();
    // The shader program cache matters only with a window, since the none renderer is not given
    // it.
    if (setup.window) return engine.AddModule<GlRenderer>(*setup.window, setup.programCache);
    return engine.AddModule<NoneRenderer>();
}

}  // namespace ng
