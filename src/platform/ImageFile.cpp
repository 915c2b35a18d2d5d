/*
 * Writes an image to disk as a PNG, one channel for R8 and four for any other format; failures
 * return false with a reason in `error`.
 */
#include "platform/ImageFile.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace ng {

bool WritePng(const std::string& path, const Image& image, std::string& error) {
    const int channels = image.format == Image::Format::R8 ? 1 : 4;
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() < std::size_t(image.width) * image.height * channels) {
        error = "the image is empty";
        return false;
    }
    // Rows are packed without padding, so the stride is width times channels: 400 bytes for 100
    // four-channel pixels.
    if (!stbi_write_png(path.c_str(), image.width, image.height, channels, image.pixels.data(),
                        image.width * channels)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace ng
