#pragma once
// On a decal object: seven seconds after it appears, its visible decal shrinks away in a tenth
// of a second and the object is removed.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

namespace ng {

class SceneObject;

class DecalSelfDestroy : public Component {
  public:
    static constexpr float kLifetime = 7.0f;
    static constexpr float kShrinkSeconds = 0.1f;
    static constexpr float kRemoveDelay = 0.1f;

    Ref<SceneObject> decalChild;

    void OnStart() override;

  private:
    Sequence selfDestruct();
};

}  // namespace ng
