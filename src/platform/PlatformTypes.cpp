#include "platform/PlatformTypes.h"

#include "platform/NavigationTypes.h"
#include "platform/PhysicsRegistration.h"
#include "platform/Registry.h"
#include "platform/RenderTypes.h"

namespace ng {

void RegisterPlatformTypes(TypeRegistry& registry) {
    // Engine components add themselves here as they arrive: registry.Add<Collider>("Collider")...
    RegisterPhysicsTypes(registry);
    RegisterNavigationTypes(registry);
    RegisterRenderTypes(registry);
}

}  // namespace ng
