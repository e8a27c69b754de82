/*
 * Lets a running character run up walls by turning its gravity to the surfaces that rays find
 * ahead, and dresses the run with trails, a material and a changed speed. A loop on the fixed
 * physics step first decides whether a run starts or ends, then casts the rays, then fades the
 * trails. activateWallWalk puts the effects on and stopWallWalk takes them off and, if so
 * configured, turns the gravity back to originalNormal, the up direction noted when the run began.
 * lastTimeRunActivated is zero while no run is noted, and that zero is what allows a new up
 * direction to be taken.
 */
#include "src/powers/gravityBoots/gravityWallRunSystem.h"

#include <string>

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/render/trailRenderer.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/gravity/gravitySystem.h"
#include "src/powers/gravityBoots/gravitySurfaceTurns.h"

using engine::Physics;
using engine::QueryTriggerInteraction;
namespace turns = gravitySurfaceTurns;

const engine::MessageTable* gravityWallRunSystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setWalkWallEnabledState", &gravityWallRunSystem::setWalkWallEnabledState)
            .add("toggleWalkWallEnabledState", &gravityWallRunSystem::toggleWalkWallEnabledState)
            .add("disableWalkWallState", &gravityWallRunSystem::disableWalkWallState)
            .add("setForceWalkWallActiveExternallyState",
                 &gravityWallRunSystem::setForceWalkWallActiveExternallyState)
            .add("setAnimSpeedMultiplierOnWallRunValue",
                 &gravityWallRunSystem::setAnimSpeedMultiplierOnWallRunValue)
            .add("setOriginalAnimSpeedMultiplierOnWallRunValue",
                 &gravityWallRunSystem::setOriginalAnimSpeedMultiplierOnWallRunValue)
            .add("stopWallWalk", &gravityWallRunSystem::stopWallWalk);
    return &table;
}

void gravityWallRunSystem::awake() {
    if (!mainPlayerController)
        mainPlayerController = sceneObject().getComponent<playerController>();
    if (!mainGravitySystem) mainGravitySystem = sceneObject().getComponent<gravitySystem>();
    if (!playerTransform) playerTransform = &transform();
}

void gravityWallRunSystem::start() {
    originalAnimSpeedMultiplierOnWallRun = animSpeedMultiplierOnWallRun;
    if (wallWalkEnabled) updateCoroutine();
}

void gravityWallRunSystem::updateCoroutine() {
    // Switching on does not check for a loop already running, so the old one is ended here before
    // its handle is replaced.
    stopUpdateCoroutine();
    mainCoroutine = startTask(updateTask());
    mainCoroutineActive = true;
}

void gravityWallRunSystem::stopUpdateCoroutine() {
    stopTask(mainCoroutine);
    mainCoroutineActive = false;
}

engine::Task gravityWallRunSystem::updateTask() {
    for (;;) {
        co_await engine::waitForFixedUpdate();
        playerController* controller = mainPlayerController.get();
        // A busy player pauses the run logic but not the trails, which go on fading below.
        if (!controller || !controller->playerIsBusy()) {
            checkIfActivateWallWalk();
            updateWallWalkState();
        }
        if (trailsActive) updateTrails(engine::Time::fixedDeltaTime());
        // Switched off, the task outlives the switch only while trails fade.
        if (!wallWalkEnabled && trailTimer <= 0) {
            // The task ends by itself here, without stopUpdateCoroutine, so it has to clear the
            // flag too.
            mainCoroutineActive = false;
            co_return;
        }
    }
}

// Fades the trails after a run. stopWallWalk sets the timer to 2 and the trails start with a time
// of 1, both reduced at the same pace: with steps of 0.02 a trail's time is used up after about 50
// steps and the trails are switched off after about 100. The value -1 marks the fade as done, so
// the switching off is not repeated on later steps.
void gravityWallRunSystem::updateTrails(float stepTime) {
    if (trailTimer > 0) {
        trailTimer -= stepTime;
        for (auto& trail : trails)
            if (trail) trail->time -= stepTime;
    }
    if (trailTimer <= 0 && trailTimer > -1) {
        for (auto& trail : trails)
            if (trail) trail->setEnabled(false);
        trailTimer = -1;
    }
}

