#include "gameplay/scenery/CameraSystem.h"

void CameraSystem::OnSceneLoadComplete() {}

void CameraSystem::ChangeCamera(int index) {}

void CameraSystem::ZoomForNow(engine::Transform* pos, int index) {}

void CameraSystem::LevelStarted(const engine::EventArgsPtr& args) {}

void CameraSystem::LevelLoaded(const engine::EventArgsPtr& args) {}

void CameraSystem::LevelFailed(const engine::EventArgsPtr& args) {}

void CameraSystem::ZoomOut(const engine::EventArgsPtr& args) {}

void CameraSystem::ZoomInShip(const engine::EventArgsPtr& args) {}
