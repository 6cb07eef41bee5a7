#pragma once

// The bank of the water that a line, a car, a port or a ferry belongs to. A car of the top
// bank ends its route facing 180 degrees about the vertical axis, one of the bottom bank 0.
enum class ShipSide {
  DownSide = 0,  // the bottom bank
  UpSide = 1,    // the top bank
};
