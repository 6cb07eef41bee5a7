/*
 * Writes files straight through POSIX descriptors, with no buffer of its own. CheckWritable only
 * probes the path and creates nothing, while WriteAll runs Open, Write and Close on a temporary
 * object. The first failure stays in error_, which makes later writes refuse and Close return
 * false until the next Open clears it.
 */
#include "engine/core/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

std::string Problem(const std::string& path, const std::string& why) {
  return path + ": " + why;
}

// The folder a new file at `path` would be made in.
std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  // For "/a.txt" the slash is at 0 and substr would give an empty name, so the root is returned
  // outright.
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

OutputFile::~OutputFile() {
  if (file_ >= 0) ::close(file_);
}

bool OutputFile::CheckWritable(const std::string& path, std::string& error) {
  if (path.empty()) {
    error = "an empty file name";
    return false;
  }
  struct stat found {};
  if (::stat(path.c_str(), &found) == 0) {
    if (S_ISDIR(found.st_mode)) {
      error = Problem(path, "it is a folder");
      return false;
    }
    if (::access(path.c_str(), W_OK) == 0) return true;
    error = Problem(path, std::strerror(errno));
    return false;
  }
  const std::string folder = FolderOf(path);
  if (::stat(folder.c_str(), &found) != 0) {
    error = Problem(path, "its folder " + folder + " cannot be reached: " + std::strerror(errno));
    return false;
  }
  if (!S_ISDIR(found.st_mode)) {
    error = Problem(path, folder + " is not a folder");
    return false;
  }
  // Making a new entry in a folder needs both write and search permission on it.
  if (::access(folder.c_str(), W_OK | X_OK) == 0) return true;
  error = Problem(path, "its folder " + folder + " cannot be written: " + std::strerror(errno));
  return false;
}

bool OutputFile::WriteAll(const std::string& path, std::string_view bytes, std::string& error) {
  OutputFile file;
  // The first step that fails skips the rest; after a failed Write the destructor closes the
  // descriptor.
  bool ok = file.Open(path, false) && file.Write(bytes) && file.Close();
  if (!ok) error = file.error();
  return ok;
}

bool OutputFile::Open(const std::string& path, bool append) {
  if (file_ >= 0) Close();
  path_ = path;
  error_.clear();
  const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (append ? O_APPEND : O_TRUNC);
  file_ = ::open(path.c_str(), flags, 0644);
  if (file_ < 0) Fail(errno);
  return file_ >= 0;
}

bool OutputFile::Write(std::string_view bytes) {
  if (file_ < 0 || failed()) {
    if (!failed()) error_ = Problem(path_, "the file is not open");
    return false;
  }
  while (!bytes.empty()) {
    ssize_t written = ::write(file_, bytes.data(), bytes.size());
    // A signal came before any byte was written, so the same bytes are tried again.
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      // A return of 0 sets no errno, so it is reported as a full disk.
      Fail(written < 0 ? errno : ENOSPC);
      return false;
    }
    // The system may accept only part: 4 of 10 bytes leaves 6 for the next pass.
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

bool OutputFile::Close() {
  if (file_ >= 0 && ::close(file_) != 0 && !failed()) Fail(errno);
  // Forgotten even when the close failed, so the destructor does not close the same number again.
  file_ = -1;
  return !failed();
}

void OutputFile::Fail(int code) {
  if (error_.empty()) error_ = Problem(path_, std::strerror(code));
}

}  // namespace engine
