/*
 * Turns a small JSON recipe into an RGBA image with its sampling modes. FromContent reads a
 * TextureRecipe, whose Describe lists the fields and checks the choice words, then picks one of
 * the image makers by kind. Those makers also work without a file; they start from Blank and write
 * pixels through Put, and the same arguments give the same picture.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Resources.h"

namespace ng {
namespace {

struct TextureRecipe {
    std::string kind = "solid";
    int size = 32;
    int cells = 4;
    float scale = 8.0f;
    int seed = 1;
    std::vector<Color> colors;
    std::string filter = "point";
    std::string wrap = "repeat";

    static void Describe(RecordFields<TextureRecipe>& f) {
        f("kind", &TextureRecipe::kind)("size", &TextureRecipe::size, bounds::kTextureSize)(
            "cells", &TextureRecipe::cells, bounds::kTextureSize);
        f("scale", &TextureRecipe::scale, bounds::kTextureSize)("seed", &TextureRecipe::seed)(
            "colors", &TextureRecipe::colors, bounds::kTextureColors);
        f("filter", &TextureRecipe::filter)("wrap", &TextureRecipe::wrap);
        f.Checked([](const TextureRecipe& r, const ContentValue& v, LoadContext& ctx) {
            // Reports a word outside the choices at the field it came from and lists the accepted
            // ones, as in "unknown value 'dots' (solid, checker, noise, gradient)". FromContent
            // counts on this check when its last branches take whatever word is left.
            const auto oneOf = [&](const char* field, const std::string& value,
                                   std::initializer_list<std::string_view> choices) {
                if (std::find(choices.begin(), choices.end(), value) != choices.end()) return;
                std::string names;
                for (std::string_view c : choices) names += (names.empty() ? "" : ", ") + std::string(c);
                FieldScope scope(ctx, field);
                ctx.Error(MemberOrSelf(v, field), "unknown value '" + value + "' (" + names + ")");
            };
            oneOf("kind", r.kind, {"solid", "checker", "noise", "gradient"});
            oneOf("filter", r.filter, {"point", "bilinear"});
            oneOf("wrap", r.wrap, {"repeat", "clamp"});
        });
    }
};

void Put(Image& image, int x, int y, Color c) {
    // Four bytes per pixel, row after row; x and y must lie inside the image, as nothing here
    // checks them.
    std::uint8_t* p = &image.pixels[(std::size_t(y) * image.width + x) * 4];
    // Clamping comes first so that the byte cannot wrap, and adding 0.5 rounds to nearest: 0.5
    // becomes 128 and 1.0 becomes 255.
    for (int i = 0; i < 4; ++i) p[i] = std::uint8_t(std::clamp(c[i], 0.0f, 1.0f) * 255.0f + 0.5f);
}

Image Blank(int size) {
    Image image;
    image.width = image.height = size;
    image.pixels.resize(std::size_t(size) * size * 4);
    return image;
}

// Hashes a lattice corner to a value from 0 to 1, both ends included. Unsigned overflow is part of
// the mixing. Neighbouring cells ask for the same corner and must get the same value, or seams
// would show.
float Lattice(int x, int y, std::uint32_t seed) {
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return float((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

}  // namespace

Texture::Texture(Image image, FilterMode filter, WrapMode wrap)
    : image_(std::move(image)), filter_(filter), wrap_(wrap) {}

Image MakeCheckerImage(int size, int cells, Color a, Color b) {
    Image image = Blank(size);
    // Size 32 with 4 cells gives squares of 8 pixels. The inner max avoids dividing by zero, the
    // outer one keeps squares at least a pixel wide when cells exceeds size. Division rounds down,
    // so size 10 with 4 cells gives 2-pixel squares, five across.
    int cell = std::max(1, size / std::max(1, cells));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) Put(image, x, y, ((x / cell + y / cell) & 1) ? b : a);
    return image;
}

Image MakeNoiseImage(int size, float scale, std::uint32_t seed, Color a, Color b) {
    // Value noise that tiles: the lattice wraps at `period` cells.
    Image image = Blank(size);
    // The fraction is dropped so that a whole number of cells fits the image: 8.7 gives 8.
    // Anything below 1 gives 1, where all corners are the same and the picture is flat.
    int period = std::max(1, int(scale));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float fx = float(x) / size * period, fy = float(y) / size * period;
            int ix = int(fx), iy = int(fy);
            float tx = fx - ix, ty = fy - iy;
            // Eases the blend so the slope is zero at the cell edges and the lattice shows less:
            // 0.25 becomes 0.15625, while 0.5 stays 0.5.
            tx = tx * tx * (3 - 2 * tx);
            ty = ty * ty * (3 - 2 * ty);
            // At size 64 and period 8, column 63 lies in cell 7 and its right corner 8 wraps to 0,
            // the corner column 0 starts from.
            auto at = [&](int cx, int cy) { return Lattice(cx % period, cy % period, seed); };
            float top = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * tx;
            float bottom = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * tx;
            Put(image, x, y, glm::mix(a, b, top + (bottom - top) * ty));
        }
    return image;
}

// Row 0 gets `top` and the last row `bottom`. A one-pixel image would divide by zero without the
// max; it gets `top`.
Image MakeGradientImage(int size, Color bottom, Color top) {
    Image image = Blank(size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            Put(image, x, y, glm::mix(top, bottom, float(y) / std::max(1, size - 1)));
    return image;
}

std::shared_ptr<Texture> Texture::FromContent(const std::string& path, std::string& error) {
    TextureRecipe r;
    std::vector<std::string> errors;
    if (!Resources::ReadRecord(path, r, errors)) {
        error.clear();
        for (const std::string& line : errors) error += (error.empty() ? "" : "\n") + line;
        return nullptr;
    }
    const Color white{1.0f};
    // With no colours the picture is white, and with one colour b repeats a, so a checker, noise
    // or gradient comes out flat.
    Color a = r.colors.size() > 0 ? r.colors[0] : white;
    Color b = r.colors.size() > 1 ? r.colors[1] : a;
    Image image;
    if (r.kind == "solid")
        image = MakeCheckerImage(r.size, 1, a, a);
    else if (r.kind == "checker")
        image = MakeCheckerImage(r.size, r.cells, a, b);
    else if (r.kind == "noise")
        image = MakeNoiseImage(r.size, r.scale, std::uint32_t(r.seed), a, b);
    else
        image = MakeGradientImage(r.size, a, b);
    return std::make_shared<Texture>(std::move(image),
                                     r.filter == "point" ? FilterMode::Point : FilterMode::Bilinear,
                                     r.wrap == "repeat" ? WrapMode::Repeat : WrapMode::Clamp);
}

}  // namespace ng
