#pragma once

#include <functional>
#include <istream>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace app {

// A point of a replay line: window pixels from the top left, or a world point seen through
// the main camera at the moment the line runs ("w:X,Y,Z").
struct ReplayPoint {
  bool isWorld = false;
  engine::Vector2 pixels;
  engine::Vector3 world;
};

// One line of a replay file.
struct ReplayStep {
  enum class Kind { Wait, Down, Move, Up, Tap, Drag, Key, Screenshot };
  Kind kind = Kind::Wait;
  ReplayPoint from;
  ReplayPoint to;      // drag only
  double seconds = 0;  // wait and drag
  std::string text;    // key name or screenshot file
  int line = 0;
};

// Reads replay lines; on a bad line returns false with "<source>:<line>: <what is wrong>".
bool ParseReplay(std::istream& input, const std::string& source, std::vector<ReplayStep>& steps,
                 std::string& error);

// Plays replay steps into the engine's input queue, one frame at a time. Pointer and key
// lines take one frame each (a tap or a key press takes two: down, then up); waits and
// drags take their duration of unscaled time. A screenshot line takes no time: it pictures
// the frame it runs in, once that frame is drawn.
class ReplayPlayer {
 public:
  // Turns a world point into window pixels from the bottom left; false when it cannot.
  using WorldToScreen = std::function<bool(const engine::Vector3&, engine::Vector2&)>;
  // Writes a screenshot; false (with a log line) when it cannot.
  using Screenshot = std::function<bool(const std::string&)>;

  ReplayPlayer(std::vector<ReplayStep> steps, int windowHeight, WorldToScreen worldToScreen,
               Screenshot screenshot);

  // Queues this frame's input; `delta` is the frame's unscaled time. False when a line
  // cannot run (the error names its line).
  bool BeforeFrame(double delta, std::string& error);
  // Writes the screenshots of this frame's lines, now that it is drawn. False when one cannot
  // be written (the error names its line).
  bool AfterFrame(std::string& error);
  bool finished() const { return next_ >= steps_.size(); }

 private:
  bool Resolve(const ReplayPoint& point, engine::Vector2& pixels, std::string& error) const;
  bool Begin(const ReplayStep& step, std::string& error);
  void Advance();

  std::vector<ReplayStep> steps_;
  int windowHeight_;
  WorldToScreen worldToScreen_;
  Screenshot screenshot_;
  std::vector<const ReplayStep*> shots_;  // screenshot lines of the frame being played
  size_t next_ = 0;
  bool started_ = false;  // the current step has begun
  double elapsed_ = 0;    // unscaled time spent in the current step
  int framesInStep_ = 0;
  engine::Vector2 dragFrom_;
  engine::Vector2 dragTo_;
};

}  // namespace app
