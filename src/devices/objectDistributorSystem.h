// A dispensing machine used as a device: each use hands out one copy of a template at an
// outlet. The machine opens, the copy appears, and the machine stays open and unusable until the
// copy has been taken out of its trigger; then it closes and can be used again. With a limit it
// counts the units left on a text and retires when the last one has been taken.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

namespace engine {
class Animation;
class Task;
class Text;
}  // namespace engine

class electronicDevice;
class usingDevicesSystem;

class objectDistributorSystem : public engine::Behaviour {
  public:
    bool distributorEnabled = true;
    Ref<SceneObject> objectToSpawn;
    bool useSpawnLimit = false;
    int spawnLimit = 0;
    int currentUnitsAmount = 0;
    bool useUnitsText = false;
    Ref<engine::Text> unitsText;
    Ref<Transform> positionToSpawn;
    std::string animationName;
    Event<> eventOnOpenDistributor;
    Event<> eventOnCloseDistributor;
    Event<> eventOnEmptyUnits;
    bool useEventOnObjectInstatiated = false;
    Event<SceneObject*> evenOnObjectInstantiated;
    Ref<SceneObject> currentObjectSpawned;
    bool objectSpawned = false;
    Ref<engine::Animation> mainAnimation;
    Ref<Collider> mainCollider;
    Ref<electronicDevice> electronicDeviceManager;
    Ref<SceneObject> currentPlayer;
    Ref<usingDevicesSystem> usingDevicesManager;

    void start() override;
    void onTriggerExit(Collider& other) override;

    // One dispense; refused while a copy waits to be taken and, with a limit, once no units are
    // left.
    void spawnObject();
    void stopDistributorCoroutine() { stopTask(playAnimationCoroutine); }
    void removeDeviceFromList();
    // Writes the units left on the units text (a load sets them back through it too).
    void showUnits();

    const engine::MessageTable* messageTable() const override;

  private:
    engine::TaskHandle playAnimationCoroutine;
    engine::Task dispense();
    engine::Task close();
};
