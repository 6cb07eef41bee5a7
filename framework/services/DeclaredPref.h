#pragma once

#include <string>

#include "engine/prefs/PlayerPrefs.h"

// A declared saved preference of type T: its key, its default and the cached value, which
// every set writes through to the saved preferences at once.
template <class T>
class DeclaredPref {
 public:
  // The cached value; reading never touches the saved preferences.
  const T& val() const { return _val; }
  // Caches and saves the value.
  void SetVal(const T& value) {
    _val = value;
    Save();
  }
  // The saved value, or the default when the key is not saved.
  T Stored() const;

  std::string PrefName;
  T DefaultValue{};

 private:
  void Save() const;
  T _val{};
};

template <>
inline std::string DeclaredPref<std::string>::Stored() const {
  return engine::PlayerPrefs::HasKey(PrefName) ? engine::PlayerPrefs::GetString(PrefName)
                                               : DefaultValue;
}
template <>
inline float DeclaredPref<float>::Stored() const {
  return engine::PlayerPrefs::HasKey(PrefName) ? engine::PlayerPrefs::GetFloat(PrefName)
                                               : DefaultValue;
}
template <>
inline int DeclaredPref<int>::Stored() const {
  return engine::PlayerPrefs::HasKey(PrefName) ? engine::PlayerPrefs::GetInt(PrefName)
                                               : DefaultValue;
}
template <>
inline void DeclaredPref<std::string>::Save() const {
  engine::PlayerPrefs::SetString(PrefName, _val);
}
template <>
inline void DeclaredPref<float>::Save() const {
  engine::PlayerPrefs::SetFloat(PrefName, _val);
}
template <>
inline void DeclaredPref<int>::Save() const {
  engine::PlayerPrefs::SetInt(PrefName, _val);
}

// The three declared-preference records.
class PrefStringData : public DeclaredPref<std::string> {
 public:
  void SetString(const std::string& value) { SetVal(value); }
  const std::string& GetStringValue() const { return val(); }
};

class PrefFloatData : public DeclaredPref<float> {
 public:
  void SetFloat(float value) { SetVal(value); }
  float GetFloatValue() const { return val(); }
};

class PrefIntData : public DeclaredPref<int> {
 public:
  void SetInt(int value) { SetVal(value); }
  int GetIntValue() const { return val(); }
};
