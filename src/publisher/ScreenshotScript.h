#pragma once
// Marks the object the publisher's store-screenshot tool works from; no behaviour in the game.
#include "engine/core/Component.h"

namespace ng {

class ScreenshotScript : public Component {};

}  // namespace ng
