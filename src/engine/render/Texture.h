#pragma once
// A picture materials sample. Ours are small and generated (no image files): a flat colour, a
// checker, value noise or a vertical gradient, described in content/textures/*.json:
//   { "kind": "checker", "size": 32, "cells": 4, "colors": ["#202020", "#303030"], "filter": "point" }
//   { "kind": "noise", "size": 64, "scale": 8, "seed": 3, "colors": [...] }
//   { "kind": "gradient", "size": 32, "colors": [bottom, top] }   { "kind": "solid", "colors": [c] }
// Point filtering is the default: it keeps the pixel look.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/geometry/Image.h"

namespace ng {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Repeat, Clamp };

class Texture {
  public:
    explicit Texture(Image image, FilterMode filter = FilterMode::Point, WrapMode wrap = WrapMode::Repeat);
    static std::shared_ptr<Texture> FromContent(const std::string& path, std::string& error);

    // Changing the pixels: edit image() and bump its revision; the renderer uploads again.
    Image& image() { return image_; }
    const Image& image() const { return image_; }
    FilterMode filter() const { return filter_; }
    WrapMode wrap() const { return wrap_; }

  private:
    Image image_;
    FilterMode filter_;
    WrapMode wrap_;
};

// Texture recipes, also for code that wants one without a file.
Image MakeCheckerImage(int size, int cells, Color a, Color b);
Image MakeNoiseImage(int size, float scale, std::uint32_t seed, Color a, Color b);
Image MakeGradientImage(int size, Color bottom, Color top);

}  // namespace ng
