// Partner following and vehicles: a character follows its partner on foot, rides with it when the
// partner drives (or follows the vehicle on foot when told not to ride), gets out to fight or when
// the partner gets out, and drops a partner that died, went too far or was followed long enough.
#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/ai/navigation/AIPatrolSystem.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/riders/QRNSimpleRiderSystem.h"

using engine::Time;

namespace {

// The radius and fullness of a vehicle, from its vehicle HUD or else, for a rideable creature,
// its simple rider (a mount for one rider counts as full); none: 0 and not full.
QRNSimpleRiderSystem* mountOf(SceneObject* vehicle) {
    // The rider component may sit on a child of the creature, whereas the vehicle HUD is looked
    // for on the object itself.
    return vehicle ? vehicle->getComponentInChildren<QRNSimpleRiderSystem>() : nullptr;
}
float radiusOf(SceneObject* vehicle) {
    vehicleHUDManager* hud = vehicle ? vehicle->getComponent<vehicleHUDManager>() : nullptr;
    // A vehicle HUD settles the matter even when its radius is 0; the rider is consulted only when
    // there is no HUD.
    if (hud) return hud->vehicleRadius;
    const QRNSimpleRiderSystem* mount = mountOf(vehicle);
    return mount ? mount->vehicleRadius : 0.0f;
}
bool isFull(SceneObject* vehicle) {
    vehicleHUDManager* hud = vehicle ? vehicle->getComponent<vehicleHUDManager>() : nullptr;
    if (hud) return hud->isVehicleFull();
    const QRNSimpleRiderSystem* mount = mountOf(vehicle);
    // An object with neither component counts as not full, so the callers may still try to board
    // it.
    return mount && (mount->isVehicleFull() || mount->vehicleOnlyForOnePlayer);
}

}  // namespace

// The directly assigned system wins; otherwise it is looked up through the character's component
// registry on each call. The result can be null, and both boarding and getting off test for that.
usingDevicesSystem* findObjectivesSystem::devicesSystem() {
    if (usingDevicesSystem* devices = usingDevicesManager.get()) return devices;
    SceneObject* character = AIGameObject ? AIGameObject.get() : &sceneObject();
    auto* registry = character->getComponent<playerComponentsManager>();
    return registry ? registry->getUsingDevicesSystem() : nullptr;
}

// Forgets the partner but leaves the vehicle state alone, so a caller that also wants the
// character out of the vehicle calls getOffFromVehicle afterwards, as addEnemy does.
void findObjectivesSystem::removePartner() {
    if (removePartnerPaused) {
        Debug::log(
            "trying to remove partner on dead AI during turn combat system active, "
            "cancelling");
        return;
    }
    partnerFound = false;
    if (AINavMesh* nav = AINavMeshManager.get()) nav->removePartner();
    partner = nullptr;
    playerControllerPartner = nullptr;
    lastTimePartnerFound = 0;
    if (showDebugPrint) Debug::log("remove partner", this);
}

// Takes the object as partner without the faction test of checkPartnerOnTrigger. The partner's
// controller is not fetched here; checkPartnerState notices the mismatch and fills it in. With a
// null object, following is still switched on for later encounters.
void findObjectivesSystem::addPlayerAsPartner(SceneObject* objectToCheck) {
    followPartnerOnTrigger = true;
    if (!objectToCheck) return;
    partner = objectToCheck;
    partnerFound = true;
    if (AINavMesh* nav = AINavMeshManager.get()) {
        nav->partnerFound(&objectToCheck->transform());
        nav->setTargetType(true, false);
    }
}

void findObjectivesSystem::removeCurrentPartner() {
    // With the flag off, checkPartnerOnTrigger takes no new partner, so the one just dismissed is
    // not picked up again on the next contact.
    followPartnerOnTrigger = false;
    removePartner();
}

