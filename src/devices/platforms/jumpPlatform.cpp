/*
 * Launches what enters the trigger and remembers it until it leaves. onTriggerEnter sends
 * characters with a handled tag to launchCharacter and everything else to launchObject, which
 * first works out the object that the collider belongs to. Both add to objectToImpulseList and
 * refuse what is already there; onTriggerExit finds the object through leavingObject, takes back
 * any jump power and removes it from the list. getParableSpeed supplies the arc velocity for both
 * paths.
 */
#include "src/devices/platforms/jumpPlatform.h"

#include <algorithm>

#include "engine/animation/animation.h"
#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "src/character/controller/playerController.h"
#include "src/character/parentAssignedSystem.h"
#include "src/character/states/playerStatesManager.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/grab/grabbedObjectState.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/vehicles/manager/vehicleHUDManager.h"

void jumpPlatform::start() {
    if (!mainAnimation && playJumpPlatformAnimation)
        mainAnimation = getComponent<engine::Animation>();
}

void jumpPlatform::update() {
    if (!platformEnabled || !playJumpPlatformAnimation || platformAnimation.empty()) return;
    // Asking a playing clip to play again does not rewind it.
    if (engine::Animation* animation = mainAnimation.get()) animation->play(platformAnimation);
}

bool jumpPlatform::isListed(SceneObject* object) const {
    // Null counts as not listed, so onTriggerExit can pass the result of leavingObject directly
    // and dereference it once this returns true.
    return object && std::any_of(objectToImpulseList.begin(), objectToImpulseList.end(),
                                 [&](const Ref<SceneObject>& o) { return o.get() == object; });
}

bool jumpPlatform::isHandledCharacter(const SceneObject& object) const {
    const std::string& tag = object.tag();
    // The use flags are part of the test: a player entering while useWithPlayer is off is handled
    // by launchObject like any other object.
    return (useWithPlayer && tag == playerTag) ||
           (useWithNPC && (tag == friendTag || tag == enemyTag));
}

void jumpPlatform::onTriggerEnter(Collider& other) {
    if (!platformEnabled) return;
    SceneObject& entering = other.sceneObject();
    if (isHandledCharacter(entering))
        launchCharacter(entering);
    else
        launchObject(other);
}

void jumpPlatform::launchCharacter(SceneObject& character) {
    objectToImpulse = &character;
    if (isListed(&character)) return;
    // Listed before the checks below, so a character turned down here, for example one that is
    // driving, is not tried again until it has left the trigger.
    objectToImpulseList.push_back(&character);

    playerController* controller = character.getComponent<playerController>();
    playerControllerManager = controller;
    if (!controller || controller->driving) return;

    // Key mode only hands over the jump power and returns, so no remote events are sent on this
    // path.
    if (useKeyToJumpWithPlayer) {
        controller->useJumpPlatformWithKeyButton(true, jumpForce);
        return;
    }
    // In third person the character's weapons, aiming, grabbing and powers are put away first.
    if (!controller->firstPersonActive)
        if (playerStatesManager* states = character.getComponent<playerStatesManager>())
            states->checkPlayerStates();

    if (useParableLaunch) {
        if (!targetPosition) return;
        // The arc is already a velocity, hence VelocityChange. jumpForce scales it, so 1 keeps the
        // computed arc and other values miss the target.
        controller->useJumpPlatform(
            getParableSpeed(character.transform().position(), targetPosition->position()) *
                jumpForce,
            engine::ForceMode::VelocityChange);
    } else {
        controller->useJumpPlatform(transform().up() * jumpForce, engine::ForceMode::Impulse);
    }
    checkRemoteEventsOnObjectFound(&character);
}

void jumpPlatform::launchObject(Collider& other) {
    SceneObject& entering = other.sceneObject();
    // The object to launch is the entering one if it has a body, otherwise the parent named by its
    // marker. Failing both, getCharacterOrVehicle is asked for the owner.
    if (Rigidbody* body = entering.getComponent<Rigidbody>()) {
        objectToImpulse = &entering;
        currentRigidbody = body;
    } else if (parentAssignedSystem* marker = entering.getComponent<parentAssignedSystem>()) {
        currentParentAssignedSystem = marker;
        SceneObject* parent = marker->getAssignedParent();
        objectToImpulse = parent;
        currentRigidbody = parent ? parent->getComponent<Rigidbody>() : nullptr;
    }
    if (!objectToImpulse) {
        objectToImpulse = applyDamage::getCharacterOrVehicle(&entering);
        currentRigidbody = objectToImpulse ? objectToImpulse->getComponent<Rigidbody>() : nullptr;
    }
    SceneObject* object = objectToImpulse.get();
    // Several parts can lead to one object; after the first has listed it, the others stop here
    // and it is launched once.
    if (!object || isListed(object)) return;
    objectToImpulseList.push_back(object);

    currentGrabbedObject = object->getComponent<grabbedObjectState>();
    // A carried object is released by its holder before any launch is applied.
    if (grabbedObjectState* held = currentGrabbedObject.get())
        if (held->isGrabbed()) QRN_Utils::dropObject(held->getCurrentHolder(), object);

    currentVehicleHUDManager = object->getComponent<vehicleHUDManager>();
    // A vehicle that fails one of these conditions is not ignored: it can still be pushed as a
    // plain body when useWithAnyRigidbody is set.
    if (object->tag() == vehicleTag && currentVehicleHUDManager && useWithVehicles) {
        vehicleHUDManager* hub = currentVehicleHUDManager.get();
        if (useKeyToJumpWithVehicles) {
            hub->useJumpPlatformWithKeyButton(true, jumpForce);
        } else if (useParableLaunch) {
            if (targetPosition) {
                const Vector3 launch =
                    getParableSpeed(object->transform().position(), targetPosition->position()) *
                    jumpForce;
                Debug::log("jump platform: parabolic launch " + launch.toString());
                hub->useJumpPlatformParable(launch);
            }
        } else {
            hub->useJumpPlatform(transform().up() * jumpForce);
        }
    } else if (useWithAnyRigidbody) {
        if (Rigidbody* body = currentRigidbody.get()) {
            if (useParableLaunch) {
                if (targetPosition) {
                    // VelocityChange adds to the current velocity, and the arc is worked out for a
                    // start from rest, so earlier motion is cleared first.
                    body->setVelocity(Vector3::zero());
                    body->addForce(getParableSpeed(object->transform().position(),
                                                   targetPosition->position()) *
                                       jumpForce,
                                   engine::ForceMode::VelocityChange);
                }
            } else {
                // An impulse is divided by the mass, so multiplying by it gives light and heavy
                // bodies the same speed. With jumpForce 10 and mass 4 the impulse is 20 and the
                // gain is 5 m/s.
                body->addForce(transform().up() * (jumpForce * 0.5f * body->mass()),
                               engine::ForceMode::Impulse);
            }
        }
    }
    // Reached by any newly listed object, even when the settings above gave it no push.
    checkRemoteEventsOnObjectFound(object);
}

