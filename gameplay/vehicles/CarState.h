#pragma once

// The state of a car's or a ferry's route follower; the menus read it to know whether a
// ferry is still under way.
enum class CarState {
  Moving = 0,    // a queue step, a plain move or a route is under way
  CanMove = 1,   // the way ahead was clear at the press, or the route's end was judged
  CantMove = 2,  // the way ahead was blocked at the press
  Selected = 3,  // never set
};
