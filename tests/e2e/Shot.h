#pragma once

#include <stb_image.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

namespace e2e {

// One pixel of a screenshot.
struct Pixel {
  int r, g, b;
  int sum() const { return r + g + b; }
};

// An offscreen shot of the running game, read back for its pixels.
class Shot {
 public:
  explicit Shot(const std::string& path) {
    int channels = 0;
    pixels_.reset(stbi_load(path.c_str(), &width, &height, &channels, 4));
  }
  bool loaded() const { return pixels_ != nullptr; }
  // The pixel at window pixels from the top left, clamped to the image.
  Pixel At(float x, float y) const {
    const int px = std::clamp(static_cast<int>(x), 0, width - 1);
    const int py = std::clamp(static_cast<int>(y), 0, height - 1);
    const std::uint8_t* p = pixels_.get() + 4 * (py * width + px);
    return {p[0], p[1], p[2]};
  }

  int width = 0, height = 0;

 private:
  struct Free {
    void operator()(std::uint8_t* p) const { stbi_image_free(p); }
  };
  std::unique_ptr<std::uint8_t, Free> pixels_;
};

}  // namespace e2e
