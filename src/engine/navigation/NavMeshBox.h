#pragma once
// A solid box the navigation mesh is built from: its top is floor where flat enough, its sides
// block. `size` and `center` are in the object's local space, so the box moves, turns and scales
// with the object; it is read when the mesh is built (at scene load).
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/navigation/NavMesh.h"

namespace ng {

class NavMeshBox : public Component {
  public:
    glm::vec3 size{1.0f};
    glm::vec3 center{0.0f};

    NavMeshInput::Box box() const;
};

}  // namespace ng
