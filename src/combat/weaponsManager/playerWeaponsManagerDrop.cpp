// Dropping weapons into the world: the timed drop of computer-run characters, the drop input
// (hold to throw harder), single and dual drops that leave the character's hands and ownership,
// the world object launched from the weapon's place, and the weapon messages.
#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/layerMask.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/text.h"
#include "src/camera/playerCamera.h"
#include "src/character/body/IKSystem.h"
#include "src/character/body/headTrack.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/character/ragdoll/ragdollActivator.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/powers/powerEffects/launchedObjects.h"

// Uses the object in playerGameObject, or the object this component sits on when that reference is
// empty. The result is null when that object has no playerComponentsManager, so
// checkBodyAimOnThrowWeaponState tests it before use.
headTrack* playerWeaponsManager::headTrackOfCharacter() {
    SceneObject* player = playerGameObject ? playerGameObject.get() : &sceneObject();
    auto* registry = player->getComponent<playerComponentsManager>();
    return registry ? registry->getHeadTrack() : nullptr;
}

// Refuses while the weapon is busy or not drawn, otherwise calls dropWeapon and stamps the time.
// True means that the drop was attempted: dropWeapon returns nothing, so a weapon that cannot be
// dropped still gives true and starts the delay.
bool playerWeaponsManager::dropWeaponCheckingMinDelay() {
    const float now = engine::Time::time();
    // A zero lastTimeDropWeapon skips the delay, so the first drop need not wait. After a drop at
    // 10.0, a call at 10.5 is refused and one at 11.0 goes on.
    if (lastTimeDropWeapon > 0 && now < lastTimeDropWeapon + 1) return false;
    if (IKWeaponSystem* current = currentIKWeapon.get()) {
        playerWeaponSystem* firearm = currentWeaponSystem.get();
        const playerController* motor = playerControllerManager.get();
        if ((firearm && firearm->isReloadingWithAnimationActive()) || current->moving ||
            (motor && motor->isGamePaused()) || (firearm && firearm->isWeaponReloading()) ||
            changingWeapon || keepingWeapon)
            return false;
        // Half a second must also pass after the last reload: with lastTimeReload at 20.0, a call
        // at 20.4 is refused and one at 20.5 is not.
        if (now < lastTimeReload + 0.5f) return false;
    }
    // A weapon must be selected and actually carried in one of the two views; one that is merely
    // owned and put away is not dropped from here.
    if (!canMove || !weaponsModeActive || playerIsBusy() || !checkIfWeaponsAvailable() ||
        !currentIKWeapon || !currentIKWeapon->currentWeapon ||
        !(carryingWeaponInThirdPerson || carryingWeaponInFirstPerson))
        return false;
    dropWeapon();
    lastTimeDropWeapon = now;
    return true;
}

// Both drop functions return false before changing anything when the weapon may not be dropped,
// and that result is what leads to the message. With no current weapon system, or with
// canDropWeapons off, nothing happens and no message is shown.
void playerWeaponsManager::dropWeapon() {
    if (!currentWeaponSystem || !canDropWeapons) return;
    IKWeaponSystem* current = currentIKWeapon.get();
    const bool dropped = usingDualWeapon ? dropCurrentDualWeapon(current, false, true)
                                         : dropCurrentWeapon(current, false, true, false, false);
    if (!dropped && current)
        showObjectMessage(current->getWeaponName() + " " + cantDropCurrentWeaponMessage,
                          weaponMessageDuration, weaponsMessageWindow.get());
}

