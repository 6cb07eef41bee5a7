#include "gameplay/vehicles/QueueScriptable.h"

void QueueScriptable::AddCarsToList() {}
