/*
 * Turns a sprite, a colour and the fill settings into quads. The setters mark the quads dirty, and
 * the next Quads call in the base runs Populate, which writes one whole quad, one cut quad, a
 * radial fan or nothing. Positions and texture coordinates are cut together through Map, so a
 * partial fill crops the sprite instead of squeezing it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {
namespace {

// The point of `to` matching a point of `from` (the same place in each rectangle).
Vector2 Map(Vector2 point, const Rect& from, const Rect& to) {
  // A rectangle without width or height maps to its near edge, which avoids dividing by zero.
  const float u = from.width != 0 ? (point.x - from.x) / from.width : 0;
  const float v = from.height != 0 ? (point.y - from.y) / from.height : 0;
  return to.PointAt({u, v});
}

UIQuad Quad(const Rect& rect, const Rect& uv, Color color, const Texture2D* texture) {
  UIQuad quad;
  // Corners run bottom-left, top-left, top-right, bottom-right, the order GetWorldCorners uses.
  const Vector2 corners[4] = {
      rect.min(), {rect.xMin(), rect.yMax()}, rect.max(), {rect.xMax(), rect.yMin()}};
  for (int i = 0; i < 4; ++i) {
    quad.position[i] = corners[i];
    quad.uv[i] = Map(corners[i], rect, uv);
  }
  quad.color = color;
  quad.texture = texture;
  return quad;
}

}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
  sprite_ = std::move(sprite);
  SetVerticesDirty();
}

void Image::SetType(ImageType type) {
  type_ = type;
  SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method) {
  fillMethod_ = method;
  SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
  const float clamped = Mathf::Clamp01(amount);
  // Compared after clamping, so setting 1.2 on a full image keeps the built quads.
  if (clamped == fillAmount_) return;
  fillAmount_ = clamped;
  SetVerticesDirty();
}

void Image::SetFillOrigin(int origin) {
  fillOrigin_ = origin;
  SetVerticesDirty();
}

void Image::Populate(std::vector<UIQuad>& quads, const Rect& rect, float scaleFactor) {
  const Rect uv = sprite_ ? sprite_->uvRect() : Rect(0, 0, 1, 1);
  const Texture2D* texture = sprite_ ? sprite_->texture().get() : nullptr;
  // A full fill covers the same area whatever its method or origin, so it shares the single quad.
  if (type_ == ImageType::Simple || fillAmount_ >= 1.0f) {
    quads.push_back(Quad(rect, uv, color(), texture));
    return;
  }
  if (fillAmount_ <= 0.0f) return;
  if (fillMethod_ == FillMethod::Radial360) {
    PopulateRadial(quads, rect, uv);
    return;
  }
  Rect part = rect;
  const bool fromFar = fillOrigin_ == 1;
  if (fillMethod_ == FillMethod::Horizontal) {
    part.width = rect.width * fillAmount_;
    // Filling 0.25 of a 200 wide rectangle at x 0 from the far side gives width 50 at x 150.
    if (fromFar) part.x = rect.xMax() - part.width;
  } else {
    part.height = rect.height * fillAmount_;
    if (fromFar) part.y = rect.yMax() - part.height;
  }
  quads.push_back(Quad(
      part, Rect(Map(part.min(), rect, uv), Map(part.max(), rect, uv) - Map(part.min(), rect, uv)),
      color(), texture));
}

void Image::PopulateRadial(std::vector<UIQuad>& quads, const Rect& rect, const Rect& uv) const {
  // A fan around the centre from the bottom, one thin slice per step, each a quad whose
  // last two corners meet.
  const Vector2 center = rect.center();
  const float direction = fillOrigin_ == 1 ? 1.0f : -1.0f;  // clockwise is a falling angle
  const float start = -Mathf::PI * 0.5f;
  // A fill of 0.25 makes 16 slices of 5.625 degrees each; a tiny fill still gets one.
  const int steps = std::max(1, static_cast<int>(std::ceil(fillAmount_ * 64)));
  // Follows the ray from the centre to the nearer of the side it meets across and the side it
  // meets up or down. Straight down in a 100 by 50 rectangle, the limit is sy, 25 units. Infinity
  // takes an axis the ray never crosses out of the minimum.
  auto edge = [&](float angle) {
    const Vector2 ray(std::cos(angle), std::sin(angle));
    const float sx = ray.x != 0 ? rect.width * 0.5f / std::fabs(ray.x) : Mathf::Infinity;
    const float sy = ray.y != 0 ? rect.height * 0.5f / std::fabs(ray.y) : Mathf::Infinity;
    return center + ray * std::min(sx, sy);
  };
  const Texture2D* texture = sprite_ ? sprite_->texture().get() : nullptr;
  for (int i = 0; i < steps; ++i) {
    const float a0 = start + direction * 2.0f * Mathf::PI * fillAmount_ * i / steps;
    // This is the next slice's a0, so neighbouring slices share an edge.
    const float a1 = start + direction * 2.0f * Mathf::PI * fillAmount_ * (i + 1) / steps;
    UIQuad quad;
    const Vector2 corners[4] = {center, edge(a0), edge(a1), edge(a1)};
    for (int c = 0; c < 4; ++c) {
      quad.position[c] = corners[c];
      quad.uv[c] = Map(corners[c], rect, uv);
    }
    quad.color = color();
    quad.texture = texture;
    quads.push_back(quad);
  }
}

}  // namespace engine
