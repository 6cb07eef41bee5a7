#pragma once

// A ferry's deck size, matched against a port's parking slots.
enum class ParkSizes {
  s9x5 = 0,  // the big ferry
  s5x3 = 1,  // the small ferry
};
