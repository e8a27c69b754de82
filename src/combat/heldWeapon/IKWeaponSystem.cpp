/*
 * Sets up a held fire weapon and passes requests between it, its firearm and the weapons manager
 * of the character that holds it. awake finds the moving transform and the firearm, then start
 * runs a one-time set-up that prepares both view records and copies some of their switches into
 * the component. Later calls go down to the firearm through weaponSystemManager or up to the
 * character through weaponsManager. Either link may be null: commands then skip that target, and
 * queries answer with a neutral value such as false, an empty string, 0 or -1.
 */
#include "src/combat/attachments/weaponAttachmentSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/firearm/weaponAnimatorSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

void IKWeaponSystem::awake() {
    thirdPersonWeaponInfo.weapon = &sceneObject();
    firstPersonWeaponInfo.weapon = &sceneObject();
    if (!weaponTransform) weaponTransform = &transform();
    // The firearm sits on a child of the weapon object.
    if (!weaponSystemManager)
        for (Transform* child : transform().children())
            if (auto* firearm = child->sceneObject().getComponent<playerWeaponSystem>()) {
                // Only direct children are looked at and the first one with a firearm wins. A link
                // that was already assigned is kept, because the search runs only when there is
                // none.
                weaponSystemManager = firearm;
                break;
            }
    setCurrentSwayInfo(true);
}

void IKWeaponSystem::start() { initializeComponents(); }

void IKWeaponSystem::initializeComponents() {
    // start and a run-time addition of the weapon may both come here; the guard keeps the second
    // call from overwriting the copied switches and the head look target.
    if (componentsInitialized) return;
    IKWeaponInfo& third = thirdPersonWeaponInfo;
    IKWeaponInfo& first = firstPersonWeaponInfo;
    if (const playerWeaponSystem* firearm = weaponSystemManager.get())
        if (SceneObject* mesh = firearm->weaponSettings.weaponMesh.get())
            mainWeaponMeshTransform = &mesh->transform();
    if (third.useWeaponRotationPoint) checkWeaponRotationPointHolderInitialized();
    // This is a snapshot of the link, not a live test: assigning weaponsManager alone does not
    // change it.
    weaponsManagerLocated = static_cast<bool>(weaponsManager);
    setCurrentSwayInfo(true);
    third.InitializeAudioElements();
    first.InitializeAudioElements();
    // awake makes the same assignments; repeating them means this set-up does not depend on awake
    // having run first.
    if (!weaponTransform) weaponTransform = &transform();
    third.weapon = &sceneObject();
    first.weapon = &sceneObject();
    // The switches are copied, so changing a record's own switch after this point does not change
    // the copy.
    useRunPositionThirdPerson = third.useRunPosition;
    useRunPositionFirstPerson = first.useRunPosition;
    useRunPositionFBA = third.useFBARunPosition;
    useNewFovOnRunThirdPerson = third.useNewFovOnRun;
    useNewFovOnRunFirstPerson = first.useNewFovOnRun;
    usingWeaponRotationPoint = third.useWeaponRotationPoint;
    // A weapon that turns about a rotation point looks at that record's own target, even if it is
    // null; there is no fallback to the plain target.
    currentHeadLookTarget =
        usingWeaponRotationPoint ? third.weaponRotationPointHeadLookTarget : headLookTarget;
    activateWeaponUpdate();
    componentsInitialized = true;
}

