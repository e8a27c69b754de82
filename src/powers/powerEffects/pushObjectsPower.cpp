/*
 * Collects the solid colliders inside a sphere and pushes their objects, with optional messages,
 * damage and remote events. An activation clears the per-use vehicle list, gathers the objects and
 * passes them one by one through the filters, then to the message, the damage and finally the
 * force. The direction comes from one shared helper, and a zero direction means no force is added.
 * The links to the player are resolved on first use, and two lists prevent repeated pushes: one
 * lasts for a single activation, the other until it is cleared.
 */
#include "src/powers/powerEffects/pushObjectsPower.h"

#include <algorithm>

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "src/camera/playerCamera.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/powers/energyPowers/otherPowers.h"

const engine::MessageTable* pushObjectsPower::messageTable() const {
    using self = pushObjectsPower;
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("activatePower", &self::activatePower)
            .add("setPowerEnabledState", &self::setPowerEnabledState)
            .add("cleanGameObjectFoundList", &self::cleanGameObjectFoundList)
            .add("setUseRemoteEventOnObjectsFoundState",
                 &self::setUseRemoteEventOnObjectsFoundState)
            .add("setUseMessageToPushCharactersFoundState",
                 &self::setUseMessageToPushCharactersFoundState)
            .add("setUseOfPowerPausedState", &self::setUseOfPowerPausedState)
            .add("setNewPushCenterDistance", &self::setNewPushCenterDistance);
    return &table;
}

void pushObjectsPower::start() {
    // Without a custom radius, the sphere is sized to reach from its centre back to the character:
    // a centre 3 units away gives a radius of 3. If there is no centre, the radius keeps its
    // configured value.
    if (!useCustomPushCenterDistance)
        if (SceneObject* player = character(); player && pushObjectsCenter)
            pushCenterDistance =
                Vector3::distance(player->transform().position(), pushObjectsCenter->position());
    if (pushObjectsFromCenterPosition && !centerPosition) centerPosition = &transform();
}

void pushObjectsPower::update() {
    if (searchForObjectsOnUpdate) activatePower();
}

SceneObject* pushObjectsPower::character() const {
    // Falls back to the object holding this component, so the result is never null and callers may
    // dereference it.
    return playerGameObject ? playerGameObject.get() : const_cast<SceneObject*>(&sceneObject());
}

void pushObjectsPower::initializeComponents() {
    if (componentsInitialized) return;
    // The flag is set before the lookup, so there is one attempt. The weapon system reference has
    // to be in place before the power is first enabled or activated.
    componentsInitialized = true;
    const playerWeaponSystem* weapon = mainPlayerWeaponSystem.get();
    const playerWeaponsManager* manager = weapon ? weapon->getPlayerWeaponsManger() : nullptr;
    if (!manager) return;
    playerGameObject = const_cast<SceneObject*>(&manager->sceneObject());
    if (auto* registry = playerGameObject->getComponent<playerComponentsManager>()) {
        powersManager = registry->getOtherPowers();
        if (playerCamera* camera = registry->getPlayerCamera())
            mainCameraTransform = camera->getCameraTransform();
    }
}

void pushObjectsPower::setPowerEnabledState(bool state) {
    powerEnabled = state;
    initializeComponents();
    // Enabling forgets the objects already handled, so the once-only option can push them again.
    if (state) gameObjectsFoundList.clear();
}

void pushObjectsPower::activatePower() {
    if (useOfPowerPaused || !powerEnabled) return;
    initializeComponents();
    // Vehicles are remembered for one activation, whereas gameObjectsFoundList carries over to the
    // next one.
    vehiclesRigidbodyFoundList.clear();
    if (otherPowers* powers = powersManager.get()) powers->createShootParticles();
    const Vector3 centre =
        pushObjectsCenter ? pushObjectsCenter->position() : transform().position();
    // The query tests colliders, not objects, so an object with two solid colliders enters the
    // list below twice.
    colliders = engine::Physics::overlapSphere(centre, pushCenterDistance, layer.value);
    // The list is kept: pushing may move or remove what it holds, so objects are taken first.
    std::vector<Ref<SceneObject>> found;
    for (Collider* collider : colliders)
        if (collider && !collider->isTrigger()) found.emplace_back(&collider->sceneObject());
    // Each reference is checked again just before use, because handling an earlier object may have
    // removed this one.
    for (Ref<SceneObject>& object : found)
        if (SceneObject* o = object.get()) {
            objectToPush = o;
            checkObjectToApplyForce(o);
        }
}

Vector3 pushObjectsPower::pushDirection(Vector3 toward) const {
    // The centre mode wins over the forward mode when both are set and a centre exists. The camera
    // is the last choice, and without one the result is zero.
    if (pushObjectsFromCenterPosition && centerPosition)
        return (toward - centerPosition->position()).normalized();
    if (pushObjectsFromPlayerForwardDirection)
        if (const SceneObject* player = character()) return player->transform().forward();
    return mainCameraTransform ? mainCameraTransform->forward() : Vector3::zero();
}

