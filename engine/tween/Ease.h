#pragma once

namespace engine {

// How a tween's progress is shaped over time. Every ease maps 0 to exactly 0 and 1 to
// exactly 1; Back and Elastic overshoot between the ends.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// The ease a tween gets when none is set.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
// How far the Back eases overshoot unless told otherwise.
inline constexpr float kDefaultOvershoot = 1.70158f;

// The eased progress for linear progress t in [0, 1]; overshoot only shapes the Back eases.
float EaseValue(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace engine
