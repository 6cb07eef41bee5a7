/*
 * Fades the background between palette entries and hands out block colours from the same shuffled
 * list. Awake copies the palette, calls Reset and starts a timed routine; Update moves the
 * background toward the targets that RetargetBackground computes from the bg indexes and time.
 * Update, the routine and BlockColor can each move those indexes on, so the timer sets only the
 * longest stay on an entry.
 */
#include "gameplay/scenery/ColorController.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "gameplay/scenery/ColorPalette.h"

namespace {

// The colours move on to the next entry when the bottom colour is this close to its target
// (squared distance summed over the four channels).
constexpr float kArrived = 9.9999994e-11f;
// The background moves on to the next entry at least this often, in seconds of game time.
constexpr float kStepSeconds = 5.0f;

float SquaredDistance(const engine::Color& a, const engine::Color& b) {
  const float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
  return r * r + g * g + bl * bl + al * al;
}

}  // namespace

void ColorController::Awake() {
  // A private copy: the shuffle never changes the palette asset.
  if (colorPalette) colors = colorPalette->colors;
  if (colors.empty()) {
    engine::Debug::Log("ColorController " + name() +
                       ": the colour palette has no entry; the background keeps its colours");
    return;
  }
  Reset();
  StartRoutine(NextColorEvery5s());
}

void ColorController::Update() {
  if (colors.empty()) return;
  // The clamp keeps a long frame from overshooting: 0.5 s at speed 3 would give 1.5, but 1 lands
  // on the target.
  const float k = engine::Mathf::Clamp01(engine::Time::deltaTime() * bgTransitionSpeed);
  bgTopColor = engine::Color::LerpUnclamped(bgTopColor, topBGTo, k);
  bgBottomColor = engine::Color::LerpUnclamped(bgBottomColor, bottomBGTo, k);
  if (SquaredDistance(bgBottomColor, bottomBGTo) < kArrived) nextColor();
  if (!backgroundMat) return;
  backgroundMat->SetColor("_TopColor", bgTopColor);
  backgroundMat->SetColor("_BottomColor", bgBottomColor);
}

void ColorController::Reset() {
  if (colors.empty()) return;
  Shuffle();
  // The first BlockColor call adds delta, which brings time to 0 and returns the first entry's
  // block colour unmixed.
  time = -delta;
  nextColor();
  blockIndexFrom = 0;
  blockIndexTo = 1;
  bgIndexFrom = 0;
  bgIndexTo = 1;
  bgTopColor = colors[0].TopColor;
  bgBottomColor = colors[0].BottomColor;
}

void ColorController::Shuffle() {
  // With three entries, place 2 swaps with 0 or 1, then place 1 with 0. A single entry is left
  // alone.
  for (int i = static_cast<int>(colors.size()) - 1; i >= 1; --i) {
    // Never i itself: every entry leaves its place.
    const int j = engine::Random::Range(0, i);
    std::swap(colors[i], colors[j]);
  }
}

int ColorController::Advanced(int index) const {
  return index + 1 >= static_cast<int>(colors.size()) ? 0 : index + 1;
}

// Needs a filled palette and valid indexes, which it does not check. A time of 0.3 puts the target
// 30 percent of the way between the two entries.
void ColorController::RetargetBackground() {
  const float t = engine::Mathf::Clamp01(time);
  topBGTo =
      engine::Color::LerpUnclamped(colors[bgIndexFrom].TopColor, colors[bgIndexTo].TopColor, t);
  bottomBGTo = engine::Color::LerpUnclamped(colors[bgIndexFrom].BottomColor,
                                            colors[bgIndexTo].BottomColor, t);
}

void ColorController::nextColor() {
  if (colors.empty()) return;
  bgIndexFrom = Advanced(bgIndexFrom);
  // Built from the new bgIndexFrom, so the pair stays adjacent: with four entries, 2 and 3 become
  // 3 and 0.
  bgIndexTo = Advanced(bgIndexFrom);
  RetargetBackground();
}

// Each call on a filled palette changes time, so asking for a colour also shifts the background's
// target. With delta 0.25 after a Reset, five calls mix at 0, 0.25, 0.5, 0.75 and 1; the sixth
// passes 1 and starts the next pair at 0.
engine::Color ColorController::BlockColor() {
  if (colors.empty()) return engine::Color();
  time += delta;
  if (time > 1) {
    time = 0;
    blockIndexFrom = Advanced(blockIndexFrom);
    blockIndexTo = Advanced(blockIndexFrom);
    bgIndexFrom = Advanced(bgIndexFrom);
    bgIndexTo = Advanced(bgIndexFrom);
  }
  RetargetBackground();
  return engine::Color::LerpUnclamped(colors[blockIndexFrom].blockColor,
                                      colors[blockIndexTo].blockColor,
                                      engine::Mathf::Clamp01(time));
}

engine::Routine ColorController::NextColorEvery5s() {
  for (;;) {
    // The wait comes first, so the routine makes no step right at the start.
    co_await engine::WaitSeconds{kStepSeconds};
    nextColor();
  }
}
