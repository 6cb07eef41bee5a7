#pragma once

// Registers the camera rig, the follow camera and the background colours for content.
void RegisterSceneryTypes();
