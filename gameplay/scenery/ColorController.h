#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"
#include "gameplay/scenery/ColorBP.h"

class ColorPalette;

// Cycles the background gradient through a shuffled copy of the palette: eases both
// colours toward the next entry every frame and moves on every 5 s of game time, or as soon
// as the bottom colour has arrived.
class ColorController : public engine::Component {
 public:
  // Copies and shuffles the palette and starts the 5 s routine.
  void Awake() override;
  // Eases the shown colours and writes them to the material.
  void Update() override;
  // Shuffles, then starts from entry 0 toward entry 1.
  void Reset();
  // A random cyclic permutation of the working palette.
  void Shuffle();
  // Targets the next entry.
  void nextColor();
  // The block colour blend; each read advances it.
  engine::Color BlockColor();

  engine::Handle<ColorPalette> colorPalette;  // the palette asset
  std::vector<ColorBP> colors;                // the working palette
  float delta = 0;                            // BlockColor's step
  float time = 0;                             // the blend position between two entries
  int blockIndexFrom = 0;                     // entries the block colour blends between
  int blockIndexTo = 0;
  std::shared_ptr<engine::Material> backgroundMat;  // the gradient's material
  float bgTransitionSpeed = 0;                      // how fast the shown colours follow, per second
  engine::Color bgTopColor;                         // the colours shown
  engine::Color bgBottomColor;
  engine::Color topBGTo;  // the colours they move toward
  engine::Color bottomBGTo;
  int bgIndexFrom = 0;  // entries the background targets come from
  int bgIndexTo = 0;

 private:
  // The index after `index`, wrapping to 0 at the end of the working palette.
  int Advanced(int index) const;
  // The background targets: entry bgIndexFrom blended toward bgIndexTo by time (0..1).
  void RetargetBackground();
  // Forever: wait 5 s of game time, then nextColor.
  engine::Routine NextColorEvery5s();
};
