// Removes an object, or a list of objects, after a delay of game time: destroyed, deactivated
// or returned to the pool. Projectiles, impact effects, decals and footprints use it, and the
// disable step makes up for a removal cut short by the object being switched off.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

namespace engine {
class Task;
}
class QRN_PoolingElement;

class destroyGameObject : public engine::Behaviour {
  public:
    bool destroyObjectEnabled = true;
    bool destroyObjectOnEnable = false;
    float timer = 0.6f;
    bool destroyObjectAtStart = true;
    bool disableInsteadOfDestroyActive = false;
    bool destroyJustAllChildObjects = false;
    bool sendObjectToPoolSystemToDisable = false;
    bool sendObjectByQRN_PoolingElementToDisable = false;
    Ref<QRN_PoolingElement> mainQRN_PoolingElement;
    Ref<SceneObject> objectToDestroy;
    bool useGameObjectList = false;
    std::vector<Ref<SceneObject>> gameObjectList;
    bool showDebugPrint = false;
    bool ignoreDestroyObjectEnabled = false;

    // Run-time state.
    bool destroyCoroutineActive = false;
    bool destroyObjectFunctionCalled = false;
    engine::TaskHandle destroyObjectCoroutine;

    void start() override;
    void onEnable() override;
    void onDisable() override;

    void destroyObjectInTime();
    void checkToDestroyObjectInTime(bool callingFromStart);
    void destroy();
    void stopDestroyObjectCoroutine();
    void cancelDestroy() { stopDestroyObjectCoroutine(); }
    void setTimer(float value) { timer = value; }
    void setDestroyObjectEnabledState(bool state) { destroyObjectEnabled = state; }
    void setIgnoreDestroyObjectEnabledState(bool state) { ignoreDestroyObjectEnabled = state; }
    void changeDestroyForSetActiveFunction(bool state) { disableInsteadOfDestroyActive = state; }
    void setSendObjectToPoolSystemToDisableState(bool state);
    void addObjectToGameObjectList(SceneObject* newObject);
    // Editor variants; the editor refresh does nothing while playing.
    void setDestroyObjectEnabledStateFromEditor(bool state) { setDestroyObjectEnabledState(state); }
    void addObjectToGameObjectListFromEditor(SceneObject* newObject) {
        addObjectToGameObjectList(newObject);
    }

    const engine::MessageTable* messageTable() const override;

  private:
    engine::Task destroyObjectInTimeCoroutine();
};
