#pragma once

#include <string>
#include <string_view>

namespace engine {

// A file the program writes its results to: the state dump, a screenshot, the copy of the log.
// Every write and the close are checked, so a full disk or a path that cannot be written is a
// failure with its reason, never a file reported as written.
class OutputFile {
 public:
  OutputFile() = default;
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Tells before a run whether `path` can be written: it is not a folder, and either the
  // file may be written or its folder exists and new files may be made in it. False with
  // `error` ("<path>: <why>").
  static bool CheckWritable(const std::string& path, std::string& error);
  // Writes `bytes` to `path`, replacing what was there; false with `error` ("<path>: <why>").
  static bool WriteAll(const std::string& path, std::string_view bytes, std::string& error);

  // Opens `path` for writing, replacing it or (with `append`) adding to its end; false with
  // error() set.
  bool Open(const std::string& path, bool append);
  // Writes all of `bytes` at once (nothing is held back in a buffer); false, with error() set,
  // on the first failure and on every write after it.
  bool Write(std::string_view bytes);
  // Closes the file; false when this or any earlier write or the close failed.
  bool Close();
  bool isOpen() const { return file_ >= 0; }
  bool failed() const { return !error_.empty(); }
  // The first failure as "<path>: <why>", or empty.
  const std::string& error() const { return error_; }

 private:
  void Fail(int code);

  int file_ = -1;
  std::string path_;
  std::string error_;
};

}  // namespace engine