void IKWeaponSystem::checkWeaponRotationPointHolderInitialized() {
    if (weaponRotationPointHolderInitialized) return;
    // Set before the work, so a call that finds no third-person holder also counts as done and
    // later calls return at once.
    weaponRotationPointHolderInitialized = true;
    IKWeaponInfo& third = thirdPersonWeaponInfo;
    const Transform& self = transform();
    auto takeOwnPose = [&](Transform* holder) {
        if (holder) holder->setPositionAndRotation(self.position(), self.rotation());
    };
    // The holders must take the weapon's pose before any pose is hung from them below; moving a
    // holder afterwards would carry its new children along.
    takeOwnPose(third.weaponRotationPointHolder.get());
    // Dual holders only take the weapon's pose; no dual poses are re-parented here.
    for (const dualWeaponInfo* dual :
         {&third.rightHandDualWeaopnInfo, &third.leftHandDualWeaponInfo})
        if (dual->useDualRotationPoint) takeOwnPose(dual->weaponRotationPointHolder.get());
    Transform* holder = third.weaponRotationPointHolder.get();
    if (!holder) return;
    for (const Ref<Transform>& pose :
         {third.aimPosition, third.walkPosition, third.aimRecoilPosition}) {
        Transform* t = pose.get();
        // A missing pose is skipped, and so is one that is the holder itself, since a transform
        // cannot be its own parent.
        if (!t || t == holder) continue;
        // The local pose is read before the parent changes and written back after it. A pose at
        // local (0, 0.1, 0.3) keeps those numbers under the holder, while its place in the world
        // now follows the holder.
        const Vector3 position = t->localPosition();
        const Vector3 angles = t->localEulerAngles();
        t->setParent(holder, false);
        t->setLocalPosition(position);
        t->setLocalEulerAngles(angles);
    }
}

// Evaluated on each call, so a changed or cleared weaponTransform takes effect at once.
Transform& IKWeaponSystem::weaponTransformRef() {
    return weaponTransform ? *weaponTransform : transform();
}

std::string IKWeaponSystem::getWeaponName() {
    return weaponSystemManager ? weaponSystemManager->weaponSettings.Name : std::string();
}

std::string IKWeaponSystem::getAmmoText() {
    return weaponSystemManager ? weaponSystemManager->getCurrentAmmoText() : std::string();
}

// Minus one means that there is no firearm, which keeps that case apart from an empty magazine.
int IKWeaponSystem::getProjectilesInWeaponMagazine() {
    return weaponSystemManager ? weaponSystemManager->getProjectilesInMagazine() : -1;
}

std::string IKWeaponSystem::getWeaponAmmoName() {
    return weaponSystemManager ? weaponSystemManager->weaponSettings.ammoName : std::string();
}

void IKWeaponSystem::setWeaponRemainAmmoAmount(int newRemainAmmoAmount) {
    if (weaponSystemManager) weaponSystemManager->setRemainAmmoAmount(newRemainAmmoAmount);
}

bool IKWeaponSystem::isWeaponUseRemainAmmoFromInventoryActive() {
    return weaponSystemManager && weaponSystemManager->isUseRemainAmmoFromInventoryActive();
}

bool IKWeaponSystem::isPlayerCameraFirstPersonActive() {
    // A weapon that no character holds is in no view.
    return weaponsManager && weaponsManager->firstPersonActive;
}

void IKWeaponSystem::createInventoryWeaponAmmo() {
    // The ammunition item is authored with the item catalog; at run time there is nothing to
    // build.
    engine::Debug::log(
        "The ammunition item of " + getWeaponName() + " is created with the item catalog",
        &sceneObject());
}

void IKWeaponSystem::setLastTimeMoved() {
    lastTimeMoved = engine::Time::time();
}

void IKWeaponSystem::setCurrentWeaponState(bool state) {
    // The update runs on for 5 s after the weapon stops being current.
    if (currentWeapon && !state) lastTimeWeaponActive = engine::Time::time();
    // Leaving the current state also ends an explicit hand IK pause.
    if (!state) IKPausedOnHandsActive = false;
    // Overwritten only after the test above, which needs the old value: the time is stamped only
    // on the change from current to not current. If the weapon is put away at 12 s and false
    // arrives again at 14 s, the stamp stays at 12 and the wait is not extended.
    currentWeapon = state;
    // The attachment system is asked to initialise before the firearm hears that it is selected.
    if (state && weaponUsesAttachment && mainWeaponAttachmentSystem)
        mainWeaponAttachmentSystem->checkIfAttachmentSystemInitialized();
    if (weaponSystemManager) {
        weaponSystemManager->setCurrentWeaponState(state);
        // The selected weapon runs its update step.
        if (state && !weaponSystemManager->isWeaponUpdateActive())
            weaponSystemManager->activateWeaponUpdate();
    }
}

// The view is read at the time of the call, so the answer can change when the camera switches
// between first and third person.
bool IKWeaponSystem::isUseReticleEnabled() {
    const playerWeaponSystem* firearm = weaponSystemManager.get();
    if (!firearm) return false;
    return isPlayerCameraFirstPersonActive() ? firearm->weaponSettings.useReticleFirstPerson
                                             : firearm->weaponSettings.useReticleThirdPerson;
}

