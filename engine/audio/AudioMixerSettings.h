#pragma once

#include <string>
#include <vector>

namespace engine {

// One group of the mixer: a bus that voices are routed to by name and that feeds its parent.
struct AudioMixerGroupSettings {
  // Unique name voices are routed by, e.g. "Music".
  std::string name;
  // The group this one feeds; empty for the master group, of which there is exactly one.
  std::string parent;
  // Starting gain in dB (0 unchanged, -80 or less silent).
  float volume = 0.0f;
  // Whether the group runs a low-pass filter before its gain.
  bool lowpass = false;
  // Starting cut-off of that filter in Hz.
  float lowpassCutoff = 5000.0f;
};

// What an exposed parameter drives.
enum class AudioMixerTarget {
  Volume,         // the group's gain, in dB
  LowpassCutoff,  // the group's low-pass cut-off, in Hz
};

// A float the game sets by name; it drives one group's gain or low-pass cut-off.
struct AudioMixerParameterSettings {
  // Unique name the game sets and reads, e.g. "MusicVolume".
  std::string name;
  // The group whose value it drives.
  std::string group;
  // Which of the group's values it drives.
  AudioMixerTarget target = AudioMixerTarget::Volume;
};

// Everything a mixer is built from: plain data, so an authored asset can fill it.
struct AudioMixerSettings {
  // The groups; order does not matter, parents are found by name.
  std::vector<AudioMixerGroupSettings> groups;
  // The exposed parameters.
  std::vector<AudioMixerParameterSettings> parameters;

  // The game's mixer: "Master" feeding nothing, "Sound" and "Music" (with a low-pass, open at
  // 5000 Hz) feeding it, and the parameters "SoundVolume", "MusicVolume" and "MusicLowpass".
  static AudioMixerSettings Default();
};

}  // namespace engine
