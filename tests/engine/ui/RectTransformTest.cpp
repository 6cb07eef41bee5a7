#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/CanvasSystem.h"
#include "tests/engine/ui/UITestSupport.h"

namespace engine {
namespace {

::testing::AssertionResult NearCorners(Vector4 a, Vector4 b, float tolerance = 1e-3f) {
  const Vector4 d = a - b;
  if (std::fabs(d.x) <= tolerance && std::fabs(d.y) <= tolerance && std::fabs(d.z) <= tolerance &&
      std::fabs(d.w) <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << a.ToString() << " vs " << b.ToString();
}

using RectTransformTest = UITest;

// Under a 400 x 300 canvas at scale 1, world corners are screen pixels.
struct Anchoring {
  Vector2 anchorMin, anchorMax, pivot, position, size;
  Vector4 corners;  // left, bottom, right, top
};

TEST_F(RectTransformTest, AnchorsPivotPositionAndSizePlaceTheRectangle) {
  Canvas* canvas = MakeCanvas();
  const Anchoring table[] = {
      // centred box
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {150, 125, 250, 175}},
      // moved by the anchored position
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, -20}, {100, 50}, {180, 105, 280, 155}},
      // pinned to the top-right corner by its own top-right corner
      {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {80, 40}, {310, 250, 390, 290}},
      // pinned to the bottom-left corner by its centre
      {{0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {20, 20}, {-10, -10, 10, 10}},
      // stretched over the whole parent, shrunk by a size delta of -40 x -20
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, {20, 10, 380, 290}},
      // stretched across the bottom tenth, pivot at the bottom
      {{0, 0}, {1, 0.1f}, {0.5f, 0}, {0, 5}, {0, 0}, {0, 5, 400, 35}},
      // stretched anchors with an off-centre pivot keep the pivot's offset
      {{0.25f, 0}, {0.75f, 1}, {0, 1}, {10, 0}, {0, 0}, {110, 0, 310, 300}},
  };
  for (const Anchoring& row : table) {
    RectTransform* rect =
        MakeRect(canvas, row.anchorMin, row.anchorMax, row.pivot, row.position, row.size);
    EXPECT_TRUE(NearCorners(Corners(rect), row.corners))
        << "anchors " << row.anchorMin.ToString() << "-" << row.anchorMax.ToString() << " pivot "
        << row.pivot.ToString();
    EXPECT_EQ(rect->anchoredPosition(), row.position);
  }
}

TEST_F(RectTransformTest, ChildrenNestInTheirParentsRectangle) {
  Canvas* canvas = MakeCanvas();
  RectTransform* panel = MakeRect(canvas, {0, 0}, {0, 0}, {0, 0}, {100, 50}, {200, 100});
  RectTransform* corner = MakeRect(panel, {1, 1}, {1, 1}, {1, 1}, {0, 0}, {20, 10});
  EXPECT_TRUE(NearCorners(Corners(corner), {280, 140, 300, 150}));
  panel->transform()->SetLocalScale(Vector3(2, 2, 1));  // scale comes from the Transform
  EXPECT_TRUE(NearCorners(Corners(corner), {460, 230, 500, 250}));
}

// The safe-area fitting of the settings widgets: anchors are the safe area over the screen,
// and a rectangle stretched over those anchors (offsets 0) covers exactly the safe area.
struct SafeAreaRow {
  int width, height;
  Vector4 insets;  // left, bottom, right, top
  Vector2 anchorMin, anchorMax;
};

