#pragma once

namespace engine {

// What a camera sees through: a perspective field of view or an orthographic half-height.
// Virtual cameras author one; the camera brain blends them and hands the result to the
// main camera.
struct Lens {
  // Vertical field of view of a perspective view, in degrees.
  float fieldOfView = 60.0f;
  // Half the height of an orthographic view, in world units.
  float orthographicSize = 5.0f;
  // True for an orthographic view, false for a perspective one.
  bool orthographic = false;
  // The least width an orthographic view keeps in sight, in world units (0: none). On a
  // screen narrower than orthographicSize allows, the view grows taller until this fits.
  float minimumWidth = 0.0f;

  // The half-height an orthographic view of this lens takes on a screen of this aspect
  // (width over height).
  float OrthographicSizeFor(float aspect) const;

  // The lens a fraction t (0..1) of the way from a to b; the projection kind switches at the
  // half-way point.
  static Lens Lerp(const Lens& a, const Lens& b, float t);

  friend bool operator==(const Lens&, const Lens&) = default;
};

}  // namespace engine
