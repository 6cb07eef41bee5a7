#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Object;

// A property animation curves can drive: which object on a scene object owns it, and how to
// read and write its channels (up to four floats: x, y, z or r, g, b, a).
struct AnimatedProperty {
  std::string typeName;                      // "Transform", "GameObject", "CanvasGroup", ...
  std::string name;                          // "localPosition", "active", "alpha", ...
  std::vector<std::string> channels;         // channel names; empty for a single unnamed channel
  std::function<Object*(GameObject&)> find;  // the owner on an object, or nullptr
  std::function<void(Object&, float*)> get;  // reads every channel
  std::function<void(Object&, const float*)> set;  // writes every channel

  // How many channels the property has (1 to 4).
  int channelCount() const { return channels.empty() ? 1 : static_cast<int>(channels.size()); }
  // The index of a named channel, or -1.
  int ChannelIndex(std::string_view channel) const {
    for (size_t i = 0; i < channels.size(); ++i) {
      if (channels[i] == channel) return static_cast<int>(i);
    }
    return -1;
  }
};

}  // namespace engine
