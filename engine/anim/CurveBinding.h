#pragma once

#include <string>

#include "engine/core/AnimationCurve.h"

namespace engine {

// One animated channel of a clip: a keyframed curve over time (seconds) driving one
// channel of a registered property on the animator's object or a descendant.
struct CurveBinding {
  std::string path;      // "" for the animator's own object, else child names joined by '/'
  std::string type;      // the property's owner: "Transform", "GameObject", "CanvasGroup", ...
  std::string property;  // the property and channel: "localPosition.x", "active", "color.a"
  AnimationCurve curve;
};

}  // namespace engine
