#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/physics/LayerMask.h"

class Grid;

// A small sensor on a car: short forward rays find cars and borders ahead, a downward ray
// finds the deck cell under one footprint square.
class Detector : public engine::Component {
 public:
  // The way ahead is clear for a pressed car: nothing tagged "Car" or "Border" within 0.5.
  bool CanMoveForward();
  // The way ahead is clear for a waiting car: nothing tagged "Car" or "Border" within 0.8.
  bool CanMoveLine();
  // There is a free deck cell under the sensor.
  bool CanPlace();
  // There is a filled deck cell under the sensor.
  bool CanPaint();
  // Fills (snap true) or frees (snap false) the deck cell under the sensor.
  void Paint(bool snap);
  // The position of the deck cell under the sensor, or zero when there is none.
  engine::Vector3 GetHitPos();

  float rayLength = 10;           // length of the downward ray
  float rayLengthforward = 1.5f;  // declared forward length; the forward tests use 0.5 and 0.8
  engine::LayerMask layerMask;    // what the downward ray can hit (deck cells only)
  engine::LayerMask forwardMask;  // what the forward rays can hit

  // The results of the last downward and forward tests.
  bool lastFillStatus() const { return fillstatus; }
  bool lastCanMoveForward() const { return canMoveForward; }

 private:
  // One forward ray of the given length: false when it meets a car or a border.
  bool ForwardClear(float length);
  // The deck cell under the sensor, or nullptr; `hitPos` gets the hit object's position.
  Grid* CellBelow(engine::Vector3* hitPos = nullptr);

  bool fillstatus = false;      // result of the last downward free-or-filled test
  bool canMoveForward = false;  // result of the last forward test
};
