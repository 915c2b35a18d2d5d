/*
 * Fills one registry with the component types of the engine and the game by handing it to each
 * subsystem's own registration function in turn. A new subsystem's types join the registry through
 * a further call in this sequence.
 */
#include "app/GameTypes.h"

#include "audio/AudioControlTypes.h"
#include "platform/AnimationTypes.h"
#include "platform/InterfaceTypes.h"
#include "platform/PlatformTypes.h"
#include "platform/RegisterAudioTypes.h"
#include "player/PlayerTypes.h"
#include "publisher/RegisterPublisherTypes.h"
#include "scares/ScareTypes.h"
#include "shift/ShiftTypes.h"
#include "ui/UiTypes.h"

namespace ng {

void RegisterAllTypes(TypeRegistry& registry) {
    RegisterPlatformTypes(registry);
    RegisterInterfaceTypes(registry);
    RegisterAudioTypes(registry);
    RegisterAnimationTypes(registry);
    // Game subsystems, bottom layer first.
    RegisterPublisherTypes(registry);
    RegisterAudioControlTypes(registry);
    RegisterShiftTypes(registry);
    RegisterPlayerTypes(registry);
    RegisterUiTypes(registry);
    RegisterScareTypes(registry);
}

}  // namespace ng
