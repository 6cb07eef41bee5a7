#include "engine/core/Debug.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

// Lines may come from the threads that open the window and the audio output as well as the
// game's own, so the sinks are used one line at a time.
struct LogState {
  std::mutex mutex;
  FILE* file = nullptr;
  bool toStderr = true;
  std::vector<LogCapture*> captures;
};

LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

void Debug::Log(std::string_view message) {
  LogState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  if (state.toStderr) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
  }
  if (state.file) {
    std::fprintf(state.file, "%.*s\n", static_cast<int>(message.size()), message.data());
    std::fflush(state.file);
  }
  for (LogCapture* capture : state.captures) {
    try {
      capture->lines_.emplace_back(message);
    } catch (...) {
      // Out of memory while capturing: the line still reached the other sinks.
    }
  }
}

bool Debug::SetLogFile(const std::string& path) {
  LogState& state = State();
  {
    std::lock_guard<std::mutex> lock(state.mutex);
    if (state.file) std::fclose(state.file);
    state.file = nullptr;
    if (path.empty()) return true;
    state.file = std::fopen(path.c_str(), "a");
    if (state.file) return true;
  }
  Log("Cannot open log file: " + path);
  return false;
}

void Debug::SetStderr(bool on) {
  State().toStderr = on;
}

LogCapture::LogCapture() {
  std::lock_guard<std::mutex> lock(State().mutex);
  State().captures.push_back(this);
}

LogCapture::~LogCapture() {
  std::lock_guard<std::mutex> lock(State().mutex);
  auto& captures = State().captures;
  captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

bool LogCapture::Contains(std::string_view text) const {
  return Count(text) > 0;
}

int LogCapture::Count(std::string_view text) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const std::string& line) {
    return line.find(text) != std::string::npos;
  }));
}

}  // namespace engine
