#include "gameplay/ferries/LineDrawer.h"

#include "gameplay/ferries/ShipController.h"

void LineDrawer::Start() {}

void LineDrawer::OnMouseDown() {}

void LineDrawer::Update() {}

void LineDrawer::UnClick() {}

void LineDrawer::SetNext() {}

void LineDrawer::Move(bool setNext) {}

void LineDrawer::ClearList() {}

void LineDrawer::DestroyWaypoints() {}
