// An optional component on a pooled template: it lets the template react to being spawned and
// despawned (callback lists and two overridable steps) and returns its own root to the pool.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class QRN_PoolingElement : public engine::Behaviour {
  public:
    // While false, spawn and despawn requests through the element do nothing.
    bool usePoolingEnabled = true;
    // The object returned to the pool: the pooled instance's root.
    Ref<SceneObject> mainPoolGameObject;
    // Stored by the setters; nothing reads them.
    Vector3 currentPositionToSpawn;
    Quaternion currentRotationToSpawn;
    bool useEventOnSpawn = false;
    Event<> eventOnSpawn;
    bool useEventOnDespawn = false;
    Event<> eventOnDespawn;
    Event<> eventToEnablePoolManagement;
    Event<> eventToDisablePoolManagement;

    // Called on an instance just taken from the pool: the spawn events, then the after-spawn step.
    virtual void spawnPoolObject();
    // The before-despawn step, the despawn events, then `mainPoolGameObject` goes to the pool.
    virtual void despawnPoolObject();
    // Steps for derived elements; nothing in the base class.
    virtual void checkObjectStateBeforeDespawn() {}
    virtual void checkObjectStateAfterSpawn() {}

    void checkEventOnSpawn();
    void checkEventOnDespawn();

    void setUsePoolingEnabledState(bool state) { usePoolingEnabled = state; }
    // Switches pooling for the element and raises the matching list.
    void checkEventsOnEnableOrDisablePoolingManagementOnObject(bool state);
    void setPositionToSpawn(Vector3 newPosition) { currentPositionToSpawn = newPosition; }
    void setRotationToSpawn(Quaternion newRotation) { currentRotationToSpawn = newRotation; }

    // Editor variants: the same as their namesakes (the editor refresh does nothing here).
    void setUsePoolingEnabledStateFromEditor(bool state);
    void checkEventsOnEnableOrDisablePoolingManagementOnObjectFromEditor(bool state);
    void updateComponent() {}

    const engine::MessageTable* messageTable() const override;
};
