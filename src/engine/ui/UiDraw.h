#pragma once
// What the interface layer hands the renderer each frame: textured, coloured triangles in
// window pixels (origin top-left, y down), drawn in order over the 3D scene.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/geometry/Image.h"

namespace ng {

struct UiVertex {
    glm::vec2 position;
    glm::vec2 uv;
    glm::vec4 color;
};

struct UiDrawCommand {
    const Image* texture = nullptr;  // null: plain colour; R8 images are coverage (text)
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    glm::ivec4 clip{0, 0, 0, 0};  // x, y, width, height in window pixels; zero size = no clip
};

struct UiDrawList {
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<UiDrawCommand> commands;
    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
    }
};

}  // namespace ng
