#include "app/GameTypes.h"

#include "platform/InterfaceTypes.h"
#include "platform/PlatformTypes.h"

namespace ng {

void RegisterAllTypes(TypeRegistry& registry) {
    RegisterPlatformTypes(registry);
    RegisterInterfaceTypes(registry);
    // Game subsystems register here, bottom layer first.
}

}  // namespace ng
