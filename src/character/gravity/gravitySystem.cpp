/*
 * Keeps the up normal that a character and its camera rig stand along, and turns both when it
 * changes. A change takes one of three paths: at once through setNormal, as a timed turn in
 * checkRotateToSurface, or a little each frame while circumnavigateSurface follows the ground.
 * Each path ends by copying currentNormal to the controller. update() works in a loop over frames:
 * the surface checks at its end set the flags that decide whether the next frame follows a
 * surface. The rotating flag keeps surface following out while a timed turn has the character
 * parented to the external centre.
 */
#include "src/character/gravity/gravitySystem.h"

#include <algorithm>
#include <limits>

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "engine/physics/rigidbody.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/input/playerInputManager.h"

namespace {

// Vector equality as the engine defines it.
bool sameVector(Vector3 a, Vector3 b) {
    // The limit is on the squared length, so vectors less than 0.00001 apart count as equal; for
    // unit normals that is a tilt of about 0.0006 degrees.
    return (a - b).sqrMagnitude() < 1e-10f;
}

}  // namespace

// The controller's multiplier is stored here, before play changes it, because landing and the end
// of a turn both write this value back.
void gravitySystem::awake() {
    playerTransform = &transform();
    if (!playerControllerManager)
        playerControllerManager = sceneObject().getComponent<playerController>();
    if (const playerController* controller = playerControllerManager.get())
        normalGravityMultiplier = controller->gravityMultiplier;
}

void gravitySystem::start() {
    if (!playerControllerManager)
        playerControllerManager = sceneObject().getComponent<playerController>();
    if (!mainRigidbody) mainRigidbody = sceneObject().getComponent<Rigidbody>();
    // The engine's physics never turns the character.
    if (Rigidbody* body = mainRigidbody.get()) body->setFreezeRotation(true);
    // The temporary parent of the character and its rig during turns; between turns it sits
    // under the character.
    SceneObject& center = SceneObject::create("External Gravity Center", &transform());
    center.transform().setLocalPosition(Vector3::zero());
    externalGravityCenter = &center.transform();
    // All three normals begin at regular gravity, and applyStartNormal compares the character's up
    // with currentNormal, so these lines have to come before it.
    currentNormal = regularGravity;
    currentRotatingNormal = regularGravity;
    surfaceNormal = regularGravity;
    originalPowerColor = powerColor;
    if (startWithNewGravity) applyStartNormal();
    currentRotatingNormal = currentNormal;
    if (SceneObject* a = arrow.get()) {
        arrowLocated = true;
        if (checkGravityArrowStateActive) {
            if (a->activeSelf()) a->setActive(false);
        } else {
            gravityArrowCurrentlyActive = true;
        }
    }
    cursorLocated = cursor.get() != nullptr;
}

// The rig set on this component wins over the controller's. The result is null when neither
// exists, so callers test it before use.
Transform* gravitySystem::cameraRig() const {
    const playerController* controller = playerControllerManager.get();
    SceneObject* rig = playerCameraGameObject.get();
    if (!rig && controller) rig = controller->playerCameraGameObject.get();
    return rig ? &rig->transform() : nullptr;
}

// Builds a rotation whose up is the normal while the right axis stays as close as it can. With
// right (1,0,0) and normal (0,0,-1), the cross product gives forward (0,1,0): a character that
// faced a wall along +z now stands on it looking up the wall.
Quaternion gravitySystem::alignedRotation(const Transform& t, Vector3 normal) {
    Vector3 forward = Vector3::cross(t.right(), normal);
    // A normal along the right axis leaves no forward to look along; the transform's own
    // forward is then square to the normal, and keeps the heading.
    if (forward.sqrMagnitude() < 1e-10f) forward = t.forward();
    return Quaternion::lookRotation(forward, normal);
}

void gravitySystem::copyNormalToController() {
    if (playerController* controller = playerControllerManager.get())
        controller->currentNormal = currentNormal;
}

// The character and the rig are aligned separately, each from its own right axis, so each keeps
// its own heading. The power flag is raised for an irregular normal but left as it was for the
// regular one. Clearing the recorded gravity volume lets that volume act on the character again.
void gravitySystem::setNormal(Vector3 normal) {
    transform().setRotation(alignedRotation(transform(), normal));
    if (Transform* rig = cameraRig()) rig->setRotation(alignedRotation(*rig, normal));
    currentNormal = normal;
    copyNormalToController();
    if (!sameVector(normal, regularGravity)) gravityPowerActive = true;
    changeColor(!sameVector(normal, regularGravity));
    currentSetGravityManager = nullptr;
    currentRotatingNormal = currentNormal;
}

