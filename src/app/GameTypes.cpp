/*
 * Fills the caller's TypeRegistry by handing it to each subsystem's registration function in turn,
 * the engine's four first and the game's after them. It keeps no state of its own, so everything
 * it produces lives in that registry. The shift benchmark calls it before building its Engine and
 * loading scene text that names these types.
 */
#include "app/GameTypes.h"

#include "audio/AudioControlTypes.h"
#include "console/ConsoleTypes.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/app/EngineTypes.h"
#include "engine/audio/RegisterAudioTypes.h"
#include "engine/ui/InterfaceTypes.h"
#include "kitchen/KitchenTypes.h"
#include "player/PlayerTypes.h"
#include "postfx/PostfxTypes.h"
#include "publisher/RegisterPublisherTypes.h"
#include "scares/ScareTypes.h"
#include "shift/ShiftTypes.h"
#include "story/StoryTypes.h"
#include "ui/UiTypes.h"

namespace ng {

void RegisterAllTypes(TypeRegistry& registry) {
    RegisterEngineTypes(registry);
    RegisterInterfaceTypes(registry);
    RegisterAudioTypes(registry);
    RegisterAnimationTypes(registry);
    // Game subsystems, bottom layer first.
    RegisterPublisherTypes(registry);
    RegisterAudioControlTypes(registry);
    RegisterPlayerTypes(registry);
    RegisterKitchenTypes(registry);
    RegisterStoryTypes(registry);
    RegisterShiftTypes(registry);
    RegisterUiTypes(registry);
    RegisterScareTypes(registry);
    RegisterPostfxTypes(registry);
    RegisterConsoleTypes(registry);
}

}  // namespace ng
