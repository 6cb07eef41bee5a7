// Feeds any bytes to the replay reader as a replay file, reading every command it gives until
// it ends or reports a bad line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "app/ReplayReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  app::ReplayReader reader(std::make_unique<std::istringstream>(text), "fuzz.replay");
  app::ReplayStep step;
  while (reader.Next(step)) {
    if (step.seconds < 0 || step.seconds > app::ReplayReader::kMaxSeconds) std::abort();
  }
  if (reader.failure() != app::ReplayFailure::kNone && reader.error().empty()) std::abort();
  return 0;
}
