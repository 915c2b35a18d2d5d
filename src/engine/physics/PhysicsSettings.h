#pragma once
// Authored physics settings of a scene: gravity and the layer pairs that never collide. They
// apply to the physics world when the component becomes active.
#include <vector>

#include <glm/glm.hpp>

#include "engine/content/ContentRead.h"
#include "engine/core/Component.h"

namespace ng {

class PhysicsSettings : public Component {
  public:
    struct LayerPair {
        int a = 0;
        int b = 0;
        static void Describe(RecordFields<LayerPair>& f) {
            f("a", &LayerPair::a);
            f("b", &LayerPair::b);
        }
    };

    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    std::vector<LayerPair> ignoredLayerPairs;

    void OnActivate() override;
};

}  // namespace ng
