#pragma once
// Settings for a whole subtree of the interface: an opacity that multiplies everything drawn
// below, whether its selectables take input, and whether it catches pointer input at all.
// With blocksRaycasts off the subtree is transparent to the pointer: what lies behind gets it.
#include "engine/core/Component.h"

namespace ng {

class PanelGroup : public Component {
  public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace ng
