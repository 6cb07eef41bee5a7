#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/ReplayReader.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace app {

// Plays a replay into the engine's input queue, one frame at a time, reading each line when
// it is reached. Pointer and key lines take one frame each (a tap or a key press takes two:
// down, then up); waits and drags take their duration of unscaled time. A screenshot line
// takes no time: it pictures the frame it runs in, once that frame is drawn.
class ReplayPlayer {
 public:
  // Turns a world point into window pixels from the bottom left; false when it cannot.
  using WorldToScreen = std::function<bool(const engine::Vector3&, engine::Vector2&)>;
  // Writes a screenshot; false (with a log line) when it cannot.
  using Screenshot = std::function<bool(const std::string&)>;
  // The centre of the active button of an object name, window pixels from the bottom left;
  // false with the reason when there is none to tap.
  using FindButton =
      std::function<bool(const std::string& name, engine::Vector2& pixels, std::string& why)>;

  ReplayPlayer(ReplayReader reader, int windowHeight, WorldToScreen worldToScreen,
               Screenshot screenshot);

  // Queues this frame's input; `delta` is the frame's unscaled time. False when a line
  // cannot be read or run: `error` names its line and failure() says what went wrong.
  bool BeforeFrame(double delta, std::string& error);
  // Writes the screenshots of this frame's lines, now that it is drawn. False when one cannot
  // be written: `error` names its line and failure() is kCannotWrite.
  bool AfterFrame(std::string& error);
  // True once every line has run, its screenshots written (never after a failure).
  bool finished() const {
    return !hasStep_ && shots_.empty() && failure_ == ReplayFailure::kNone &&
           reader_.failure() == ReplayFailure::kNone;
  }
  ReplayFailure failure() const { return failure_; }
  // How "tapname" lines find their button.
  void SetButtonFinder(FindButton findButton) { findButton_ = std::move(findButton); }

 private:
  bool Resolve(const ReplayPoint& point, engine::Vector2& pixels, std::string& error) const;
  bool Begin(const ReplayStep& step, std::string& error);
  bool Fail(ReplayFailure failure, const std::string& message, std::string& error);
  void Advance();

  ReplayReader reader_;
  int windowHeight_;
  WorldToScreen worldToScreen_;
  Screenshot screenshot_;
  FindButton findButton_;
  ReplayStep step_;       // the line being played
  bool hasStep_ = false;  // false once the reader has no more lines
  ReplayFailure failure_ = ReplayFailure::kNone;
  std::vector<ReplayStep> shots_;  // screenshot lines of the frame being played
  bool started_ = false;           // the current step has begun
  double elapsed_ = 0;             // unscaled time spent in the current step
  int framesInStep_ = 0;
  engine::Vector2 dragFrom_;
  engine::Vector2 dragTo_;
};

}  // namespace app
