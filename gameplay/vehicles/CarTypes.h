#pragma once

// A car's type. Only Tractor and Compact change behaviour (their places in the line are
// shifted); the other members only label car data.
enum class CarTypes {
  Car = 0,
  Truck = 1,
  Tractor = 2,
  LongTruck = 3,
  Compact = 4,
  Harvester = 5,
};
