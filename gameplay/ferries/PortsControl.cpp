#include "gameplay/ferries/PortsControl.h"

#include "gameplay/ferries/PortButton.h"

void PortsControl::Start() {}

void PortsControl::Update() {}

void PortsControl::OpenFromSave() {}

void PortsControl::Unlock(const engine::EventArgsPtr& args) {}
