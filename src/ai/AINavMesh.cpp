#include "src/ai/AINavMesh.h"

// The navigation driver belongs to the AI subsystem; until it is built pausing is neutral.
void AINavMesh::pauseAI(bool state) {}
