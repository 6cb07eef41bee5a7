#pragma once

namespace engine {

// How the weight of the new camera grows over a blend.
enum class BlendStyle {
  Cut = 0,        // no blend: the new camera at once
  Linear = 1,     // at a constant rate
  EaseInOut = 2,  // slow start, slow finish (smooth step)
  EaseIn = 3,     // slow start
  EaseOut = 4,    // slow finish
};

// How the camera brain moves from one virtual camera to the next.
struct CameraBlend {
  // The curve of the blend.
  BlendStyle style = BlendStyle::EaseInOut;
  // Length of the blend in seconds; 0 or less cuts.
  float time = 1.0f;

  // True when a change of camera happens at once.
  bool IsCut() const { return style == BlendStyle::Cut || time <= 0.0f; }
  // The new camera's weight (0..1) after `elapsed` seconds of the blend.
  float Weight(float elapsed) const;
};

}  // namespace engine
