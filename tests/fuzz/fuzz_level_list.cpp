// Feeds any bytes to the saved play-order reader: it must accept or refuse them without a
// crash, and whatever it accepts must write out as text it reads back to the same order.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "framework/levels/LevelList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using Vandrel::Managers::Scene::LevelList;
  LevelList list;
  if (!list.FromJson(std::string(reinterpret_cast<const char*>(data), size))) return 0;
  LevelList again;
  if (!again.FromJson(list.ToJson()) || again.levels != list.levels) std::abort();
  return 0;
}
