#pragma once

#include <mutex>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"

namespace Vandrel::Utility {

// The dotted full name of a component type ("Vandrel.Managers.MainManager").
template <class T>
std::string DottedTypeName() {
  const std::string& name = engine::TypeOf<T>().fullName;
  std::string dotted;
  dotted.reserve(name.size());
  for (size_t at = 0; at < name.size(); ++at) {
    const bool separator = name.compare(at, 2, "::") == 0;
    dotted += separator ? '.' : name[at];
    if (separator) ++at;
  }
  return dotted;
}

// A component singleton: Instance finds the one T in the loaded scenes, or makes an object
// named "<full type name> (Singleton)" holding a new T. Once the instance has been destroyed
// or the program is quitting, every access searches the scenes again; once the program is
// quitting no new holder is made and callers get nullptr.
template <class T>
class MonoSingleton : public engine::Component {
 public:
  static T* Instance() {
    std::lock_guard<std::mutex> guard(m_Lock);
    if (!m_Instance || m_ShuttingDown) {
      engine::World* world = engine::World::Current();
      if (!world) return nullptr;
      m_Instance = world->FindObjectOfType<T>();
      if (!m_Instance && !world->quitting()) {
        engine::GameObject* holder = world->CreateObject(DottedTypeName<T>() + " (Singleton)");
        m_Instance = holder->AddComponent<T>();
        m_ShuttingDown = false;
      }
    }
    return m_Instance.get();
  }

  void OnDestroy() override { m_ShuttingDown = true; }
  void OnApplicationQuit() override { m_ShuttingDown = true; }

  // Whether the next access will search again (for tests and shutdown checks).
  static bool ShuttingDown() { return m_ShuttingDown; }

 private:
  static inline bool m_ShuttingDown = false;
  static inline std::mutex m_Lock;
  static inline engine::Handle<T> m_Instance;
};

}  // namespace Vandrel::Utility
