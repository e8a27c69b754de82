// vehicleGravityControl: the first frame, the down force and ground ray of each physics step, the
// per-frame search, fall checks and flight, the gravity power and its inputs.
#include "src/vehicles/controllers/vehicleGravityControl.h"

#include <cmath>

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "src/input/inputActionManager.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "src/vehicles/controllers/vehicleController.h"
#include "src/vehicles/manager/vehicleHUDManager.h"

using engine::Time;

namespace {

// The limit is on the squared length, so vectors less than 0.00001 apart count as equal. This
// hides the rounding left by rotations.
bool sameVector(Vector3 a, Vector3 b) {
    return (a - b).sqrMagnitude() < 1e-10f;
}

}  // namespace

// The message name need not match the method: "activateGravityPower" leads to the variant that
// takes its directions from the camera pivot, as the plain method needs two vectors. The table is
// built on first use and shared by all instances.
const engine::MessageTable* vehicleGravityControl::messageTable() const {
    using G = vehicleGravityControl;
    static const engine::MessageTable table =
        engine::MessageTable()
            .add("inputEnableOrDisableGravityControl", &G::inputEnableOrDisableGravityControl)
            .add("inputIncreasOrDecreaseGravitySpeed", &G::inputIncreasOrDecreaseGravitySpeed)
            .add("activateGravityPower", &G::activateGravityPowerAlongCamera)
            .add("deactivateGravityPower", &G::deactivateGravityPower)
            .add("rotateVehicleToLandSurface", &G::rotateVehicleToLandSurface)
            .add("setCustomNormal", &G::setCustomNormal)
            .add("pauseDownForce", &G::pauseDownForce)
            .add("setOriginalGravityForce", &G::setOriginalGravityForce);
    return &table;
}

// Looks up only the references that are still unset. The controller has to be found before the
// normal is handed to it, and the camera pivot before any flight steers by it.
void vehicleGravityControl::start() {
    if (!mainRigidbody) mainRigidbody = sceneObject().getComponent<Rigidbody>();
    if (!HUDManager) HUDManager = sceneObject().getComponent<vehicleHUDManager>();
    if (!mainVehicleController)
        mainVehicleController = sceneObject().getComponent<vehicleController>();
    mainVehicleControllerLocated = static_cast<bool>(mainVehicleController);
    setControllerNormal(currentNormal);
    if (vehicleCameraController* camera = vehicleCameraManager.get()) {
        vehicleCamera = &camera->transform();
        if (!pivot) pivot = camera->getCurrentCameraPivot();
    }
    // The down force stands in for the world's gravity on the body.
    if (Rigidbody* body = mainRigidbody.get(); body && enabled()) body->setUseGravity(false);
    if (startWithNewGravity) {
        if (useVehicleRotation) {
            currentUp = transform().up();
            // A vehicle placed on a wall or a ceiling keeps to it: its own up is its normal
            // (its opposite would turn it over and pull it away from the surface it stands on).
            Vector3 startNormal = currentUp;
            if (adjustRotationToSurfaceFound) {
                engine::RaycastHit below;
                // The surface under the vehicle may lean differently from the vehicle itself, so
                // its normal wins. With no hit the vehicle's own up is kept.
                if (raycast(transform().position(), -currentUp, engine::Physics::infinity, below))
                    startNormal = below.normal;
            }
            // The test is on the vehicle's up, not on startNormal. A vehicle on a wall with up
            // (1,0,0) and current normal (0,1,0) gets the new normal, while one already aligned
            // with the current normal is left alone.
            if (!sameVector(currentUp, currentNormal)) setCustomNormal(startNormal);
        } else {
            setCustomNormal(newGravityToStart);
        }
    }
    originalGravityForce = gravityForce;
}

void vehicleGravityControl::onEnable() {
    // Before start() has run, this leaves the body alone, because start() turns the world's
    // gravity off itself once the references are filled.
    if (Rigidbody* body = mainRigidbody.get(); body && hasStarted()) body->setUseGravity(false);
}

void vehicleGravityControl::onDisable() {
    // Without its own down force (a destroyed vehicle, a rail) the body falls as anything does.
    if (Rigidbody* body = mainRigidbody.get()) body->setUseGravity(true);
}

// regularGravity is an up direction like currentNormal, not a downward pull, so the two compare
// directly.
bool vehicleGravityControl::isUsingRegularGravity() {
    return sameVector(currentNormal, regularGravity);
}

// Scales flight speeds by weight: mass 1500 with a divider of 1000 gives 1.5. Without a body, or
// with a divider of 0, the result is 0 and the terms it multiplies vanish.
float vehicleGravityControl::massFactor() const {
    const Rigidbody* body = mainRigidbody.get();
    return body && settings.massDivider != 0 ? body->mass() / settings.massDivider : 0;
}

