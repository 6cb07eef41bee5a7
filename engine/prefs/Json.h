#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

// The game's JSON reader and writer: compact text out, and parsing that never throws.
class Json {
 public:
  // Deepest nesting of arrays and objects that TryParse accepts.
  static constexpr int kMaxDepth = 512;

  // The value as compact text with no spaces or line breaks, e.g. {"levels":[0,1,2]}. Strings
  // that are not valid UTF-8 have their bad bytes replaced by U+FFFD.
  static std::string WriteCompact(const nlohmann::json& value);

  // Parses `text` into `out`; false (with `error` set when given, and `out` unchanged) for
  // empty, malformed, too deeply nested or non-UTF-8 text. Never throws.
  static bool TryParse(std::string_view text, nlohmann::json& out, std::string* error = nullptr);

  // Reads and parses the file at `path`; false with `error` naming the file on failure.
  static bool ReadFile(const std::string& path, nlohmann::json& out, std::string* error = nullptr);
};

}  // namespace engine
