/*
 * Finds a font through fontconfig, opens it with FreeType and renders characters into the atlas
 * when first asked for. GetGlyph looks in a cache keyed by character and size; on a miss
 * RenderGlyph draws the outline, or RenderBox a hollow box when the face cannot supply it. Every
 * use of a size goes through Impl::Activate, which tracks the size the face currently holds. The
 * default font comes from a search started at most once, on a worker or within the first call to
 * Default.
 */
#include "engine/text/Font.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <mutex>
#include <unordered_map>
#include <vector>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H

#include "engine/core/Log.h"
#include "engine/text/Utf8.h"

namespace ng {

namespace {

// Characters the interface font must have: item names, hover words, captions and the menus.
constexpr std::u32string_view kChineseProbe =
    U"第天游戏结束感谢你的玩打开关闭啤酒咖啡胶囊生菜番茄酱芥末奶酪汉堡热狗";

// Also keeps glyphs within an atlas page: a box at 512 pixels is 256 by 358, well under the
// default page side of 1024.
constexpr int kMaxPixelSize = 512;

// Size in the upper 32 bits, character in the lower, so no two pairs collide: 'A' (65) at 16
// pixels gives 16 * 2^32 + 65.
std::uint64_t GlyphKey(char32_t code, int pixelSize) {
    return (std::uint64_t(pixelSize) << 32) | code;
}

// The interface font: the file found, and the font opened from it (null when no installed font
// covers the game's characters, or the one found would not open).
struct ChineseFont {
    std::string path;
    int index = 0;
    std::unique_ptr<Font> font;
};

ChineseFont FindChineseFont() {
    ChineseFont chinese;
    if (FindSystemFont("sans-serif:lang=zh-cn", kChineseProbe, chinese.path, chinese.index))
        chinese.font = Font::Open(chinese.path, chinese.index);
    return chinese;
}

std::once_flag defaultSearchStarted;
// Its result can be taken only once. If a worker was started and nobody asks for the answer, the
// future's destructor waits for it at exit.
std::future<ChineseFont> defaultSearch;

// Only the first call starts the search, on a worker or (deferred) in whoever asks for it.
void StartDefaultSearch(std::launch policy) {
    // The first caller's policy wins. After a background start, the deferred request from Default
    // does nothing and get() waits for the worker; without one, get() runs the search on the
    // calling thread.
    std::call_once(defaultSearchStarted, [policy] { defaultSearch = std::async(policy, FindChineseFont); });
}

}  // namespace

struct Font::Impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // The sizes belong to the face and are freed with it, so nothing here releases them one by
    // one.
    std::unordered_map<int, FT_Size> sizes;
    // Must match what the face really holds, or Activate would skip a needed switch and glyphs
    // would come out at the wrong size.
    FT_Size activeSize = nullptr;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
    std::vector<unsigned char> scratch;

    ~Impl() {
        // The face goes first, because it lives inside the library.
        if (face) FT_Done_Face(face);  // frees the sizes too
        if (library) FT_Done_FreeType(library);
    }

    // Makes `pixelSize` the face's current size, creating it on first use. False means no face or
    // a size FreeType refused, and callers then fall back to estimates or boxes.
    bool Activate(int pixelSize) {
        if (!face) return false;
        auto found = sizes.find(pixelSize);
        if (found == sizes.end()) {
            FT_Size size = nullptr;
            if (FT_New_Size(face, &size) != 0) return false;
            // FT_Set_Pixel_Sizes changes the face's active size, so the new one must be active
            // first or the previous size would be overwritten.
            FT_Activate_Size(size);
            activeSize = size;  // even if the size below fails, the face now holds this one
            if (FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelSize)) != 0) return false;
            found = sizes.emplace(pixelSize, size).first;
        }
        if (activeSize != found->second) {
            FT_Activate_Size(found->second);
            activeSize = found->second;
        }
        return true;
    }
};

Font::Font() : impl_(std::make_unique<Impl>()) {}
// Defined here because destroying `impl_` needs the complete Impl, which the header only declares.
Font::~Font() = default;

// With no face, Activate fails and each lookup gives index 0, which sends characters to RenderBox.
// Spaces and line breaks stay blank.
std::unique_ptr<Font> Font::BoxesOnly() {
    std::unique_ptr<Font> font(new Font());
    font->familyName_ = "(boxes)";
    return font;
}

