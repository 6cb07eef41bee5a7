#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The three kinds of value a saved preference can hold; the order matches PrefValue's.
enum class PrefKind { kInt = 0, kFloat = 1, kString = 2 };

// One saved preference value: an int, a real or a string.
using PrefValue = std::variant<int, float, std::string>;

// Saved preferences by key, in byte order of the keys.
using PrefMap = std::map<std::string, PrefValue, std::less<>>;

// One line of a state dump: the key, its kind and its value written as text.
struct PrefEntry {
  std::string key;
  PrefKind kind = PrefKind::kInt;
  std::string value;

  bool operator==(const PrefEntry&) const = default;
};

// The kind of a value.
inline PrefKind KindOf(const PrefValue& value) {
  return static_cast<PrefKind>(value.index());
}

// The kind's name as saved in the database and shown in dumps: "int", "float" or "string".
std::string_view KindName(PrefKind kind);

// Parses a kind's name; false when the name is none of the three.
bool KindFromName(std::string_view name, PrefKind& kind);

// The value as text: decimal ints, shortest round-trip reals, strings verbatim.
std::string ValueText(const PrefValue& value);

}  // namespace engine
