#pragma once
// A burger bun (item 0) or a hot-dog bun (item 1). The burger station snaps the meat, cheese and
// lettuce into it; the sauce bottles fill its ketchup and mustard. What it records here is all the
// customers' order check reads.
#include "core/MeatType.h"
#include "engine/core/Ref.h"
#include "player/GrabObject.h"

namespace ng {

class SceneObject;
class SkinnedMeshRenderer;

class Bun : public GrabObject {
  public:
    using MeatType = ng::MeatType;

    // Copied from the meat when it is placed; later cooking does not change it.
    MeatType meatType = MeatType::None;
    // Blend shape 0 lays the hot-dog bun open, 1 closes the burger bun as it fills.
    Ref<SkinnedMeshRenderer> bunSkinMesh;
    bool hasCheddar = false;
    bool hasLettuce = false;
    bool hasKetchup = false;
    bool hasMustard = false;
    float ketchupValue = 0.0f;
    float mustardValue = 0.0f;
    Ref<SceneObject> ketchupObj;  // shown once the ketchup is complete
    Ref<SceneObject> mustardObj;
    Ref<SceneObject> lettuceObj;  // hot-dog buns: shown in place of a dropped lettuce piece

    // One squeeze frame of sauce; the sauce completes once its value passes maxSauceSize.
    void AddKetchupValue();
    void AddMustardValue();

  private:
    void AddSauce(float& value, bool& complete, SceneObject* shownSauce);

    float valueToAdd = 0.2f;
    float maxSauceSize = 8.0f;
};

}  // namespace ng