std::unique_ptr<Font> Font::Open(const std::string& path, int faceIndex) {
    // An early return destroys this font, and ~Impl releases whatever had been opened by then.
    std::unique_ptr<Font> font(new Font());
    Impl& impl = *font->impl_;
    if (FT_Init_FreeType(&impl.library) != 0) {
        Log::Error("Text: FreeType could not start");
        return nullptr;
    }
    if (FT_New_Face(impl.library, path.c_str(), faceIndex, &impl.face) != 0) {
        Log::Error("Text: cannot open font file " + path);
        return nullptr;
    }
    if (!FT_IS_SCALABLE(impl.face)) {
        Log::Error("Text: font " + path + " has no outlines; only scalable fonts are used");
        return nullptr;
    }
    // FreeType sets a face up for hinting on its first glyph: for a Chinese font a look at every
    // character it has, about a millisecond. Paid here, on the worker for the interface font,
    // instead of by the first text drawn.
    if (impl.Activate(16)) FT_Load_Glyph(impl.face, 0, FT_LOAD_TARGET_LIGHT);
    font->familyName_ = impl.face->family_name ? impl.face->family_name : path;
    return font;
}

void Font::FindDefaultInBackground() {
    StartDefaultSearch(std::launch::async);
}

Font& Font::Default() {
    // Initialised once even if several threads arrive together, which also ensures that the single
    // get() on the future is not repeated.
    static const std::unique_ptr<Font> font = [] {
        StartDefaultSearch(std::launch::deferred);
        ChineseFont chinese = defaultSearch.get();
        if (chinese.font) {
            Log::Info("Text: interface font " + chinese.font->familyName() + " (" + chinese.path + ")");
            return std::move(chinese.font);
        }
        std::string path;
        int index = 0;
        Log::Error(
            "Text: no installed font covers Chinese; install fonts-wqy-microhei (scripts/setup). "
            "Chinese characters show as boxes.");
        // Second choice: any sans-serif font that has at least 'A'. If that fails as well, the
        // boxes-only font is returned, so there is always a font to refer to.
        if (FindSystemFont("sans-serif", U"A", path, index))
            if (auto found = Open(path, index)) {
                Log::Info("Text: interface font " + found->familyName() + " (" + path + ") for Latin only");
                return found;
            }
        return BoxesOnly();
    }();
    return *font;
}

// `path` and `faceIndex` are written only on success. An empty `mustCover` accepts the first
// candidate that names a file and a character set.
bool FindSystemFont(const std::string& pattern, std::u32string_view mustCover, std::string& path,
                    int& faceIndex) {
    FcPattern* query = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (!query) return false;
    // The user's configuration and then the defaults must be applied to the query before sorting,
    // as fontconfig matches expect both.
    FcConfigSubstitute(nullptr, query, FcMatchPattern);
    FcDefaultSubstitute(query);
    FcResult result = FcResultNoMatch;
    // FcFalse keeps fonts that add no new characters over earlier ones; trimming could drop the
    // one font that covers everything by itself.
    FcFontSet* candidates = FcFontSort(nullptr, query, FcFalse, nullptr, &result);
    bool found = false;
    for (int i = 0; candidates && i < candidates->nfont && !found; ++i) {
        FcPattern* candidate = candidates->fonts[i];
        FcChar8* file = nullptr;
        FcCharSet* charset = nullptr;
        if (FcPatternGetString(candidate, FC_FILE, 0, &file) != FcResultMatch) continue;
        if (FcPatternGetCharSet(candidate, FC_CHARSET, 0, &charset) != FcResultMatch) continue;
        const bool covers = std::all_of(mustCover.begin(), mustCover.end(),
                                        [&](char32_t c) { return FcCharSetHasChar(charset, c); });
        if (!covers) continue;
        int index = 0;
        FcPatternGetInteger(candidate, FC_INDEX, 0, &index);
        // Copied now, since the string belongs to the candidate and is freed with the set below.
        path = reinterpret_cast<const char*>(file);
        faceIndex = index;
        found = true;
    }
    if (candidates) FcFontSetDestroy(candidates);
    FcPatternDestroy(query);
    return found;
}