// The controller and the camera keep their own copies of this flag, so change it through this
// method to hold the three in step.
void gravitySystem::setRotatingToSurfaceState(bool state) {
    rotating = state;
    if (playerController* controller = playerControllerManager.get())
        controller->characterRotatingToSurface = state;
    if (playerCamera* camera = playerCameraManager.get())
        camera->characterRotatingToSurface = state;
}

// Turns the character by hanging it and the rig under the external centre, rotating that centre,
// then restoring the parents. Any earlier turn is stopped first, possibly half way, so the task
// cannot assume the usual parenting when it begins. During the turn currentRotatingNormal holds
// the goal while currentNormal keeps the old value.
void gravitySystem::checkRotateToSurface(Vector3 normal, float rotSpeed) {
    stopTask(rotateCharacterState);
    // The first step runs inside this call, so `rotating` is already set when it returns.
    rotateCharacterState =
        startTask([](gravitySystem* self, Vector3 normal, float rotSpeed) -> engine::Task {
            Transform& character = self->transform();
            Transform* rig = self->cameraRig();
            Transform* center = self->externalGravityCenter.get();
            if (!center) co_return;
            // A turn replaced half way leaves the character under the centre: his own parent
            // is then the one the centre rides (none, or the moving object below him).
            Transform* previousParent = character.parent();
            // The centre's parent has to be read before the centre is detached below, or the
            // moving object that carries it would be lost.
            if (previousParent == center) previousParent = center->parent();
            self->currentRotatingNormal = normal;
            // Between turns the centre is a child of the character. It must leave before the
            // character becomes its child, since two transforms cannot be each other's parent.
            center->setParent(nullptr);
            Transform* pivot = self->modelPivot();
            // The body swings about the model pivot, or about a point one unit up from its
            // position when there is no pivot, and not about its feet.
            center->setPosition(pivot ? pivot->position() : character.position() + character.up());
            // Taking over the character's rotation before parenting makes the centre's axes equal
            // to the character's, so a target computed for the centre is also right for the
            // character.
            center->setRotation(character.rotation());
            character.setParent(center);
            if (rig) rig->setParent(center);
            self->setRotatingToSurfaceState(true);
            // A normal along the centre's right axis has no aligned rotation: turn 2 degrees first.
            if (Vector3::cross(center->right(), normal).sqrMagnitude() < 1e-10f)
                center->setRotation(Quaternion::angleAxis(2, center->up()) * center->rotation());
            // Both ends are fixed once, after the possible 2 degree nudge, so the interpolation
            // runs from a constant start instead of chasing its own result.
            const Quaternion start = center->rotation();
            const Quaternion target = alignedRotation(*center, normal);
            // Leaving zero gravity also straightens the rig's own roll during this turn.
            const bool straightenRig = self->deactivatingZeroGravityModeActive && rig &&
                                       Vector3::angle(character.up(), rig->up()) > 1e-7f;
            // The flag is cleared only after straightenRig has read it, so one turn uses it up and
            // later turns leave the rig's roll alone.
            self->deactivatingZeroGravityModeActive = false;
            const Quaternion rigStart = rig ? rig->localRotation() : Quaternion::identity();
            const Quaternion pivotStart = pivot ? pivot->localRotation() : Quaternion::identity();
            float t = 0;
            float elapsed = 0;
            // The turn ends when the character's up meets the normal or after 3 seconds, whichever
            // is first. At rotSpeed 2, t gains 2 per second and reaches 1 after half a second. The
            // time limit keeps a very slow turn from holding the character under the centre for
            // good.
            while (Vector3::angle(character.up(), normal) >= 0.001f && elapsed <= 3) {
                const float dt = engine::Time::deltaTime();
                t += dt * rotSpeed;
                elapsed += dt;
                center->setRotation(Quaternion::slerp(start, target, t));
                if (pivot)
                    pivot->setLocalRotation(
                        Quaternion::slerp(pivotStart, Quaternion::identity(), std::min(t, 1.0f)));
                if (straightenRig)
                    rig->setLocalRotation(
                        Quaternion::slerp(rigStart, Quaternion::identity(), std::min(t, 1.0f)));
                co_await engine::nextFrame();
            }
            // A character already aligned skips the loop, and this wait still keeps the turn open
            // for one frame.
            co_await engine::nextFrame();
            // The character may have gained a moving parent, so that state decides first.
            // Otherwise he returns to the parent he had before the turn, and the rig goes back to
            // having none.
            if (self->playerIsChildOfParentActive) {
                self->setCorrectParent();
            } else {
                character.setParent(previousParent);
                if (rig) rig->setParent(nullptr);
            }
            // The centre can go back under the character only now that the character has left it.
            center->setParent(&character);
            center->setLocalPosition(Vector3::zero());
            // The new normal becomes the motor's only once the body has arrived and the parents
            // are restored.
            self->currentNormal = normal;
            self->copyNormalToController();
            if (playerController* controller = self->playerControllerManager.get())
                controller->gravityMultiplier = self->normalGravityMultiplier;
            if (sameVector(normal, self->regularGravity)) self->gravityPowerActive = false;
            self->setRotatingToSurfaceState(false);
            // A locked view turns its frame to the new up with the character.
            if (playerCamera* camera = self->playerCameraManager.get())
                camera->setLockedMainCameraTransformRotation(normal);
            if (self->zeroGravityModeOn || self->freeFloatingModeOn) self->disableCameraShake();
            // A kept velocity is given back a moment after the turn, along the new frame.
            if (self->preservingVelocity) {
                // The flag drops before the wait, so the velocity is returned at most once. By
                // this point rotating is already false, so update() no longer zeroes the body's
                // velocity. With the default multiplier of 1 the stored velocity is passed on
                // unscaled.
                self->preservingVelocity = false;
                co_await engine::waitForSeconds(0.02f);
                if (playerController* controller = self->playerControllerManager.get())
                    controller->addExternalForce(self->previousRigidbodyVelocity *
                                                 self->extraMultiplierPreserveVelocity);
            }
            self->checkOnGroundOrAirState();
        }(this, normal, rotSpeed));
}

