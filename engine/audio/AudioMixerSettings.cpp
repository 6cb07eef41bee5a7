/*
 * Builds the default mixer description in code, through two small helpers that fill one record
 * each.
 */
#include "engine/audio/AudioMixerSettings.h"

namespace engine {
namespace {

// Leaves volume and lowpassCutoff at the struct's defaults, 0 dB and 5000 Hz, so a group made here
// starts with its gain unchanged.
AudioMixerGroupSettings Group(std::string name, std::string parent, bool lowpass) {
  AudioMixerGroupSettings group;
  group.name = std::move(name);
  group.parent = std::move(parent);
  group.lowpass = lowpass;
  return group;
}

AudioMixerParameterSettings Parameter(std::string name, std::string group,
                                      AudioMixerTarget target) {
  AudioMixerParameterSettings parameter;
  parameter.name = std::move(name);
  parameter.group = std::move(group);
  parameter.target = target;
  return parameter;
}

}  // namespace

AudioMixerSettings AudioMixerSettings::Default() {
  AudioMixerSettings settings;
  settings.groups = {
      Group("Master", "", false), Group("Sound", "Master", false),
      Group("Music", "Master", true),  // its cut-off starts open, at 5000 Hz
  };
  // Parameters refer to groups by name only, so renaming a group above means changing it here too.
  settings.parameters = {
      Parameter("SoundVolume", "Sound", AudioMixerTarget::Volume),
      Parameter("MusicVolume", "Music", AudioMixerTarget::Volume),
      Parameter("MusicLowpass", "Music", AudioMixerTarget::LowpassCutoff),
  };
  return settings;
}

}  // namespace engine