// Takes the weapon out of the hands, the aim, the HUD and the inventory. It must run after
// launchWeaponRigidbodyWhenDropWeapon, which reads the weapon's world position and rotation,
// because the last step here resets the local rotation.
void playerWeaponsManager::releaseDroppedWeapon(IKWeaponSystem& weapon,
                                                bool checkChangeToNextWeapon,
                                                bool dropOnlyWeaponMesh) {
    checkTypeView();
    weapon.stopWeaponMovement();
    playerWeaponSystem* firearm = weapon.weaponSystemManager.get();
    if (isThirdPersonView) {
        if (firearm) firearm->enableOrDisableWeaponMesh(false);
        // With checkChangeToNextWeapon false the character's carrying state and IK are left as
        // they are, and only this weapon is put away.
        if (checkChangeToNextWeapon) setCarryingWeaponInThirdPersonState(false);
        weapon.quickKeepWeaponThirdPerson();
        if (checkChangeToNextWeapon)
            if (IKSystem* ik = weapon.characterIK()) {
                ik->quickKeepWeaponState();
                ik->stopIKWeaponsActions();
            }
    } else {
        if (checkChangeToNextWeapon) setCarryingWeaponInFirstPersonState(false);
        weapon.quickKeepWeaponFirstPerson();
        weapon.enableOrDisableFirstPersonArms(false);
    }
    if (playerCamera* camera = getPlayerCamera()) camera->setOriginalRotationSpeed();
    weapon.setWeaponEnabledState(false);
    if (firearm) {
        firearm->setWeaponCarryState(false, false);
        firearm->setWeaponAimState(false, false);
        firearm->enableHUD(false);
    }
    enableOrDisableWeaponsHUD(false);
    enableOrDisableWeaponCursor(false);
    // Aim mode is ended while aimingInThirdPerson is still set. Clearing the flags first would
    // make this test fail and skip the call.
    if (aimingInThirdPerson) activateOrDeactivateAimMode(false);
    aimingInThirdPerson = aimingInFirstPerson = false;
    checkPlayerCanJumpWhenAimingState();
    // The item leaves the inventory with the weapon: the world object made above is its only
    // copy (an unequip alone would leave the item to be picked up a second time).
    if (mainInventoryManager && storePickedWeaponsOnInventory)
        mainInventoryManager->dropEquipByName(weapon.getWeaponName(), 1, false, dropOnlyWeaponMesh);
    weapon.weaponTransformRef().setLocalRotation(Quaternion::identity());
}

// Order matters here: the world object is launched from the hand, the next weapon is chosen, the
// dropped one is released, and only then is the next one drawn. Returns false, with nothing
// changed, for a null weapon or one whose canBeDropped is off.
bool playerWeaponsManager::dropCurrentWeapon(IKWeaponSystem* weaponToDrop,
                                             bool ignoreRagdollCollision,
                                             bool checkChangeToNextWeapon, bool dropOnlyWeaponMesh,
                                             bool justKeepWeaponWithoutChangeToNext) {
    if (!weaponToDrop || !weaponToDrop->canBeDropped) return false;
    lockCursorAgain();
    if (!ignoreInstantiateDroppedWeaponActive)
        launchWeaponRigidbodyWhenDropWeapon(*weaponToDrop, dropOnlyWeaponMesh,
                                            ignoreRagdollCollision);
    // Taken before the next weapon is chosen, since that choice can move currentIKWeapon to
    // another weapon and the later tests still need the old answer.
    const bool wasCurrent = weaponToDrop == currentIKWeapon.get();
    // With quick draw in third person the choice of the next weapon waits until the dropped one
    // has been released.
    const bool quickDraw = useQuickDrawWeapon && isThirdPersonView;
    // The next weapon is chosen while the dropped one still counts as owned, so a single other
    // weapon is found; with none other (or when asked to keep only) the dropped weapon just
    // stops being the selected one.
    // Before the release the dropped weapon is one of those owned; after it, it is not.
    auto chooseNextOrUnselect = [&](bool checkIfMoreThanOne, int lastOwned) {
        // lastOwned is the count that means no other weapon is left. Before the release it is 1:
        // owning two gives 2 <= 1, false, so the next is chosen, while owning one only unselects
        // it. After the release it is 0, so one remaining weapon is enough to choose.
        if (justKeepWeaponWithoutChangeToNext || getNumberOfWeaponsAvailable() <= lastOwned)
            weaponToDrop->setCurrentWeaponState(false);
        else
            chooseNextWeapon(true, checkIfMoreThanOne);
    };
    if (checkChangeToNextWeapon && wasCurrent) {
        if (isAimingWeapons() && aimingInThirdPerson) activateOrDeactivateAimMode(false);
        if (!quickDraw) chooseNextOrUnselect(true, 1);
    } else if (wasCurrent && isAimingWeapons()) {
        if (playerCamera* camera = getPlayerCamera()) camera->changeCameraFov(false);
    }
    releaseDroppedWeapon(*weaponToDrop, checkChangeToNextWeapon, dropOnlyWeaponMesh);
    // A character that cannot move gets its current weapon looked up again but draws nothing, so
    // the steps below are skipped.
    if (!canMove) {
        currentIKWeapon = nullptr;
        getCurrentWeapon();
        return true;
    }
    if (checkChangeToNextWeapon && wasCurrent && quickDraw) chooseNextOrUnselect(false, 0);
    if (!checkIfWeaponsAvailable() || (currentIKWeapon && !currentIKWeapon->currentWeapon)) {
        // Nothing selected any more: the manager forgets the dropped weapon.
        currentIKWeapon = nullptr;
        currentWeaponSystem = nullptr;
        currentIKWeaponLocated = false;
        getCurrentWeapon();
    }
    anyWeaponAvailable = checkIfWeaponsAvailable();
    // The next weapon is drawn only if the selection really moved away from the dropped one and
    // the hands are empty. The release above is what clears the carrying state for this view.
    if (checkChangeToNextWeapon && changeToNextWeaponWhenDrop && weaponsModeActive &&
        currentIKWeapon && currentIKWeapon.get() != weaponToDrop && !isPlayerCarringWeapon())
        drawOrKeepWeapon(true);
    return true;
}

