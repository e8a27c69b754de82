// On a character: pushes the character sideways off an object it has landed on, for a short
// time, so that characters do not stand on each other's heads.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "engine/physics/physicsTypes.h"
#include "src/prelude.h"

namespace engine {
class Task;
}
class playerController;

class preventCharacterCollisionOnTop : public engine::Behaviour {
  public:
    bool collisionCheckEnabled = true;
    float minTimeToPushCharacter = 1;
    float minDistanceToPushCharacter = 1.5f;
    float pushDownExtraForce = 1;
    LayerMask layerToIgnore;
    float pushForce = 10;
    engine::ForceMode pushForceMode = engine::ForceMode::Force;
    bool showDebugPrint = false;

    bool pushInProcess = false;
    Ref<Rigidbody> mainRigidbody;
    Ref<::playerController> mainPlayerController;
    Ref<Transform> lastTransformDetected;
    engine::TaskHandle updateCoroutine;
    float lastTimeObjectDetected = 0;

    void stopUpdateCoroutine();
    void updateSystemCoroutine();

    void onCollisionEnter(const engine::Collision& collision) override;

  private:
    engine::Task pushTask();
    void stopPush(const char* reason);
};
