#include "gameplay/vehicles/StackFollow.h"

void StackFollow::Update() {}