// A patrol takes precedence over the set position. A paused patrol ends the method, so the
// character is then sent nowhere, not even to the set position.
void findObjectivesSystem::checkIfResumeAfterRemovingPartner() {
    AINavMesh* nav = AINavMeshManager.get();
    AIPatrolSystem* patrol = AIPatrolManager.get();
    if (patrol && !wanderEnabled) {
        if (patrol->isPatrolPaused()) return;
        if (nav) nav->setPatrolPauseState(false);
        patrol->setClosestWayPoint();
        if (nav) nav->setPatrolState(true);
        patrol->setReturningToPatrolState(true);
        if (nav) nav->setTargetType(false, true);
        return;
    }
    if (!returnToPositionWhenPartnerRemoved) return;
    Transform* back = positionToReturnAfterPartnerRemoved.get();
    if (!back) return;
    if (nav) {
        nav->setTarget(back);
        nav->setTargetType(false, true);
    }
    currentPositionToReturn = back;
    returningToPositionActive = true;
    adjustRotationOnReturnToPositionActive = adjustPlayerRotationAfterPlayerRemoved;
}

void findObjectivesSystem::checkPartnerRemovalByDistanceOrDelay() {
    SceneObject* partnerObject = partner.get();
    if (!partnerObject || !AITransform) return;
    if (removePartnerIfTooFarFromAI &&
        Vector3::distance(AITransform->position(), partnerObject->transform().position()) >
            minDistanceToRemovePartner) {
        removePartner();
        checkIfResumeAfterRemovingPartner();
        // The partner is normally gone by now; returning keeps the delay test from removing and
        // resuming a second time in the same call.
        return;
    }
    // Counted from the stamp made when the partner was found: found at 100 with a delay of 30, he
    // is dropped once the time passes 130.
    if (removePartnerAfterDelay &&
        Time::time() > lastTimePartnerFound + delayToRemoveCurrentPartner) {
        removePartner();
        checkIfResumeAfterRemovingPartner();
        if (originalWanderEnabled) wanderEnabled = true;
    }
}

// Compares what the partner is doing now with the recorded vehicle state and acts on the
// difference, so it is meant to be called repeatedly. characterOnVehicle,
// followingPartnerDrivingOnFoot and currentVehicle remember what was already done.
void findObjectivesSystem::checkPartnerState() {
    SceneObject* partnerObject = partner.get();
    if (!partnerObject) return;
    // A new partner: its controller is taken and the time it was found is stamped.
    if (!playerControllerPartner || &playerControllerPartner->sceneObject() != partnerObject) {
        playerControllerPartner = partnerObject->getComponent<playerController>();
        lastTimePartnerFound = Time::time();
    }
    playerController* partnerMotor = playerControllerPartner.get();
    if (!partnerMotor) return;
    AINavMesh* nav = AINavMeshManager.get();
    playerController* motor = playerControllerManager.get();
    const bool partnerDrives = partnerMotor->driving;
    // A waiting nav agent holds back all vehicle handling, but the test for a dead partner at the
    // end still runs.
    if (!nav || !nav->waiting) {
        const bool navAttacking = nav && nav->attacking;
        if (ignoreCheckPartnerOnVehicle) {
            if (partnerDrives && !followingPartnerDrivingOnFoot) {
                currentVehicle = partnerMotor->getCurrentVehicle();
                const float radius = radiusOf(currentVehicle.get());
                setExtraMinDistanceState(true, radius);
                if (nav) nav->setExtraMinDistanceState(true, radius);
                // Marks the vehicle as set up, so its radius is not looked up and passed on again
                // on each call while the partner keeps driving.
                followingPartnerDrivingOnFoot = true;
            } else if ((followingPartnerDrivingOnFoot && navAttacking) || !partnerDrives) {
                if (followingPartnerDrivingOnFoot || currentVehicle) removeStateOnVehicle();
            }
        } else if (partnerDrives) {
            if (!characterOnVehicle && !navAttacking) {
                // Here currentVehicle itself is the mark that the distances were set up.
                // removeStateOnVehicle clears it, so after a fight the next pass fetches the
                // partner's vehicle anew and can board again.
                if (!currentVehicle) {
                    currentVehicle = partnerMotor->getCurrentVehicle();
                    const float radius = radiusOf(currentVehicle.get());
                    setExtraMinDistanceState(true, radius);
                    if (nav) nav->setExtraMinDistanceState(true, radius);
                    addNotEnemey(partnerObject);
                }
                // Asked again each frame: a vehicle that is full stays refused until a seat
                // frees up.
                currentVehicleFull = isFull(currentVehicle.get());
                // Boarding waits until the nav agent has stopped following, that is, until the
                // character has caught up with the vehicle. Without a nav agent there is no
                // approach to wait for.
                const bool caughtUp = !nav || !nav->isFollowingTarget();
                if (caughtUp && !currentVehicleFull && motor && motor->canGetOnVehicles)
                    enterOnVehicle(currentVehicle.get());
            }
            // An attack takes a rider out even though the partner still drives. The test above on
            // navAttacking then keeps him from boarding again until the attack is over.
            if (characterOnVehicle && navAttacking) getOffFromVehicle();
        } else if (characterOnVehicle) {
            getOffFromVehicle();
        }
    }
    if (removePartnerIfDead && partnerMotor->isDead) removePartner();
}

