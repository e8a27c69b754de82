// On a particle effect: reports what its particles hit, the first hit point and the object, to
// scene-bound callbacks, optionally only for some layers and up to a number of hits.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class particleCollisionDetection : public engine::Behaviour {
  public:
    // One particle's hit on an object.
    struct particleCollisionEvent {
        Vector3 intersection;
        Vector3 normal;
        Vector3 velocity;
    };

    bool detectionEnabled = true;
    bool useLayermaskOnObjectsDetected = false;
    LayerMask layermaskToCheck;
    bool useCollisionMaxAmount = false;
    int collisionMaxAmount = 0;
    // The particles watched.
    Ref<Component> mainParticleSystem;
    bool debugCollisionPrintActive = false;
    int currentCollisionCounter = 0;
    bool useEventOnCollision = true;
    Event<Vector3> eventOnCollision;
    bool useEventOnCollisionWithGameObject = false;
    Event<SceneObject*> eventOnCollisionWithGameObject;
    std::vector<particleCollisionEvent> collisionEvents;

    // A particle of the watched effect hit `other`; `hits` are that object's hit records.
    void onParticleCollision(SceneObject& other, const std::vector<particleCollisionEvent>& hits);
    void setDetectionEnabledState(bool state) { detectionEnabled = state; }

    const engine::MessageTable* messageTable() const override;
};
