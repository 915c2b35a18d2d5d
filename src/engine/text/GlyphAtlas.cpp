/*
 * Packs glyph bitmaps onto shelves: Allocate reserves a padded rectangle on the newest page,
 * adding a page when that fails, and Write then copies the pixels in. Space is never given back.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

namespace ng {

namespace {
constexpr int kGap = 1;
}

GlyphAtlas::GlyphAtlas(int pageSize) : pageSize_(pageSize) {}

GlyphAtlas::Page& GlyphAtlas::AddPage() {
    auto page = std::make_unique<Page>();
    page->image.width = pageSize_;
    page->image.height = pageSize_;
    page->image.format = Image::Format::R8;
    // Zeroed so that the gaps, which Write never touches, stay blank when filtering samples them.
    page->image.pixels.assign(std::size_t(pageSize_) * pageSize_, 0);
    pages_.push_back(std::move(page));
    return *pages_.back();
}

std::optional<AtlasRegion> GlyphAtlas::Allocate(glm::ivec2 size) {
    // The gap lies right and below, so a 1024 page takes glyphs up to 1023.
    const glm::ivec2 padded = size + glm::ivec2(kGap);
    if (size.x < 0 || size.y < 0 || padded.x > pageSize_ || padded.y > pageSize_) return std::nullopt;
    // Only the newest page is tried: older ones were full for something of this kind already.
    if (!pages_.empty())
        if (auto region = AllocateOn(pageCount() - 1, padded)) return region;
    AddPage();
    return AllocateOn(pageCount() - 1, padded);
}

std::optional<AtlasRegion> GlyphAtlas::AllocateOn(int pageIndex, glm::ivec2 padded) {
    Page& page = *pages_[pageIndex];
    // The best existing shelf: tall enough, not much taller (wasted rows), with room left.
    Shelf* best = nullptr;
    for (Shelf& shelf : page.shelves) {
        // For a padded height of 12, shelves from 12 to 18 rows qualify.
        if (shelf.height < padded.y || shelf.height > padded.y + padded.y / 3 + 2) continue;
        if (shelf.cursor + padded.x > pageSize_) continue;
        if (!best || shelf.height < best->height) best = &shelf;
    }
    if (!best) {
        if (page.used + padded.y > pageSize_) return std::nullopt;
        page.shelves.push_back({page.used, padded.y, 0});
        page.used += padded.y;
        best = &page.shelves.back();
    }
    AtlasRegion region{pageIndex, {best->cursor, best->y}, padded - glm::ivec2(kGap)};
    best->cursor += padded.x;
    return region;
}

void GlyphAtlas::Write(const AtlasRegion& region, const unsigned char* pixels, int pitch) {
    Image& image = pages_[region.page]->image;
    for (int row = 0; row < region.size.y; ++row)
        std::memcpy(&image.pixels[std::size_t(region.origin.y + row) * image.width + region.origin.x],
                    pixels + std::ptrdiff_t(row) * pitch, std::size_t(region.size.x));
    // The texture cache compares this number, so without the increment the new glyph would not
    // reach the GPU.
    ++image.revision;
}

}  // namespace ng
