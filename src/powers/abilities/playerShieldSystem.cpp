/*
 * Switches one scene object between two uses, a plain shield (shieldActive) and a laser force
 * field (laserActive), which the methods here never leave on together. Presses go through
 * setActiveShieldState and setShieldState, whose checks can refuse the change, while
 * lowerShieldAndForceField skips those checks for a forced lowering. A laser is handed over with
 * setLaser before activateLaserForceField, which reads what was stored and takes the object over
 * from the plain shield. updateAbilityState then turns the object, spends energy and switches the
 * character's own beam according to the two flags.
 */
#include "src/powers/abilities/playerShieldSystem.h"

#include <limits>

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "src/combat/projectiles/armorSurfaceSystem.h"
#include "src/devices/props/laserDevice.h"
#include "src/powers/abilities/playerAbilitiesSystem.h"
#include "src/powers/energyPowers/otherPowers.h"
#include "src/powers/powerEffects/laserPlayer.h"

namespace {
constexpr float kUnlimited = std::numeric_limits<float>::infinity();
// How far along the camera's aim the projectiles go when the aim ray finds nothing.
constexpr float kFarAimDistance = 1000;
}  // namespace

playerShieldSystem::playerShieldSystem() {
    addAbilityToUIWheelActive = true;
    abilityVisibleOnWheelSelection = true;
    abilityCanBeShownOnWheelSelection = true;
    coolDownMultiplier = 1;
}

const engine::MessageTable* playerShieldSystem::messageTable() const {
    // Built once on the first call and shared by all instances. It starts from the base table, so
    // the messages of abilityInfo stay available beside these.
    static const engine::MessageTable table =
        engine::MessageTable(abilityInfo::messageTable())
            .add("setActiveShieldState", &playerShieldSystem::setActiveShieldState)
            .add("setShieldState", &playerShieldSystem::setShieldState)
            .add("returnEnemyProjectiles", &playerShieldSystem::returnEnemyProjectiles)
            .add("deactivateLaserForceField", &playerShieldSystem::deactivateLaserForceField)
            .add("setLaserRefractionLimit", &playerShieldSystem::setLaserRefractionLimit)
            .add("setShieldEnabledState", &playerShieldSystem::setShieldEnabledState)
            .add("setLaserAbilityEnabledState", &playerShieldSystem::setLaserAbilityEnabledState);
    return &table;
}

// With no abilities system assigned the character counts as not busy.
bool playerShieldSystem::playerBusy() {
    playerAbilitiesSystem* abilities = mainPlayerAbilitiesSystem.get();
    return abilities && abilities->playerIsBusy();
}

// Reads the scene object, not shieldActive, so it is also true while the force field shows the
// same object.
bool playerShieldSystem::shieldShown() const {
    const SceneObject* object = shield.get();
    return object && object->activeSelf();
}

void playerShieldSystem::lowerShieldAndForceField() {
    // Lowered even when the character can no longer move: a dead character's shield falls.
    if (shieldActive) {
        shieldActive = false;
        if (SceneObject* object = shield.get()) object->setActive(false);
        checkIfDestroyProjectiles();
    }
    // Tested separately because the force field runs with shieldActive false, so the block above
    // does not cover it.
    if (laserActive) deactivateLaserForceField();
}

void playerShieldSystem::disableAbility() {
    // Lowered while still enabled, then locked out.
    lowerShieldAndForceField();
    shieldEnabled = false;
}

void playerShieldSystem::deactivateAbility() {
    lowerShieldAndForceField();
}

void playerShieldSystem::useAbilityPressDown() {
    const armorSurfaceSystem* armor = armorSurfaceManager.get();
    // Held projectiles take priority over the toggle: this press throws them, leaves the shield up
    // and does not raise the use event. With returnProjectilesDetectedEnabled off, the same press
    // goes on to lower the shield.
    if (shieldActive && armor && armor->thereAreProjectilesStored() &&
        returnProjectilesDetectedEnabled) {
        returnEnemyProjectiles();
        return;
    }
    setActiveShieldState(!shieldActive);
    checkUseEventOnUseAbility();
}

void playerShieldSystem::setActiveShieldState(bool state) {
    if (!playerBusy()) setShieldState(state);
}

void playerShieldSystem::setShieldState(bool state) {
    if (laserActive || !shieldEnabled) return;
    if (const playerAbilitiesSystem* abilities = mainPlayerAbilitiesSystem.get())
        if (!abilities->canMove) return;
    shieldActive = state;
    if (SceneObject* object = shield.get()) object->setActive(shieldActive);
    checkIfDestroyProjectiles();
}

void playerShieldSystem::checkIfDestroyProjectiles() {
    // With the option off, stored projectiles stay on the armor surface when the shield changes
    // state.
    if (!destroProjectilesStoredIfShieldDisabled) return;
    if (armorSurfaceSystem* armor = armorSurfaceManager.get()) armor->destroyProjetilesOnShield();
}

