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

// What a pixel of the game shows, told apart by colour with room for shading.
enum class Looks { Water, Bank, CarRoof, DeckCell, Orange, DarkGlass };

inline const char* Name(Looks looks) {
  switch (looks) {
    case Looks::Water:
      return "water";
    case Looks::Bank:
      return "a bank";
    case Looks::CarRoof:
      return "a car's dark roof";
    case Looks::DeckCell:
      return "a free deck cell";
    case Looks::Orange:
      return "orange";
    case Looks::DarkGlass:
      return "dark glass over a bank";
  }
  return "?";
}

inline bool Shows(const Pixel& p, Looks looks) {
  switch (looks) {
    case Looks::Water:
      return p.b > 200 && p.b > p.r + 100 && p.g > 150;
    case Looks::Bank:
      return p.g > 200 && p.g > p.r + 40 && p.g > p.b + 100;
    case Looks::CarRoof:  // every car type and paint has the same navy glass and roof
      return p.sum() < 260 && p.b > p.r + 20;
    case Looks::DeckCell:
      return p.sum() > 3 * 205 && std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) < 30;
    case Looks::Orange:
      return p.r > 220 && p.g > 90 && p.g < 190 && p.b < 60;
    case Looks::DarkGlass:
      return p.sum() < 360 && p.g > p.r && p.g > p.b;
  }
  return false;
}

}  // namespace e2e
