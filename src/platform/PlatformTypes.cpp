#include "platform/PlatformTypes.h"

#include "platform/NavigationTypes.h"
#include "platform/Registry.h"

namespace ng {

void RegisterPlatformTypes(TypeRegistry& registry) {
    // Engine components add themselves here as they arrive: registry.Add<Collider>("Collider")...
    RegisterNavigationTypes(registry);
}

}  // namespace ng