// Leaving the ground only records the state and tells the camera; everything after the early
// return belongs to landing, which ends the flight effects and decides whether surface following
// resumes.
void gravitySystem::onGroundOrOnAir(bool state) {
    onGround = state;
    playerCamera* camera = playerCameraManager.get();
    if (camera) camera->onGroundOrOnAir(state);
    if (!state) return;
    disableCameraShake();
    if (camera) camera->changeCameraFov(false);
    turning = false;
    // Following needs both something to follow (a suitable surface or a moving parent) and a
    // reason to follow it (the power, a gravity volume's setting, or zero gravity with its own
    // switch). Landing on a sphere with none of those reasons gives false.
    recalculatingSurface = (circumnavigableSurfaceFound || playerIsChildOfParentActive) &&
                           (gravityPowerActive || circumnavigateCurrentSurfaceActive ||
                            (zeroGravityModeOn && checkCircumnavigateSurfaceOnZeroGravity));
    if (playerController* controller = playerControllerManager.get())
        controller->gravityMultiplier = normalGravityMultiplier;
    checkRotateCharacter(Vector3::zero());
    accelerating = false;
    // Landing on a tilted surface marks the power as active, which sends update() to the
    // custom-gravity surface check.
    if (!sameVector(currentNormal, regularGravity)) gravityPowerActive = true;
}

// The list names tags to leave out. With "moving" in it, a surface tagged "moving" is refused and
// one tagged "sphere" is accepted; an empty list accepts every surface.
bool gravitySystem::canCircumnavigateObject(Transform* objectToCheck) const {
    if (!allowCircumnavigationOnAllSurfacesWithIgnoretagList || !objectToCheck) return false;
    const auto& ignored = circumnavigationOnAllSurfacesWithIgnoretagList;
    return ignored.empty() || std::find(ignored.begin(), ignored.end(),
                                        objectToCheck->sceneObject().tag()) == ignored.end();
}

// The circumnavigation tag is tested first, so a surface carrying it is accepted even if the
// ignore list names that tag.
bool gravitySystem::isCircumnavigable(Transform* surface) const {
    return surface && (surface->sceneObject().compareTag(tagForCircumnavigate) ||
                       canCircumnavigateObject(surface));
}