// Drops both hands or neither: a missing weapon on either side, or one that cannot be dropped,
// returns false before anything is launched. The pair is dissolved before the next weapon is
// chosen, so that choice starts with no weapon selected in either hand.
bool playerWeaponsManager::dropCurrentDualWeapon(IKWeaponSystem* weaponToDrop,
                                                 bool ignoreRagdollCollision,
                                                 bool checkChangeToNextWeapon) {
    IKWeaponSystem* right = currentRightIKWeapon.get();
    IKWeaponSystem* left = currentLeftIkWeapon.get();
    if (!weaponToDrop || !right || !left) return false;
    if (!right->canBeDropped || !left->canBeDropped) return false;
    lockCursorAgain();
    IKWeaponSystem* other = weaponToDrop == right ? left : right;
    if (!ignoreInstantiateDroppedWeaponActive) {
        // weaponToDrop is launched first, so after two successful launches lastWeaponDroppedObject
        // refers to the weapon of the other hand.
        launchWeaponRigidbodyWhenDropWeapon(*weaponToDrop, false, ignoreRagdollCollision);
        launchWeaponRigidbodyWhenDropWeapon(*other, false, ignoreRagdollCollision);
    }
    disableCurrentDualWeapon();
    for (IKWeaponSystem* w : {right, left}) {
        w->setCurrentWeaponState(false);
        w->setWeaponConfiguredAsDualWeaponState(false, "");
        w->setUsingDualWeaponState(false);
        // True is passed whatever checkChangeToNextWeapon says, because with both weapons gone the
        // carrying state has to be cleared in any case. The caller's value decides only whether a
        // new weapon is chosen at the end.
        releaseDroppedWeapon(*w, true, false);
    }
    usingDualWeapon = false;
    currentRightIKWeapon = currentLeftIkWeapon = nullptr;
    currentRightWeaponSystem = currentLeftWeaponSystem = nullptr;
    currentIKWeapon = nullptr;
    currentWeaponSystem = nullptr;
    currentIKWeaponLocated = false;
    anyWeaponAvailable = checkIfWeaponsAvailable();
    if (canMove && checkChangeToNextWeapon && anyWeaponAvailable) chooseNextWeapon(true, false);
    return true;
}

