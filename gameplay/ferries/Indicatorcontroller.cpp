#include "gameplay/ferries/Indicatorcontroller.h"

#include "gameplay/ferries/ShipController.h"

void Indicatorcontroller::OnEnable() {}

void Indicatorcontroller::LateUpdate() {}
