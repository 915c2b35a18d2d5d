#include "app/GameTypes.h"

#include "platform/PlatformTypes.h"

namespace ng {

void RegisterAllTypes(TypeRegistry& registry) {
    RegisterPlatformTypes(registry);
    // Game subsystems register here, bottom layer first.
}

}  // namespace ng
