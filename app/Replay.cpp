#include "app/Replay.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/input/Input.h"

namespace app {
namespace {

bool ReadNumber(const std::string& text, double& value) {
  const char* end = text.data() + text.size();
  auto [at, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && at == end && std::isfinite(value);
}

bool ReadPoint(std::istringstream& words, ReplayPoint& point) {
  std::string first;
  if (!(words >> first)) return false;
  if (first.rfind("w:", 0) == 0) {
    std::string rest = first.substr(2);
    double xyz[3];
    for (int i = 0; i < 3; ++i) {
      size_t comma = rest.find(',');
      if ((i < 2) == (comma == std::string::npos)) return false;
      if (!ReadNumber(rest.substr(0, comma), xyz[i])) return false;
      rest = comma == std::string::npos ? "" : rest.substr(comma + 1);
    }
    point.isWorld = true;
    point.world = engine::Vector3(xyz[0], xyz[1], xyz[2]);
    return true;
  }
  std::string second;
  double x = 0, y = 0;
  if (!(words >> second) || !ReadNumber(first, x) || !ReadNumber(second, y)) return false;
  point.pixels = engine::Vector2(static_cast<float>(x), static_cast<float>(y));
  return true;
}

bool ReadSeconds(std::istringstream& words, double& seconds) {
  std::string text;
  return (words >> text) && ReadNumber(text, seconds) && seconds >= 0;
}

bool ParseLine(const std::string& verb, std::istringstream& words, ReplayStep& step) {
  using Kind = ReplayStep::Kind;
  if (verb == "wait") {
    step.kind = Kind::Wait;
    return ReadSeconds(words, step.seconds);
  }
  if (verb == "down" || verb == "move" || verb == "up" || verb == "tap") {
    step.kind = verb == "down"   ? Kind::Down
                : verb == "move" ? Kind::Move
                : verb == "up"   ? Kind::Up
                                 : Kind::Tap;
    return ReadPoint(words, step.from);
  }
  if (verb == "drag") {
    step.kind = Kind::Drag;
    return ReadPoint(words, step.from) && ReadPoint(words, step.to) &&
           ReadSeconds(words, step.seconds);
  }
  if (verb == "key" || verb == "screenshot") {
    step.kind = verb == "key" ? Kind::Key : Kind::Screenshot;
    return static_cast<bool>(words >> step.text);
  }
  return false;
}

}  // namespace

bool ParseReplay(std::istream& input, const std::string& source, std::vector<ReplayStep>& steps,
                 std::string& error) {
  std::string text;
  for (int line = 1; std::getline(input, text); ++line) {
    std::istringstream words(text);
    std::string verb;
    if (!(words >> verb) || verb[0] == '#') continue;
    ReplayStep step;
    step.line = line;
    std::string extra;
    if (!ParseLine(verb, words, step) || (words >> extra)) {
      error = source + ":" + std::to_string(line) + ": cannot read '" + text + "'";
      return false;
    }
    steps.push_back(step);
  }
  return true;
}

ReplayPlayer::ReplayPlayer(std::vector<ReplayStep> steps, int windowHeight,
                           WorldToScreen worldToScreen, Screenshot screenshot)
    : steps_(std::move(steps)),
      windowHeight_(windowHeight),
      worldToScreen_(std::move(worldToScreen)),
      screenshot_(std::move(screenshot)) {}

bool ReplayPlayer::Resolve(const ReplayPoint& point, engine::Vector2& pixels,
                           std::string& error) const {
  if (!point.isWorld) {
    pixels = engine::Vector2(point.pixels.x, static_cast<float>(windowHeight_) - point.pixels.y);
    return true;
  }
  if (worldToScreen_ && worldToScreen_(point.world, pixels)) return true;
  error = "no main camera to see the world point " + point.world.ToString() + " through";
  return false;
}

void ReplayPlayer::Advance() {
  ++next_;
  started_ = false;
  elapsed_ = 0;
  framesInStep_ = 0;
}

bool ReplayPlayer::Begin(const ReplayStep& step, std::string& error) {
  using Kind = ReplayStep::Kind;
  started_ = true;
  if (step.kind == Kind::Drag) {
    return Resolve(step.from, dragFrom_, error) && Resolve(step.to, dragTo_, error);
  }
  if (step.kind == Kind::Wait || step.kind == Kind::Key || step.kind == Kind::Screenshot) {
    return true;
  }
  return Resolve(step.from, dragFrom_, error);
}

bool ReplayPlayer::BeforeFrame(double delta, std::string& error) {
  using Kind = ReplayStep::Kind;
  while (!finished()) {
    const ReplayStep& step = steps_[next_];
    if (!started_ && !Begin(step, error)) {
      error = "replay line " + std::to_string(step.line) + ": " + error;
      return false;
    }
    switch (step.kind) {
      case Kind::Wait:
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
      case Kind::Key:
        if (framesInStep_++ == 0) {
          step.kind == Kind::Tap ? engine::Input::QueuePointerDown(dragFrom_)
                                 : engine::Input::QueueKeyDown(step.text);
        } else {
          step.kind == Kind::Tap ? engine::Input::QueuePointerUp(dragFrom_)
                                 : engine::Input::QueueKeyUp(step.text);
          Advance();
        }
        return true;
      case Kind::Drag: {
        if (framesInStep_++ == 0) {
          engine::Input::QueuePointerDown(dragFrom_);
          return true;
        }
        elapsed_ += delta;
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
        shots_.push_back(&step);
        Advance();
        continue;
    }
  }
  return true;
}

bool ReplayPlayer::AfterFrame(std::string& error) {
  for (const ReplayStep* step : shots_) {
    if (screenshot_ && !screenshot_(step->text)) {
      error = "replay line " + std::to_string(step->line) + ": cannot write " + step->text;
      shots_.clear();
      return false;
    }
  }
  shots_.clear();
  return true;
}

}  // namespace app
