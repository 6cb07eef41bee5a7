/*
 * Turns JSON text into values and back, reporting bad input through return values. ReadFile loads
 * the whole file and hands it to TryParse, which checks the nesting depth before the parser builds
 * anything. Error texts gain detail on the way out: TryParse gives the reason and ReadFile puts
 * the path in front.
 */
#include "engine/prefs/Json.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/JsonErrors.h"

namespace engine {
namespace {

void SetError(std::string* error, std::string message) {
  if (error) *error = std::move(message);
}

// The byte offset where nesting first exceeds `maxDepth`, or npos. Checked before parsing so
// hostile input cannot build a value too deep to print or compare without running out of stack.
std::size_t TooDeepAt(std::string_view text, int maxDepth) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      // The character after a backslash is skipped, so an escaped quote does not end the string.
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // With maxDepth 2, the text [[[ returns offset 2, the third bracket.
      if (++depth > maxDepth) return i;
    } else if (c == ']' || c == '}') {
      // A stray closer can take this below zero; the parser rejects such text afterwards.
      --depth;
    }
  }
  return std::string_view::npos;
}

bool ReadWholeFile(const std::string& path, std::string& text, std::string& error) {
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) {
    error = std::strerror(errno);
    return false;
  }
  char buffer[65536];
  std::size_t count;
  while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) text.append(buffer, count);
  // fread returns 0 both at the end and on failure, so ferror is needed to tell a partial read
  // from a complete one.
  if (std::ferror(file.get())) {
    error = std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace

std::string Json::WriteCompact(const nlohmann::json& value) {
  try {
    // Indent -1 keeps the output on one line, and false leaves non-ASCII characters unescaped.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  } catch (const std::exception& exception) {
    Debug::Log(std::string("Cannot write JSON: ") + exception.what());
    return {};
  }
}

bool Json::TryParse(std::string_view text, nlohmann::json& out, std::string* error) {
  std::size_t tooDeep = TooDeepAt(text, kMaxDepth);
  if (tooDeep != std::string_view::npos) {
    SetError(error, "nested deeper than " + std::to_string(kMaxDepth) + " levels at byte " +
                        std::to_string(tooDeep));
    return false;
  }
  try {
    // Parsed into a local first, so a throw leaves out untouched.
    nlohmann::json parsed = nlohmann::json::parse(text.begin(), text.end());
    out = std::move(parsed);
    return true;
  } catch (const nlohmann::json::exception& exception) {
    SetError(error, WithoutExceptionId(exception.what()));
  } catch (const std::exception& exception) {
    SetError(error, exception.what());
  }
  return false;
}

bool Json::ReadFile(const std::string& path, nlohmann::json& out, std::string* error) {
  std::string text;
  std::string reason;
  if (!ReadWholeFile(path, text, reason)) {
    SetError(error, path + ": cannot read the file: " + reason);
    return false;
  }
  if (TryParse(text, out, &reason)) return true;
  SetError(error, path + ": " + reason);
  return false;
}

}  // namespace engine
