/*
 * Reads and switches a row's visibility; a row without a button object counts as hidden and
 * ignores switching.
 */
#include "src/items/crafting/craftingObjectButtonInfo.h"

#include "engine/core/sceneObject.h"

bool craftingObjectButtonInfo::shown() const {
    return buttonGameObject && buttonGameObject->activeSelf();
}

void craftingObjectButtonInfo::setShown(bool state) {
    if (buttonGameObject && buttonGameObject->activeSelf() != state)
        buttonGameObject->setActive(state);
}
