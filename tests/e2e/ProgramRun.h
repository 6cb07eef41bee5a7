#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "support/PlayerProcess.h"

namespace e2e {

// A temporary folder for runs of the program, removed afterwards. Runs keep their saved
// preferences in <folder>/data and their output in <folder>/out.txt.
class ProgramRun : public ::testing::Test {
 protected:
  ProgramRun() {
    char pattern[] = "/tmp/ferryport-e2e-XXXXXX";
    folder = mkdtemp(pattern);
  }
  ~ProgramRun() override { std::filesystem::remove_all(folder); }

  // Runs the program with the arguments; returns its exit code.
  int Run(const std::string& arguments) { return RunCommand(Command(arguments)); }

  // Runs the program as the player's own user, whom file permissions bind even when the
  // tests run as root; nullopt with `why` when no such run can be made.
  std::optional<int> RunAsPlayer(const std::string& arguments, std::string& why) {
    std::filesystem::remove(folder + "/out.txt");
    chmod(folder.c_str(), 0777);  // the player may write the run's output here
    const std::string command = Command(arguments);
    std::optional<std::string> code =
        testsupport::RunAsPlayer([&] { return std::to_string(RunCommand(command)); }, why);
    if (!code) return std::nullopt;
    return std::stoi(*code);
  }

  // The program's command line, with <folder>/data for its saved preferences.
  std::string Command(const std::string& arguments) const {
    return std::string(FERRYPORT_BINARY) + " --data-dir " + folder + "/data " + arguments + " > " +
           folder + "/out.txt 2>&1";
  }
  static int RunCommand(const std::string& command) {
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string Write(const std::string& name, const std::string& text) {
    std::string path = folder + "/" + name;
    std::ofstream(path) << text;
    return path;
  }
  std::string Output() {
    std::ifstream file(folder + "/out.txt");
    return std::string(std::istreambuf_iterator<char>(file), {});
  }

  std::string folder;
};

}  // namespace e2e
