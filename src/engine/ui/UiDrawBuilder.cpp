/*
 * Appends quads, ellipses and laid-out text to a UiDrawList as indexed triangles. Each shape first
 * calls Reserve, which extends the last draw command or opens a new one, then pushes its vertices
 * and exactly the number of indices it reserved. Text becomes one quad per visible glyph, textured
 * from the atlas page that holds it.
 */
#include "engine/ui/UiDrawBuilder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

namespace ng {

// A clip counts as absent only when width and height are both zero. (0, 0, 100, 100) with (50, 50,
// 100, 100) gives (50, 50, 50, 50). The empty result has height 1, so a further intersection with
// it stays empty too.
glm::ivec4 IntersectClip(const glm::ivec4& a, const glm::ivec4& b) {
    const bool aNone = a.z == 0 && a.w == 0;
    const bool bNone = b.z == 0 && b.w == 0;
    if (aNone) return b;
    if (bNone) return a;
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.z, b.x + b.z);
    const int bottom = std::min(a.y + a.w, b.y + b.w);
    // An empty intersection keeps one pixel off-screen size so it still reads as "clip everything".
    if (right <= left || bottom <= top) return {left, top, 0, 1};
    return {left, top, right - left, bottom - top};
}

// Has to run before the indices are pushed, since a new command starts at the current end of the
// list. Only the last command is ever extended, which keeps the drawing order.
void UiDrawBuilder::Reserve(const Image* texture, std::uint32_t indexCount) {
    if (list_.commands.empty() || list_.commands.back().texture != texture ||
        list_.commands.back().clip != clip_)
        list_.commands.push_back({texture, std::uint32_t(list_.indices.size()), 0, clip_});
    list_.commands.back().indexCount += indexCount;
}

void UiDrawBuilder::AddQuad(glm::vec2 topLeft, glm::vec2 size, const glm::vec4& color, const Image* texture,
                            glm::vec2 uv0, glm::vec2 uv1) {
    // Tested before Reserve, so an invisible quad leaves no command behind.
    if (color.a <= 0.0f || size.x <= 0.0f || size.y <= 0.0f) return;
    Reserve(texture, 6);
    const auto base = std::uint32_t(list_.vertices.size());
    const glm::vec2 bottomRight = topLeft + size;
    list_.vertices.push_back({topLeft, uv0, color});
    list_.vertices.push_back({{bottomRight.x, topLeft.y}, {uv1.x, uv0.y}, color});
    list_.vertices.push_back({bottomRight, uv1, color});
    list_.vertices.push_back({{topLeft.x, bottomRight.y}, {uv0.x, uv1.y}, color});
    // Two triangles share the diagonal from top left to bottom right: with base 8 the indices are
    // 8, 9, 10 and 8, 10, 11.
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) list_.indices.push_back(base + i);
}

// Builds a fan around a centre vertex: 32 segments make 33 vertices and 96 indices.
void UiDrawBuilder::AddEllipse(glm::vec2 center, glm::vec2 radii, const glm::vec4& color, int segments) {
    if (color.a <= 0.0f || segments < 3) return;
    Reserve(nullptr, std::uint32_t(segments) * 3);
    const auto base = std::uint32_t(list_.vertices.size());
    list_.vertices.push_back({center, {0.5f, 0.5f}, color});
    for (int i = 0; i < segments; ++i) {
        const float angle = 2.0f * std::numbers::pi_v<float> * float(i) / float(segments);
        const glm::vec2 direction{std::cos(angle), std::sin(angle)};
        list_.vertices.push_back({center + direction * radii, glm::vec2(0.5f) + direction * 0.5f, color});
    }
    for (int i = 0; i < segments; ++i) {
        list_.indices.push_back(base);
        list_.indices.push_back(base + 1 + std::uint32_t(i));
        // The modulo closes the fan, joining the last rim vertex to the first.
        list_.indices.push_back(base + 1 + std::uint32_t((i + 1) % segments));
    }
}

namespace {

template <class ColorOf>
void AddGlyphs(UiDrawBuilder& builder, const TextLayout& layout, const GlyphAtlas& atlas, glm::vec2 origin,
               ColorOf colorOf) {
    // Rounded once for the whole text, so every glyph shifts by the same amount and the spacing
    // holds.
    const glm::vec2 pixelOrigin = glm::round(origin);
    for (const PlacedGlyph& placed : layout.glyphs) {
        const AtlasRegion& region = placed.glyph->region;
        const Image& page = atlas.page(region.page);
        const glm::vec2 pageSize{float(page.width), float(page.height)};
        // Pixels to 0..1: an origin of 16 on a page 256 wide gives u = 0.0625.
        const glm::vec2 uv0 = glm::vec2(region.origin) / pageSize;
        const glm::vec2 uv1 = glm::vec2(region.origin + region.size) / pageSize;
        // The command keeps a pointer to the page, so the atlas page must outlive the use of the
        // draw list.
        builder.AddQuad(pixelOrigin + placed.position, glm::vec2(region.size), colorOf(placed), &page, uv0,
                        uv1);
    }
}

}  // namespace

void UiDrawBuilder::AddText(const TextLayout& layout, const GlyphAtlas& atlas, glm::vec2 origin,
                            float alpha) {
    AddGlyphs(*this, layout, atlas, origin, [alpha](const PlacedGlyph& placed) {
        return glm::vec4(glm::vec3(placed.color), placed.color.a * alpha);
    });
}

// Takes the red, green and blue from color but still multiplies in the glyph's own alpha: 0.5 *
// 0.5 * 0.8 gives 0.2.
void UiDrawBuilder::AddTextIn(const TextLayout& layout, const GlyphAtlas& atlas, glm::vec2 origin,
                              float alpha, const glm::vec4& color) {
    AddGlyphs(*this, layout, atlas, origin, [alpha, &color](const PlacedGlyph& placed) {
        return glm::vec4(glm::vec3(color), color.a * placed.color.a * alpha);
    });
}

}  // namespace ng
