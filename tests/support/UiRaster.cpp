/*
 * Draws UI triangles into a float picture on the CPU and converts the result to 8-bit. Rasterize
 * walks the commands in list order, and that order matters because each triangle blends over what
 * is already there. FillTriangle finds the covered pixels, interpolates colour and uv, and
 * multiplies by the texel from Sample.
 */
#include "support/UiRaster.h"

#include <algorithm>
#include <cmath>

namespace ng {

namespace {

// Twice the signed area of a, b, p: (0,0), (4,0), (0,4) gives 16, and swapping two points gives
// -16.
float Edge(glm::vec2 a, glm::vec2 b, glm::vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

glm::vec4 Sample(const Image* texture, glm::vec2 uv) {
    if (!texture || texture->width == 0) return glm::vec4(1.0f);
    // The clamp keeps uv 1.0 on the last texel: with width 4 it would otherwise index 4 instead of
    // 3.
    const int x = std::clamp(int(uv.x * float(texture->width)), 0, texture->width - 1);
    const int y = std::clamp(int(uv.y * float(texture->height)), 0, texture->height - 1);
    const std::size_t i = std::size_t(y) * texture->width + x;
    // White with the texel as alpha, so the vertex colour alone decides the tint.
    if (texture->format == Image::Format::R8) return {1.0f, 1.0f, 1.0f, float(texture->pixels[i]) / 255.0f};
    return glm::vec4(texture->pixels[i * 4], texture->pixels[i * 4 + 1], texture->pixels[i * 4 + 2],
                     texture->pixels[i * 4 + 3]) /
           255.0f;
}

void FillTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c, const UiDrawCommand& command,
                  RasterImage& image) {
    int left = 0, top = 0, right = image.width, bottom = image.height;
    // A clip with zero width and height means no clipping.
    if (command.clip.z != 0 || command.clip.w != 0) {
        left = std::max(left, command.clip.x);
        top = std::max(top, command.clip.y);
        right = std::min(right, command.clip.x + command.clip.z);
        bottom = std::min(bottom, command.clip.y + command.clip.w);
    }
    // Bounds only shrink from the image rectangle, so image.at stays in range.
    left = std::max(left, int(std::floor(std::min({a.position.x, b.position.x, c.position.x}))));
    right = std::min(right, int(std::ceil(std::max({a.position.x, b.position.x, c.position.x}))));
    top = std::max(top, int(std::floor(std::min({a.position.y, b.position.y, c.position.y}))));
    bottom = std::min(bottom, int(std::ceil(std::max({a.position.y, b.position.y, c.position.y}))));
    const float area = Edge(a.position, b.position, c.position);
    if (area == 0.0f) return;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const glm::vec2 p{float(x) + 0.5f, float(y) + 0.5f};
            // Dividing by the signed area makes the weights positive inside for either winding,
            // and they sum to 1.
            const float wa = Edge(b.position, c.position, p) / area;
            const float wb = Edge(c.position, a.position, p) / area;
            const float wc = Edge(a.position, b.position, p) / area;
            if (wa < 0 || wb < 0 || wc < 0) continue;
            const glm::vec2 uv = a.uv * wa + b.uv * wb + c.uv * wc;
            const glm::vec4 src = (a.color * wa + b.color * wb + c.color * wc) * Sample(command.texture, uv);
            glm::vec4& dst = image.at(x, y);
            // Colours are not premultiplied: alpha 0.25 over an opaque pixel mixes 0.25 of src
            // with 0.75 of dst and leaves alpha 1.
            dst = glm::vec4(glm::vec3(src) * src.a + glm::vec3(dst) * (1.0f - src.a),
                            src.a + dst.a * (1.0f - src.a));
        }
}

}  // namespace

void Rasterize(const UiDrawList& list, RasterImage& image) {
    for (const UiDrawCommand& command : list.commands)
        for (std::uint32_t i = 0; i + 2 < command.indexCount; i += 3) {
            const std::uint32_t first = command.firstIndex + i;
            FillTriangle(list.vertices[list.indices[first]], list.vertices[list.indices[first + 1]],
                         list.vertices[list.indices[first + 2]], command, image);
        }
}

Image ToImage(const RasterImage& picture) {
    Image image;
    image.width = picture.width;
    image.height = picture.height;
    image.format = Image::Format::RGBA8;
    image.pixels.reserve(picture.pixels.size() * 4);
    for (const glm::vec4& p : picture.pixels)
        for (int k = 0; k < 4; ++k)
            image.pixels.push_back(std::uint8_t(std::lround(std::clamp(p[k], 0.0f, 1.0f) * 255.0f)));
    return image;
}

}  // namespace ng
