#pragma once

#include <cstdint>

namespace engine {

// Names one playing voice of a mixer. A voice's slot is reused once it ends, so the id also
// carries the slot's generation: an id of a voice that ended, was stopped or was replaced
// stays harmless and simply reads as not playing.
struct VoiceId {
  // Index of the voice slot in the mixer's pool; -1 for "no voice".
  int slot = -1;
  // Which use of that slot; 0 for "no voice".
  uint32_t generation = 0;

  // True for an id a mixer handed out (it may have ended since).
  bool IsValid() const { return slot >= 0 && generation != 0; }
  // Ids are equal when they name the same use of the same slot.
  bool operator==(const VoiceId&) const = default;
};

}  // namespace engine
