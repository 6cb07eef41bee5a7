#pragma once

// Registers every gameplay type for content (after the framework's own), and wires the
// framework's fields that name gameplay classes. Later calls do nothing.
void RegisterGameplayTypes();