// Switching on only sets the flag, and the surface checks in update() find the ground later.
// Switching off drops the found surface and any moving parent at once, so no further frame follows
// them.
void gravitySystem::setCircumnavigateSurfaceState(bool state) {
    circumnavigateCurrentSurfaceActive = state;
    if (!state) {
        circumnavigableSurfaceFound = false;
        if (playerIsChildOfParentActive) removeParent();
        recalculatingSurface = false;
    }
}

void gravitySystem::setCurrentGravityCenterPoint(Transform* newTransform) {
    currentCenterPoint = newTransform;
    currentCenterPointAssigned = newTransform != nullptr;
}

void gravitySystem::applyStartNormal() {
    if (!usePlayerRotation) {
        setNormal(newGravityToStart);
        return;
    }
    // The character placed on a wall or a ceiling keeps standing as placed: its own up, or the
    // surface found straight below its feet, is the normal.
    const Transform& character = transform();
    Vector3 startNormal = character.up();
    engine::RaycastHit hit;
    // With no surface below, startNormal keeps the character's own up.
    if (adjustRotationToSurfaceFound &&
        engine::Physics::raycast(character.position(), -character.up(), hit,
                                 std::numeric_limits<float>::infinity(), layer))
        startNormal = hit.normal;
    // currentNormal is still regular gravity here, so a character placed upright is left as it is.
    if (!sameVector(character.up(), currentNormal)) setNormal(startNormal);
}

// Nothing runs without a controller, and checkSurfaceBelowOnCustomGravity relies on that when it
// uses the pointer untested. The power is updated before surface following because following waits
// while the character is lifting or searching.
void gravitySystem::update() {
    playerController* controller = playerControllerManager.get();
    if (!controller) return;
    currentPosition = transform().position();
    checkGravityArrowState();
    // Zero gravity at the start waits for the first update that has a controller, and the checked
    // flag then keeps it from being applied again.
    if (!startWithZeroGravityModeChecked) {
        if (startWithZeroGravityMode) setZeroGravityModeOnState(true);
        startWithZeroGravityModeChecked = true;
    }
    updateGravityPower();
    // Circumnavigation: the normal follows the surface below (or ahead).
    if (!lifting && !searchingSurface &&
        (circumnavigableSurfaceFound || playerIsChildOfParentActive) && recalculatingSurface &&
        !rotating)
        circumnavigateSurface();
    // A floating body's own up is the normal.
    if (zeroGravityModeOn && !onGround && !rotating) {
        // This comes after surface following, so for a character off the ground the body's own up
        // has the last word in the frame.
        currentNormal = transform().up();
        currentRotatingNormal = currentNormal;
        copyNormalToController();
    }
    updateCursor();
    // A turning character that is not running is held still, so leftover speed cannot carry it
    // away while the centre rotates it.
    if (rotating && !controller->running)
        if (Rigidbody* body = controller->mainRigidbody.get()) body->setVelocity(Vector3::zero());
    // One of three cases ends the frame: custom gravity, riding moving objects on regular gravity,
    // or neither. While powerActivated is set during a flight, the custom check is skipped and the
    // surface records are cleared below.
    if ((gravityPowerActive || circumnavigateCurrentSurfaceActive ||
         (zeroGravityModeOn && checkCircumnavigateSurfaceOnZeroGravity)) &&
        !powerActivated) {
        checkSurfaceBelowOnCustomGravity();
        return;
    }
    if ((circumnavigableSurfaceFound || playerIsChildOfParentActive) && rotating)
        circumnavigableSurfaceFound = false;
    if (!gravityPowerActive && checkSurfaceBelowOnRegularState && !zeroGravityModeOn &&
        !controller->isPlayerSetAsChildOfParent()) {
        checkSurfaceBelowOnRegularGravity();
        return;
    }
    // Forgetting the previous surface matters for moving objects: the next contact, even with the
    // same one, then counts as new and attaches the character again.
    currentSurfaceBelowPlayer = nullptr;
    previousSurfaceBelowPlayer = nullptr;
}

