/*
 * Runs a loop on the fixed physics step that decides whether the boots adhere, casts rays from the
 * character and asks the gravity to turn. Switching on starts the loop and records originalNormal,
 * the up direction that later turns go back to; switching off stops adhering first and then ends
 * the loop. gravityBootsEnabled is the switch, while gravityBootsActive says that the boots adhere
 * at the moment. After a turn back, resetingSurfaceRotationAfterGravityBootsActive holds the rays
 * off until that turn has ended and a pause has passed.
 */
#include "src/powers/gravityBoots/gravityBootsSystem.h"

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "src/character/controller/playerController.h"
#include "src/character/gravity/gravitySystem.h"
#include "src/powers/gravityBoots/gravitySurfaceTurns.h"

using engine::Physics;
using engine::QueryTriggerInteraction;
namespace turns = gravitySurfaceTurns;

const engine::MessageTable* gravityBootsSystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setGravityBootsEnabledState", &gravityBootsSystem::setGravityBootsEnabledState)
            .add("toggleGravityBootsEnabledState",
                 &gravityBootsSystem::toggleGravityBootsEnabledState)
            .add("disableGravityBootsState", &gravityBootsSystem::disableGravityBootsState)
            .add("stopGravityBoots", &gravityBootsSystem::stopGravityBoots);
    return &table;
}

void gravityBootsSystem::awake() {
    if (!mainPlayerController)
        mainPlayerController = sceneObject().getComponent<playerController>();
    if (!mainGravitySystem) mainGravitySystem = sceneObject().getComponent<gravitySystem>();
    if (!playerTransform) playerTransform = &transform();
}

void gravityBootsSystem::start() {
    if (!gravityBootsEnabled) return;
    if (mainGravitySystem) originalNormal = mainGravitySystem->getCurrentRotatingNormal();
    updateCoroutine();
}

void gravityBootsSystem::print(const char* line) const {
    if (showDebugPrint) Debug::log(line, this);
}

void gravityBootsSystem::updateCoroutine() {
    // Ends a loop that may still be running, so that two loops do not cast and turn in the same
    // step.
    stopUpdateCoroutine();
    mainCoroutine = startTask(updateTask());
    mainCoroutineActive = true;
}

void gravityBootsSystem::stopUpdateCoroutine() {
    stopTask(mainCoroutine);
    mainCoroutineActive = false;
}

engine::Task gravityBootsSystem::updateTask() {
    for (;;) {
        co_await engine::waitForFixedUpdate();
        playerController* controller = mainPlayerController.get();
        // A busy player skips the step but keeps the loop alive. A missing controller does not
        // skip it, as both calls below then return by themselves.
        if (controller && controller->playerIsBusy()) continue;
        checkIfActivateGravityBoots();
        updateGravityBootsState();
    }
}

void gravityBootsSystem::checkIfActivateGravityBoots() {
    if (!gravityBootsEnabled) return;
    playerController* controller = mainPlayerController.get();
    gravitySystem* gravity = mainGravitySystem.get();
    if (!controller || !gravity) return;
    const bool airBehaviour = controller->isExternalControlBehaviorForAirTypeActive();
    if ((gravityBootsActive || controller->isWallRunningActive()) && !airBehaviour) return;
    if (resetingSurfaceRotationAfterGravityBootsActive && gravity->isCharacterRotatingToSurface())
        return;
    if (gravity->isCurcumnavigating()) return;
    gravityBootsActive = true;
}

// The casts report triggers too, so a hit has to pass here before it causes a turn. The check for
// empty air skips this filter: there a trigger or a rigidbody is enough to count as something
// below.
bool gravityBootsSystem::counts(const engine::RaycastHit& h) const {
    if (!h.collider || h.collider->isTrigger()) return false;
    return !avoidRigidbodiesOnRaycastEnabled || !h.rigidbody;
}

// mainGravitySystem must be set when this is called; updateGravityBootsState returns early
// otherwise.
void gravityBootsSystem::turnToSurface(Vector3 normal) {
    turns::turnTo(*mainGravitySystem, mainPlayerController.get(), normal,
                  gravityBootsRotationSpeed);
}

