#include "app/GameTypes.h"

#include "audio/AudioControlTypes.h"
#include "platform/AnimationTypes.h"
#include "platform/InterfaceTypes.h"
#include "platform/PlatformTypes.h"
#include "platform/RegisterAudioTypes.h"
#include "player/PlayerTypes.h"
#include "shift/ShiftTypes.h"
#include "ui/UiTypes.h"

namespace ng {

void RegisterAllTypes(TypeRegistry& registry) {
    RegisterPlatformTypes(registry);
    RegisterInterfaceTypes(registry);
    RegisterAudioTypes(registry);
    RegisterAnimationTypes(registry);
    // Game subsystems, bottom layer first.
    RegisterAudioControlTypes(registry);
    RegisterShiftTypes(registry);
    RegisterPlayerTypes(registry);
    RegisterUiTypes(registry);
}

}  // namespace ng