// Casts up to three rays, picks the surface that gives the new normal, then eases the character
// and the rig toward it. Each ray brings its own turning speed, so the winning ray also sets how
// fast the body turns.
void gravitySystem::circumnavigateSurface() {
    Transform& character = transform();
    const Vector3 up = character.up();
    // The ray starts 0.1 above the character's position, so the short length of 0.5 reaches 0.4
    // below it. In the air under custom gravity the default length of 10 reaches 9.9 below.
    const float length = (onGround || freeFloatingModeOn || zeroGravityModeOn) ? 0.5f
                         : useInfiniteRaycastDistanceToCheckBelowPlayer
                             ? 1000.0f
                             : raycastDistanceToCheckBelowPlayer;
    surfaceFound = false;
    engine::RaycastHit hit;
    engine::RaycastHit found;
    if (engine::Physics::raycast(character.position() + up * 0.1f, -up, hit, length, layer)) {
        found = hit;
        surfaceFound = true;
        currentCircumnagivateRotationSpeed = circumnavigateRotationSpeed;
    }
    // The extra rays: below the ledge ahead, then in front; a later hit wins.
    if (checkSurfaceBelowLedge || checkSurfaceInFront) aimSurfaceRaysAlongMovement();
    // findSurfaceBelowLedge can overwrite hit and still return false, when its first ray meets
    // ordinary ground. That is why the chosen result is kept apart in found and replaced only on
    // success.
    if (checkSurfaceBelowLedge && findSurfaceBelowLedge(hit)) {
        found = hit;
        surfaceFound = true;
        currentCircumnagivateRotationSpeed = belowLedgeRotationSpeed;
    }
    if (checkSurfaceInFront)
        if (Transform* front = surfaceInFrontRaycastTransform.get())
            if (engine::Physics::raycast(front->position(), front->forward(), hit,
                                         surfaceInFrontRaycastDistance, layer)) {
                found = hit;
                surfaceFound = true;
                currentCircumnagivateRotationSpeed = surfaceInFrontRotationSpeed;
            }
    // Only solid, static surfaces are followed; any other keeps the last normal.
    if (surfaceFound && found.collider && !found.collider->isTrigger() &&
        !found.collider->attachedRigidbody()) {
        Transform* surface = found.transform.get();
        bool follows = isCircumnavigable(surface);
        // A moving object is followed even without the circumnavigation tag, and it becomes the
        // parent unless the character already has one.
        if (!follows && surface && surface->sceneObject().compareTag(tagForMovingObjects)) {
            follows = true;
            if (!playerIsChildOfParentActive) addParent(&surface->sceneObject());
        }
        if (follows) {
            surfaceNormal = found.normal;
            // With a centre point the normal runs from the centre to the character, whatever the
            // slope of the face that was hit. A centre at the origin and a character at (3,4,0)
            // give (0.6,0.8,0), which changes smoothly across the flat faces of a rough sphere.
            if (currentCenterPointAssigned)
                if (Transform* centre = currentCenterPoint.get())
                    surfaceNormal = (character.position() - centre->position()).normalized();
        }
    } else if (!surfaceFound && playerIsChildOfParentActive) {
        // The moving parent is dropped only when every ray misses. Hitting a trigger or a body
        // with physics changes neither the parent nor the normal.
        removeParent();
    }
    // A character floating off the ground keeps its own orientation, so the easing below is
    // skipped; once on the ground it is turned like any other.
    if (zeroGravityModeOn || freeFloatingModeOn) {
        if (!onGround) {
            copyNormalToController();
            return;
        }
    }
    // t is the share of the remaining gap closed this frame: speed 10 at 0.02 seconds gives 0.2.
    // The normal moves first and the body then moves toward the new normal by the same share. In
    // the slerp branch a 90 degree gap moves the normal 18 degrees and the body about 3.6, so the
    // body trails the normal.
    const float t = currentCircumnagivateRotationSpeed * engine::Time::deltaTime();
    Transform* rig = cameraRig();
    if (useLerpRotation) {
        // A straight blend shortens the vector, so it is normalised again: halfway between (0,1,0)
        // and (1,0,0) lies (0.5,0.5,0), whose length is about 0.71.
        currentNormal = Vector3::lerp(currentNormal, surfaceNormal, t).normalized();
        character.setRotation(
            Quaternion::lerp(character.rotation(), alignedRotation(character, currentNormal), t));
        if (rig)
            rig->setRotation(
                Quaternion::lerp(rig->rotation(), alignedRotation(*rig, currentNormal), t));
    } else {
        currentNormal = Vector3::slerp(currentNormal, surfaceNormal, t).normalized();
        character.setRotation(
            Quaternion::slerp(character.rotation(), alignedRotation(character, currentNormal), t));
        if (rig)
            rig->setRotation(
                Quaternion::slerp(rig->rotation(), alignedRotation(*rig, currentNormal), t));
    }
    currentRotatingNormal = currentNormal;
    copyNormalToController();
}

