// The arrow beside an arrow template's projectile: in flight it pulls the arrow down and turns its
// nose along its velocity; on a hit it sticks the arrow into the object (into the nearest body
// part of a character), lets it bounce off or drop on obstacle surfaces, hands it to the
// character's remover of stuck projectiles and slides it a little deeper into a body.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/combat/bow/bowSystem.h"
#include "src/prelude.h"

namespace engine {
class Task;
}
class projectileSystem;
class spawnObject;

class arrowProjectile : public engine::Behaviour {
  public:
    bool rotateArrowWithGravity = true;
    float gravityForceRotationSpeed = 5;
    float extraRotationAmount = 0;
    std::string movingObjectsTag = "moving";
    bool useGravityOnArrow = true;
    float gravityForceDownAmount = 5;
    float adjustToSurfaceSpeed = 4;
    float offsetOnCharacterBodyParent = 0.15f;
    float attachProjectileToSurfaceOffset = 0.5f;
    bool useEventOnArrowImpact = false;
    Event<> eventOnArrowImpact;
    Event<> eventToDropArrowPickupOnBounce;
    bool showDebugPrint = false;
    Ref<projectileSystem> mainProjectileSystem;
    Ref<Rigidbody> mainRigidbody;
    Ref<::spawnObject> mainSpawnObject;
    Quaternion targetRotation;
    bool applyArrowForces = true;
    bool checkSurfaceTypeDetected = false;
    std::vector<bowSystem::arrowSurfaceTypeInfo> arrowSurfaceTypeInfoList;
    float currentArrowDownForce = 1;

    // Whether the last hit attached the arrow to a body part (for tests and diagnostics).
    bool attachedToBodyPart = false;

    void awake() override;
    void onEnable() override;
    void fixedUpdate() override;

    void checkObjectDetected(SceneObject* objectDetected);
    void resetProjectile();
    void setNewArrowDownForce(float value) { currentArrowDownForce = value; }
    void setArrowSurfaceTypeInfoList(const std::vector<bowSystem::arrowSurfaceTypeInfo>& list) {
        arrowSurfaceTypeInfoList = list;
        checkSurfaceTypeDetected = true;
    }
    void disableCheckSurfaceTypeDetected() { checkSurfaceTypeDetected = false; }
    void stopAdjustArrowToSurfaceDetectedCoroutine();

    const engine::MessageTable* messageTable() const override;

  private:
    engine::Task adjustArrowToSurfaceDetected();
    engine::TaskHandle adjustArrowCoroutine;
};