void gravityBootsSystem::updateGravityBootsState() {
    if (!gravityBootsActive || !gravityBootsEnabled) return;
    playerController* controller = mainPlayerController.get();
    gravitySystem* gravity = mainGravitySystem.get();
    if (!controller || !gravity || !playerTransform) return;

    // After a turn back: wait for it to end, then a second more before adhering again.
    if (resetingSurfaceRotationAfterGravityBootsActive) {
        if (gravity->isCharacterRotatingToSurface()) return;
        const float now = engine::Time::time();
        // Zero means that no end time is noted yet. If the first step that finds the turn ended is
        // at time 12, then 12 is stored, steps before 13 return, and the first step from 13 on
        // clears both values and goes on to the rays.
        if (lastTimeResetSurfaceRotationBelow == 0) lastTimeResetSurfaceRotationBelow = now;
        if (now < lastTimeResetSurfaceRotationBelow + 1) return;
        resetingSurfaceRotationAfterGravityBootsActive = false;
        lastTimeResetSurfaceRotationBelow = 0;
    }

    // This may start a turn back and set the reset flag. The step still goes on, and the flag
    // keeps the last branch below from starting that turn a second time.
    if (controller->isExternalControlBehaviorForAirTypeActive()) stopGravityBoots();

    const Transform& body = *playerTransform;
    const Vector3 up = body.up();
    const Vector3 forward = body.forward();
    const Vector3 origin = body.position() + up;
    // Each cast reuses the hit member, so counts(hit) and hit.normal have to be read before the
    // next one.
    const auto cast = [&](Vector3 from, Vector3 direction, float distance) {
        return Physics::raycast(from, direction, hit, distance, layer.value,
                                QueryTriggerInteraction::Collide);
    };

    if (cast(origin, forward, raycastDistance) && counts(hit)) {
        print("surface detected in front");
        turnToSurface(hit.normal);
        return;
    }
    if (useExtraRaycastDetectionOnGravityBootsEnabled && controller->isPlayerOnGround() &&
        !gravity->isCharacterRotatingToSurface()) {
        // Points 45 degrees down. On flat ground it meets the floor after about 1.41 units, one
        // unit ahead of the feet; that floor has the current normal, so differ turns it down and
        // the character stays as it is.
        const Vector3 diagonal = (forward - up).normalized();
        if (cast(origin, diagonal, 4) && counts(hit) &&
            turns::differ(hit.normal, gravity->getCurrentNormal())) {
            print("surface detected below 1");
            turnToSurface(hit.normal);
            return;
        }
        if (cast(origin + forward, -up, 2) && counts(hit) &&
            turns::differ(hit.normal, gravity->getCurrentNormal())) {
            print("surface detected below 2");
            turnToSurface(hit.normal);
            return;
        }
    }
    // With this off, the character keeps its surface's normal in the air. With it on, the default
    // ground distance of 5, measured from one unit above the feet, lets anything up to 4 units
    // below them prevent the turn back.
    if (!rotateToOriginalNormalOnAirEnabled) return;
    // Nothing below at all (triggers included): in the air, back to the first up direction.
    if (!cast(origin, -up, groundRaycastDistance) &&
        turns::differ(gravity->getCurrentRotatingNormal(), originalNormal) &&
        !resetingSurfaceRotationAfterGravityBootsActive) {
        checkRunGravity = true;
        turns::turnBack(*gravity, originalNormal);
        // turnBack acts on the gravity alone, unlike turnTo, so the controller has to be given the
        // normal separately.
        controller->setCurrentNormalCharacter(originalNormal);
        resetingSurfaceRotationAfterGravityBootsActive = true;
    }
    if (checkRunGravity && !turns::differ(gravity->getCurrentRotatingNormal(), originalNormal))
        checkRunGravity = false;
}

// Leaves gravityBootsEnabled as it is: while the switch is on, the loop can make the boots active
// again on a later step.
void gravityBootsSystem::stopGravityBoots() {
    if (!gravityBootsActive) return;
    // Cleared first and set again only if a turn back starts, so a character already at
    // originalNormal is not made to wait.
    resetingSurfaceRotationAfterGravityBootsActive = false;
    gravitySystem* gravity = mainGravitySystem.get();
    if (stopGravityAdherenceWhenStopRun && gravity) {
        if (turns::differ(gravity->getCurrentRotatingNormal(), originalNormal)) {
            turns::turnBack(*gravity, originalNormal);
            resetingSurfaceRotationAfterGravityBootsActive = true;
        }
        if (playerController* controller = mainPlayerController.get())
            controller->setCurrentNormalCharacter(originalNormal);
    }
    if (gravity) gravity->setAllowCircumnavigationOnAllSurfacesWithIgnoretagListState(false);
    gravityBootsActive = false;
    lastTimeResetSurfaceRotationBelow = 0;
}

void gravityBootsSystem::setGravityBootsEnabledState(bool state) {
    // A repeated state must not get further: switching on twice would replace originalNormal with
    // the normal of the wall the character stands on, and fire the event again.
    if (state == gravityBootsEnabled) return;
    gravityBootsEnabled = state;
    gravitySystem* gravity = mainGravitySystem.get();
    if (state) {
        updateCoroutine();
        if (gravity) {
            originalNormal = gravity->getCurrentRotatingNormal();
            gravity->setAllowCircumnavigationOnAllSurfacesWithIgnoretagListState(
                allowCircumnavigationOnAllSurfacesWithIgnoretagList);
            gravity->setCircumnavigationOnAllSurfacesWithIgnoretagList(
                circumnavigationOnAllSurfacesWithIgnoretagList);
        }
    } else {
        // The reset flag can stay set after the loop has ended, so boots switched on again soon
        // still wait for this turn back.
        stopGravityBoots();
        stopUpdateCoroutine();
    }
    checkEventsOnGravityBoots(state);
}

void gravityBootsSystem::disableGravityBootsState() {
    stopGravityBoots();
    setGravityBootsEnabledState(false);
}

void gravityBootsSystem::checkEventsOnGravityBoots(bool state) {
    if (state) {
        if (useEventOnGravityBootsStart) eventOnGravityBootsStart.invoke();
    } else if (useEventOnGravityBootsEnd) {
        eventOnGravityBootsEnd.invoke();
    }
}
