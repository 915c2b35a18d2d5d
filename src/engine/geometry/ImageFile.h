#pragma once
// Pictures on disk: screenshots, and reading them back in checks.
#include <string>

#include "engine/geometry/Image.h"

namespace ng {

// PNG of an RGBA8 or R8 image, top row first. False with the reason when it cannot be written.
bool WritePng(const std::string& path, const Image& image, std::string& error);
// Reads a PNG as RGBA8, top row first.
bool ReadPng(const std::string& path, Image& image, std::string& error);

}  // namespace ng
