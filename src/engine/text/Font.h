#pragma once
// A typeface rendered with FreeType into a glyph atlas on demand, one rendering per character
// and pixel size. Characters the face lacks (or every character, when no font file could be
// opened) draw as a hollow box, so missing coverage is visible instead of silent.
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/text/GlyphAtlas.h"

namespace ng {

struct Glyph {
    float advance = 0.0f;     // pen movement, pixels
    glm::vec2 bearing{0.0f};  // left edge from the pen, top edge above the baseline, pixels
    AtlasRegion region;       // empty size: nothing to draw (spaces)
    bool missing = false;     // drawn as the box
};

struct FontMetrics {
    float ascender = 0.0f;    // above the baseline, pixels
    float descender = 0.0f;   // below the baseline (positive), pixels
    float lineHeight = 0.0f;  // baseline to baseline at single spacing
};

class Font {
  public:
    // Opens a font file (face `faceIndex` of a collection). Null, with an error line, when it fails.
    static std::unique_ptr<Font> Open(const std::string& path, int faceIndex = 0);
    // A font with no face: every character is a box. Keeps the game readable about what is wrong.
    static std::unique_ptr<Font> BoxesOnly();
    // The process-wide interface font: the system's choice for simplified Chinese, found with
    // fontconfig and checked to cover the game's characters; logs which one was taken.
    static Font& Default();
    // Starts the search for the interface font on another thread, which also opens it
    // (fontconfig reads its whole configuration and cache, FreeType sets the face up: milliseconds
    // at start-up); Default() takes its answer. Only the first call starts anything.
    static void FindDefaultInBackground();

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The rendered glyph of a character at a pixel size (1..512), rendered into the atlas on first use.
    const Glyph& GetGlyph(char32_t code, int pixelSize);
    FontMetrics Metrics(int pixelSize);
    bool Covers(char32_t code) const;
    bool CoversAll(std::u32string_view text) const;

    const std::string& familyName() const { return familyName_; }
    GlyphAtlas& atlas() { return atlas_; }
    const GlyphAtlas& atlas() const { return atlas_; }
    std::size_t glyphCount() const;

  private:
    struct Impl;
    Font();
    Glyph RenderGlyph(char32_t code, int pixelSize);
    Glyph RenderBox(int pixelSize);

    std::unique_ptr<Impl> impl_;
    std::string familyName_;
    GlyphAtlas atlas_;
};

// Looks up the installed font fontconfig prefers for `pattern` (e.g. "sans-serif:lang=zh-cn") that
// covers every character of `mustCover`, trying the other matches in preference order. False when
// none does.
bool FindSystemFont(const std::string& pattern, std::u32string_view mustCover, std::string& path,
                    int& faceIndex);

}  // namespace ng
