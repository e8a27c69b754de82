// Distance culling: one scene-wide manager switches registered scene objects off when they are
// far from the camera and on again when they come back in range, with one range for objects
// inside the camera's view and one for objects outside it. A bounded number of entries is
// checked per tick in round-robin order; each culled object carries a small component that
// registers it and raises callback lists when the manager switches it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

namespace engine {
class MessageTable;
class Task;
}  // namespace engine

class playerCamera;
class enableOrDisableObjectOnDistanceManager;

class enableOrDisableObjectsOnDistanceSystem : public engine::Behaviour {
  public:
    // One registered object.
    struct objectInfo {
        int ID = 0;
        Ref<Transform> objectTransform;
        bool useCustomDistance = false;
        float maxDistanceObjectEnabledOnScreen = 0;
        float maxDistanceObjectEnableOutOfScreen = 0;
        bool objectActive = false;
        Ref<enableOrDisableObjectOnDistanceManager> mainEnableOrDisableObjectOnDistanceManager;
    };
    using objectInfoPtr = std::shared_ptr<objectInfo>;

    bool checkObjectsActive = true;
    // Stored only: entries whose object is gone are removed whatever its value.
    bool checkForNullObjects = true;
    // Ranges in metres; 0 means unlimited.
    float maxDistanceObjectEnabledOnScreen = 0;
    float maxDistanceObjectEnableOutOfScreen = 0;
    float updateInterval = 0.1f;
    // Entries checked per tick; 0 or less means all.
    int maxObjectsPerTick = 0;
    int roundRobinCursor = 0;
    std::vector<objectInfoPtr> objectInfoPool;
    bool isMainManager = false;
    bool showObjectsPaused = false;
    bool isManagerInitialized = false;
    std::vector<objectInfoPtr> objectInfoList;
    Ref<Camera> mainCamera;
    Ref<playerCamera> mainPlayerCamera;
    Ref<Transform> mainCameraTransform;
    Vector3 targetPosition;
    Vector3 cameraPosition;
    Vector3 screenPoint;
    bool usingScreenSpaceCamera = false;
    bool targetOnScreen = false;
    float screenWidth = 0;
    float screenHeight = 0;
    objectInfoPtr currentObjectInfo;
    int objectListCount = 0;
    float lastUpdateTime = 0;
    float cachedMaxOnScreenSqr = 0;
    float cachedMaxOutOfScreenSqr = 0;
    static constexpr const char* mainManagerName = "Disable Objects On Distance Manager";
    static Ref<enableOrDisableObjectsOnDistanceSystem>
        _enableOrDisableObjectsOnDistanceSystemInstance;
    bool instanceInitialized = false;

    static enableOrDisableObjectsOnDistanceSystem* Instance();
    static std::string getMainManagerName() { return mainManagerName; }
    static void resetStaticStateOnLoad();

    // Registers this manager; a duplicate hands its entries over or takes them (see the .cpp).
    void getComponentInstance();
    void addObject(enableOrDisableObjectOnDistanceManager* newObject);
    void removeObject(Transform* objectToRemove);
    void forceUpdateAllObjects();
    void rebuildThresholdCache();
    void updateScreenValues();
    void onScreenOrientationChanged();
    void transferObjectsTo(enableOrDisableObjectsOnDistanceSystem* target);
    void transferObjectsToMainManager();

    // Internal steps, public so that tools and tests reach them.
    bool ensureCamera();
    // Decides one object: returns whether it should be active; `inView` tells whether it
    // counts as inside the camera's view.
    bool computeShouldBeActive(const Vector3& objectPosition, const Vector3& cameraPos,
                               const objectInfo& info, bool& inView);
    void applyInitialState(objectInfo& info, enableOrDisableObjectOnDistanceManager* component);
    void enableOrDisableObject(bool state, int index);
    void removeInfoAtIndex(int index);
    objectInfoPtr rentObjectInfo();
    void returnObjectInfoToPool(objectInfoPtr info);
    static void copyObjectInfo(const objectInfo& from, objectInfo& to);

    void awake() override;
    void start() override;
    void update() override;
    void onApplicationFocus(bool focused) override;
    void onApplicationPause(bool paused) override;
    void onDestroy() override;
    const engine::MessageTable* messageTable() const override;

  private:
    // The entry's object is gone (its transform reads null).
    static bool objectGone(const objectInfo& info) { return !info.objectTransform; }
};

class enableOrDisableObjectOnDistanceManager : public engine::Behaviour {
  public:
    bool addObjectToMainSystem = true;
    bool addObjectOnStartWithDelay = false;
    float delayToAddObjectOnStart = 0.1f;
    bool addObjectOnAwake = false;
    Ref<Transform> mainTransform;
    // Stored only: registration uses the manager's constant name.
    std::string mainManagerName = "Disable Objects On Distance Manager";
    bool unregisterOnExternalDisable = false;
    bool useCustomDistance = false;
    float maxDistanceObjectEnabledOnScreen = 0;
    float maxDistanceObjectEnableOutOfScreen = 0;
    bool objectActive = true;
    bool objectInfoSentToMainSystem = false;
    bool mainEnableOrDisableObjectsOnDistanceSystemLocated = false;
    Ref<enableOrDisableObjectsOnDistanceSystem> mainEnableOrDisableObjectsOnDistanceSystem;
    Event<> eventOnEnableObject;
    Event<> eventOnDisableObject;
    bool disabledBySystem = false;
    bool hasStarted = false;

    void addObjectToSystem();
    void removeObjectFromSystem();
    void setActiveState(bool state);
    void setAddObjectToMainSystemState(bool state);

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;

  private:
    engine::Task addObjectAfterDelay();
    engine::TaskHandle delayTask;
};
