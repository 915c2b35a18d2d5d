#include "app/GameTypes.h"

#include "platform/PlatformTypes.h"
#include "platform/RegisterAudioTypes.h"

namespace ng {

void RegisterAllTypes(TypeRegistry& registry) {
    RegisterPlatformTypes(registry);
    RegisterAudioTypes(registry);
    // Game subsystems register here, bottom layer first.
}

}  // namespace ng
