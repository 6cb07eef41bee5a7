#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/AudioMixerSettings.h"
#include "engine/core/Asset.h"

namespace engine {

class AudioMixer;

// The game's mixer as authored content: its groups and exposed parameters as plain settings,
// and the live mixer built from them the first time it is needed. The game reads and writes
// the exposed parameters by name through this asset; AudioSystem::UseMixer makes the world's
// sources play through its mixer.
class AudioMixerAsset : public Asset {
 public:
  // The groups and exposed parameters, as loaded from content.
  AudioMixerSettings settings;

  // The live mixer, built from `settings` on the first call. nullptr, with a log line naming
  // the asset (once), when the settings do not make a mixer.
  std::shared_ptr<AudioMixer> mixer() const;
  // Sets an exposed parameter (dB for volumes, Hz for cut-offs). False for an unknown name or
  // a mixer that cannot be built.
  bool SetFloat(std::string_view name, float value);
  // Reads an exposed parameter into `value`; false, leaving `value` untouched, when the mixer
  // does not have it.
  bool GetFloat(std::string_view name, float& value) const;

 private:
  mutable std::shared_ptr<AudioMixer> mixer_;
  mutable bool failed_ = false;
};

}  // namespace engine
