#pragma once

// Registers the cars, their lines, sensors, footprints and reactions for content.
void RegisterVehiclesTypes();
