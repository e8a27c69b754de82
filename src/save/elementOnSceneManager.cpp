/*
 * Makes the scene-element manager reachable through one static reference. Waking the component and
 * the "getComponentInstance" message both run the same registration, and Instance() only reads its
 * result.
 */
#include "src/save/elementOnSceneManager.h"

#include "engine/core/messageTable.h"
#include "src/core/managers/sceneManagerRegistration.h"

engine::Ref<elementOnSceneManager> elementOnSceneManager::_elementOnSceneManagerInstance;

// Neither searches for nor creates a manager, so the result is null while the reference is empty.
elementOnSceneManager* elementOnSceneManager::Instance() {
    return _elementOnSceneManagerInstance.get();
}

void elementOnSceneManager::getComponentInstance() {
    registerSceneManagerInstance(*this, _elementOnSceneManagerInstance, instanceInitialized);
}

void elementOnSceneManager::awake() {
    getComponentInstance();
}

const engine::MessageTable* elementOnSceneManager::messageTable() const {
    static const engine::MessageTable table = engine::MessageTable().add(
        "getComponentInstance", &elementOnSceneManager::getComponentInstance);
    return &table;
}
