#pragma once
// A CPU-side picture the renderer uploads as a texture: glyph atlases, generated textures.
// Whoever changes the pixels bumps `revision`, and the renderer re-uploads on the next draw.
#include <cstdint>
#include <vector>

namespace ng {

struct Image {
    enum class Format { RGBA8, R8 };
    int width = 0;
    int height = 0;
    Format format = Format::RGBA8;
    std::vector<std::uint8_t> pixels;
    std::uint64_t revision = 1;
};

}  // namespace ng
