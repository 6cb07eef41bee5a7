/*
 * Builds the mixer from the settings on first use and keeps either the result or the failure, so
 * later edits to the settings do not reach it.
 */
#include "engine/audio/AudioMixerAsset.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Debug.h"

namespace engine {

std::shared_ptr<AudioMixer> AudioMixerAsset::mixer() const {
  if (mixer_ || failed_) return mixer_;
  mixer_ = AudioMixer::Create(settings);
  if (!mixer_) {
    // Remembered so that later calls return null at once instead of building and logging again.
    failed_ = true;
    Debug::Log("AudioMixerAsset '" + name() + "': its settings do not make a mixer");
  }
  return mixer_;
}

bool AudioMixerAsset::SetFloat(std::string_view name, float value) {
  std::shared_ptr<AudioMixer> live = mixer();
  return live && live->SetFloat(name, value);
}

bool AudioMixerAsset::GetFloat(std::string_view name, float& value) const {
  std::shared_ptr<AudioMixer> live = mixer();
  return live && live->GetFloat(name, value);
}

}  // namespace engine
