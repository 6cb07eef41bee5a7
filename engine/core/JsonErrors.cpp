/*
 * Strips the leading id only when the message starts with it and a closing "] " follows.
 */
#include "engine/core/JsonErrors.h"

namespace engine {

std::string WithoutExceptionId(const char* what) {
  std::string message = what;
  if (message.rfind("[json.exception.", 0) == 0) {
    std::size_t end = message.find("] ");
    if (end != std::string::npos) message.erase(0, end + 2);
  }
  return message;
}

}  // namespace engine
