#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Color.h"

namespace engine {

// How a texture is sampled between its pixels.
enum class FilterMode { Point, Bilinear };

// An RGBA image in memory with 8 bits per channel, row 0 at the bottom (texture coordinate
// (0, 0) is the lower-left corner). Loaded from PNG or made at run time (the font atlas, a
// plain white texture). The GPU copy follows version(): Apply after changing pixels.
class Texture2D : public Asset {
 public:
  // A texture of the given size filled with one colour.
  Texture2D(int width, int height, Color fill = Color::clear());

  // Loads a PNG (or any format stb_image reads) file; logs a line naming the file and
  // returns nullptr when it cannot be read.
  static std::shared_ptr<Texture2D> LoadPNG(const std::string& path);
  // The same without logging: nullptr with `error` set to the reason (content loaders).
  static std::shared_ptr<Texture2D> LoadPNG(const std::string& path, std::string& error);
  // The shared 1x1 opaque white texture (untextured images and materials sample it).
  static const std::shared_ptr<Texture2D>& white();

  // Size in pixels.
  int width() const { return width_; }
  int height() const { return height_; }
  // Sampling between pixels; bilinear by default.
  FilterMode filterMode() const { return filterMode_; }
  void SetFilterMode(FilterMode mode);

  // The pixel at (x, y), x from the left and y from the bottom; clear outside the image.
  Color GetPixel(int x, int y) const;
  // Writes one pixel (ignored outside the image); call Apply to send changes to the GPU.
  void SetPixel(int x, int y, Color color);
  // The raw bytes: width * height * 4, RGBA, bottom row first.
  const std::vector<std::uint8_t>& data() const { return data_; }
  std::vector<std::uint8_t>& mutableData() { return data_; }
  // Marks the pixels changed so the renderer uploads them again.
  void Apply() { ++version_; }
  // Grows with every Apply; the GPU copy is refreshed when it differs.
  std::uint64_t version() const { return version_; }

 private:
  int width_;
  int height_;
  FilterMode filterMode_ = FilterMode::Bilinear;
  std::vector<std::uint8_t> data_;
  std::uint64_t version_ = 1;
};

}  // namespace engine
