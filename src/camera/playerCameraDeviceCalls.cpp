#include "src/camera/playerCamera.h"

// The rig's pause switch belongs to the camera rig itself; until the rig is built the call is
// neutral.
void playerCamera::pauseOrPlayCamera(bool) {}
