#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The game's single-level debug log: plain UTF-8 lines to standard error and,
// when set, to a log file. Tests read what was logged through a LogCapture.
class Debug {
 public:
  // Writes one line. Never throws.
  static void Log(std::string_view message);

  // Also appends every line to this file, each written at once; returns false (and logs
  // why) when it cannot be opened. An empty path closes the file.
  static bool SetLogFile(const std::string& path);
  // Closes the log file; false with `error` ("<path>: <why>") when a line could not be
  // written to it (the disk is full) or the close failed. After a failed write no more lines
  // go to the file.
  static bool CloseLogFile(std::string& error);

  // Turns the standard-error copy on or off (tests keep their output quiet).
  static void SetStderr(bool on);
};

// While alive, every logged line is also kept here. Captures nest; each sees
// the lines logged during its own lifetime.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& Lines() const { return lines_; }
  // True when some line contains the text.
  bool Contains(std::string_view text) const;
  // How many lines contain the text.
  int Count(std::string_view text) const;
  void Clear() { lines_.clear(); }

 private:
  friend class Debug;
  std::vector<std::string> lines_;
};

}  // namespace engine
