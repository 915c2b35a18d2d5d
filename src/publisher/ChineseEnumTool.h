#pragma once
// Carried by scene data from the publisher's editor tools (Chinese names for enum values); no
// behaviour in the game.
#include "engine/core/Component.h"

namespace ng {

class ChineseEnumTool : public Component {};

}  // namespace ng