bool IKWeaponSystem::isUseReticleOnAimingEnabled() {
    const playerWeaponSystem* firearm = weaponSystemManager.get();
    if (!firearm) return false;
    return isPlayerCameraFirstPersonActive() ? firearm->weaponSettings.useAimReticleFirstPerson
                                             : firearm->weaponSettings.useAimReticleThirdPerson;
}

void IKWeaponSystem::checkSniperSightUsedOnWeapon(bool state) {
    if (playerWeaponsManager* manager = weaponsManager.get())
        manager->checkSniperSightUsedOnWeapon(state);
}

bool IKWeaponSystem::weaponUseJumpPositions() {
    if (fullBodyAwarenessActive) return true;
    return managerInFirstPerson() ? firstPersonWeaponInfo.useJumpPositions
                                  : thirdPersonWeaponInfo.useJumpPositions;
}

bool IKWeaponSystem::isWeaponHandsOnPositionToAim() const {
    int inPosition = 0;
    for (const IKWeaponsPosition& hand : thirdPersonWeaponInfo.handsInfo)
        if (hand.handInPositionToAim) ++inPosition;
    // The comparison is exact: one hand in place gives 1 and false, and three entries in place
    // would give false too. Entries are counted whether or not their hand is marked as used.
    return inPosition == 2;
}

bool IKWeaponSystem::isRightWeaponHandOnPositionToAim() const {
    const auto& hands = thirdPersonWeaponInfo.rightHandDualWeaopnInfo.handsInfo;
    // The emptiness test must come first, because entry 0 does not exist in a record without
    // hands.
    return !hands.empty() && hands[0].handInPositionToAim;
}

bool IKWeaponSystem::isLeftWeaponHandOnPositionToAim() const {
    const auto& hands = thirdPersonWeaponInfo.leftHandDualWeaponInfo.handsInfo;
    return !hands.empty() && hands[0].handInPositionToAim;
}

void IKWeaponSystem::enableOrDisableWeaponMesh(bool state) {
    if (playerWeaponSystem* firearm = weaponSystemManager.get())
        firearm->enableOrDisableWeaponMesh(state);
}

// Without the first-person animator this does nothing, so the call cannot end a recoil that the
// animator did not play.
void IKWeaponSystem::shootAnimatorStateComplete() {
    if (!useWeaponAnimatorFirstPerson) return;
    weaponOnRecoil = false;
    shootAnimatorActive = false;
}

// The moving and reloading flags are cleared before the weapon is sent to its carry pose, so that
// movement does not start while a reload is still marked as running.
void IKWeaponSystem::reloadAnimatorStateComplete() {
    if (!useWeaponAnimatorFirstPerson) return;
    reloadAnimatorActive = false;
    moving = false;
    reloadingWeapon = false;
    const weaponAnimatorSystem* animator = mainWeaponAnimatorSystem.get();
    // Only a weapon whose animator uses a reload position has to be brought back; otherwise
    // clearing the flags is enough.
    if (animator && animator->useReloadPosition) aimOrDrawWeaponFirstPerson(false);
}

// The firearm is told on each call, even when the state is the same as before.
void IKWeaponSystem::setWeaponEnabledState(bool state) {
    weaponEnabled = state;
    if (playerWeaponSystem* firearm = weaponSystemManager.get())
        firearm->checkEventsOnWeaponActivatedOrDeactivated(state);
}

void IKWeaponSystem::setHandTransform(Transform* rightHand, Transform* leftHand,
                                      Transform* newRightHandMountPoint,
                                      Transform* newLeftHandMountPoint) {
    // The main hands are matched by limb number, so their order in the list does not matter. The
    // dual records below use entry 0 instead, the hand that holds the weapon on that side.
    for (IKWeaponsPosition& hand : thirdPersonWeaponInfo.handsInfo) {
        if (hand.limb == 3) hand.handTransform = rightHand;
        if (hand.limb == 2) hand.handTransform = leftHand;
    }
    if (!thirdPersonWeaponInfo.rightHandDualWeaopnInfo.handsInfo.empty())
        thirdPersonWeaponInfo.rightHandDualWeaopnInfo.handsInfo[0].handTransform = rightHand;
    if (!thirdPersonWeaponInfo.leftHandDualWeaponInfo.handsInfo.empty())
        thirdPersonWeaponInfo.leftHandDualWeaponInfo.handsInfo[0].handTransform = leftHand;
    // These are replaced even by null, so a caller that passes no mount points clears the earlier
    // ones.
    rightHandMountPoint = newRightHandMountPoint;
    leftHandMountPoint = newLeftHandMountPoint;
}

