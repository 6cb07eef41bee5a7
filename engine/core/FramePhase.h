#pragma once

namespace engine {

// The places in a frame where engine modules (physics, scene loading, tweens, cameras,
// rendering) hook their own work. See World::Step for the whole frame.
enum class FramePhase {
  Input,            // after the clocks advance: pointer and key events
  FixedStep,        // inside each fixed step, after FixedUpdate: physics and triggers
  SceneActivation,  // finished scene loads make their objects live
  Timers,           // after routines and delayed calls: reactive timers
  Tweens,           // tweens advance
  CameraBrain,      // after LateUpdate: virtual cameras pose the main camera
  Render,           // world, then UI
  Count
};

// Where each engine module's hook sorts inside its phase (lower runs first), so the order
// never depends on which module happened to be made first. Hooks of one order run in the
// order they were added.
namespace HookOrder {

// Input: colliders moved since the last frame are brought to where their objects are now, so
// this frame's presses hit what was drawn; then the frame's pointer and key events are
// applied (and collider presses sent) before the UI's pointer events and the on-screen
// joystick read them.
inline constexpr int kColliderSync = -100;
inline constexpr int kInputState = 0;
inline constexpr int kEventSystem = 100;
inline constexpr int kJoystickInput = 200;

// FixedStep: the physics world steps and reports trigger enters and exits.
inline constexpr int kPhysics = 0;

// SceneActivation: finished loads make their objects live, then the publisher SDK's ready
// listeners run (after the creation and enable calls, before any first-frame call).
inline constexpr int kSceneLoading = 0;
inline constexpr int kPublisherReady = 1000;

// Timers: reactive timers and intervals.
inline constexpr int kReactiveTimers = 0;

// Tweens: tweens, then animators, so a property both tweened and animated shows the
// animation.
inline constexpr int kTweens = 0;
inline constexpr int kAnimators = 100;

// CameraBrain: virtual cameras pose the main camera.
inline constexpr int kCameraBrain = 0;

// Render: the world and the UI are drawn, then the silent audio device mixes the frame.
inline constexpr int kRenderer = 0;
inline constexpr int kAudio = 100;

}  // namespace HookOrder

}  // namespace engine
