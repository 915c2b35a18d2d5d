/*
 * Places the box at `center` in local space and drops the sign of `size`.
 */
#include "engine/navigation/NavMeshBox.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Transform.h"

namespace ng {

NavMeshInput::Box NavMeshBox::box() const {
    return {glm::translate(transform().worldMatrix(), center), glm::abs(size) * 0.5f};
}

}  // namespace ng
