// Feeds any bytes to the command-line parser: the input is split at NUL bytes into the
// program's arguments. A refused command line must say why.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/Options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> words{"ferryport"};
  std::string word;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      words.push_back(word);
      word.clear();
    } else {
      word += static_cast<char>(data[i]);
    }
  }
  if (!word.empty()) words.push_back(word);
  std::vector<const char*> argv;
  for (const std::string& w : words) argv.push_back(w.c_str());
  argv.push_back(nullptr);
  app::Options options;
  std::string error;
  bool ok = app::ParseOptions(static_cast<int>(words.size()), argv.data(), options, error);
  if (!ok && error.empty()) std::abort();
  return 0;
}
