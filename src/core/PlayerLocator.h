#pragma once
// Where the player is, for subsystems that sit below the player's and only need its place (the
// ambient sounds whose volume follows the player's distance). The player stores its scene
// object here in its creation step; the handle reads none before that and once it is destroyed.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace ng::PlayerLocator {

inline Ref<SceneObject> object;

}  // namespace ng::PlayerLocator
