// Speed of the saved preferences: a write-through set, a read from memory, and opening a
// store that holds 1,000 keys. Targets: a set of an int takes at most 0.2 ms (median), and
// the slowest of 10,000 sets at most 2 ms (a set never waits for the disk).
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/prefs/PrefsStore.h"

namespace {

using engine::PrefsStore;

// A fresh folder under the system's temporary folder, removed at the end.
class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "ferryport-bench-XXXXXX";
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~BenchFolder() {
    std::error_code error;
    if (!path_.empty()) std::filesystem::remove_all(path_, error);
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// Saves 1,000 keys of the game's kinds: currencies, upgrade levels and prices, and strings.
void FillThousandKeys(PrefsStore& store) {
  for (int i = 0; i < 1000; ++i) {
    std::string index = std::to_string(i);
    switch (i % 3) {
      case 0:
        store.SetInt("Currency" + index, i * 10);
        break;
      case 1:
        store.SetFloat("Upgrade" + index + "Price", i * 1.5f);
        break;
      default:
        store.SetString("Note" + index, R"({"levels":[0,1,2,3,4,5,6,7,8,9]})");
    }
  }
}

double Micros(std::chrono::steady_clock::duration elapsed) {
  return std::chrono::duration<double, std::micro>(elapsed).count();
}

// CPU time of the calling thread so far, in microseconds.
double ThreadMicros() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) * 1e-3;
}

// Median, 99th percentile and largest of the samples, as counters named after `what`.
void Report(benchmark::State& state, const std::string& what, std::vector<double> samples) {
  if (samples.empty()) return;
  std::sort(samples.begin(), samples.end());
  state.counters["median_" + what] = samples[samples.size() / 2];
  state.counters["p99_" + what] = samples[samples.size() * 99 / 100];
  state.counters["max_" + what] = samples.back();
}

// One SetInt per iteration, 10,000 of them, each timed on its own so the median and the slow
// tail show next to the mean: "us" is the time the set took, "cpu_us" the CPU it used (a
// set that waited for the disk, as one that ran a log checkpoint would, shows in the first).
void BM_SetInt(benchmark::State& state) {
  BenchFolder folder;
  std::unique_ptr<PrefsStore> store = PrefsStore::Open(folder.Path());
  if (!store) {
    state.SkipWithError("cannot open the store");
    return;
  }
  std::vector<double> wall, cpu;
  int value = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const double startCpu = ThreadMicros();
    bool saved = store->SetInt("Delivery", ++value);
    cpu.push_back(ThreadMicros() - startCpu);
    wall.push_back(Micros(std::chrono::steady_clock::now() - start));
    benchmark::DoNotOptimize(saved);
  }
  Report(state, "us", wall);
  Report(state, "cpu_us", cpu);
}
BENCHMARK(BM_SetInt)->Iterations(10000)->UseRealTime();

// The floor of the slow tail: 10,000 steps of pure arithmetic as long as a set's median, timed
// the same way. On a busy machine its largest time is the scheduler's, and a set's largest
// time can be no better.
void BM_SetIntFloor(benchmark::State& state) {
  std::vector<double> wall;
  volatile double sink = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    while (Micros(std::chrono::steady_clock::now() - start) < 20) sink = sink + 1;
    wall.push_back(Micros(std::chrono::steady_clock::now() - start));
  }
  Report(state, "us", wall);
}
BENCHMARK(BM_SetIntFloor)->Iterations(10000)->UseRealTime();

void BM_GetIntFromCache(benchmark::State& state) {
  BenchFolder folder;
  std::unique_ptr<PrefsStore> store = PrefsStore::Open(folder.Path());
  if (!store) {
    state.SkipWithError("cannot open the store");
    return;
  }
  FillThousandKeys(*store);
  const std::string key = "Currency501";
  for (auto _ : state) benchmark::DoNotOptimize(store->GetInt(key, -1));
}
BENCHMARK(BM_GetIntFromCache);

void BM_OpenStoreWithThousandKeys(benchmark::State& state) {
  BenchFolder folder;
  FillThousandKeys(*PrefsStore::Open(folder.Path()));
  for (auto _ : state) {
    std::unique_ptr<PrefsStore> store = PrefsStore::Open(folder.Path());
    if (!store || store->Keys().size() != 1000) {
      state.SkipWithError("store did not reopen with its 1,000 keys");
      return;
    }
  }
}
BENCHMARK(BM_OpenStoreWithThousandKeys)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
