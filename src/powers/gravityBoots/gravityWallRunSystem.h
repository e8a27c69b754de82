// The gravity wall run: while the character runs (the run held for more than half a second), it
// runs up walls and over ceilings as the gravity boots let it walk there, with trails on its body
// parts, optionally a material of its own and a faster animation. Zones switch it on and off.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "engine/physics/raycastHit.h"
#include "src/prelude.h"

class playerController;
class gravitySystem;
class ragdollActivator;
namespace engine {
class Task;
class Renderer;
class TrailRenderer;
}  // namespace engine

class gravityWallRunSystem : public engine::Behaviour {
  public:
    bool wallWalkEnabled = false;
    float wallWalkRotationSpeed = 10;
    bool setAnimSpeedMultiplierOnWallRun = true;
    float animSpeedMultiplierOnWallRun = 2;
    bool useExtraRaycastDetectionOnWallWalkEnabled = true;
    bool stopGravityAdherenceWhenStopRun = true;
    bool avoidRigidbodiesOnRaycastEnabled = false;
    bool rotateToOriginalNormalOnAirEnabled = true;
    Ref<Material> runMat;
    LayerMask layer;
    bool trailsActive = true;
    bool changePlayerMaterialsOnWallRun = false;
    std::vector<Ref<SceneObject>> playerGameObjectList;
    std::vector<Ref<SceneObject>> playerGameObjectWithChildList;
    std::vector<Ref<engine::Renderer>> rendererParts;
    std::vector<Ref<Material>> materialList;
    std::vector<Ref<engine::TrailRenderer>> trails;
    Ref<SceneObject> trailsPrefab;
    bool useEventOnWallWalkStart = false;
    Event<> eventOnWallWalkStart;
    bool useEventOnWallWalkEnd = false;
    Event<> eventOnWallWalkEnd;
    Ref<playerController> mainPlayerController;
    Ref<gravitySystem> mainGravitySystem;
    Ref<ragdollActivator> mainRagdollActivator;
    Ref<Transform> playerTransform;
    bool forceWalkWallActiveExternally = false;

    // Run-time state.
    bool wallWalkActive = false;
    engine::TaskHandle mainCoroutine;
    bool mainCoroutineActive = false;
    float lastTimeRunActivated = 0;
    bool resetingSurfaceRotationAfterWallWalkActive = false;
    float lastTimeResetSurfaceRotationBelow = 0;
    float trailTimer = -1;
    engine::RaycastHit hit;
    bool checkRunGravity = false;
    Vector3 originalNormal = Vector3::up();
    bool materialsStored = false;
    float originalAnimSpeedMultiplierOnWallRun = 2;

    void awake() override;
    void start() override;

    void setWalkWallEnabledState(bool state);
    void toggleWalkWallEnabledState() { setWalkWallEnabledState(!wallWalkEnabled); }
    void disableWalkWallState();
    void enableOrDisableWalkWallExternally(bool state, bool activateRunAction);
    void setForceWalkWallActiveExternallyState(bool state) {
        forceWalkWallActiveExternally = state;
    }
    void checkIfActivateWallWalk();
    void updateWallWalkState();
    void activateWallWalk();
    void stopWallWalk();
    bool isWallWalkActive() const { return wallWalkActive; }
    void setAnimSpeedMultiplierOnWallRunValue(float newValue) {
        animSpeedMultiplierOnWallRun = newValue;
    }
    void setOriginalAnimSpeedMultiplierOnWallRunValue() {
        animSpeedMultiplierOnWallRun = originalAnimSpeedMultiplierOnWallRun;
    }
    void checkEventsOnWallWalk(bool state);
    void storePlayerRenderer();
    void getMaterialList();
    void clearRendererList();
    void updateCoroutine();
    void stopUpdateCoroutine();

    const engine::MessageTable* messageTable() const override;

  private:
    engine::Task updateTask();
    bool counts(const engine::RaycastHit& h) const;
    void turnToSurface(Vector3 normal);
    void beginRun();
    void updateTrails(float stepTime);
    // Each stored renderer with its own materials, restored renderer by renderer.
    std::vector<std::pair<Ref<engine::Renderer>, std::vector<Ref<Material>>>> storedMaterials;
};
