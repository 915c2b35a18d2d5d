#pragma once
// A trigger volume that raises `reactionName` the first time the player walks in, then
// deactivates its own object. Anything else entering it is ignored.
#include <string>

#include "engine/core/Component.h"

namespace ng {

class TriggerBox : public Component {
  public:
    std::string reactionName;

    void OnTriggerEntry(Collider& other) override;
};

}  // namespace ng
