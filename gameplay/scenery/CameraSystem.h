#pragma once

#include <vector>

#include "engine/core/EventArgs.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/vcam/VirtualCamera.h"
#include "framework/levels/KTMonoBehaviour.h"

// The level's camera rig: switches between its virtual cameras by index (0 start view,
// 1 map, 2 load view, 4 unloading close-up, 5 fail view, and the ferries' close-ups), and
// offers the anchors on both sides of the water.
class CameraSystem : public Vandrel::Managers::Game::KTMonoBehaviour {
 public:
  // Scene-load set-up: stores itself in the hub, registers handlers, camera 2 then 0.
  void OnSceneLoadComplete() override;
  // Shows camera `index` only.
  void ChangeCamera(int index);
  // Camera `index` follows and looks at `pos`, then is shown.
  void ZoomForNow(engine::Transform* pos, int index);
  // LevelStart, LevelLoaded: nothing.
  void LevelStarted(const engine::EventArgsPtr& args);
  void LevelLoaded(const engine::EventArgsPtr& args);
  // LevelFail: the fail view.
  void LevelFailed(const engine::EventArgsPtr& args);
  // ZoomOutMap: the map view.
  void ZoomOut(const engine::EventArgsPtr& args);
  // ZoomToShip: the given close-up follows the active ferry.
  void ZoomInShip(const engine::EventArgsPtr& args);
  // The state dump: the index of the live camera, when it is one of the rig's.
  void ReportState(engine::StateReport& report) override;

  std::vector<engine::Handle<engine::VirtualCamera>> Vcams;  // cameras by index
  engine::Handle<engine::Transform> TopPos;                  // anchor on the top side of the water
  engine::Handle<engine::Transform> BottomPos;               // anchor on the bottom side

 private:
  // Camera `index`, or nullptr (logged) when Vcams has none there.
  engine::VirtualCamera* Camera(int index) const;
};
