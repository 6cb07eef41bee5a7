#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/physics/LayerMask.h"

// A car's footprint: one sensor square above each deck cell the car covers. Together they
// decide whether the car fits on free cells and fill or free those cells all at once.
class MoveObjects : public engine::Component {
 public:
  // Every square is over a free cell (logs "KOYABİLİRSİN" or "KOYAMAZSIN").
  bool CanFit();
  // Every square is over a filled cell (logs as CanFit).
  bool CanPaint();
  // Fills all cells under the footprint when all are free (snap true), or frees them all
  // when all are filled (snap false); otherwise changes nothing.
  void Paint(bool snap);
  // The position of the cell under square 0: the car's parking point.
  engine::Vector3 GridPos();
  // The footprint is an even number of squares wide.
  bool IsEven() const;
  // The footprint's own transform.
  engine::Transform* GetSnapPos() const;
  // The pointer debug ray, drawn in debug mode only.
  void Update() override;
  // Press and drag on the car: nothing.
  void OnMouseDown() override {}
  void OnMouseDrag() override {}

  engine::LayerMask layerMask;                                   // layers of the pointer debug ray
  std::vector<engine::Handle<engine::GameObject>> squaresArray;  // footprint squares, 0 first
  int squaresX = 0;  // footprint width in squares; its parity places a route's end
  int squaresZ = 0;  // footprint length in squares
  int cell = 0;      // nothing reads it

 private:
  // Counts the squares whose test passes and logs the verdict; true when all pass.
  template <class Test>
  bool AllSquares(Test test);

  float counter = 0;  // scratch count of the squares that passed a test
};
