#pragma once

#include <string>

namespace Vandrel::Data {

// One authored entry of a keyed list: a key and the value stored under it.
template <class T>
struct DictionaryData {
  std::string key;
  T value{};

  // Nothing to release; kept for the code that calls it.
  void Dispose() {}
};

}  // namespace Vandrel::Data
