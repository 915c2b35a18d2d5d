#pragma once
// The kitchen's item assets, authored on the game manager: the cooked and burned materials, the
// item templates that package boxes hand out, and the container of loose items with the
// template it is restocked from. The kitchen sits below the shift, so it reaches them here
// rather than through the game manager's header.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneInstance.h"
#include "engine/core/SceneObject.h"

namespace ng {

class Material;
class Template;

// The scene's one is the game manager.
class ItemAssets : public SceneInstance<ItemAssets> {
  public:
    // One shared material each, assigned (not copied) to every meat that cooks or burns.
    std::shared_ptr<Material> cookedHotdogMat;
    std::shared_ptr<Material> burnedHotdogMat;
    std::shared_ptr<Material> cookedBurgerMat;
    std::shared_ptr<Material> burnedBurgerMat;
    std::vector<std::shared_ptr<const Template>> allObjects;  // item templates, by package ID
    // Loose items live under it; thrown items are re-parented to it.
    Ref<SceneObject> currentGrabObjects;
    std::shared_ptr<const Template> grabObjectsTemplate;
};

}  // namespace ng
