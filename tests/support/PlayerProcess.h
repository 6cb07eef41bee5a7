#pragma once

#include <grp.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <string>

namespace testsupport {

// The user a test plays the player as when it runs as root: root reads and writes every file
// whatever its permissions say, so a read-only folder only stops an ordinary user.
constexpr uid_t kPlayerUser = 65534;
constexpr gid_t kPlayerGroup = 65534;

// True when file permissions do not stop this process (it runs as root).
inline bool PermissionsDoNotBindUs() {
  return geteuid() == 0;
}

// Hands a file or folder to the player's user (when the tests run as root, where that user is
// someone else); false with `why` when it cannot.
inline bool GiveToPlayer(const std::string& path, std::string& why) {
  if (!PermissionsDoNotBindUs()) return true;
  if (chown(path.c_str(), kPlayerUser, kPlayerGroup) == 0) return true;
  why = "cannot hand " + path + " to the player's user: " + std::strerror(errno);
  return false;
}

// Runs `work` in a child process whose file permissions bind it (as root, the child becomes
// the player's user first) and returns the text `work` gave back; nullopt with `why` when no
// such child can be made (the test should skip with that reason).
inline std::optional<std::string> RunAsPlayer(const std::function<std::string()>& work,
                                              std::string& why) {
  int channel[2];
  if (pipe(channel) != 0) {
    why = std::string("pipe: ") + std::strerror(errno);
    return std::nullopt;
  }
  pid_t child = fork();
  if (child < 0) {
    why = std::string("fork: ") + std::strerror(errno);
    close(channel[0]);
    close(channel[1]);
    return std::nullopt;
  }
  if (child == 0) {
    close(channel[0]);
    std::string answer;
    if (PermissionsDoNotBindUs() &&
        (setgroups(0, nullptr) != 0 || setresgid(kPlayerGroup, kPlayerGroup, kPlayerGroup) != 0 ||
         setresuid(kPlayerUser, kPlayerUser, kPlayerUser) != 0)) {
      answer = std::string("\x01") + "cannot become an ordinary user: " + std::strerror(errno);
    } else {
      answer = work();
    }
    for (size_t sent = 0; sent < answer.size();) {
      ssize_t count = write(channel[1], answer.data() + sent, answer.size() - sent);
      if (count <= 0) break;
      sent += static_cast<size_t>(count);
    }
    _exit(0);
  }
  close(channel[1]);
  std::string answer;
  char buffer[4096];
  for (ssize_t count; (count = read(channel[0], buffer, sizeof buffer)) > 0;) {
    answer.append(buffer, static_cast<size_t>(count));
  }
  close(channel[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    why = "the child process died (status " + std::to_string(status) + ")";
    return std::nullopt;
  }
  if (!answer.empty() && answer[0] == '\x01') {
    why = answer.substr(1);
    return std::nullopt;
  }
  return answer;
}

}  // namespace testsupport
