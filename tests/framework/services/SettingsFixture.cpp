/*
 * Turns event arguments into the text that Record adds after an event's name, with a leading
 * space; null or other argument types give an empty string.
 */
#include "tests/framework/services/SettingsFixture.h"

#include "framework/events/BoolArgs.h"
#include "framework/events/IntArgs.h"

namespace Vandrel::Testing {

std::string SettingsFixture::Payload(const engine::EventArgsPtr& args) {
  if (auto flag = std::dynamic_pointer_cast<Managers::Events::BoolArgs>(args)) {
    return flag->value ? " true" : " false";
  }
  if (auto number = std::dynamic_pointer_cast<Managers::Events::IntArgs>(args)) {
    return " " + std::to_string(number->value);
  }
  return "";
}

}  // namespace Vandrel::Testing