// Searches again and replaces the firearm link if one is found; without a firearm nothing changes.
// The manager is reached through the character that the firearm names, so the firearm must know
// its character before this call.
void IKWeaponSystem::setWeaponSystemManager() {
    playerWeaponSystem* firearm = sceneObject().getComponentInChildren<playerWeaponSystem>(true);
    if (!firearm) return;
    weaponSystemManager = firearm;
    if (SceneObject* character = firearm->playerControllerGameObject.get())
        if (auto* manager = character->getComponentInChildren<playerWeaponsManager>(true))
            weaponsManager = manager;
    // Taken from the link itself, not from the search: if the search finds no manager but an
    // earlier link remains, the flag is still true.
    weaponsManagerLocated = static_cast<bool>(weaponsManager);
}

void IKWeaponSystem::updateDurabilityAmountState() {
    if (playerWeaponSystem* firearm = weaponSystemManager.get())
        firearm->updateDurabilityAmountState();
}

void IKWeaponSystem::initializeDurabilityValue(float newAmount, int currentObjectIndex) {
    if (playerWeaponSystem* firearm = weaponSystemManager.get())
        firearm->initializeDurabilityValue(newAmount, currentObjectIndex);
}

float IKWeaponSystem::getDurabilityAmount() {
    playerWeaponSystem* firearm = weaponSystemManager.get();
    return firearm ? firearm->getDurabilityAmount() : -1;
}

void IKWeaponSystem::breakFullDurabilityOnCurrentWeapon() {
    if (playerWeaponSystem* firearm = weaponSystemManager.get())
        firearm->breakFullDurabilityOnCurrentWeapon();
}

// Unlike the durability calls above, this one goes up to the character's manager and not down to
// the firearm.
void IKWeaponSystem::checkEventOnEmptyDurability() {
    if (playerWeaponsManager* manager = weaponsManager.get())
        manager->checkEventOnEmptyDurability();
}

// Zero is returned without a firearm, the same answer as for a firearm whose key number is 0.
int IKWeaponSystem::getWeaponSystemKeyNumber() {
    playerWeaponSystem* firearm = weaponSystemManager.get();
    return firearm ? firearm->weaponSettings.numberKey : 0;
}

void IKWeaponSystem::setInventoryObjectIndex(int currentObjectIndex) {
    if (playerWeaponSystem* firearm = weaponSystemManager.get())
        firearm->setInventoryObjectIndex(currentObjectIndex);
}

void IKWeaponSystem::repairObjectFully() {
    if (playerWeaponSystem* firearm = weaponSystemManager.get()) firearm->repairObjectFully();
}

void IKWeaponSystem::setPlayerControllerMovementOriginalValues() {
    if (playerWeaponsManager* manager = weaponsManager.get())
        manager->setPlayerControllerMovementOriginalValues();
}

void IKWeaponSystem::setPlayerControllerCurrentIdleIDValue(int newValue) {
    if (playerWeaponsManager* manager = weaponsManager.get())
        manager->setPlayerControllerCurrentIdleIDValue(newValue);
}

void IKWeaponSystem::activateCustomAction(const std::string& actionName) {
    if (playerWeaponsManager* manager = weaponsManager.get()) manager->activateCustomAction(actionName);
}

// Stores the link only. The weapons manager is not derived from it; setWeaponSystemManager finds
// that through the firearm's character.
void IKWeaponSystem::setPlayer(SceneObject* newPlayer) { player = newPlayer; }
SceneObject* IKWeaponSystem::getPlayer() const { return player.get(); }
playerWeaponSystem* IKWeaponSystem::getWeaponSystemManager() const {
    return weaponSystemManager.get();
}
playerWeaponsManager* IKWeaponSystem::getPlayerWeaponsManager() const {
    return weaponsManager.get();
}