void pushObjectsPower::checkObjectToApplyForce(SceneObject* currentObject) {
    if (!currentObject) return;
    if (applyForceToFoundObjectsOnlyOnce) {
        for (const Ref<SceneObject>& seen : gameObjectsFoundList)
            if (seen.get() == currentObject) return;
        // The object is recorded before the tag and front tests, so one rejected there is also
        // skipped until the list is cleared.
        gameObjectsFoundList.emplace_back(currentObject);
    }
    SceneObject* player = character();
    if (std::find(ignoreTagList.begin(), ignoreTagList.end(), currentObject->tag()) !=
            ignoreTagList.end() ||
        currentObject == player)
        return;
    const engine::Transform& playerTransform = player->transform();
    const Vector3 objectPosition = currentObject->transform().position();
    // A negative dot product means behind the character. Facing +z from the origin, an object at z
    // = -2 gives -2 and is skipped, while one exactly to the side gives 0 and passes.
    if (checkIfObjectInFrontOfPlayer &&
        Vector3::dot(objectPosition - playerTransform.position(), playerTransform.forward()) < 0)
        return;

    // The message carries the bare direction without any strength, and it is sent even if no body
    // can be pushed afterwards.
    if (useMessageToPushCharactersFound && !messageNameToSend.empty())
        currentObject->sendMessage(messageNameToSend, pushDirection(objectPosition));
    if (applyDamageOnFoundObjects)
        applyDamage::checkHealth(player, currentObject, damageToApply, playerTransform.forward(),
                                 transform().position(), player, false, true, ignoreShield, false,
                                 damageCanBeBlocked, canActivateReactionSystemTemporally,
                                 damageReactionID, damageTypeID);

    Rigidbody* carrier = applyDamage::applyForce(currentObject);
    objectToDamageMainRigidbody = carrier;
    if (canApplyForceToVehicles) {
        // Several colliders of one vehicle lead to the same carrying body, so comparing bodies
        // keeps the push from adding up.
        const bool alreadyPushed =
            carrier &&
            std::any_of(vehiclesRigidbodyFoundList.begin(), vehiclesRigidbodyFoundList.end(),
                        [&](const Ref<Rigidbody>& r) { return r.get() == carrier; });
        // With no body to push, or a vehicle already pushed, the object found still gets its
        // remote events.
        if (!carrier || alreadyPushed) {
            checkRemoteEvent(currentObject);
            return;
        }
        SceneObject* carried = &carrier->sceneObject();
        if (callRemoteEventsBeforeApplyingForce) checkRemoteEvent(carried);
        isVehicle = applyDamage::isVehicle(currentObject);
        // The multipliers stack. With the defaults a vehicle gets 4000 * 0.2 = 800, and an active
        // ragdoll that is no vehicle keeps 4000 * 1.
        float strength = forceToApply;
        if (isVehicle) strength *= applyForceToVehiclesMultiplier;
        if (checkRagdollsDetected && applyDamage::isRagdollActive(currentObject))
            strength *= ragdollMultiplierForce;
        currentForceToApply = pushDirection(carrier->position()) * strength;
        if (currentForceToApply != Vector3::zero()) {
            // Scaling by mass gives light and heavy bodies the same acceleration in Force mode:
            // 800 on a mass of 1500 becomes 1,200,000.
            finalExplosionForce = currentForceToApply * carrier->mass();
            carrier->addForce(finalExplosionForce, forceMode);
        }
        // Other carriers are not recorded, so the once-per-activation limit holds for vehicles
        // alone.
        if (isVehicle) vehiclesRigidbodyFoundList.emplace_back(carrier);
        if (!callRemoteEventsBeforeApplyingForce) checkRemoteEvent(carried);
        return;
    }
    // With vehicle forces switched off, the object must accept forces itself and is pushed through
    // its own body. One that does not accept them gets no remote event either.
    if (!applyDamage::canApplyForce(currentObject)) return;
    if (callRemoteEventsBeforeApplyingForce) checkRemoteEvent(currentObject);
    currentForceToApply = pushDirection(objectPosition) * forceToApply;
    if (currentForceToApply != Vector3::zero())
        if (Rigidbody* own = currentObject->getComponent<Rigidbody>()) {
            finalExplosionForce = currentForceToApply * own->mass();
            own->addForce(finalExplosionForce, forceMode);
        }
    if (!callRemoteEventsBeforeApplyingForce) checkRemoteEvent(currentObject);
}

void pushObjectsPower::checkRemoteEvent(SceneObject* objectToCheck) {
    if (!useRemoteEventOnObjectsFound || !objectToCheck) return;
    if (remoteEventSystem* events = QRN_Utils::getRemoteEventSystemFromObject(objectToCheck, true))
        for (const std::string& name : remoteEventNameList) events->callRemoteEvent(name);
}
