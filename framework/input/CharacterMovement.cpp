/*
 * Moves and turns a character from joystick input. OnSceneLoadComplete subscribes StartPlayer to
 * LevelStart, and until that event has set canPlay, Update returns at once. Each later frame with
 * input sets the running flag, computes the heading, walks if the stick's object is shown, and
 * turns toward the heading. The smoothing velocity carries over between frames.
 */
#include "framework/input/CharacterMovement.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/core/MainManager.h"
#include "framework/events/EventHandler.h"

namespace {

using Vandrel::Managers::EventManager;
using Vandrel::Managers::MainManager;
using Vandrel::Managers::Events::EventHandler;

// Height at which the character stands while it walks.
constexpr float kStandingHeight = 0.85f;

// The signed heading, in degrees, of the ground direction (h, v) from the world's forward
// axis about its up axis: positive to the right. The cosine is clamped, so rounding in the
// length can never give acos a value just outside -1..1.
float Heading(float h, float v) {
  const float cosine = engine::Mathf::Clamp(v / std::sqrt(h * h + v * v), -1.0f, 1.0f);
  // Input (1, 1) gives acos(0.707) = 45 degrees, (1, -1) gives 135, and (-1, 1) ends as -45.
  const float angle = std::acos(cosine) * engine::Mathf::Rad2Deg;
  return h > 0 ? angle : -angle;
}

}  // namespace

void CharacterMovement::OnSceneLoadComplete() {
  if (EventManager* bus = MainManager::Bus("CharacterMovement.OnSceneLoadComplete")) {
    // Level-scoped, so the registration goes at the level end and does not pile up with the next
    // load.
    bus->Register(EventTypes::LevelStart, EventHandler::Of(this, &CharacterMovement::StartPlayer),
                  true);
  }
}

void CharacterMovement::StartPlayer(const engine::EventArgsPtr&) {
  controller = GetComponent<engine::CharacterController>();
  canPlay = true;
}

void CharacterMovement::GetInTurret(const engine::EventArgsPtr&) {
  SetEnabled(false);
}

void CharacterMovement::GetOutTurret(const engine::EventArgsPtr&) {
  SetEnabled(true);
}

void CharacterMovement::Update() {
  if (!canPlay || !dynamicJoystick) return;
  const float h = dynamicJoystick->Horizontal();
  const float v = dynamicJoystick->Vertical();
  // Leaving here also spares Heading a division by zero for a centred stick.
  if (h == 0 || v == 0) {
    SetRunning(false);
    return;
  }
  SetRunning(true);
  rotAngle = Heading(h, v);
  const float deltaTime = engine::Time::deltaTime();
  // With the stick's object hidden only the walk stops; the turn goes on.
  if (dynamicJoystick->gameObject()->activeInHierarchy()) Walk(h, v, deltaTime);
  Turn(deltaTime);
}

void CharacterMovement::Walk(float h, float v, float deltaTime) {
  const float speed = _playerScriptable ? _playerScriptable->Speed : 0.0f;
  // The stick's length scales the pace: with Speed 10, a push of length 1 moves 10 / 5 = 2 units a
  // second.
  if (controller) controller->Move(engine::Vector3(h, 0, v) * deltaTime * speed / 5);
  engine::Vector3 position = transform()->position();
  // Set after Move, so any height change the move caused is undone.
  position.y = kStandingHeight;
  transform()->SetPosition(position);
  if (anim && controller) {
    engine::Vector3 velocity = controller->velocity();
    velocity.y = 0;
    anim->SetFloat("Speed", velocity.magnitude() * 0.25f);
  }
}

void CharacterMovement::Turn(float deltaTime) {
  const float current = transform()->eulerAngles().y;
  // Repeat and the next step pick the short way: from 350 to 10, Repeat(-340, 360) = 20, so the
  // target is 370; from 10 to -10 it gives 340, reduced to -20.
  float change = engine::Mathf::Repeat(rotAngle - current, 360);
  if (change > 180) change -= 360;
  const float smoothTime = _playerScriptable ? _playerScriptable->turnSmoothTime : 0.2f;
  const float yaw = engine::Mathf::SmoothDamp(current, current + change, turnnSmoothVelocity,
                                              smoothTime, deltaTime);
  transform()->SetEulerAngles({0, yaw, 0});
}

void CharacterMovement::SetRunning(bool running) {
  if (!anim) return;
  anim->SetBool("Run", running);
  anim->transform()->SetLocalRotation(engine::Quaternion::identity());
}
