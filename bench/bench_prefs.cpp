// Speed of the saved preferences: a write-through set, a read from memory, and opening a
// store that holds 1,000 keys. Target: a set of an int takes at most 0.2 ms (median).
#include <benchmark/benchmark.h>
#include <stdlib.h>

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

// One SetInt per iteration, each timed on its own so the median and the slow tail (WAL
// checkpoints) show next to the mean.
void BM_SetInt(benchmark::State& state) {
  BenchFolder folder;
  std::unique_ptr<PrefsStore> store = PrefsStore::Open(folder.Path());
  if (!store) {
    state.SkipWithError("cannot open the store");
    return;
  }
  std::vector<double> micros;
  int value = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    bool saved = store->SetInt("Delivery", ++value);
    auto end = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(saved);
    micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
  }
  std::sort(micros.begin(), micros.end());
  state.counters["median_us"] = micros[micros.size() / 2];
  state.counters["p99_us"] = micros[micros.size() * 99 / 100];
  state.counters["max_us"] = micros.back();
}
BENCHMARK(BM_SetInt)->UseRealTime();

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
