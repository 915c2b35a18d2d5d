#pragma once
// Colours are linear RGBA with components 0..1; content writes them as [r, g, b, a] or "#RRGGBB".
#include <glm/glm.hpp>

namespace ng {

using Color = glm::vec4;

}  // namespace ng