// Prepares both extra rays, so it has to run before either is cast: it places rayPosition for the
// ledge test and turns the shared parent of the two ray transforms.
void gravitySystem::aimSurfaceRaysAlongMovement() {
    Transform& character = transform();
    const playerController* controller = playerControllerManager.get();
    rayPosition = currentPosition + character.up() * 0.1f;
    float angle = 0;
    // A character that looks where the camera looks can move sideways or backwards, so the rays
    // follow the input. Pure right input (1,0) moves the ray point 0.2 to the right and turns the
    // rays 90 degrees. Without input there is no offset and the angle stays 0.
    if (controller && controller->isLookingInCameraDirection()) {
        // A character without an input router is moved by code through the controller's axes.
        const playerInputManager* input =
            playerInput ? playerInput.get() : controller->playerInput.get();
        axisValues =
            input ? input->getPlayerRawMovementAxis() : controller->unroutedRawMovementAxis;
        verticalInput = axisValues.y;
        horizontalInput = axisValues.x;
        rayPosition = rayPosition + character.forward() * (0.2f * verticalInput) +
                      character.right() * (0.2f * horizontalInput);
        moveInput = character.forward() * verticalInput + character.right() * horizontalInput;
        if (verticalInput != 0 || horizontalInput != 0)
            angle = Vector3::signedAngle(character.forward(), moveInput, character.up());
    } else {
        // Here the ray point simply goes 0.2 ahead of the body, and the angle of 0 leaves the ray
        // parent facing the character's forward.
        rayPosition = rayPosition + character.forward() * 0.2f;
    }
    gravityAdherenceRaycastParentAngleRotation = angle;
    if (Transform* parent = gravityAdherenceRaycastParent.get())
        parent->setLocalRotation(Quaternion::angleAxis(angle, Vector3::up()));
}

// Runs two rays in turn. Past the edge of a box top the downward ray finds nothing within 1 unit,
// and the ray from surfaceBelowRaycastTransform can then meet the side face the character should
// step onto.
bool gravitySystem::findSurfaceBelowLedge(engine::RaycastHit& hit) {
    rayDirection = -transform().up();
    // Ground a metre below the ray point: no ledge, nothing to look for.
    if (engine::Physics::raycast(rayPosition, rayDirection, hit, 1, layer)) return false;
    const Transform* below = surfaceBelowRaycastTransform.get();
    return below && engine::Physics::raycast(below->position(), below->forward(), hit,
                                             surfaceBelowLedgeRaycastDistance, layer);
}

// Uses the surface the controller already found below the character and sets the flags that
// circumnavigateSurface needs in the next frame.
void gravitySystem::checkSurfaceBelowOnCustomGravity() {
    const playerController* controller = playerControllerManager.get();
    currentSurfaceBelowPlayer = controller->currentSurfaceBelowPlayer.get();
    Transform* surface = currentSurfaceBelowPlayer.get();
    if (surface) {
        circumnavigableSurfaceFound = isCircumnavigable(surface);
        if (!circumnavigableSurfaceFound && checkSurfaceInFront)
            if (Transform* front = surfaceInFrontRaycastTransform.get()) {
                engine::RaycastHit hit;
                if (engine::Physics::raycast(front->position(), front->forward(), hit,
                                             surfaceInFrontRaycastDistance, layer) &&
                    hit.transform) {
                    // The ray ahead is tried only when the ground below cannot be followed. What
                    // it hits replaces the current surface even if it cannot be followed either,
                    // so the moving-object test below looks at that hit.
                    currentSurfaceBelowPlayer = hit.transform;
                    circumnavigableSurfaceFound = isCircumnavigable(hit.transform.get());
                }
            }
        // The surface found ahead, when there was one, counts as the current surface.
        Transform* current = currentSurfaceBelowPlayer.get();
        if (current && current->sceneObject().compareTag(tagForMovingObjects)) {
            if (current != previousSurfaceBelowPlayer.get()) {
                // Recording the surface makes addParent run once on arrival, not in every frame
                // spent on the same object.
                previousSurfaceBelowPlayer = current;
                addParent(&current->sceneObject());
            }
        } else if (playerIsChildOfParentActive && !isPartOfParentHierarchy(current)) {
            // Stepping onto a child of the carrying object keeps the ride, even if that child
            // lacks the moving tag; only a surface outside the hierarchy ends it.
            removeParent();
        }
        recalculatingSurface = circumnavigableSurfaceFound || playerIsChildOfParentActive;
    } else {
        previousSurfaceBelowPlayer = nullptr;
        // With nothing below, circumnavigableSurfaceFound keeps its value unless a turn is
        // running, so a character that jumps off a sphere still follows it in the air.
        if (rotating) circumnavigableSurfaceFound = false;
    }
}
// The pushes, rotation resets and camera shakes of the modes belong to the gravity power;
// here the modes are recorded and passed on to the controller and the camera rig.
void gravitySystem::setfreeFloatingModeOnState(bool state) {
    if (zeroGravityModeOn || !canActivateFreeFloatingMode) return;
    freeFloatingModeOn = state;
    disableCameraShake();
    // Listeners run before the controller and the camera hear of the change, whereas the
    // zero-gravity switch calls its listeners last.
    checkEventsOnFreeFloatingModeStateChange(state);
    if (playerController* controller = playerControllerManager.get())
        controller->setfreeFloatingModeOnState(state);
    if (playerCamera* camera = playerCameraManager.get()) camera->freeFloatingModeOn = state;
    stopSetfreeFloatingModeOnStateWithDelayCoroutine();
}

