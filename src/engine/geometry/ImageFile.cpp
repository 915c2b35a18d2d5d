/*
 * Converts between an Image in memory and a PNG file through the stb libraries. Writing encodes
 * the whole picture in memory and then hands the bytes to the atomic file writer, while reading
 * expands whatever channels the file has to four.
 */
#include "engine/geometry/ImageFile.h"

#include <cstdlib>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

#include "engine/core/WholeFile.h"

namespace ng {

bool WritePng(const std::string& path, const Image& image, std::string& error) {
    const int channels = image.format == Image::Format::R8 ? 1 : 4;
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() < std::size_t(image.width) * image.height * channels) {
        error = "the image is empty";
        return false;
    }
    int size = 0;
    // Rows are tightly packed, so the stride is width times channels: 400 bytes for an RGBA8 row
    // of 100 pixels.
    unsigned char* png = stbi_write_png_to_mem(image.pixels.data(), image.width * channels, image.width,
                                               image.height, channels, &size);
    if (!png) {
        error = "cannot encode " + path;
        return false;
    }
    const bool written = WriteFileAtomically(
        path, std::string_view(reinterpret_cast<const char*>(png), std::size_t(size)), error);
    // stb allocates with malloc by default, so the buffer goes back through free, whether or not
    // the write succeeded.
    std::free(png);
    return written;
}

bool ReadPng(const std::string& path, Image& image, std::string& error) {
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!pixels) {
        error = path + ": " + stbi_failure_reason();
        return false;
    }
    image.width = width;
    image.height = height;
    image.format = Image::Format::RGBA8;
    image.pixels.assign(pixels, pixels + std::size_t(width) * height * 4);
    ++image.revision;
    stbi_image_free(pixels);
    return true;
}

}  // namespace ng
