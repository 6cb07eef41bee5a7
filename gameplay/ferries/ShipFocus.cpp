#include "gameplay/ferries/ShipFocus.h"

void ShipFocus::TriggerCam() {}
