/*
 * Maps each anchor to a normalised screen point with y growing upwards, so TopRight gives {1, 1}
 * and BottomRight {1, 0}.
 */
#include "framework/debug/Anchors.h"

engine::Vector2 AnchorPoint(Anchors anchor) {
  switch (anchor) {
    case Anchors::TopLeft:
      return {0, 1};
    case Anchors::TopMid:
      return {0.5f, 1};
    case Anchors::TopRight:
      return {1, 1};
    case Anchors::MidLeft:
      return {0, 0.5f};
    case Anchors::Middle:
      return {0.5f, 0.5f};
    case Anchors::MidRight:
      return {1, 0.5f};
    case Anchors::BottomLeft:
      return {0, 0};
    case Anchors::BottomMid:
      return {0.5f, 0};
    case Anchors::BottomRight:
      return {1, 0};
  }
  // Reached only by a value cast from outside 0 to 8.
  return {0, 0};
}
