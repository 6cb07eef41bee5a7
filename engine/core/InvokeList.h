#pragma once

#include <string>
#include <vector>

namespace engine {

class Component;

// The delayed calls by name of one world (Component::Invoke and InvokeRepeating), in the
// order they were asked for: each calls its method once its game time is due, once or
// again every `repeat` seconds, until it is cancelled or its component goes.
class InvokeList {
 public:
  // Calls `method` on `owner` at game time `due`, then every `repeat` seconds if positive.
  void Add(Component* owner, const std::string& method, double due, float repeat);
  // Makes the calls due at game time `now`.
  void Run(double now);
  // Cancels the owner's calls of `method` (every call of the owner when nullptr).
  void Cancel(Component* owner, const std::string* method);
  // Whether the owner has a pending call of `method` (of any method when nullptr).
  bool Has(const Component* owner, const std::string* method) const;
  // Forgets cancelled calls (after destroys).
  void Purge();

 private:
  struct Record {
    Component* owner;
    std::string method;
    double due;
    float repeat;  // > 0 for a repeating call
    bool cancelled = false;
  };

  std::vector<Record> invokes_;
};

}  // namespace engine
