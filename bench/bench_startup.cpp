// Start-up of the program beside its floor, each run as its own process under SDL's offscreen
// driver with Mesa's software GL: from launch to the first frame that shows the level, as the
// program tells it (its tear-down is left out)
// (ferryport --until-level-shown) or, for the floor, to the one frame of a minimal SDL2
// program with a 540 x 960 OpenGL 3.3 window (and of that program once it has drawn one
// triangle with one program of its own); with the shader cache warm and with it disabled. Counters
// give each run's peak resident memory. Targets: the game's first frame with the level at most
// twice the floor's time (warm cache), its peak memory at most 1.4 times the floor's.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

// When the program said it showed its frame ("... at N us", microseconds since the epoch, the
// last such line of its output), or -1.
long long ShownAt(const std::string& output) {
  std::ifstream file(output);
  std::string line;
  long long shown = -1;
  while (std::getline(file, line)) {
    const size_t at = line.rfind(" at ");
    long long value = 0;
    if (at != std::string::npos && std::sscanf(line.c_str() + at, " at %lld us", &value) == 1) {
      shown = value;
    }
  }
  return shown;
}

// Runs a program to its end with extra environment; `seconds` runs from the launch to the
// frame the program says it has shown, so its tear-down is left out. False when it cannot be
// run, fails or does not say.
bool RunOnce(const std::vector<std::string>& command, const std::vector<std::string>& extra,
             double& seconds, long& peakKiB) {
  std::vector<std::string> environment = extra;
  for (char** at = environ; *at; ++at) environment.emplace_back(*at);
  std::vector<char*> argv, envp;
  for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  for (const std::string& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
  argv.push_back(nullptr);
  envp.push_back(nullptr);
  const std::string output =
      (std::filesystem::temp_directory_path() / ("ferryport-startup-" + std::to_string(getpid())))
          .string();
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::system_clock::now();
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &quiet, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&quiet);
  if (spawned != 0) return false;
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child) return false;
  const long long shown = ShownAt(output);
  std::filesystem::remove(output);
  const long long launched =
      std::chrono::duration_cast<std::chrono::microseconds>(start.time_since_epoch()).count();
  seconds = static_cast<double>(shown - launched) / 1e6;
  peakKiB = usage.ru_maxrss;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 && shown > 0;
}

void Measure(benchmark::State& state, const std::vector<std::string>& command, bool coldCache) {
  std::vector<std::string> environment = {"SDL_VIDEODRIVER=offscreen"};
  if (coldCache) environment.push_back("MESA_SHADER_CACHE_DISABLE=true");
  double seconds = 0;
  long peak = 0, largest = 0;
  if (!RunOnce(command, environment, seconds, peak)) {  // also warms the shader cache
    state.SkipWithError("the program did not run");
    return;
  }
  for (auto _ : state) {
    if (!RunOnce(command, environment, seconds, peak)) {
      state.SkipWithError("the program did not run");
      return;
    }
    state.SetIterationTime(seconds);
    largest = std::max(largest, peak);
  }
  state.counters["peak_MiB"] = static_cast<double>(largest) / 1024.0;
}

// Each start-up case runs with the shader cache warm (0) and disabled (1), timed by the runs.
void WarmAndCold(benchmark::internal::Benchmark* startup) {
  startup->Arg(0)
      ->Arg(1)
      ->ArgName("cold")
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->Iterations(7);
}

void BM_FloorWindow(benchmark::State& state) {
  Measure(state, {FERRYPORT_FLOOR_WINDOW}, state.range(0) != 0);
}
BENCHMARK(BM_FloorWindow)->Apply(WarmAndCold);

// The window floor plus one linked program and one drawn triangle: what software GL costs once
// a program draws anything, in time and in memory.
void BM_FloorFirstDraw(benchmark::State& state) {
  Measure(state, {FERRYPORT_FLOOR_FIRST_DRAW}, state.range(0) != 0);
}
BENCHMARK(BM_FloorFirstDraw)->Apply(WarmAndCold);

void BM_GameToFirstLevelFrame(benchmark::State& state) {
  const std::string data = std::filesystem::temp_directory_path() / "ferryport-bench-startup";
  Measure(state, {FERRYPORT_BINARY, "--data-dir", data, "--until-level-shown"},
          state.range(0) != 0);
  std::error_code error;
  std::filesystem::remove_all(data, error);
}
BENCHMARK(BM_GameToFirstLevelFrame)->Apply(WarmAndCold);

}  // namespace