// Notes the up direction and the time, and starts the run at once.
void gravityWallRunSystem::beginRun() {
    if (playerController* controller = mainPlayerController.get()) controller->inputStartToRun();
    if (mainGravitySystem) originalNormal = mainGravitySystem->getCurrentRotatingNormal();
    lastTimeRunActivated = engine::Time::time();
    // Set before the effects go on, so a listener of the start event already finds the run active.
    // The hold time of the run button that checkIfActivateWallWalk asks for does not apply on this
    // path.
    wallWalkActive = true;
    activateWallWalk();
}

void gravityWallRunSystem::checkIfActivateWallWalk() {
    if (!wallWalkEnabled) return;
    playerController* controller = mainPlayerController.get();
    gravitySystem* gravity = mainGravitySystem.get();
    if (!controller || !gravity) return;
    const bool airBehaviour = controller->isExternalControlBehaviorForAirTypeActive();
    if ((wallWalkActive || controller->isWallRunningActive()) && !airBehaviour) {
        // A run lasts only as long as the player keeps running. Clearing the time lets the next
        // run note its own up direction.
        if (!controller->isPlayerRunning()) {
            lastTimeRunActivated = 0;
            stopWallWalk();
        }
        return;
    }
    // Forced mode needs no run button: moving on the ground is enough, and beginRun makes the
    // player run. The button path below is not reached in this mode.
    if (forceWalkWallActiveExternally) {
        if (controller->isPlayerMoving(1) && controller->isPlayerOnGround()) beginRun();
        return;
    }
    // Taken on the first step of a run, before a wall has turned the gravity. Later steps find the
    // time set and keep this direction, even when the character already stands on a wall.
    if (lastTimeRunActivated == 0 && controller->isPlayerRunning()) {
        originalNormal = gravity->getCurrentRotatingNormal();
        lastTimeRunActivated = engine::Time::time();
    }
    if (lastTimeRunActivated == 0) return;
    const bool turningBack =
        resetingSurfaceRotationAfterWallWalkActive && gravity->isCharacterRotatingToSurface();
    // The button timer has to pass 0.5, so a short tap does not start a wall run. A rotation
    // blocks the start only when it is this system's own turn back.
    if (controller->getRunButtonPressedTimer() > 0.5f && !turningBack &&
        !gravity->isCurcumnavigating()) {
        wallWalkActive = true;
        activateWallWalk();
    }
    if (!controller->isPlayerRunning()) lastTimeRunActivated = 0;
}

bool gravityWallRunSystem::counts(const engine::RaycastHit& h) const {
    if (!h.collider || h.collider->isTrigger()) return false;
    return !avoidRigidbodiesOnRaycastEnabled || !h.rigidbody;
}

// mainGravitySystem must be set by now; updateWallWalkState checks it before casting.
void gravityWallRunSystem::turnToSurface(Vector3 normal) {
    turns::turnTo(*mainGravitySystem, mainPlayerController.get(), normal, wallWalkRotationSpeed);
}

