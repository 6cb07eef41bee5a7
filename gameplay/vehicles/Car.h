#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"

class Detector;
void RegisterVehiclesTypes();

// A stand-alone drag-and-release test piece: dragged over the deck with the pointer, it
// reports on release whether all its sensors are over free cells.
class Car : public engine::Component {
 public:
  // Takes the scene's main camera.
  void Start() override;
  // Remembers the offset from the pointer's world point to the object.
  void OnMouseDown() override;
  // Follows the pointer on x and z, keeping its height.
  void OnMouseDrag() override;
  // Logs "KOYABİLİRSİN" when every sensor is over a free cell, else "KOYAMAZSIN".
  void OnMouseUp() override;

 private:
  friend void RegisterVehiclesTypes();
  // The pointer's world point at the object's screen depth.
  engine::Vector3 PointerWorldPoint() const;

  std::vector<engine::Handle<Detector>> detectors;  // the sensors tested on release
  engine::Handle<engine::Camera> mainCamera;        // the scene's main camera
  engine::Vector3 offset;                           // object minus pointer point, set on press
  float counter = 0;                                // scratch count of free sensors
};