// Picks a model, creates it at the weapon's place, gives it a body and pushes it. The force is
// read from holdingDropButtonToIncreaseForce and currentDropForce, so both must still hold the
// values of the throw when this runs.
void playerWeaponsManager::launchWeaponRigidbodyWhenDropWeapon(IKWeaponSystem& weaponToDrop,
                                                               bool dropOnlyWeaponMesh,
                                                               bool ignoreRagdollCollision) {
    Transform& place = weaponToDrop.weaponTransformRef();
    const Vector3 position = place.position();
    const Quaternion rotation = place.rotation();
    SceneObject* model = storePickedWeaponsOnInventory
                             ? weaponToDrop.inventoryWeaponPrefabObject.get()
                             : weaponToDrop.weaponPrefabModel.get();
    // The model found by name replaces the weapon's own one when pickups are wanted, when the
    // weapon has none, or when only the mesh is dropped. That last case uses the inventory mesh
    // instead of the full prefab.
    if (dropWeaponInventoryObjectsPickups || !model || dropOnlyWeaponMesh) {
        const std::string name = weaponToDrop.getWeaponName();
        model = dropOnlyWeaponMesh ? QRN_Utils::getInventoryMeshByName(name)
                                   : QRN_Utils::getInventoryPrefabByName(name);
    }
    SceneObject& character = playerGameObject ? *playerGameObject : sceneObject();
    if (!model) {
        Debug::logWarning("WARNING: the character called " + character.name() +
                              " is trying to drop the weapon " + weaponToDrop.getWeaponName() +
                              " but the prefab wasn't found",
                          this);
        return;
    }
    SceneObject& dropped = engine::instantiate(*model, position, rotation, nullptr);
    auto* collider = dropped.getComponentInChildren<engine::Collider>();
    // The object appears in the character's hands, so without this its collider could push against
    // the character's own on the first physics step.
    if (collider && mainCollider) engine::Physics::ignoreCollision(*collider, *mainCollider);
    auto* body = dropped.getComponent<engine::Rigidbody>();
    // A model without a Rigidbody gets one so that it can fall and be pushed. It is also moved to
    // the Default layer, children included.
    if (!body) {
        body = &dropped.addComponent<engine::Rigidbody>();
        setWeaponPartLayerFromCameraView(dropped, false);
    }
    // Kinematic while the pose is set, so physics does not act on the body meanwhile. It must be
    // switched off again before the force, since forces do not move a kinematic body.
    body->setIsKinematic(true);
    dropped.transform().setPosition(position);
    dropped.transform().setRotation(rotation);
    body->setIsKinematic(false);
    Vector3 direction = character.transform().forward();
    Transform* camera = mainCameraTransform.get();
    // First person throws where the camera looks. Third person does so only with
    // throwWeaponInCameraDirectionEnabled, and otherwise, or with no camera, the character's
    // forward is used.
    if (camera && (!isThirdPersonView || throwWeaponInCameraDirectionEnabled))
        direction = camera->forward();
    const float force =
        holdingDropButtonToIncreaseForce
            ? currentDropForce
            : (isThirdPersonView ? dropWeaponForceThirdPerson : dropWeaponForceFirstPerson);
    body->addForce(direction * force);
    // A weapon thrown hard by holding the drop button hurts what it hits.
    if (holdingDropButtonToIncreaseForce)
        dropped.addComponent<launchedObjects>().setCurrentPlayer(&character);
    // The main collider is already ignored above; this adds the ragdoll's body parts. The ragdoll
    // component is looked up once and kept in ragdollManager for later drops.
    if (ignoreRagdollCollision && collider) {
        if (!ragdollManager) ragdollManager = character.getComponent<ragdollActivator>();
        if (ragdollActivator* ragdoll = ragdollManager.get())
            for (const Ref<engine::Collider>& part : ragdoll->getBodyColliderList())
                if (part) engine::Physics::ignoreCollision(*collider, *part);
    }
    if (storePickedWeaponsOnInventory && mainInventoryManager)
        mainInventoryManager->checkObjectDroppedEvent(&dropped);
    lastWeaponDroppedObject = &dropped;
    // Ends the body aim that pressing the button began. For a drop without a held button the state
    // is already off and the call returns early.
    checkBodyAimOnThrowWeaponState(false);
}

void playerWeaponsManager::dropCurrentWeaponExternally() {
    if (weaponsModeActive) dropWeapon();
}

// The flag lets dropWeapon do the whole release while skipping the launch, so no object appears in
// the world. It is cleared straight afterwards so that the next ordinary drop launches again.
void playerWeaponsManager::dropCurrentWeaponExternallyWithoutResultAndDestroyIt() {
    if (!weaponsModeActive) return;
    ignoreInstantiateDroppedWeaponActive = true;
    dropWeapon();
    ignoreInstantiateDroppedWeaponActive = false;
}

// Called with true on press and false on release. Without holdDropButtonToIncreaseForce the press
// drops at once; with it the press only starts the charge, inputHoldDropWeapon raises the force,
// and the release throws.
void playerWeaponsManager::inputPressDownOrReleaseDropWeapon(bool holdingButton) {
    if (!generalWeaponsInputActive || !canDropWeapons || !canUseCarriedWeaponsInput()) return;
    if (holdingButton) {
        lastTimeHoldDropButton = engine::Time::time();
        if (!holdDropButtonToIncreaseForce) {
            dropWeapon();
            return;
        }
        holdingDropButtonToIncreaseForce = true;
        currentDropForce = 0;
        checkBodyAimOnThrowWeaponState(true);
        return;
    }
    // Pressed at 5.0 and released at 5.1, the test 5.1 < 5.2 holds and the view's force is used.
    // Released at 5.3, the charged currentDropForce is used.
    if (holdDropButtonToIncreaseForce) {
        // A short press drops with the view's own force.
        if (engine::Time::time() < lastTimeHoldDropButton + 0.2f)
            holdingDropButtonToIncreaseForce = false;
        dropWeapon();
    }
    // Cleared only after dropWeapon, because the launch reads this flag to choose the force and to
    // add launchedObjects.
    holdingDropButtonToIncreaseForce = false;
}