Vector3 vehicleGravityControl::rayOrigin() const {
    const Transform* centre = settings.centerOfMass.get();
    return centre ? centre->position() : transform().position();
}

bool vehicleGravityControl::raycast(Vector3 origin, Vector3 direction, float distance,
                                    engine::RaycastHit& out) const {
    // A zero direction cannot be normalized, so it counts as a miss and out is left untouched.
    if (direction.sqrMagnitude() < 1e-10f) return false;
    // Triggers are reported: a trigger hit is never a surface, and it hides what is behind it.
    return engine::Physics::raycast(origin, direction.normalized(), out, distance, settings.layer,
                                    engine::QueryTriggerInteraction::Collide);
}

// Anything with a rigidbody is refused, so the vehicle does not land on loose objects.
bool vehicleGravityControl::isSolidSurface(const engine::RaycastHit& surface) const {
    const Collider* collider = surface.collider.get();
    return collider && !collider->isTrigger() && !surface.rigidbody;
}

void vehicleGravityControl::setControllerNormal(Vector3 normal) {
    if (vehicleController* controller = mainVehicleController.get()) controller->setNormal(normal);
}

void vehicleGravityControl::changeGravityControlUse(bool state) {
    if (vehicleController* controller = mainVehicleController.get())
        controller->changeGravityControlUse(state);
}

void vehicleGravityControl::usingBoost(bool state, const std::string& shakeName) {
    if (vehicleCameraController* camera = vehicleCameraManager.get())
        camera->usingBoost(state, shakeName, true, true);
}

void vehicleGravityControl::setGravityCenterColliderEnabled(bool state) {
    if (Collider* collider = gravityCenterCollider.get()) collider->setEnabled(state);
}

// Applies the down force, steers a search during a fall, then casts the ground ray. During the
// power flight or a pause all of this is skipped, and clearing both ground flags makes the next
// contact count as a fresh landing.
void vehicleGravityControl::fixedUpdate() {
    if (powerActivated || gravityForcePaused) {
        OnGround = false;
        onGroundChecked = false;
        return;
    }
    Rigidbody* body = mainRigidbody.get();
    // The mass in the force cancels out, so heavy and light vehicles fall alike: gravityForce 10
    // with multiplier 2 accelerates either by 20.
    if (useGravity && body)
        body->addForce(-currentNormal * gravityForce * body->mass() * settings.gravityMultiplier);
    if (searchingNewSurfaceBelow && body) moveInTheAir(body->velocity(), 1, 1, -currentNormal);
    engine::RaycastHit below;
    if (raycast(rayOrigin(), -currentNormal, settings.rayDistance, below)) {
        // A trigger below is not ground, and it does not change what the vehicle stands on.
        if (!below.collider->isTrigger()) {
            OnGround = true;
            currentObjectBelowVehicle = &below.collider->sceneObject();
        } else {
            OnGround = false;
        }
    } else {
        OnGround = false;
        currentObjectBelowVehicle = nullptr;
    }
    // onGroundChecked makes the landing steps run once per touchdown, not on each physics step.
    // Leaving the ground arms them again.
    if (!OnGround) {
        onGroundChecked = false;
    } else if (!onGroundChecked) {
        usingBoost(false, "stopShake");
        onGroundChecked = true;
        // Following the surface resumes only if the vehicle touched down on a circumnavigable or
        // moving object while the gravity power is still on.
        recalculatingSurface =
            (circumnavigableSurfaceFound || fatherDetected) && gravityPowerActive;
    }
}

void vehicleGravityControl::update() {
    currentPosition = transform().position();
    // The search runs before the fall check, so a search begun by checkFall() casts its first ray
    // on the next frame.
    if (searchingSurface) searchSurface();
    if (!OnGround && !powerActivated) checkFall();
    if (!searchingSurface && recalculatingSurface &&
        (circumnavigableSurfaceFound || fatherDetected))
        followSurface();
    // While the vehicle turns to a new surface its velocity is cleared every frame, so it does not
    // drift away in the middle of the turn.
    if (rotating)
        if (Rigidbody* body = mainRigidbody.get()) body->setVelocity(Vector3::zero());
    checkParentingFromBelow();
}

void vehicleGravityControl::searchSurface() {
    if (const Transform* p = pivot.get()) {
        // The flight already heads along forwardAxisMovement, so the vertical stick steers along
        // the pivot's up axis instead of its forward axis.
        forwardAxisCamera = p->up();
        rightAxisCamera = p->right();
    }
    // Falling, the vehicle looks straight down and is moved by fixedUpdate(). In the power flight
    // it is moved here and looks along its flight direction.
    if (searchingNewSurfaceBelow) {
        pos = currentPosition;
        dir = -currentNormal;
    } else {
        const float factor = massFactor();
        const float force = settings.speed * gravityForce * factor;
        moveInTheAir(forwardAxisMovement * force, settings.speed, factor, forwardAxisMovement);
        pos = rayOrigin();
        dir = forwardAxisMovement;
    }
    if (raycast(pos, dir, settings.vehicleRadius, hit) && isSolidSurface(hit)) land(hit);
}

