/*
 * Applies an active state to a chosen object, or to its own object if none is assigned, and
 * records it for the next toggle.
 */
#include "src/core/behaviours/visual/setGameObjectActiveState.h"

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"

void setGameObjectActiveState::start() {
    if (!objectToActive) objectToActive = &sceneObject();
    // Reading the real state first makes the first toggle flip what the scene shows.
    objectActive = objectToActive->activeSelf();
    if (setInitialState) setActiveState(initialState);
}

void setGameObjectActiveState::setActiveState(bool state) {
    objectActive = state;
    // The fallback also covers calls that arrive before `start`.
    SceneObject* target = objectToActive ? objectToActive.get() : &sceneObject();
    if (target->activeSelf() != state) target->setActive(state);
}

const engine::MessageTable* setGameObjectActiveState::messageTable() const {
    using S = setGameObjectActiveState;
    static const engine::MessageTable table = engine::MessageTable()
                                                  .add("setActiveState", &S::setActiveState)
                                                  .add("changeActiveState", &S::changeActiveState);
    return &table;
}
