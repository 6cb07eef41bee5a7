#pragma once

// Whether the player may draw a route for a ferry: only CanMove allows it.
enum class ShipStates {
  Moving = 0,    // moving along waypoints
  CanMove = 1,   // routable (after a zoom-out)
  CantMove = 2,  // not routable (after a zoom-in)
  InPort = 3,    // never set
};