void findObjectivesSystem::sendRemoteEventToPartner(const std::string& remoteEventName) {
    if (SceneObject* partnerObject = partner.get())
        QRN_Utils::activateRemoteEvent(remoteEventName, partnerObject);
}

// Boards a given vehicle without needing a partner. The extra distance is applied even when the
// vehicle is full or the character cannot ride, since he then stays beside it. Someone already
// riding is not moved to another vehicle.
void findObjectivesSystem::setAICharacterOnVehicle(SceneObject* newVehicle) {
    if (characterOnVehicle || !newVehicle) return;
    currentVehicle = newVehicle;
    const bool full = isFull(newVehicle);
    const float radius = radiusOf(newVehicle);
    setExtraMinDistanceState(true, radius);
    if (AINavMesh* nav = AINavMeshManager.get()) nav->setExtraMinDistanceState(true, radius);
    playerController* motor = playerControllerManager.get();
    if (!full && motor && motor->canGetOnVehicles) enterOnVehicle(newVehicle);
}

void findObjectivesSystem::enterOnVehicle(SceneObject* newVehicleObject) {
    usingDevicesSystem* devices = devicesSystem();
    // Leaving before characterOnVehicle is set means a character without a device system is not
    // taken for a rider.
    if (!devices || !newVehicleObject) return;
    characterOnVehicle = true;
    if (showDebugPrint) Debug::log("characterOnVehicle true", this);
    // The AI is paused before the vehicle is used, and getOffFromVehicle lifts the pause again.
    if (AINavMesh* nav = AINavMeshManager.get()) nav->pauseAI(true);
    devices->addDeviceToList(newVehicleObject);
    devices->getclosestDevice(false, false);
    devices->setCurrentVehicle(newVehicleObject);
    devices->useCurrentDevice(newVehicleObject);
}

void findObjectivesSystem::getOffFromVehicle() {
    // Lets callers ask without knowing whether the character is riding; addEnemy does so whenever
    // a partner turns out to be an enemy.
    if (!characterOnVehicle) return;
    playerController* motor = playerControllerManager.get();
    if (motor && motor->canGetOnVehicles) {
        if (usingDevicesSystem* devices = devicesSystem()) devices->useDevice();
        if (AINavMesh* nav = AINavMeshManager.get()) nav->pauseAI(false);
    }
    // Comes last because it clears currentVehicle and characterOnVehicle, which mark the ride
    // being ended.
    removeStateOnVehicle();
}

// Ends riding and following on foot alike, so checkPartnerState starts from a clean state with the
// next vehicle.
void findObjectivesSystem::removeStateOnVehicle() {
    currentVehicle = nullptr;
    characterOnVehicle = false;
    followingPartnerDrivingOnFoot = false;
    currentVehicleFull = false;
    // The distances are copied back from their originals rather than reduced by the vehicle's
    // radius, so calling this twice, or without a vehicle, gives the same values.
    minDistanceToDraw = originalMinDistanceToDraw;
    minDistanceToAim = originalMinDistanceToAim;
    minDistanceToShoot = originalMinDistanceToShoot;
    minDistanceToAimPower = originalMinDistanceToAimPower;
    minDistanceToShootPower = originalMinDistanceToShootPower;
    minDistanceToCloseCombat = originalMinDistanceToCloseCombat;
    // Melee has two base values: a weapon that works at a distance goes back to its own reach, not
    // to the ordinary one.
    minDistanceToMelee =
        currentMeleeWeaponAtDistance ? minDistanceToMeleeAtDistance : originalMinDistanceToMelee;
    if (AINavMesh* nav = AINavMeshManager.get()) nav->setExtraMinDistanceState(false, 0);
}
