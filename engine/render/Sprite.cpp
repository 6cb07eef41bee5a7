/*
 * Builds sprites over a whole texture or a pixel rectangle of one and turns that rectangle into
 * texture coordinates; a failed load gives a null texture, which Create passes on as a null
 * sprite.
 */
#include "engine/render/Sprite.h"

namespace engine {

Sprite::Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit)
    : texture_(std::move(texture)), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit) {
  if (texture_) SetName(texture_->name());
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture) {
  if (!texture) return nullptr;
  // The size is read here because the texture is moved away in the next statement.
  const Rect whole(0, 0, static_cast<float>(texture->width()),
                   static_cast<float>(texture->height()));
  return std::make_shared<Sprite>(std::move(texture), whole);
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& path) {
  return Create(Texture2D::LoadPNG(path));
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& path, std::string& error) {
  return Create(Texture2D::LoadPNG(path, error));
}

Rect Sprite::uvRect() const {
  if (!texture_) return Rect(0, 0, 1, 1);
  const float w = static_cast<float>(texture_->width()), h = static_cast<float>(texture_->height());
  // A 32 pixel wide rectangle at x 64 of a 256 pixel texture gives x 0.25, width 0.125.
  return Rect(rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h);
}

}  // namespace engine
