/*
 * Feeds a replay to the input queue, one frame per pair of calls: BeforeFrame, then the drawing,
 * then AfterFrame. BeforeFrame works through steps until one uses up the frame; Begin fixes a
 * step's points on its first frame, and Advance loads the next line and clears the step's
 * counters. Screenshot steps wait in shots_ for AfterFrame. A failure is kept, and BeforeFrame
 * refuses to go on after it.
 */
#include "app/Replay.h"

#include <algorithm>
#include <utility>

#include "engine/input/Input.h"

namespace app {

ReplayPlayer::ReplayPlayer(ReplayReader reader, int windowHeight, WorldToScreen worldToScreen,
                           Screenshot screenshot)
    : reader_(std::move(reader)),
      windowHeight_(windowHeight),
      worldToScreen_(std::move(worldToScreen)),
      screenshot_(std::move(screenshot)) {
  // The first line is read here, but a fault in it is reported only by the first BeforeFrame.
  hasStep_ = reader_.Next(step_);
}

bool ReplayPlayer::Resolve(const ReplayPoint& point, engine::Vector2& pixels,
                           std::string& error) const {
  if (!point.isWorld) {
    // Replay lines measure y from the top and the input queue from the bottom: in a window 960
    // high, y = 100 becomes 860.
    pixels = engine::Vector2(point.pixels.x, static_cast<float>(windowHeight_) - point.pixels.y);
    return true;
  }
  if (worldToScreen_ && worldToScreen_(point.world, pixels)) return true;
  error = "no main camera to see the world point " + point.world.ToString() + " through";
  return false;
}

// Moves to the next line, reading it now; a line that cannot be read stops the replay at
// the next frame.
void ReplayPlayer::Advance() {
  hasStep_ = reader_.Next(step_);
  started_ = false;
  elapsed_ = 0;
  framesInStep_ = 0;
}

bool ReplayPlayer::Fail(ReplayFailure failure, const std::string& message, std::string& error) {
  failure_ = failure;
  error = message;
  return false;
}

// Points are resolved once per step, so a tap on a world point is released where it was pressed
// even if the camera moves in between.
bool ReplayPlayer::Begin(const ReplayStep& step, std::string& error) {
  using Kind = ReplayStep::Kind;
  started_ = true;
  if (step.kind == Kind::Drag) {
    return Resolve(step.from, dragFrom_, error) && Resolve(step.to, dragTo_, error);
  }
  if (step.kind == Kind::Wait || step.kind == Kind::Key || step.kind == Kind::Screenshot) {
    return true;
  }
  if (step.kind == Kind::TapName) {
    if (findButton_ && findButton_(step.text, dragFrom_, error)) return true;
    if (!findButton_) error = "no buttons to find \"" + step.text + "\" among";
    return false;
  }
  return Resolve(step.from, dragFrom_, error);
}

bool ReplayPlayer::BeforeFrame(double delta, std::string& error) {
  using Kind = ReplayStep::Kind;
  if (failure_ != ReplayFailure::kNone) return false;
  while (hasStep_) {
    const ReplayStep& step = step_;
    if (!started_ && !Begin(step, error)) {
      return Fail(ReplayFailure::kBadLine,
                  "replay line " + std::to_string(step.line) + ": " + error, error);
    }
    switch (step.kind) {
      case Kind::Wait:
        // The time is tested before this frame's is added: with frames of 0.25, a wait of 0.5
        // fills two frames and the next line runs in the third. The small tolerance keeps rounding
        // in the sum from costing one more frame.
        if (elapsed_ + 1e-9 >= step.seconds) {
          Advance();
          continue;  // a finished wait lets the next line run in this frame
        }
        elapsed_ += delta;
        return true;
      case Kind::Down:
        engine::Input::QueuePointerDown(dragFrom_);
        Advance();
        return true;
      case Kind::Move:
        engine::Input::QueuePointerMove(dragFrom_);
        Advance();
        return true;
      case Kind::Up:
        engine::Input::QueuePointerUp(dragFrom_);
        Advance();
        return true;
      case Kind::Tap:
      case Kind::TapName:
      case Kind::Key:
        if (framesInStep_++ == 0) {
          step.kind == Kind::Key ? engine::Input::QueueKeyDown(step.text)
                                 : engine::Input::QueuePointerDown(dragFrom_);
        } else {
          step.kind == Kind::Key ? engine::Input::QueueKeyUp(step.text)
                                 : engine::Input::QueuePointerUp(dragFrom_);
          Advance();
        }
        return true;
      case Kind::Drag: {
        // The press has a frame to itself and adds no time. With frames of 0.25, a drag of 0.5
        // presses, moves halfway, then moves to the end and releases, three frames in all.
        if (framesInStep_++ == 0) {
          engine::Input::QueuePointerDown(dragFrom_);
          return true;
        }
        elapsed_ += delta;
        // A drag of zero seconds goes straight to its end, which also avoids dividing by zero.
        float t =
            step.seconds <= 0 ? 1.0f : static_cast<float>(std::min(1.0, elapsed_ / step.seconds));
        engine::Vector2 at = engine::Vector2::Lerp(dragFrom_, dragTo_, t);
        if (t >= 1.0f) {
          engine::Input::QueuePointerMove(at);
          engine::Input::QueuePointerUp(at);
          Advance();
        } else {
          engine::Input::QueuePointerMove(at);
        }
        return true;
      }
      case Kind::Screenshot:
        // The step is copied before Advance, which overwrites step_.
        shots_.push_back(step);
        Advance();
        continue;
    }
  }
  // Having no step means either the end of the input or a line that could not be read; the
  // reader's failure tells them apart.
  if (reader_.failure() != ReplayFailure::kNone) {
    return Fail(reader_.failure(), reader_.error(), error);
  }
  return true;
}

bool ReplayPlayer::AfterFrame(std::string& error) {
  std::vector<ReplayStep> shots;
  // Emptying shots_ first means a failed write is not tried again and the shots after it are
  // dropped.
  shots.swap(shots_);
  for (const ReplayStep& step : shots) {
    if (screenshot_ && !screenshot_(step.text)) {
      return Fail(ReplayFailure::kCannotWrite,
                  "replay line " + std::to_string(step.line) + ": cannot write " + step.text,
                  error);
    }
  }
  return true;
}

}  // namespace app
