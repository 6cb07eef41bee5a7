/*
 * Shows one of the rig's virtual cameras by activating its object and deactivating the others.
 * Scene load stores the rig in the hub, registers the event handlers and shows the load view, then
 * the start view after a delay; from then on events choose the view. The switches run through
 * ChangeCamera, and Camera checks the index first, so an unknown index leaves the current view in
 * place.
 */
#include "gameplay/scenery/CameraSystem.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/StateReport.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/vcam/VirtualCameraSystem.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventHandler.h"
#include "framework/events/EventTypes.h"
#include "framework/events/IntArgs.h"
#include "framework/levels/GameManager.h"

namespace {

using Vandrel::Managers::GameManager;
using Vandrel::Managers::MainManager;
using Vandrel::Managers::Events::EventHandler;

// The start view follows the load view after this long (real time).
constexpr float kStartViewDelay = 1.0f;

// These are positions in Vcams, so the order of that list has to match them.
constexpr int kStartView = 0;
constexpr int kMapView = 1;
constexpr int kLoadView = 2;
constexpr int kFailView = 5;

GameManager* Game() {
  MainManager* hub = MainManager::Instance();
  return hub ? hub->gameManager.get() : nullptr;
}

}  // namespace

void CameraSystem::OnSceneLoadComplete() {
  MainManager* hub = MainManager::Instance();
  if (hub) hub->cameraSystem = this;
  // A close-up held by an unloading of the previous level must not outlive it.
  if (GameManager* game = Game()) game->skipzoom = false;
  if (auto* bus = MainManager::Bus("CameraSystem")) {
    bus->Register(EventTypes::LevelStart, EventHandler::Of(this, &CameraSystem::LevelStarted),
                  true);
    bus->Register(EventTypes::LevelFail, EventHandler::Of(this, &CameraSystem::LevelFailed), true);
    bus->Register(EventTypes::LevelLoaded, EventHandler::Of(this, &CameraSystem::LevelLoaded),
                  true);
    bus->Register(EventTypes::ZoomOutMap, EventHandler::Of(this, &CameraSystem::ZoomOut), true);
    bus->Register(EventTypes::ZoomToShip, EventHandler::Of(this, &CameraSystem::ZoomInShip), true);
  }
  ChangeCamera(kLoadView);
  engine::Handle<CameraSystem> self(this);
  engine::Tweens::DelayedCall(kStartViewDelay, [self] {
    // The level may be unloaded during the delay; the handle is then empty and nothing is
    // switched.
    if (self) self->ChangeCamera(kStartView);
  })->SetLink(gameObject());
}

// Negative indexes, indexes past the end and empty slots are treated alike. With six cameras,
// index 6 is logged and gives nullptr, which callers must check.
engine::VirtualCamera* CameraSystem::Camera(int index) const {
  if (index >= 0 && index < static_cast<int>(Vcams.size()) && Vcams[index]) {
    return Vcams[index].get();
  }
  engine::Debug::Log("CameraSystem: no camera " + std::to_string(index) + "; ignored");
  return nullptr;
}

void CameraSystem::ChangeCamera(int index) {
  // Looked up before the loop, because a bad index found later would leave the rig with no active
  // camera.
  engine::VirtualCamera* shown = Camera(index);
  if (!shown) return;
  for (const auto& camera : Vcams) {
    if (camera) camera->gameObject()->SetActive(false);
  }
  shown->gameObject()->SetActive(true);
}

void CameraSystem::ZoomForNow(engine::Transform* pos, int index) {
  engine::VirtualCamera* camera = Camera(index);
  if (!camera) return;
  // The targets are set before the switch, so the camera already has its subject when it becomes
  // active.
  camera->follow = pos;
  camera->lookAt = pos;
  ChangeCamera(index);
}

void CameraSystem::LevelStarted(const engine::EventArgsPtr& args) {}

void CameraSystem::LevelLoaded(const engine::EventArgsPtr& args) {}

void CameraSystem::LevelFailed(const engine::EventArgsPtr& args) {
  ChangeCamera(kFailView);
}

void CameraSystem::ZoomOut(const engine::EventArgsPtr& args) {
  ChangeCamera(kMapView);
}

void CameraSystem::ZoomInShip(const engine::EventArgsPtr& args) {
  auto* zoom = dynamic_cast<Vandrel::Managers::Events::IntArgs*>(args.get());
  // Null arguments and arguments of another type both end here, since the cast gives null for
  // either.
  if (!zoom) return;
  engine::VirtualCamera* camera = Camera(zoom->value);
  if (!camera) return;
  GameManager* game = Game();
  // Without an active ship the close-up is still shown, with the targets it had before.
  if (game && game->ActiveShip) {
    camera->follow = game->ActiveShip->transform();
    camera->lookAt = game->ActiveShip->transform();
  }
  ChangeCamera(zoom->value);
}

void CameraSystem::ReportState(engine::StateReport& report) {
  const engine::VirtualCamera* live =
      gameObject()->world().Service<engine::VirtualCameraSystem>().LiveCamera();
  for (int i = 0; i < static_cast<int>(Vcams.size()); ++i) {
    // When the live camera is not in Vcams, or there is none, no index is reported.
    if (live && Vcams[i] == live) report.SetTop("camera", i);
  }
}
