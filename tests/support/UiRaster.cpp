#include "support/UiRaster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>

namespace ng {

namespace {

float Edge(glm::vec2 a, glm::vec2 b, glm::vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

glm::vec4 Sample(const Image* texture, glm::vec2 uv) {
    if (!texture || texture->width == 0) return glm::vec4(1.0f);
    const int x = std::clamp(int(uv.x * float(texture->width)), 0, texture->width - 1);
    const int y = std::clamp(int(uv.y * float(texture->height)), 0, texture->height - 1);
    const std::size_t i = std::size_t(y) * texture->width + x;
    if (texture->format == Image::Format::R8) return {1.0f, 1.0f, 1.0f, float(texture->pixels[i]) / 255.0f};
    return glm::vec4(texture->pixels[i * 4], texture->pixels[i * 4 + 1], texture->pixels[i * 4 + 2],
                     texture->pixels[i * 4 + 3]) /
           255.0f;
}

void FillTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c, const UiDrawCommand& command,
                  RasterImage& image) {
    int left = 0, top = 0, right = image.width, bottom = image.height;
    if (command.clip.z != 0 || command.clip.w != 0) {
        left = std::max(left, command.clip.x);
        top = std::max(top, command.clip.y);
        right = std::min(right, command.clip.x + command.clip.z);
        bottom = std::min(bottom, command.clip.y + command.clip.w);
    }
    left = std::max(left, int(std::floor(std::min({a.position.x, b.position.x, c.position.x}))));
    right = std::min(right, int(std::ceil(std::max({a.position.x, b.position.x, c.position.x}))));
    top = std::max(top, int(std::floor(std::min({a.position.y, b.position.y, c.position.y}))));
    bottom = std::min(bottom, int(std::ceil(std::max({a.position.y, b.position.y, c.position.y}))));
    const float area = Edge(a.position, b.position, c.position);
    if (area == 0.0f) return;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const glm::vec2 p{float(x) + 0.5f, float(y) + 0.5f};
            const float wa = Edge(b.position, c.position, p) / area;
            const float wb = Edge(c.position, a.position, p) / area;
            const float wc = Edge(a.position, b.position, p) / area;
            if (wa < 0 || wb < 0 || wc < 0) continue;
            const glm::vec2 uv = a.uv * wa + b.uv * wb + c.uv * wc;
            const glm::vec4 src = (a.color * wa + b.color * wb + c.color * wc) * Sample(command.texture, uv);
            glm::vec4& dst = image.at(x, y);
            dst = glm::vec4(glm::vec3(src) * src.a + glm::vec3(dst) * (1.0f - src.a),
                            src.a + dst.a * (1.0f - src.a));
        }
}

std::uint32_t Crc(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0xFFFFFFFFu) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return crc;
}

void PutBig(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(v >> shift));
}

void Chunk(std::vector<std::uint8_t>& png, const char* type, const std::vector<std::uint8_t>& data) {
    PutBig(png, std::uint32_t(data.size()));
    std::vector<std::uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    png.insert(png.end(), body.begin(), body.end());
    PutBig(png, Crc(body.data(), body.size()) ^ 0xFFFFFFFFu);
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

bool WritePng(const std::string& path, const RasterImage& image) {
    // Rows of filter byte 0 and RGB, stored in uncompressed deflate blocks.
    std::vector<std::uint8_t> raw;
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(0);
        for (int x = 0; x < image.width; ++x)
            for (int k = 0; k < 3; ++k)
                raw.push_back(std::uint8_t(std::lround(std::clamp(image.at(x, y)[k], 0.0f, 1.0f) * 255.0f)));
    }
    std::vector<std::uint8_t> zlib{0x78, 0x01};
    for (std::size_t at = 0;;) {
        const std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
        const bool last = at + n == raw.size();
        zlib.push_back(last ? 1 : 0);
        zlib.push_back(std::uint8_t(n));
        zlib.push_back(std::uint8_t(n >> 8));
        zlib.push_back(std::uint8_t(~n));
        zlib.push_back(std::uint8_t(~n >> 8));
        zlib.insert(zlib.end(), raw.begin() + std::ptrdiff_t(at), raw.begin() + std::ptrdiff_t(at + n));
        at += n;
        if (last) break;
    }
    std::uint32_t s1 = 1, s2 = 0;
    for (std::uint8_t byte : raw) {
        s1 = (s1 + byte) % 65521;
        s2 = (s2 + s1) % 65521;
    }
    PutBig(zlib, (s2 << 16) | s1);

    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    PutBig(header, std::uint32_t(image.width));
    PutBig(header, std::uint32_t(image.height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", zlib);
    Chunk(png, "IEND", {});
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    return bool(file);
}

}  // namespace ng
