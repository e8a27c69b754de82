/*
 * Wraps a pooled object's spawn and despawn with events and overridable steps, and hands its root
 * back to the pooling system. Both paths are gated by usePoolingEnabled, which the enable and
 * disable requests change.
 */
#include "src/core/pooling/QRN_PoolingElement.h"

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "src/core/pooling/QRN_PoolingSystem.h"

void QRN_PoolingElement::spawnPoolObject() {
    if (!usePoolingEnabled) return;
    checkEventOnSpawn();
    checkObjectStateAfterSpawn();
}

void QRN_PoolingElement::despawnPoolObject() {
    if (!usePoolingEnabled) return;
    // The step and the events run before the return to the pool, because that return deactivates
    // the root; listeners still find the object as it was in use.
    checkObjectStateBeforeDespawn();
    checkEventOnDespawn();
    if (SceneObject* root = mainPoolGameObject.get()) {
        QRN_PoolingSystem::Despawn(root);
    } else {
        engine::Debug::logWarning("WARNING: the pooling element on " + name() +
                                      " has no main pool object to return to the pool",
                                  this);
    }
}

void QRN_PoolingElement::checkEventOnSpawn() {
    if (useEventOnSpawn) eventOnSpawn.invoke();
}

void QRN_PoolingElement::checkEventOnDespawn() {
    if (useEventOnDespawn) eventOnDespawn.invoke();
}

void QRN_PoolingElement::checkEventsOnEnableOrDisablePoolingManagementOnObject(bool state) {
    // The flag changes before the events, so a listener that spawns or despawns through this
    // element already meets the new state.
    usePoolingEnabled = state;
    if (state) {
        eventToEnablePoolManagement.invoke();
    } else {
        eventToDisablePoolManagement.invoke();
    }
}

void QRN_PoolingElement::setUsePoolingEnabledStateFromEditor(bool state) {
    setUsePoolingEnabledState(state);
    updateComponent();
}

void QRN_PoolingElement::checkEventsOnEnableOrDisablePoolingManagementOnObjectFromEditor(
    bool state) {
    checkEventsOnEnableOrDisablePoolingManagementOnObject(state);
    updateComponent();
}

const engine::MessageTable* QRN_PoolingElement::messageTable() const {
    using E = QRN_PoolingElement;
    // Built on the first call and shared by all instances. The virtual methods are held as member
    // pointers, so a message sent to a derived element reaches its override.
    static const engine::MessageTable table =
        engine::MessageTable()
            .add("spawnPoolObject", &E::spawnPoolObject)
            .add("despawnPoolObject", &E::despawnPoolObject)
            .add("setUsePoolingEnabledState", &E::setUsePoolingEnabledState)
            .add("checkEventsOnEnableOrDisablePoolingManagementOnObject",
                 &E::checkEventsOnEnableOrDisablePoolingManagementOnObject)
            .add("setPositionToSpawn", &E::setPositionToSpawn);
    return &table;
}
