#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// How an image covers its rectangle.
enum class ImageType {
  Simple,  // the whole sprite stretched over the rectangle
  Filled,  // only the fillAmount part, cut by fillMethod from fillOrigin
};

// Which way a filled image fills.
enum class FillMethod { Horizontal, Vertical, Radial360 };

// A UI image: a sprite (or, without one, a plain rectangle) tinted by its colour.
class Image : public Graphic {
 public:
  // The picture shown; null draws a plain rectangle of the colour.
  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite);
  // Simple or filled.
  ImageType type() const { return type_; }
  void SetType(ImageType type);
  // How a filled image fills.
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method);
  // The shown part of a filled image, held within 0..1.
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  // Where the fill starts: 0 left (horizontal), bottom (vertical) or the bottom (radial,
  // going clockwise); 1 the opposite side (radial: anticlockwise).
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin);

 protected:
  void Populate(std::vector<UIQuad>& quads, const Rect& rect, float scaleFactor) override;

 private:
  void PopulateRadial(std::vector<UIQuad>& quads, const Rect& rect, const Rect& uv) const;

  std::shared_ptr<Sprite> sprite_;
  ImageType type_ = ImageType::Simple;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  float fillAmount_ = 1.0f;
  int fillOrigin_ = 0;
};

}  // namespace engine
