// A fire weapon that sucks things in and blows them out. Vacuum: what the camera's aim touches
// is caught, pulled toward a point before the camera, and then destroyed, stored in the
// character's inventory when it comes close, or let go after one pull. Expel: items taken at
// random from the inventory are dropped as pickups and shot out of the muzzle at a fixed rate.
// A rotor spins while either mode runs; both run in one physics-step task.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

namespace engine {
class Task;
}
class inventoryManager;
class playerWeaponSystem;
class playerController;
class playerCamera;

class vacuumGun : public engine::Behaviour {
  public:
    // One caught object and the layer it had before.
    struct rigidbodyInfo {
        Ref<SceneObject> objectToMove;
        int objectLayer = 0;
    };

    // ---- settings ----
    bool vacuumEnabled = true;
    LayerMask layerToDetect;
    bool ignoreObjectsTag = false;
    std::vector<std::string> tagsToIgnore;
    std::string layerToSetOnObjectsFound = "Ignore Raycast";
    float maxDistanceGrab = 0;
    bool storeObjectsOnInventory = false;
    float minDistanceToStoreObjects = 0;
    float vacuumSpeed = 10;
    float holdDistance = 3;
    bool destroyAllObjectsOnReachPosition = true;
    bool expelEnabled = false;
    Ref<Transform> expelTransformPosition;
    float expelRate = 0.5f;
    float expelForce = 20;
    bool expelObjectsOneByOne = false;
    bool ignoreInventoryObjectListToExpel = false;
    std::vector<std::string> ignoreInventoryObjectListToExpelList;
    bool ignoreInventoryObjectCategoryListToExpel = false;
    std::vector<std::string> ignoreInventoryObjectCategoryListToExpelList;
    bool useRotor = true;
    Ref<Transform> rotor;
    float rotorRotationSpeed = 10;
    bool useRemoteEvents = false;
    std::vector<std::string> removeEventNameList;
    Ref<inventoryManager> mainInventoryManager;
    Ref<playerWeaponSystem> mainPlayerWeaponSystem;
    // The aim and the character; resolved through the carrying weapon when left empty.
    Ref<Transform> mainCameraTransform;
    Ref<playerController> mainPlayerController;
    Ref<playerCamera> mainPlayerCamera;

    // ---- run-time state ----
    bool vacuumActive = false;
    bool expelActive = false;
    std::vector<Ref<Rigidbody>> rigidbodyList;
    std::vector<rigidbodyInfo> rigidbodyInfoList;
    Ref<SceneObject> currentObjectToGrabFound;
    float orignalHoldDistance = 0;
    float lastTimeExpel = 0;
    Ref<SceneObject> previousObjectDropped;

    void enableOrDisableVacuum(bool state);
    void enableVacuum() { enableOrDisableVacuum(true); }
    void disableVacuum() { enableOrDisableVacuum(false); }
    void enableOrDisableExpel(bool state);
    void setVacuumEnabledState(bool state);
    void setExpelEnabledState(bool state);
    void stopUpdateCoroutine();
    void removeRigidbodyFromList(Rigidbody* body);
    void checkNullObjects();
    void initializeComponents();

    const engine::MessageTable* messageTable() const override;

  private:
    engine::Task updateCoroutine();
    void startUpdate();
    // One physics step of both modes; false when an ignored object ended it early.
    bool catchObjects();
    void pullObjects();
    void expelObjects();
    // Destroys or lets go of a body that was pulled and not stored.
    void finishObject(Rigidbody* body);
    engine::TaskHandle updateTask;
    bool componentsInitialized = false;
};
