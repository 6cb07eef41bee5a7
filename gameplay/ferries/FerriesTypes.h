#pragma once

// Registers the ferries, their routes, the ports, the purchase panels and the delivery
// counter for content.
void RegisterFerriesTypes();
