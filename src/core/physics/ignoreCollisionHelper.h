// On an object with a collider: makes the physics engine ignore contacts with objects of given
// layers or tags as they touch it, remembers them, and restores the contacts later, at once or
// after a delay.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

namespace engine {
class Task;
}

class ignoreCollisionHelper : public engine::Behaviour {
  public:
    bool collisionCheckEnabled = true;
    LayerMask layerToIgnore;
    bool ignoreByTagEnabled = false;
    std::vector<std::string> tagToIgnoreList;
    bool storeObjectsIgnored = false;
    bool showDebugPrint = false;
    std::vector<Ref<Collider>> objectsIgnoredList;
    bool objectsStored = false;
    Ref<Collider> mainCollider;
    bool mainColliderLocated = false;
    engine::TaskHandle componentTemporaryCoroutine;
    engine::TaskHandle reactivateWithDelayCoroutine;

    void setCollisionCheckEnabledState(bool state) { collisionCheckEnabled = state; }
    void reactivateIgnoredCollisionsStored();
    void clearObjectsIgnoredList();
    void enableOrDisableComponentTemporary(bool state, float duration);
    void enableComponentTemporary(float duration) {
        enableOrDisableComponentTemporary(true, duration);
    }
    void disableComponentTemporary(float duration) {
        enableOrDisableComponentTemporary(false, duration);
    }
    void reactivateCollisionsStoredWithDelay(float duration);
    void enableComponentTemporaryAndReactivateCollisionsStoredWithDelay(float duration);
    void stopEnableComponentTemporaryCoroutine() { stopTask(componentTemporaryCoroutine); }
    void stopReactivateCollisionsStoredWithDelayCoroutine() {
        stopTask(reactivateWithDelayCoroutine);
    }

    void onCollisionEnter(const engine::Collision& collision) override;

  private:
    engine::Task disableAfter(float duration);
    engine::Task reactivateAfter(float duration);
};
