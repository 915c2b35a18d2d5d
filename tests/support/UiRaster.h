#pragma once
// A software drawing of an interface draw list, for checking what the interface produces
// without a GPU: triangles filled at pixel centres, textures sampled at the nearest texel
// (R8 textures as coverage), blended over the picture.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/UiDraw.h"

namespace ng {

struct RasterImage {
    int width = 0;
    int height = 0;
    std::vector<glm::vec4> pixels;  // linear 0..1, row-major from the top

    RasterImage(int w, int h, glm::vec4 background)
        : width(w), height(h), pixels(std::size_t(w) * h, background) {}
    glm::vec4& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    const glm::vec4& at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
};

void Rasterize(const UiDrawList& list, RasterImage& image);
// As an RGBA8 image, for writing to disk or comparing with the renderer's picture.
Image ToImage(const RasterImage& picture);

}  // namespace ng
