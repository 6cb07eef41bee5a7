#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <string>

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
  enum class Kind { Wait, Down, Move, Up, Tap, Drag, Key, Screenshot, TapName };
  Kind kind = Kind::Wait;
  ReplayPoint from;
  ReplayPoint to;      // drag only
  double seconds = 0;  // wait and drag
  std::string text;    // key name, screenshot file or button name
  std::int64_t line = 0;
};

// Why a replay stopped the run.
enum class ReplayFailure {
  kNone,
  kBadLine,     // a line that is not a replay command (bad input)
  kCannotRead,  // the file could not be read (bad input)
  kCannotWrite  // a screenshot line could not write its file
};

// Reads replay lines one at a time, as they are reached, so a replay of any length needs the
// memory of one line. Commands are "wait S", "down X Y", "move X Y", "up X Y", "tap X Y",
// "drag X1 Y1 X2 Y2 S", "key NAME", "screenshot FILE" and "tapname NAME" (the rest of the
// line, spaces inside included, is the button's object name); "#" starts a comment line.
class ReplayReader {
 public:
  // The longest line read; a longer one is an error rather than memory without end.
  static constexpr std::size_t kMaxLineLength = 4096;
  // The longest wait or drag, in seconds: a day.
  static constexpr double kMaxSeconds = 86400;
  // How much of a bad line an error message quotes.
  static constexpr std::size_t kQuotedLength = 80;

  // Reads from `input`; `source` names it in messages.
  ReplayReader(std::unique_ptr<std::istream> input, std::string source);

  // Reads up to the next command into `step`; false at the end of the input or on an error,
  // which failure() and error() ("<source>:<line>: ...") then describe.
  bool Next(ReplayStep& step);
  ReplayFailure failure() const { return failure_; }
  const std::string& error() const { return error_; }

  // At most kQuotedLength bytes of a line, control bytes written as \xNN, "..." when cut.
  static std::string Quote(const std::string& line);

 private:
  bool ReadLine(std::string& text);
  bool Fail(ReplayFailure failure, const std::string& message);

  std::unique_ptr<std::istream> input_;
  std::string source_;
  std::int64_t line_ = 0;
  ReplayFailure failure_ = ReplayFailure::kNone;
  std::string error_;
};

}  // namespace app