// Ends both kinds of search and restores the normal physics step by clearing powerActivated.
// gravityPowerActive stays set on purpose of the next step: fixedUpdate() reads it on touchdown to
// decide whether to follow the surface.
void vehicleGravityControl::land(const engine::RaycastHit& surface) {
    searchingSurface = false;
    searchingNewSurfaceBelow = false;
    searchAround = false;
    powerActivated = false;
    if (Rigidbody* body = mainRigidbody.get()) body->setVelocity(Vector3::zero());
    setGravityCenterColliderEnabled(false);
    SceneObject& object = surface.collider->sceneObject();
    if (object.compareTag(settings.tagForCircumnavigate)) circumnavigableSurfaceFound = true;
    if (object.compareTag(settings.tagForMovingObjects)) addParent(&object);
    // A surface with the current normal needs no turn, so rotation starts only when the two
    // differ.
    if (!sameVector(surface.normal, currentNormal)) rotateToSurface(surface.normal, 2);
    changeGravityControlUse(false);
    usingBoost(false, "StopShake");
}

void vehicleGravityControl::checkFall() {
    const Rigidbody* body = mainRigidbody.get();
    if (!body) return;
    // Velocity is measured along the vehicle's own up, so falling is negative on walls and
    // ceilings too. With minSpeedToShakeCamera at 10, a value of -12 shakes the camera and -8 does
    // not.
    const float upSpeed = transform().inverseTransformDirection(body->velocity()).y;
    if (checkDownSpeedActive && shakeCameraOnHighFallSpeed && upSpeed < -minSpeedToShakeCamera)
        usingBoost(true, "Regular Gravity Control");
    // Under regular gravity no search is started. The searchingNewSurfaceBelow test keeps a long
    // fall from restarting the search every frame.
    if (searchNewSurfaceOnHighFallSpeed && upSpeed < -settings.velocityToSearch &&
        !searchingNewSurfaceBelow && !isUsingRegularGravity()) {
        setGravityCenterColliderEnabled(true);
        searchingNewSurfaceBelow = true;
        searchingSurface = true;
        recalculatingSurface = false;
        circumnavigableSurfaceFound = false;
        changeGravityControlUse(true);
    }
}

// newVel is the velocity wanted before input. Steering and acceleration are added, the result is
// limited, and the body is then eased towards it.
void vehicleGravityControl::moveInTheAir(Vector3 newVel, float speedMultiplier,
                                         float massMultiplier, Vector3 movementDirection) {
    const inputActionManager* router = actionManager.get();
    axisValues = router ? router->getPlayerMovementAxis() : Vector2();
    horizontalAxis = axisValues.x;
    verticalAxis = axisValues.y;
    Vector3 steer = forwardAxisCamera * verticalAxis + rightAxisCamera * horizontalAxis;
    // Only pushes longer than 1 are shortened, so a full diagonal is no faster than a straight
    // push and a half push stays half.
    if (steer.sqrMagnitude() > 1) steer = steer.normalized();
    if (steer.sqrMagnitude() > 0) newVel += steer * settings.speed * massFactor() * speedMultiplier;
    if (accelerating) newVel += forwardAxisMovement * settings.accelerateSpeed * massMultiplier;
    // The speed along the vehicle's up is held to 40 m/s.
    const float upSpeed = std::abs(transform().inverseTransformDirection(newVel).y);
    // In a straight fall, movementDirection is the vehicle's down: at 55 m/s the line takes away
    // 55 and adds 40 along it, which leaves 40.
    if (upSpeed > 40) newVel = newVel - movementDirection * upSpeed + movementDirection * 40;
    // Each call closes part of the gap, 4 percent for a step of 0.02 s. The clamp stops a step
    // longer than half a second from overshooting.
    if (Rigidbody* body = mainRigidbody.get())
        body->setVelocity(
            Vector3::lerp(body->velocity(), newVel, engine::Mathf::clamp01(2 * Time::deltaTime())));
}

void vehicleGravityControl::activateGravityPower(Vector3 direction, Vector3 right) {
    // A second activation during the wait starts the delay again instead of leaving two tasks
    // pending.
    stopTask(colliderTask_);
    // self is a parameter, not a capture: the lambda object is gone once this statement ends,
    // while a coroutine keeps its parameters in its own frame.
    colliderTask_ = startTask([](vehicleGravityControl* self) -> engine::Task {
        co_await engine::waitForSeconds(0.2f);
        // The vehicle may have landed or dropped the power during the wait, and the collider must
        // then stay off.
        if (self->searchingSurface || self->searchingNewSurfaceBelow)
            self->setGravityCenterColliderEnabled(true);
    }(this));
    searchingNewSurfaceBelow = false;
    removeParent();
    circumnavigableSurfaceFound = false;
    searchingSurface = true;
    // Lets the first solid contact redirect the flight, see setCollisionDetected().
    searchAround = true;
    gravityPowerActive = true;
    // From here fixedUpdate() applies no down force that would work against the flight.
    powerActivated = true;
    forwardAxisMovement = direction;
    rightAxisCamera = right;
    usingBoost(true, "Regular Gravity Control");
    changeGravityControlUse(true);
}