// Adds one frame's share of force per call, so the charge depends on time and not on frame rate.
// With a speed of 10 and a deltaTime of 0.02 each call adds 0.2, until maxDropForce caps it.
void playerWeaponsManager::inputHoldDropWeapon() {
    if (!generalWeaponsInputActive || !canUseCarriedWeaponsInput()) return;
    if (!holdDropButtonToIncreaseForce) return;
    currentDropForce = std::clamp(
        currentDropForce + dropIncreaseForceSpeed * engine::Time::deltaTime(), 0.0f, maxDropForce);
}

void playerWeaponsManager::checkBodyAimOnThrowWeaponState(bool state) {
    if (!checkAimOnThrowWeaponStateEnabled || usedByAI || isAimingWeapons()) return;
    // Acts only on a change, so the head, controller and camera settings are switched on and put
    // back once for each throw.
    if (state == checkBodyAimThrowWeaponStateActive) return;
    checkBodyAimThrowWeaponStateActive = state;
    // The body turns toward the throw as it does toward an aim.
    if (headTrack* head = headTrackOfCharacter()) {
        if (state)
            head->setCameraBodyWeightValue(headTrackBodyWeightOnAimOnThrowWeapon);
        else
            head->setOriginalCameraBodyWeightValue();
        head->setHeadTrackActiveWhileAimingState(state);
        head->setCanUseHeadTrackOnLockedCameraActiveState(state);
    }
    if (playerController* controller = playerControllerManager.get())
        controller->enableOrDisableAiminig(state);
    if (playerCamera* camera = getPlayerCamera()) {
        camera->setManualAimStateOnLockedCamera(state);
        if (state)
            camera->enableOrDisableCustomReticle(true, customAimReticleName);
        else
            camera->enableOrDisableCustomReticle(false, "");
    }
}

// Puts a weapon part and all its descendants on the first-person weapons layer or on Default.
// Nothing changes with full body awareness, whether set here or on the camera.
void playerWeaponsManager::setWeaponPartLayerFromCameraView(SceneObject& weaponPart,
                                                            bool firstPersonActive) {
    if (fullBodyAwarenessActive) return;
    if (playerCamera* camera = getPlayerCamera(); camera && camera->isFullBodyAwarenessEnabled())
        return;
    const int layer =
        engine::LayerMask::nameToLayer(firstPersonActive ? weaponsLayer : std::string("Default"));
    // A negative number means that no layer has that name; the objects then keep the layers they
    // have.
    if (layer < 0) return;
    // Walks the hierarchy with its own stack instead of recursion, starting from the part itself.
    std::vector<Transform*> pending{&weaponPart.transform()};
    while (!pending.empty()) {
        Transform* t = pending.back();
        pending.pop_back();
        if (t->sceneObject().layer() != layer) t->sceneObject().setLayer(layer);
        for (int i = 0; i < t->childCount(); ++i) pending.push_back(t->getChild(i));
    }
}

void playerWeaponsManager::setWeaponPartLayer(SceneObject& weaponPart) {
    setWeaponPartLayerFromCameraView(weaponPart, !isThirdPersonView);
}

// The running message is stopped first, otherwise its timer would run out during the new message
// and hide the panel early. With no panel, no new message is started.
void playerWeaponsManager::showObjectMessage(const std::string& message, float messageDuration,
                                             SceneObject* messagePanel) {
    stopShowObjectMessageCoroutine();
    if (!messagePanel) return;
    showMessageCoroutine = startTask(showMessageTask(message, messageDuration, messagePanel));
}

void playerWeaponsManager::stopShowObjectMessageCoroutine() {
    stopTask(showMessageCoroutine);
}

// The text is taken by value because the task outlives the call: dropWeapon passes a temporary
// string, and a reference to it would not be valid after the wait.
engine::Task playerWeaponsManager::showMessageTask(std::string message, float duration,
                                                   Ref<SceneObject> panel) {
    // The prompt of the device in reach is written again, so the message does not hide it.
    if (SceneObject* player = playerGameObject.get())
        if (auto* registry = player->getComponent<playerComponentsManager>())
            if (usingDevicesSystem* devices = registry->getUsingDevicesSystem())
                devices->checkDeviceName();
    panel->setActive(true);
    if (auto* text = panel->getComponentInChildren<engine::Text>(true)) text->text = message;
    co_await engine::waitForSeconds(duration);
    // Tested again because the panel may have been destroyed during the wait.
    if (panel) panel->setActive(false);
}
