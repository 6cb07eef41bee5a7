#pragma once

#include <memory>
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Vector2.h"
#include "engine/render/Rect.h"
#include "engine/render/Texture2D.h"

namespace engine {

// A picture cut from a texture: a rectangle of its pixels and a pivot. UI images show
// sprites.
class Sprite : public Asset {
 public:
  // The sprite of `rect` (pixels) in the texture, pivot in 0..1 of the rectangle.
  Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
         float pixelsPerUnit = 100.0f);
  // A sprite of the whole texture.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture);
  // Loads a PNG file as a sprite of the whole image; logs and returns nullptr on failure.
  static std::shared_ptr<Sprite> Load(const std::string& path);
  // The same without logging: nullptr with `error` set to the reason (content loaders).
  static std::shared_ptr<Sprite> Load(const std::string& path, std::string& error);

  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  // The rectangle in texture pixels.
  Rect rect() const { return rect_; }
  // The rectangle in texture coordinates (0..1).
  Rect uvRect() const;
  Vector2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }

 private:
  std::shared_ptr<Texture2D> texture_;
  Rect rect_;
  Vector2 pivot_;
  float pixelsPerUnit_;
};

}  // namespace engine
