#pragma once

#include <string>

namespace engine {

// The message of a JSON library exception without its leading id: nlohmann's messages start
// with "[json.exception.parse_error.101] ", which helps nobody reading the log or a content
// error. Other messages come back unchanged.
std::string WithoutExceptionId(const char* what);

}  // namespace engine
