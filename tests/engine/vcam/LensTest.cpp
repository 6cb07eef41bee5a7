#include "engine/vcam/Lens.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// An orthographic lens that must keep 30 units across: on screens at least as wide as its
// height allows it keeps its half-height, on narrower ones it grows until the width fits.
TEST(LensTest, OrthographicViewGrowsTallerToKeepItsWidth) {
  struct Row {
    float minimumWidth;
    float aspect;
    float size;
  };
  const Row table[] = {
      {30, 540.0f / 960.0f, 26.667f},    // the width fits at the authored size
      {30, 1920.0f / 1080.0f, 26.667f},  // landscape: wider than needed, the size stays
      {30, 300.0f / 900.0f, 45.0f},      // a tall narrow window: 30 / 2 / (1/3)
      {30, 0.0f, 26.667f},               // no screen yet: the authored size
      {0, 300.0f / 900.0f, 26.667f},     // no width to keep
  };
  for (const Row& row : table) {
    Lens lens;
    lens.orthographic = true;
    lens.orthographicSize = 26.667f;
    lens.minimumWidth = row.minimumWidth;
    EXPECT_NEAR(lens.OrthographicSizeFor(row.aspect), row.size, 1e-3f)
        << row.minimumWidth << " at " << row.aspect;
  }
}

TEST(LensTest, BlendCarriesTheWidthToKeep) {
  Lens a, b;
  a.minimumWidth = 10;
  b.minimumWidth = 30;
  EXPECT_FLOAT_EQ(Lens::Lerp(a, b, 0.25f).minimumWidth, 15.0f);
}

}  // namespace
}  // namespace engine
