#include "gameplay/ferries/PortButton.h"

void PortButton::OnSceneLoadComplete() {}

void PortButton::CheckUnlock(const engine::EventArgsPtr& args) {}

void PortButton::UnlockPort(const engine::EventArgsPtr& args) {}

void PortButton::UnlockDirectly() {}

void PortButton::OpenPort(int index) {}
