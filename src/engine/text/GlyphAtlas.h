#pragma once
// Rendered glyphs packed into R8 coverage images the renderer uploads as textures. Space is
// handed out on shelves (rows as tall as their tallest glyph); when a page is full a new one
// starts. Pages never move or change size, so draw commands may point at them and texture
// coordinates written earlier in a frame stay right when later text adds glyphs.
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/geometry/Image.h"

namespace ng {

struct AtlasRegion {
    int page = 0;
    glm::ivec2 origin{0};  // top-left pixel
    glm::ivec2 size{0};
};

class GlyphAtlas {
  public:
    explicit GlyphAtlas(int pageSize = 1024);

    // Space for a w×h glyph (a one-pixel gap is kept around it). None when it cannot fit an empty page.
    std::optional<AtlasRegion> Allocate(glm::ivec2 size);
    // Copies rows of coverage (pitch bytes apart) into the region and marks its page changed.
    void Write(const AtlasRegion& region, const unsigned char* pixels, int pitch);

    int pageCount() const { return int(pages_.size()); }
    const Image& page(int index) const { return pages_[index]->image; }

  private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int cursor = 0;  // next free x
    };
    struct Page {
        Image image;
        std::vector<Shelf> shelves;
        int used = 0;  // rows taken by shelves
    };

    std::optional<AtlasRegion> AllocateOn(int pageIndex, glm::ivec2 padded);
    Page& AddPage();

    int pageSize_;
    std::vector<std::unique_ptr<Page>> pages_;
};

}  // namespace ng
