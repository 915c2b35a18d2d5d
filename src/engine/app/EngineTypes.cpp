/*
 * Fills the registry with the engine's component types: ObjectSwitch directly, with its field and
 * two operations, and the rest through the physics, navigation and render registration functions.
 * The strings are the names a type's members are registered under.
 */
#include "engine/app/EngineTypes.h"

#include "engine/content/Registry.h"
#include "engine/core/ObjectSwitch.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/render/RenderTypes.h"

namespace ng {

void RegisterEngineTypes(TypeRegistry& registry) {
    // Engine components add themselves here as they arrive: registry.Add<Collider>("Collider")...
    registry.Add<ObjectSwitch>("ObjectSwitch")
        .Field("target", &ObjectSwitch::target)
        .Operation("Show", &ObjectSwitch::Show)
        .Operation("Hide", &ObjectSwitch::Hide);
    RegisterPhysicsTypes(registry);
    RegisterNavigationTypes(registry);
    RegisterRenderTypes(registry);
}

}  // namespace ng