void gravitySystem::setZeroGravityModeOnState(bool state) {
    // Free floating has to end before zeroGravityModeOn is set, because its setter returns at once
    // while that flag is on.
    if (freeFloatingModeOn) setfreeFloatingModeOnState(false);
    zeroGravityModeOn = state;
    disableCameraShake();
    if (playerController* controller = playerControllerManager.get())
        controller->setZeroGravityModeOnState(state);
    if (playerCamera* camera = playerCameraManager.get()) camera->zeroGravityModeOn = state;
    // Leaving zero gravity while tilted turns the character (and its rig) back upright.
    if (!state && !sameVector(currentNormal, regularGravity)) {
        // Set before the power is switched off, because the first step of a turn runs inside the
        // call that starts it and reads this flag there.
        deactivatingZeroGravityModeActive = true;
        deactivateGravityPower();
    }
    checkEventsOnZeroGravityModeStateChange(state);
}

// No earlier state is compared, so asking twice for the same mode calls the same listeners twice.
void gravitySystem::checkEventsOnZeroGravityModeStateChange(bool state) {
    if (!useEventsOnZeroGravityModeStateChange) return;
    if (state)
        evenOnZeroGravityModeStateEnabled.invoke();
    else
        eventOnZeroGravityModeStateDisabled.invoke();
}

void gravitySystem::checkEventsOnFreeFloatingModeStateChange(bool state) {
    if (!useEventsOnFreeFloatingModeStateChange) return;
    if (state)
        evenOnFreeFloatingModeStateEnabled.invoke();
    else
        eventOnFreeFloatingModeStateDisabled.invoke();
}

void gravitySystem::checkEventsOnUseGravityPowerStateChange(bool state) {
    if (!useEventsOnUseGravityPowerStateChange) return;
    if (state)
        eventsOnUseGravityPowerStateEnabled.invoke();
    else
        eventsOnUseGravityPowerStateDisabled.invoke();
}

// The character and the rig move together so that one cannot be carried off without the other. The
// rig used is the controller's, not the one set on this component; a null parent detaches both.
void gravitySystem::setNewParent(Transform* newParent) {
    transform().setParent(newParent);
    if (playerController* controller = playerControllerManager.get())
        if (SceneObject* rig = controller->playerCameraGameObject.get())
            rig->transform().setParent(newParent);
}

// The input handlers scene data binds by name.
const engine::MessageTable* gravitySystem::messageTable() const {
    using T = gravitySystem;
    // The table is built once, on the first call, on top of the base class's table, and all
    // instances share it. Scene data refers to the strings, so they must stay the same even if a
    // method is renamed.
    static const engine::MessageTable table =
        engine::MessageTable(gravityObjectManager::messageTable())
            .add("inputSetGravityPowerState", &T::inputSetGravityPowerState)
            .add("inputChangeGravitySpeed", &T::inputChangeGravitySpeed)
            .add("inputToggleReverseGravity", &T::inputToggleReverseGravity)
            .add("inputResetRotationOnZeroGravity", &T::inputResetRotationOnZeroGravity)
            .add("inputAdjustToSurfaceOnZeroGravity", &T::inputAdjustToSurfaceOnZeroGravity);
    return &table;
}
