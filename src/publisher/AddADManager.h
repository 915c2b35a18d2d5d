#pragma once
// Makes sure the advert manager object exists (found by its name "ADManager", or spawned once
// from the template of that name and kept across scene loads) and asks the host for the home
// page advert at every scene start.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace ng {

class AddADManager : public Component {
  public:
    static constexpr char kManagerName[] = "ADManager";

    Ref<SceneObject> aDManager;

    void OnCreate() override;
};

}  // namespace ng