// The object that leaves, found by the same rules as on entry: what a launched object left
// behind is unlisted whichever object entered last, so that object can be launched again on its
// next entry.
SceneObject* jumpPlatform::leavingObject(Collider& other) const {
    SceneObject& leaving = other.sceneObject();
    if (isHandledCharacter(leaving) || leaving.getComponent<Rigidbody>()) return &leaving;
    if (parentAssignedSystem* marker = leaving.getComponent<parentAssignedSystem>())
        return marker->getAssignedParent();
    return applyDamage::getCharacterOrVehicle(&leaving);
}

// platformEnabled is not tested here, so an object leaving a pad that was switched off meanwhile
// is still unlisted and loses the pad's jump power.
void jumpPlatform::onTriggerExit(Collider& other) {
    SceneObject* leaving = leavingObject(other);
    if (isListed(leaving)) {
        // A character given the pad's jump power gets its own back, whoever runs it.
        if (useKeyToJumpWithPlayer && isHandledCharacter(*leaving))
            if (playerController* controller = leaving->getComponent<playerController>())
                controller->useJumpPlatformWithKeyButton(false, 0);
        if (useKeyToJumpWithVehicles && leaving->tag() == vehicleTag)
            if (vehicleHUDManager* hub = leaving->getComponent<vehicleHUDManager>())
                hub->useJumpPlatformWithKeyButton(false, 0);
        std::erase_if(objectToImpulseList,
                      [&](const Ref<SceneObject>& o) { return o.get() == leaving; });
    }
    objectToImpulse = nullptr;
}

// Splits the way to the target into a part along the pad's up axis and a part across it, and gives
// each the speed that covers it in the flight time. For a target 12 m across and 16 m up the
// straight distance is 20 m and the flight lasts 1 s; with gravity 9.81 the result is 12 m/s
// across and 16 + 4.905 m/s up. The arc holds when gravity pulls against the pad's up axis.
Vector3 jumpPlatform::getParableSpeed(Vector3 origin, Vector3 target) const {
    const Vector3 up = transform().up();
    const Vector3 toTarget = target - origin;
    const float straight = toTarget.magnitude();
    // A target at the origin has no flight: nothing to launch.
    if (straight <= 0.00001f) return Vector3::zero();
    const float height = Vector3::dot(toTarget, up);
    const float flightTime = straight / 20;
    const Vector3 flat = toTarget - up * height;
    const float length = flat.magnitude();
    // A target straight along the up axis has no sideways part, and dividing by its zero length
    // would give invalid numbers.
    const Vector3 direction = length > 0.00001f ? flat / length : Vector3::zero();
    const Vector3 across = Vector3::projectOnPlane(direction * (length / flightTime), up);
    // Gravity takes half of g times the time squared off the height during the flight; adding half
    // of g times the time to the speed makes up for exactly that.
    return across +
           up * (height / flightTime + flightTime * 0.5f * engine::Physics::gravity().magnitude());
}

void jumpPlatform::checkRemoteEventsOnObjectFound(SceneObject* object) {
    // This can also be called by name through the message table, so it checks the flag and the
    // object itself.
    if (!useRemoteEventOnObjectsFound || !object) return;
    if (remoteEventSystem* remote = object->getComponent<remoteEventSystem>())
        for (const std::string& name : removeEventNameList) remote->callRemoteEvent(name);
}

const engine::MessageTable* jumpPlatform::messageTable() const {
    using self = jumpPlatform;
    // Starts from a copy of the base class entries, so the names handled by Behaviour stay
    // available beside the two added here.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setPlatformEnabledState", &self::setPlatformEnabledState)
            .add("checkRemoteEventsOnObjectFound", &self::checkRemoteEventsOnObjectFound);
    return &table;
}
