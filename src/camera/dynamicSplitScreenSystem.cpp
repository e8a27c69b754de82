#include "src/camera/dynamicSplitScreenSystem.h"

#include "engine/core/sceneObject.h"

// Stores the state and the two players and switches the component; the camera work itself
// belongs to the camera subsystem.
void dynamicSplitScreenSystem::setDynamicSplitScreenActiveState(bool state, SceneObject* player1,
                                                                SceneObject* player2,
                                                                bool creatingCharactersOnEditor) {
    dynamicSplitScreenActive = state;
    player1Object = player1;
    player2Object = player2;
    setEnabled(state);
}

void dynamicSplitScreenSystem::setDynamicSplitScreenActiveState(bool state) {
    dynamicSplitScreenActive = state;
    setEnabled(state);
}