// Works in a fixed order: wait out a turn back, stop if another movement has taken over, then try
// the rays ahead, the rays down ahead and the ray below. The first surface found ends the step, so
// the turn back in the air is considered only when none was found.
void gravityWallRunSystem::updateWallWalkState() {
    if (!wallWalkActive || !wallWalkEnabled) return;
    playerController* controller = mainPlayerController.get();
    gravitySystem* gravity = mainGravitySystem.get();
    if (!controller || !gravity || !playerTransform) return;

    if (resetingSurfaceRotationAfterWallWalkActive) {
        if (gravity->isCharacterRotatingToSurface()) return;
        const float now = engine::Time::time();
        // Zero stands for no end time noted. A turn seen to end at time 30 blocks the rays until
        // time 31.
        if (lastTimeResetSurfaceRotationBelow == 0) lastTimeResetSurfaceRotationBelow = now;
        if (now < lastTimeResetSurfaceRotationBelow + 1) return;
        resetingSurfaceRotationAfterWallWalkActive = false;
        lastTimeResetSurfaceRotationBelow = 0;
    }

    if (controller->isWallRunningActive() ||
        controller->isExternalControlBehaviorForAirTypeActive())
        stopWallWalk();

    const Transform& body = *playerTransform;
    const Vector3 up = body.up();
    const Vector3 forward = body.forward();
    const Vector3 origin = body.position() + up;
    // Each cast writes to the hit member, so the normal of one hit must be used before the next
    // cast.
    const auto cast = [&](Vector3 from, Vector3 direction, float distance) {
        return Physics::raycast(from, direction, hit, distance, layer.value,
                                QueryTriggerInteraction::Collide);
    };

    if (cast(origin, forward, 2) && counts(hit)) {
        turnToSurface(hit.normal);
        return;
    }
    if (useExtraRaycastDetectionOnWallWalkEnabled && controller->isPlayerOnGround() &&
        !gravity->isCharacterRotatingToSurface()) {
        // The ray straight down, one unit ahead, is tried only after the diagonal one has found a
        // new surface, and may then ask for a second turn. A floor with the current normal fails
        // differ, so the step goes on to the check for empty air.
        if (cast(origin, (forward - up).normalized(), 4) && counts(hit) &&
            turns::differ(hit.normal, gravity->getCurrentNormal())) {
            turnToSurface(hit.normal);
            if (cast(origin + forward, -up, 2) && counts(hit) &&
                turns::differ(hit.normal, gravity->getCurrentNormal()))
                turnToSurface(hit.normal);
            return;
        }
    }
    if (!rotateToOriginalNormalOnAirEnabled) return;
    // Starts one unit above the feet, so anything within 4 units below them counts as ground,
    // triggers included, and the character keeps its normal. The reset flag also prevents a second
    // turn back when stopWallWalk has started one earlier in this step.
    if (!cast(origin, -up, 5) &&
        turns::differ(gravity->getCurrentRotatingNormal(), originalNormal) &&
        !resetingSurfaceRotationAfterWallWalkActive) {
        checkRunGravity = true;
        turns::turnBack(*gravity, originalNormal);
        controller->setCurrentNormalCharacter(originalNormal);
        resetingSurfaceRotationAfterWallWalkActive = true;
    }
    if (checkRunGravity && !turns::differ(gravity->getCurrentRotatingNormal(), originalNormal))
        checkRunGravity = false;
}

void gravityWallRunSystem::activateWallWalk() {
    if (!wallWalkEnabled) return;
    // The renderers and their own materials have to be gathered before the run material goes on
    // below, or the run material itself would be stored as the one to restore.
    if (rendererParts.empty()) storePlayerRenderer();
    if (!materialsStored) getMaterialList();
    playerController* controller = mainPlayerController.get();
    playerCamera* camera = controller ? controller->getPlayerCameraManager() : nullptr;
    // Without a controller or a camera this counts as third person, so the trails are shown.
    const bool firstPerson = camera && camera->isFirstPersonActive();
    if (!firstPerson && trailsActive) {
        for (auto& trail : trails)
            if (trail) {
                trail->setEnabled(true);
                trail->time = 1;
            }
        // Cancels a fade left from the previous run, which would otherwise go on shortening the
        // trails and then switch them off during this one.
        trailTimer = -1;
    }
    // Fills each material slot: a renderer with 3 materials gets a list of 3 times runMat.
    if (changePlayerMaterialsOnWallRun)
        for (auto& renderer : rendererParts)
            if (renderer)
                renderer->setSharedMaterials(std::vector<Ref<Material>>(
                    static_cast<std::size_t>(renderer->materialCount()), runMat));
    if (setAnimSpeedMultiplierOnWallRun && controller)
        controller->setReducedVelocity(animSpeedMultiplierOnWallRun);
    checkEventsOnWallWalk(true);
}

