// Gravity boots: while switched on, the character sticks to whatever surface it walks onto. Each
// physics step rays from one metre above the feet look ahead and down ahead for a surface whose
// normal differs from the current one, and the character's custom gravity turns to it; with
// nothing below, the gravity turns back to the up direction the boots started with.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "engine/physics/raycastHit.h"
#include "src/prelude.h"

class playerController;
class gravitySystem;
namespace engine {
class Task;
}

class gravityBootsSystem : public engine::Behaviour {
  public:
    bool gravityBootsEnabled = false;
    float gravityBootsRotationSpeed = 10;
    bool useExtraRaycastDetectionOnGravityBootsEnabled = true;
    bool avoidRigidbodiesOnRaycastEnabled = false;
    bool rotateToOriginalNormalOnAirEnabled = true;
    bool stopGravityAdherenceWhenStopRun = true;
    bool allowCircumnavigationOnAllSurfacesWithIgnoretagList = false;
    std::vector<std::string> circumnavigationOnAllSurfacesWithIgnoretagList;
    LayerMask layer;
    float raycastDistance = 2;
    float groundRaycastDistance = 5;
    bool showDebugPrint = false;
    bool useEventOnGravityBootsStart = false;
    Event<> eventOnGravityBootsStart;
    bool useEventOnGravityBootsEnd = false;
    Event<> eventOnGravityBootsEnd;
    Ref<playerController> mainPlayerController;
    Ref<gravitySystem> mainGravitySystem;
    Ref<Transform> playerTransform;

    // Run-time state.
    bool gravityBootsActive = false;
    engine::TaskHandle mainCoroutine;
    bool mainCoroutineActive = false;
    bool resetingSurfaceRotationAfterGravityBootsActive = false;
    float lastTimeResetSurfaceRotationBelow = 0;
    engine::RaycastHit hit;
    Vector3 originalNormal = Vector3::up();
    bool checkRunGravity = false;

    void awake() override;
    void start() override;

    void setGravityBootsEnabledState(bool state);
    void toggleGravityBootsEnabledState() { setGravityBootsEnabledState(!gravityBootsEnabled); }
    // Stops adhering, then switches the boots off.
    void disableGravityBootsState();
    void checkIfActivateGravityBoots();
    void updateGravityBootsState();
    void stopGravityBoots();
    bool areGravityBootsActive() const { return gravityBootsActive; }
    void checkEventsOnGravityBoots(bool state);
    void updateCoroutine();
    void stopUpdateCoroutine();

    const engine::MessageTable* messageTable() const override;

  private:
    engine::Task updateTask();
    bool counts(const engine::RaycastHit& h) const;
    void turnToSurface(Vector3 normal);
    void print(const char* line) const;
};
