#include "app/GameTypes.h"

#include "platform/AnimationTypes.h"
#include "platform/PlatformTypes.h"
#include "platform/RegisterAudioTypes.h"

namespace ng {

void RegisterAllTypes(TypeRegistry& registry) {
    RegisterPlatformTypes(registry);
    RegisterAudioTypes(registry);
    RegisterAnimationTypes(registry);
    // Game subsystems register here, bottom layer first.
}

}  // namespace ng
