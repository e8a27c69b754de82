// A power of two shots: each marks an object, and once both are marked they are pulled toward
// each other, without gravity, until they touch or a time runs out. An object that cannot take
// forces (a wall) stays put and the other is pulled to the point marked on it.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "engine/physics/physicsTypes.h"
#include "engine/physics/raycastHit.h"
#include "src/prelude.h"

namespace engine {
class Task;
class ParticleSystem;
}  // namespace engine
class otherPowers;
class checkCollisionType;

class joinObjectsPower : public engine::Behaviour {
  public:
    bool powerEnabled = true;
    float joinObjectsForce = 40;
    float timeToRemoveJoin = 5;
    float extraForceOnVehicles = 1;
    bool useForceMode = false;
    engine::ForceMode forceModeObject1 = engine::ForceMode::Force;
    engine::ForceMode forceModeObject2 = engine::ForceMode::Force;
    Ref<otherPowers> powersManager;
    LayerMask layer;
    Ref<engine::Transform> mainCameraTransform;
    Ref<SceneObject> impactParticles;
    Ref<SceneObject> playerGameObject;

    // Run-time state.
    bool joinObjects = false;
    Ref<engine::Transform> joinObject1;
    Ref<engine::Transform> joinObject2;
    bool joinKinematic1 = false;
    bool joinKinematic2 = false;
    Vector3 joinPosition1;
    Vector3 joinPosition2;
    Ref<SceneObject> joinParticles1;
    Ref<SceneObject> joinParticles2;
    Ref<engine::ParticleSystem> particles1;
    Ref<engine::ParticleSystem> particles2;
    Vector3 joinDirection1;
    Vector3 joinDirection2;
    Vector3 heading1;
    Vector3 heading2;
    Ref<checkCollisionType> currentCheckCollisionType1;
    Ref<checkCollisionType> currentCheckCollisionType2;
    Ref<Rigidbody> currentRigidbody1;
    Ref<Rigidbody> currentRigidbody2;
    bool currentRigidbody1IsVehicle = false;
    bool currentRigidbody2IsVehicle = false;
    float lastTimeJoined = 0;
    engine::RaycastHit hit;

    void activatePower();
    void updateSystem();
    void removeObjectsjoin();
    void addForce(Vector3 direction, Rigidbody* rigidbodyAffected,
                  engine::ForceMode forceModeToUsse, bool isVehicle);
    engine::Task updateSystemCoroutine();
    void stopUpdateCoroutine();

    const engine::MessageTable* messageTable() const override;

  private:
    // Marks the object hit as the first or second one, with its effect.
    void markObject(bool first);

    engine::TaskHandle updateCoroutine;
    // Contact watchers this power added (only those are removed when the join ends).
    bool collisionCheckersAdded = false;
};
