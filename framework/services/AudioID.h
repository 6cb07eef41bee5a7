#pragma once

#include <cstdint>

// The game's sound entries; a value is also the entry's index in the sound list.
enum class AudioID : std::int32_t {
  Collect = 0,
  Music = 1,  // the music loop, playing from start-up
};

// Number of members of AudioID.
inline constexpr int kAudioIDCount = 2;
