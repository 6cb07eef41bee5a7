#include "engine/core/Debug.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <string>

#include "engine/core/OutputFile.h"

namespace engine {
namespace {

// Lines may come from the threads that open the window and the audio output as well as the
// game's own, so the sinks are used one line at a time.
struct LogState {
  std::mutex mutex;
  OutputFile file;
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
  if (state.file.isOpen() && !state.file.failed()) {
    try {
      std::string line(message);
      line += '\n';
      state.file.Write(line);
    } catch (...) {
      // Out of memory for the line: the other sinks still get it.
    }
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
  std::string why;
  {
    std::lock_guard<std::mutex> lock(state.mutex);
    state.file.Close();
    if (path.empty()) return true;
    if (state.file.Open(path, true)) return true;
    why = state.file.error();
    state.file.Close();
  }
  Log("Cannot open log file: " + why);
  return false;
}

bool Debug::CloseLogFile(std::string& error) {
  LogState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  if (state.file.Close()) return true;
  error = state.file.error();
  return false;
}

void Debug::SetStderr(bool on) {
  std::lock_guard<std::mutex> lock(State().mutex);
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
