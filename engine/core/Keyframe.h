#pragma once

namespace engine {

// One key of an AnimationCurve: the curve passes through value at time. The
// tangents are slopes (change of value per unit of time) arriving at the key
// (inTangent) and leaving it (outTangent); an infinite tangent holds the value
// of the key on the left of that span until the next key (a step).
struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;

  // A key at time 0 with value 0 and flat tangents.
  constexpr Keyframe() = default;
  // A key with flat tangents.
  constexpr Keyframe(float time, float value) : time(time), value(value) {}
  // A key with the given slopes in and out.
  constexpr Keyframe(float time, float value, float inTangent, float outTangent)
      : time(time), value(value), inTangent(inTangent), outTangent(outTangent) {}

  // Exact equality of all four fields.
  friend constexpr bool operator==(const Keyframe&, const Keyframe&) = default;
};

}  // namespace engine
