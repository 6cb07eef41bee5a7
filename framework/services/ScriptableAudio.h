#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "framework/services/AudioData.h"

namespace Vandrel::Managers::Audio {

// The sound list: the entry of each AudioID at the index of its value.
class ScriptableAudio : public engine::Asset {
 public:
  // The entries, by AudioID value.
  std::vector<Audio::AudioData>& AudioData() { return audioData; }

  std::vector<Audio::AudioData> audioData;
};

}  // namespace Vandrel::Managers::Audio