// Undoes what activateWallWalk put on. It returns at once when no run is active, so calls from
// several places do not restart the fade or fire the end event again.
void gravityWallRunSystem::stopWallWalk() {
    if (!wallWalkActive) return;
    resetingSurfaceRotationAfterWallWalkActive = false;
    if (trailsActive) trailTimer = 2;
    if (changePlayerMaterialsOnWallRun)
        for (auto& [renderer, materials] : storedMaterials)
            if (renderer) renderer->setSharedMaterials(materials);
    gravitySystem* gravity = mainGravitySystem.get();
    playerController* controller = mainPlayerController.get();
    if (gravity) {
        if (stopGravityAdherenceWhenStopRun) {
            if (turns::differ(gravity->getCurrentRotatingNormal(), originalNormal)) {
                turns::turnBack(*gravity, originalNormal);
                // Makes a new run wait for this turn; with the gravity already at originalNormal
                // the flag stays clear and there is no wait.
                resetingSurfaceRotationAfterWallWalkActive = true;
            }
            if (controller) controller->setCurrentNormalCharacter(originalNormal);
        } else {
            gravity->changeColor(!gravity->isUsingRegularGravity());
        }
    }
    if (setAnimSpeedMultiplierOnWallRun && controller) controller->setNormalVelocity();
    checkEventsOnWallWalk(false);
    wallWalkActive = false;
    lastTimeResetSurfaceRotationBelow = 0;
}

void gravityWallRunSystem::setWalkWallEnabledState(bool state) {
    // Set before the rest because the loop reads it: once it is false, the loop ends on the first
    // step that finds no fade left.
    wallWalkEnabled = state;
    if (state) {
        updateCoroutine();
        return;
    }
    if (wallWalkActive) stopWallWalk();
    // With trails the task ends itself once they have faded.
    if (!trailsActive) stopUpdateCoroutine();
}

void gravityWallRunSystem::disableWalkWallState() {
    setWalkWallEnabledState(false);
}

// Switches the wall walk for other code, with the run itself as a separate choice. Switching on
// with activateRunAction starts a run at once unless the player is already running; in that case
// the loop picks the run up by its usual checks. Switching off without activateRunAction also
// makes a running player stop.
void gravityWallRunSystem::enableOrDisableWalkWallExternally(bool state, bool activateRunAction) {
    playerController* controller = mainPlayerController.get();
    if (state) {
        if (!wallWalkEnabled) setWalkWallEnabledState(true);
        if (activateRunAction && controller && !controller->isPlayerRunning()) beginRun();
        return;
    }
    disableWalkWallState();
    lastTimeRunActivated = 0;
    if (!activateRunAction && controller && controller->isPlayerRunning())
        controller->forceStopRun();
}

void gravityWallRunSystem::checkEventsOnWallWalk(bool state) {
    if (state) {
        if (useEventOnWallWalkStart) eventOnWallWalkStart.invoke();
    } else if (useEventOnWallWalkEnd) {
        eventOnWallWalkEnd.invoke();
    }
}

// Takes one renderer from each object of the first list and those of the whole hierarchy from the
// second. A renderer reached through both lists is kept twice, which just sets the same materials
// twice.
void gravityWallRunSystem::storePlayerRenderer() {
    for (auto& object : playerGameObjectList)
        if (object)
            if (auto* renderer = object->getComponent<engine::Renderer>())
                rendererParts.push_back(renderer);
    for (auto& object : playerGameObjectWithChildList)
        if (object)
            for (auto* renderer : object->getComponentsInChildren<engine::Renderer>())
                rendererParts.push_back(renderer);
    Debug::log("Total amount of " + std::to_string(rendererParts.size()) + " render found", this);
}

void gravityWallRunSystem::getMaterialList() {
    if (!materialList.empty()) return;
    storedMaterials.clear();
    for (auto& renderer : rendererParts) {
        if (!renderer) continue;
        const std::vector<Ref<Material>>& own = renderer->sharedMaterials();
        // Keeps the renderer together with its materials, so that stopWallWalk can give each one
        // its own back; materialList is one flat list without that link.
        storedMaterials.emplace_back(renderer, own);
        materialList.insert(materialList.end(), own.begin(), own.end());
    }
    materialsStored = true;
}

// With rendererParts empty, the next activateWallWalk gathers everything again and stores the
// materials the renderers carry at that time, so call this while the run material is not on them.
void gravityWallRunSystem::clearRendererList() {
    rendererParts.clear();
    // The materials were taken from those renderers: a new list takes them again.
    materialList.clear();
    storedMaterials.clear();
    materialsStored = false;
}
