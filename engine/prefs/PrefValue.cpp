/*
 * Converts preference values and their kinds to text, with KindFromName searching KindName's own
 * output so that both directions share one spelling.
 */
#include "engine/prefs/PrefValue.h"

#include <charconv>

namespace engine {

std::string_view KindName(PrefKind kind) {
  switch (kind) {
    case PrefKind::kInt:
      return "int";
    case PrefKind::kFloat:
      return "float";
    case PrefKind::kString:
      return "string";
  }
  return "?";
}

bool KindFromName(std::string_view name, PrefKind& kind) {
  for (PrefKind candidate : {PrefKind::kInt, PrefKind::kFloat, PrefKind::kString}) {
    if (KindName(candidate) == name) {
      kind = candidate;
      return true;
    }
  }
  return false;
}

std::string ValueText(const PrefValue& value) {
  if (const std::string* text = std::get_if<std::string>(&value)) return *text;
  // Neither branch can overflow this: the longest int, "-2147483648", takes 11 characters and a
  // shortest-form float about 15. std::to_chars writes no terminator, so result.ptr marks the end.
  char buffer[32];
  std::to_chars_result result =
      std::holds_alternative<int>(value)
          ? std::to_chars(buffer, buffer + sizeof buffer, std::get<int>(value))
          : std::to_chars(buffer, buffer + sizeof buffer, std::get<float>(value));
  return std::string(buffer, result.ptr);
}

}  // namespace engine