TEST_F(RectTransformTest, SafeAreaAnchorsFitTheRectangleToTheSafeArea) {
  const SafeAreaRow table[] = {
      {1080, 2340, {0, 0, 0, 90}, {0, 0}, {1, 0.961538f}},  // safe area y 0..2250
      {1125, 2436, {0, 102, 0, 132}, {0, 0.041872f}, {1, 0.945813f}},
      {1920, 1080, {0, 0, 0, 0}, {0, 0}, {1, 1}},  // a desktop window
      {2340, 1080, {90, 0, 90, 0}, {0.038462f, 0}, {0.961538f, 1}},
  };
  for (const SafeAreaRow& row : table) {
    World world;
    Screen::SetResolution(row.width, row.height);
    Screen::SetSafeAreaInsets(row.insets.x, row.insets.y, row.insets.z, row.insets.w);
    Canvas* canvas = MakeCanvas();
    CanvasScaler* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = Vector2(1080, 1920);
    scaler->matchWidthOrHeight = 0.5f;
    RectTransform* rect = MakeRect(canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    world.Service<CanvasSystem>().UpdateLayout();

    const Rect safe = Screen::safeArea();
    const Vector2 anchorMin(safe.x / row.width, safe.y / row.height);
    const Vector2 anchorMax((safe.x + safe.width) / row.width, (safe.y + safe.height) / row.height);
    EXPECT_TRUE(Near(Vector3(anchorMin.x, anchorMin.y, 0),
                     Vector3(row.anchorMin.x, row.anchorMin.y, 0), 1e-5f));
    EXPECT_TRUE(Near(Vector3(anchorMax.x, anchorMax.y, 0),
                     Vector3(row.anchorMax.x, row.anchorMax.y, 0), 1e-5f));
    const Vector2 offsetMin = rect->offsetMin(), offsetMax = rect->offsetMax();
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    EXPECT_EQ(rect->offsetMin(), offsetMin);  // the offsets are left as they were
    EXPECT_EQ(rect->offsetMax(), offsetMax);
    EXPECT_TRUE(
        NearCorners(Corners(rect), {safe.xMin(), safe.yMin(), safe.xMax(), safe.yMax()}, 0.05f))
        << row.width << "x" << row.height;
  }
}

TEST_F(RectTransformTest, CanvasScalerFitsTheReferenceResolution) {
  struct Row {
    float match;
    float scale;
  };
  Screen::SetResolution(1080, 2340);
  CanvasScaler scaler;
  scaler.uiScaleMode = ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = Vector2(1080, 1920);
  const Row table[] = {{0, 1.0f}, {1, 2340.0f / 1920.0f}, {0.5f, std::sqrt(2340.0f / 1920.0f)}};
  for (const Row& row : table) {
    scaler.matchWidthOrHeight = row.match;
    EXPECT_NEAR(scaler.ScaleFor(1080, 2340), row.scale, 1e-5f) << "match " << row.match;
  }
  // Expand keeps the whole reference on screen whichever way the window is turned; Shrink
  // covers the screen with it.
  struct ModeRow {
    ScreenMatchMode mode;
    float width, height;
    float scale;
  };
  const ModeRow modes[] = {{ScreenMatchMode::Expand, 400, 900, 400.0f / 1080.0f},
                           {ScreenMatchMode::Expand, 1920, 1080, 1080.0f / 1920.0f},
                           {ScreenMatchMode::Shrink, 400, 900, 900.0f / 1920.0f},
                           {ScreenMatchMode::Shrink, 1920, 1080, 1920.0f / 1080.0f}};
  scaler.matchWidthOrHeight = 0.5f;
  for (const ModeRow& row : modes) {
    scaler.screenMatchMode = row.mode;
    EXPECT_NEAR(scaler.ScaleFor(row.width, row.height), row.scale, 1e-5f)
        << row.width << "x" << row.height;
  }
  scaler.uiScaleMode = ScaleMode::ConstantPixelSize;
  scaler.scaleFactor = 2;
  EXPECT_EQ(scaler.ScaleFor(1080, 2340), 2);
}

TEST_F(RectTransformTest, ScaledCanvasKeepsWorldPositionsInScreenPixels) {
  Screen::SetResolution(800, 600);
  Canvas* canvas = MakeCanvas();
  CanvasScaler* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = Vector2(400, 300);
  world.Service<CanvasSystem>().UpdateLayout();
  EXPECT_EQ(canvas->GetComponent<RectTransform>()->rect().size(), Vector2(400, 300));
  RectTransform* box = MakeRect(canvas, {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {50, 20});
  EXPECT_TRUE(NearCorners(Corners(box), {680, 20, 780, 60}));
  // A screen resize moves the canvas and keeps anchored positions at the next pass.
  Screen::SetResolution(1200, 900);
  world.Service<CanvasSystem>().UpdateLayout();
  EXPECT_TRUE(NearCorners(Corners(box), {1020, 30, 1170, 90}));
}

TEST_F(RectTransformTest, MovingTheTransformDirectlyMovesTheAnchoredPosition) {
  Canvas* canvas = MakeCanvas();
  RectTransform* panel = MakeRect(canvas, {0, 0}, {0, 0}, {0, 0}, {100, 100}, {100, 100});
  RectTransform* label = MakeRect(canvas, {1, 1}, {1, 1}, {0.5f, 0.5f}, {-50, -50}, {40, 20});
  // A world position in pixels, as the reward labels are placed over a car.
  label->transform()->SetPosition(Vector3(320, 200, 15));
  EXPECT_EQ(label->anchoredPosition(), Vector2(-80, -100));
  // Re-parenting keeps the world position; the anchored position is now the panel's.
  label->transform()->SetParent(panel->transform(), true);
  EXPECT_TRUE(Near(label->transform()->position(), Vector3(320, 200, 15), 1e-3f));
  EXPECT_TRUE(Near(Vector3(label->anchoredPosition().x, label->anchoredPosition().y, 0),
                   Vector3(120, 0, 0), 1e-3f));
  world.Service<CanvasSystem>().UpdateLayout();
  EXPECT_TRUE(Near(label->transform()->position(), Vector3(320, 200, 15), 1e-3f));
}

TEST_F(RectTransformTest, ChangingTheParentsSizeKeepsChildrenOnTheirAnchors) {
  Canvas* canvas = MakeCanvas();
  RectTransform* bar = MakeRect(canvas, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {300, 40});
  RectTransform* end = MakeRect(bar, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {10, 10});
  EXPECT_TRUE(NearCorners(Corners(end), {290, 15, 300, 25}));
  // The loading transition animates the width of its rectangle only.
  bar->SetSizeDelta(Vector2(120, bar->sizeDelta().y));
  EXPECT_EQ(bar->rect().size(), Vector2(120, 40));
  EXPECT_TRUE(NearCorners(Corners(end), {110, 15, 120, 25}));
  bar->SetSizeWithCurrentAnchors(RectAxis::Vertical, 60);
  EXPECT_EQ(bar->rect().size(), Vector2(120, 60));
}

TEST_F(RectTransformTest, OffsetsAreTheCornersDistancesFromTheAnchors) {
  Canvas* canvas = MakeCanvas();
  RectTransform* rect = MakeRect(canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  rect->SetOffsetMin(Vector2(23, 1));
  rect->SetOffsetMax(Vector2(-5, -2));
  EXPECT_EQ(rect->offsetMin(), Vector2(23, 1));
  EXPECT_EQ(rect->offsetMax(), Vector2(-5, -2));
  EXPECT_TRUE(NearCorners(Corners(rect), {23, 1, 395, 298}));
}

}  // namespace
}  // namespace engine