bool Font::Covers(char32_t code) const {
    // FreeType returns index 0 for a character the face does not map.
    return impl_->face && FT_Get_Char_Index(impl_->face, code) != 0;
}

bool Font::CoversAll(std::u32string_view text) const {
    return std::all_of(text.begin(), text.end(), [this](char32_t c) { return Covers(c); });
}

std::size_t Font::glyphCount() const {
    return impl_->glyphs.size();
}

// Without a usable size the metrics are estimated: 20 pixels gives 16 above the baseline, 4 below
// and 24 between lines.
FontMetrics Font::Metrics(int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    if (!impl_->Activate(pixelSize)) {
        const float size = float(pixelSize);
        return {std::round(size * 0.8f), std::round(size * 0.2f), std::round(size * 1.2f)};
    }
    const FT_Size_Metrics& m = impl_->face->size->metrics;
    // FreeType counts in 1/64 pixel, so 1216 is 19 pixels. Its descender is negative below the
    // baseline, hence the sign change.
    return {float(m.ascender) / 64.0f, float(-m.descender) / 64.0f, float(m.height) / 64.0f};
}

// The reference stays valid as more glyphs are added, because the map does not move its elements
// and entries are not erased.
const Glyph& Font::GetGlyph(char32_t code, int pixelSize) {
    // Clamped before the key is made, so requests for 600 and 512 share one rendering.
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    const std::uint64_t key = GlyphKey(code, pixelSize);
    auto found = impl_->glyphs.find(key);
    if (found != impl_->glyphs.end()) return found->second;
    return impl_->glyphs.emplace(key, RenderGlyph(code, pixelSize)).first->second;
}

Glyph Font::RenderGlyph(char32_t code, int pixelSize) {
    const FT_UInt index = impl_->face ? FT_Get_Char_Index(impl_->face, code) : 0;
    // A nonzero index implies a face, so the code after this block can use it unchecked.
    if (index == 0 || !impl_->Activate(pixelSize)) {
        // Layout characters have no ink: spaces and line breaks still need their advance.
        if (code == U'\n' || code == U'\r') return Glyph{};
        if (code == U' ') return Glyph{float(pixelSize) * 0.3f};
        return RenderBox(pixelSize);
    }
    FT_Face face = impl_->face;
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) return RenderBox(pixelSize);
    const FT_GlyphSlot slot = face->glyph;
    Glyph glyph;
    glyph.advance = float(slot->advance.x) / 64.0f;
    glyph.bearing = {float(slot->bitmap_left), float(slot->bitmap_top)};
    const FT_Bitmap& bitmap = slot->bitmap;
    // A blank glyph such as a space ends here with its advance and an empty region.
    if (bitmap.width == 0 || bitmap.rows == 0 || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return glyph;
    if (auto region = atlas_.Allocate({int(bitmap.width), int(bitmap.rows)})) {
        // Copied at once, because the slot's bitmap is overwritten by the next glyph loaded.
        atlas_.Write(*region, bitmap.buffer, bitmap.pitch);
        glyph.region = *region;
    }
    return glyph;
}

// At 16 pixels the box is 8 wide and 11 high with a 1-pixel stroke. It starts 2 pixels right of
// the pen, stands on the baseline and advances 11.
Glyph Font::RenderBox(int pixelSize) {
    const int width = std::max(3, int(std::lround(pixelSize * 0.5f)));
    const int height = std::max(4, int(std::lround(pixelSize * 0.7f)));
    const int stroke = std::max(1, pixelSize / 16);
    std::vector<unsigned char>& pixels = impl_->scratch;
    pixels.assign(std::size_t(width) * height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (x < stroke || y < stroke || x >= width - stroke || y >= height - stroke)
                pixels[std::size_t(y) * width + x] = 255;
    Glyph glyph;
    glyph.missing = true;
    glyph.advance = float(width) + std::round(pixelSize * 0.2f);
    glyph.bearing = {std::round(pixelSize * 0.1f), float(height)};
    if (auto region = atlas_.Allocate({width, height})) {
        atlas_.Write(*region, pixels.data(), width);
        glyph.region = *region;
    }
    return glyph;
}

}  // namespace ng
