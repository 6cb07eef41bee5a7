/*
 * Writes each announced change and each confirmation as one line of JSON to a file named by an
 * environment variable. Setting, Deleting, DeletingAll and Saved all go through Append, which
 * hands the bytes to the system unbuffered. The object owns the descriptor from FromEnvironment
 * until its destructor closes it.
 */
#include "engine/prefs/SaveLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"

namespace engine {

std::unique_ptr<SaveLog> SaveLog::FromEnvironment() {
  const char* path = std::getenv(kVariable);
  if (!path || !*path) return nullptr;
  // O_APPEND puts every write at the file's current end, so lines already there are kept.
  const int file = ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (file < 0) {
    Debug::Log(std::string("Cannot open the save journal ") + path + " (" + std::strerror(errno) +
               ")");
    return nullptr;
  }
  return std::unique_ptr<SaveLog>(new SaveLog(file));
}

SaveLog::~SaveLog() {
  ::close(file_);
}

void SaveLog::Setting(std::string_view key, const PrefValue& value) {
  nlohmann::json line = {
      {"set", key}, {"kind", KindName(KindOf(value))}, {"value", ValueText(value)}};
  // With its default handler, dump would throw on bytes that are not valid UTF-8; here they are
  // replaced.
  Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void SaveLog::Deleting(std::string_view key) {
  Append(nlohmann::json({{"delete", key}})
             .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void SaveLog::DeletingAll() {
  Append(R"({"deleteAll":true})");
}

void SaveLog::Saved() {
  Append(R"({"saved":true})");
}

// The whole line, straight to the file: a kill leaves no line waiting in a buffer.
void SaveLog::Append(const std::string& line) {
  const std::string text = line + "\n";
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t wrote = ::write(file_, text.data() + done, text.size() - done);
    // A signal interrupted the call before any byte went out, so the same part is tried again.
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return;
    done += static_cast<size_t>(wrote);
  }
}

}  // namespace engine
