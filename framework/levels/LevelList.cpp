/*
 * Converts the play order to and from its saved JSON text. Reading fills a separate vector and
 * moves it into levels only once every entry has passed. An empty array is accepted, so callers
 * must handle an order without entries.
 */
#include "framework/levels/LevelList.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/prefs/Json.h"

namespace Vandrel::Managers::Scene {

std::string LevelList::ToJson() const {
  return engine::Json::WriteCompact(nlohmann::json{{"levels", levels}});
}

bool LevelList::FromJson(const std::string& text) {
  nlohmann::json parsed;
  if (!engine::Json::TryParse(text, parsed) || !parsed.is_object()) return false;
  auto member = parsed.find("levels");
  if (member == parsed.end() || !member->is_array()) return false;
  std::vector<std::int32_t> read;
  for (const nlohmann::json& entry : *member) {
    if (!entry.is_number_integer()) return false;
    auto value = entry.get<long long>();
    // The wider type lets 2147483648 be refused here rather than wrap round in the narrowing
    // below.
    if (value < 0 || value > std::numeric_limits<std::int32_t>::max()) return false;
    read.push_back(static_cast<std::int32_t>(value));
  }
  levels = std::move(read);
  return true;
}

}  // namespace Vandrel::Managers::Scene
