#include "engine/geometry/ImageFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

namespace ng {
namespace {

// Written under a temporary name beside the file and renamed over it only once every byte is on
// disk, so a full disk leaves no truncated file behind, only an error.
bool WriteWholeFile(const std::string& path, const unsigned char* bytes, std::size_t size,
                    std::string& error) {
    const std::string temporary = path + ".part-" + std::to_string(::getpid());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    std::size_t done = 0;
    errno = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += std::size_t(n);
    }
    int cause = done == size ? 0 : errno ? errno : ENOSPC;  // a short write without errno: the disk is full
    if (cause == 0 && ::fsync(fd) != 0) cause = errno;
    if (::close(fd) != 0 && cause == 0) cause = errno;
    if (cause == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) cause = errno;
    if (cause != 0) {
        ::unlink(temporary.c_str());
        error = "cannot write " + path + ": " + std::strerror(cause);
        return false;
    }
    return true;
}

}  // namespace

bool WritePng(const std::string& path, const Image& image, std::string& error) {
    const int channels = image.format == Image::Format::R8 ? 1 : 4;
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() < std::size_t(image.width) * image.height * channels) {
        error = "the image is empty";
        return false;
    }
    int size = 0;
    unsigned char* png = stbi_write_png_to_mem(image.pixels.data(), image.width * channels, image.width,
                                               image.height, channels, &size);
    if (!png) {
        error = "cannot encode " + path;
        return false;
    }
    const bool written = WriteWholeFile(path, png, std::size_t(size), error);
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
