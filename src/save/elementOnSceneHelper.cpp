#include "src/save/elementOnSceneHelper.h"

// The scene-element manager takes these requests over when it registers the element.
void elementOnSceneHelper::setNewInstantiatedElementOnSceneManagerIngameWithInfo() {
    registeredAsNewInstantiatedElement = true;
}

void elementOnSceneHelper::setStatsSearchingByInfo(int newScene, int newID) {
    statsSearchingScene = newScene;
    statsSearchingID = newID;
}