void vehicleGravityControl::activateGravityPowerAlongCamera() {
    const Transform* p = pivot.get();
    // Without a camera pivot the vehicle flies along its own axes.
    const Transform& along = p ? *p : transform();
    activateGravityPower(along.forward(), along.right());
}

void vehicleGravityControl::deactivateGravityPower() {
    // With no search running and the normal already regular there is nothing to undo, so the
    // camera and controller are not disturbed.
    if (!searchingSurface && !searchingNewSurfaceBelow && !searchAround && isUsingRegularGravity())
        return;
    conservateSpeed = true;
    setGravityCenterColliderEnabled(false);
    accelerating = false;
    circumnavigableSurfaceFound = false;
    removeParent();
    searchAround = false;
    powerActivated = false;
    recalculatingSurface = false;
    searchingSurface = false;
    searchingNewSurfaceBelow = false;
    // Has to be decided before the state is reset, while currentNormal still tells whether the
    // vehicle must turn back.
    if (!isUsingRegularGravity()) rotateToSurface(regularGravity, 2);
    gravityPowerActive = false;
    setControllerNormal(regularGravity);
    usingBoost(false, "stopShake");
    changeGravityControlUse(false);
}

void vehicleGravityControl::changeGravityControlState(bool state) {
    gravityControlEnabled = state;
    // On the ground the vehicle keeps its present normal, even on a wall. Only one in the air is
    // returned to regular gravity.
    if (!state && !OnGround) {
        deactivateGravityPower();
        accelerating = false;
    }
}

// A destroyed vehicle, one outside the 3D world mode or one without the permission ignores the
// input. A missing hub or controller does not block it.
void vehicleGravityControl::inputEnableOrDisableGravityControl(bool enableGravityControl) {
    const vehicleHUDManager* hub = HUDManager.get();
    if (hub && hub->destroyed) return;
    const vehicleController* controller = mainVehicleController.get();
    if (controller && !controller->playerMovingOn3dWorld) return;
    if (!gravityControlEnabled || !settings.canUseGravityControl) return;
    if (enableGravityControl)
        activateGravityPowerAlongCamera();
    else
        deactivateGravityPower();
}

void vehicleGravityControl::inputIncreasOrDecreaseGravitySpeed(bool increaseGravitySpeed) {
    const vehicleHUDManager* hub = HUDManager.get();
    if (hub && hub->destroyed) return;
    if (!gravityControlEnabled || !settings.canUseGravityControl) return;
    if (!searchingSurface && !gravityPowerActive) return;
    // Only sets a flag: moveInTheAir() adds accelerateSpeed for as long as it is true. Letting go
    // returns to the regular camera shake and does not stop it.
    accelerating = increaseGravitySpeed;
    usingBoost(true, increaseGravitySpeed ? "Quick Gravity Control" : "Regular Gravity Control");
}

// The search ray points along the flight, so a surface touched sideways would be missed. Turning
// the flight towards the contact lets searchSurface() find it: flying along (0,0,1) with a contact
// 2 units to the right gives the direction (1,0,0).
void vehicleGravityControl::setCollisionDetected(const engine::Collision& currentCollision) {
    if (!searchingSurface || !searchAround) return;
    const SceneObject* other = currentCollision.sceneObject();
    if (other && other->compareTag("Player")) return;
    if (currentCollision.rigidbody) return;
    if (const Collider* collider = currentCollision.collider.get();
        collider && collider->isTrigger())
        return;
    // Without a contact point, or with one on the ray origin, there is no direction to take, so
    // the flight goes on and searchAround stays set for a later contact.
    if (currentCollision.contacts.empty()) return;
    const Vector3 toContact = currentCollision.contacts[0].point - rayOrigin();
    if (toContact.sqrMagnitude() < 1e-10f) return;
    forwardAxisMovement = toContact.normalized();
    // One redirection per activation, so further contacts do not keep swinging the flight about.
    searchAround = false;
}

// The point is replaced even when state is false, so a caller switching this off must pass the
// point it wants kept, or null to clear it.
void vehicleGravityControl::setUseCenterPointActiveState(bool state, Transform* newCenterPoint) {
    currentCenterPoint = newCenterPoint;
    useCenterPointActive = state;
}