void playerShieldSystem::returnEnemyProjectiles() {
    armorSurfaceSystem* armor = armorSurfaceManager.get();
    if (playerBusy() || !shieldShown() || !shieldActive || laserActive || !armor ||
        !armor->thereAreProjectilesStored())
        return;
    const Transform* view = mainCameraTransform.get();
    if (!view) return;
    const Vector3 origin = view->position();
    const Vector3 forward = view->forward();
    // A miss throws the projectiles far along the aim rather than at a point near the world's
    // origin.
    Vector3 target = origin + forward * kFarAimDistance;
    if (engine::Physics::raycast(origin, forward, hit, kUnlimited, layerToDamage.value)) {
        // The ray can meet the character's own collider before anything else. In that case a
        // second ray starts 0.2 units past that point and continues along the same aim. If the
        // second ray finds nothing, the target stays 1000 units out.
        if (hit.collider.get() != playerCollider.get()) {
            target = hit.point;
        } else if (engine::Physics::raycast(hit.point + forward * 0.2f, forward, hit, kUnlimited,
                                            layerToDamage.value)) {
            target = hit.point;
        }
    }
    armor->throwProjectilesStored(target);
}

void playerShieldSystem::updateAbilityState() {
    SceneObject* object = shield.get();
    if (!object) return;
    Transform& shieldTransform = object->transform();
    // Turns the shield toward the laser's stored contact position. The step is a share of the
    // remaining angle: at a delta time of 0.02 the factor is 0.2, so a 50 degree gap closes by 10
    // degrees, then by 8. While the plain shield is up, the next block sets the rotation outright
    // from the camera.
    if (object->activeSelf() && currentLaser) {
        const Vector3 toLaser = laserPosition - shieldTransform.position();
        const Quaternion target = Quaternion::lookRotation(toLaser, Vector3::up());
        shieldTransform.setRotation(
            Quaternion::slerp(shieldTransform.rotation(), target, engine::Time::deltaTime() * 10));
    }
    if (object->activeSelf() && shieldActive && !laserActive) {
        const Transform* pivot = pivotCameraTransform.get();
        const Transform* rig = playerCameraTransform.get();
        // This is the x component of a quaternion, not an angle; its sign tells which way the
        // pivot is tilted. A tilt of -30 degrees about x alone gives sin(-15 degrees), about
        // -0.26, so the shield copies the pivot's rotation. At zero or above it copies the camera
        // rig's.
        if (pivot && pivot->localRotation().x < 0)
            shieldTransform.setRotation(pivot->rotation());
        else if (rig)
            shieldTransform.setRotation(rig->rotation());
        // Energy is charged only for the plain shield, as this block is skipped while the force
        // field is on. When the charge is refused, deactivateAbility lowers the shield even if the
        // character cannot move, which setShieldState would not do.
        if (playerAbilitiesSystem* abilities = mainPlayerAbilitiesSystem.get())
            if (!abilities->checkAbilityUseEnergyInUpdate(useEnergyOnAbility, useEnergyWithRate,
                                                          energyAmountUsed))
                deactivateAbility();
    }
    if (SceneObject* beam = playerLaserGameObject.get()) {
        // The beam follows the aiming state on each update, so it goes off as soon as aiming or
        // the force field ends, and stays off when no powers component is assigned.
        const otherPowers* powers = mainOtherPowers.get();
        beam->setActive(powers && powers->isAimingPower() && laserActive);
    }
}

// Only stores the source. Nothing is shown until activateLaserForceField runs.
void playerShieldSystem::setLaser(SceneObject* laser, int type) {
    currentLaser = laser;
    lasertype = type;
}

void playerShieldSystem::activateLaserForceField(Vector3 position) {
    if (!laserAbilityEnabled || !isCurrentAbility) return;
    // Clearing this flag hands the shared object to the force field and keeps the camera turning
    // and energy cost in updateAbilityState from applying to it.
    shieldActive = false;
    laserActive = true;
    disableAbilityCurrentActiveFromPressState();
    if (SceneObject* object = shield.get()) object->setActive(true);
    laserPosition = position;
    const SceneObject* beam = playerLaserGameObject.get();
    // The beam object is switched on by updateAbilityState while a power is aimed. A call that
    // comes before that only raises the field; the beam receives the laser's type, source and
    // position from a call made while it is on.
    if (beam && beam->activeSelf())
        if (laserPlayer* own = laserPlayerManager.get())
            own->setLaserInfo(static_cast<laserDevice::laserType>(lasertype), currentLaser.get(),
                              position);
    checkIfDestroyProjectiles();
}

// The plain shield does not come back afterwards, since activateLaserForceField cleared
// shieldActive and the object both share is hidden here.
void playerShieldSystem::deactivateLaserForceField() {
    laserActive = false;
    if (SceneObject* object = shield.get()) object->setActive(false);
    if (SceneObject* beam = playerLaserGameObject.get()) beam->setActive(false);
    if (laserPlayer* own = laserPlayerManager.get()) own->removeLaserInfo();
}

// For a value of 3, a beam that has already run its first frame gets 4 directly, and one that has
// not gets 3 and raises it to 4 itself.
void playerShieldSystem::setLaserRefractionLimit(int value) {
    // The beam raises its limit by one on its first frame: a limit set before that frame is
    // stored one lower, so that it comes to value + 1 either way.
    if (laserPlayer* own = laserPlayerManager.get())
        own->reflactionLimit = own->propertyNameIDTaken ? value + 1 : value;
}
