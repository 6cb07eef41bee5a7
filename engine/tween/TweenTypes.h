#pragma once

namespace engine {

// Registers the tween module's content types: the eases by name.
class TweenTypes {
 public:
  static void Register();
};

}  // namespace engine
