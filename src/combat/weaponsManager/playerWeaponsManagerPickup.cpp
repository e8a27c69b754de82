// Owning weapons: the start-up ownership rule, weapons created from templates at run time,
// pockets (one owned weapon per sub-pocket), world pickups, and the inventory's equip and
// unequip.
#include <algorithm>
#include <cctype>

#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/combat/attachments/weaponAttachmentSystem.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/firearm/weaponSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/projectiles/launchTrayectory.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/items/inventory/inventoryManager.h"

namespace {
// Works on its own copy, so the caller's string stays as it is. The cast to unsigned char is
// needed because std::tolower has undefined behaviour for negative values, which a plain char can
// hold for bytes above 127.
std::string lowered(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Losing ownership also clears the current-weapon flag, so an unowned weapon is not left marked as
// the selected one. Gaining ownership selects nothing; callers do that through setWeaponByElement.
void setOwned(IKWeaponSystem& weapon, bool owned) {
    weapon.setWeaponEnabledState(owned);
    if (!owned) weapon.setCurrentWeaponState(false);
}

// A held weapon with no firearm linked is skipped, so callers need not test for one.
void showMesh(IKWeaponSystem& weapon, bool state) {
    if (playerWeaponSystem* firearm = weapon.weaponSystemManager.get())
        firearm->enableOrDisableWeaponMesh(state);
}
// Changes from the drawn weapon to `choosedWeapon`: a quick change in third person with quick
// draw, otherwise the frame update's change sequence.
void startChangeToChosenWeapon(playerWeaponsManager& manager) {
    // The quick change runs at once, while the other path only raises a flag. In both cases
    // choosedWeapon must already hold the index of the target weapon when this is called.
    if (manager.useQuickDrawWeapon && manager.isThirdPersonView)
        manager.quicChangeWeaponThirdPersonAction();
    else
        manager.changingWeapon = true;
}

}  // namespace

// Puts a weapon at rest for one view by copying the local pose of that view's keep marker. In
// first person the parent is the held weapon's own transform, in third person it is whatever the
// marker hangs from.
void playerWeaponsManager::placeInKeepPosition(IKWeaponSystem& weapon, bool firstPerson) {
    Transform& t = weapon.weaponTransformRef();
    const IKWeaponSystem::IKWeaponInfo& view =
        firstPerson ? weapon.firstPersonWeaponInfo : weapon.thirdPersonWeaponInfo;
    Transform* keep = view.keepPosition.get();
    // Without a keep marker the weapon is left entirely alone: neither its parent nor its pose
    // changes.
    if (!keep) return;
    Transform* parent = firstPerson ? &weapon.transform() : keep->parent();
    // The parent is set before the local pose, since the pose copied next is meant relative to
    // that new parent. The second test keeps a transform from becoming its own parent.
    if (parent && parent != &t) t.setParent(parent, false);
    t.setLocalPosition(keep->localPosition());
    t.setLocalRotation(keep->localRotation());
}

// Gives null for an index outside the list, including the -1 that getWeaponIndexByName returns for
// an unknown name, and also for a slot whose weapon object is gone.
IKWeaponSystem* playerWeaponsManager::weaponAt(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= weaponsList.size()) return nullptr;
    return weaponsList[static_cast<size_t>(index)].get();
}

// Places the weapons root and the resting weapons, then settles ownership in one of three ways:
// with the inventory storing weapons, all start unowned; with templates in use, the missing ones
// are created and the whole list becomes owned; otherwise the ownership flags stay as they were.
void playerWeaponsManager::initializePlayerWeaponsValues() {
    // The weapons root hangs where the camera's view wants it, with that view's stored pose.
    playerCamera* camera = getPlayerCamera();
    // With no player camera the third-person parent and pose are used.
    const bool firstPerson = camera && camera->isFirstPersonActive();
    if (Transform* root = weaponsParent.get()) {
        Transform* parent = firstPerson ? firstPersonParent.get() : thirdPersonParent.get();
        const Transform* stored =
            firstPerson ? weaponsTransformInFirstPerson.get() : weaponsTransformInThirdPerson.get();
        if (parent && parent != root) {
            root->setParent(parent, false);
            if (stored) {
                root->setLocalPosition(stored->localPosition());
                root->setLocalRotation(stored->localRotation());
            }
        }
    }
    // Entries whose weapon object is gone are dropped, last to first.
    for (size_t i = weaponsList.size(); i-- > 0;)
        if (!weaponsList[i]) weaponsList.erase(weaponsList.begin() + static_cast<long>(i));
    // The count is refreshed here as well as at the end because the inventory and no-template
    // paths return early and would otherwise leave the number from before the empty entries were
    // dropped.
    weaponListCount = static_cast<int>(weaponsList.size());
    // Every weapon rests at its keep place of the current view. A weapon in the hands or on its
    // way there (a set-up run again after a load) stays where its movement has it; a weapon
    // whose firearm has not made its own set-up yet stays where it was authored, because that
    // set-up takes the weapon's parent of the moment as the one it is drawn into.
    for (const Ref<IKWeaponSystem>& w : weaponsList) {
        // The weapon pointer is used without a null test here, which holds because the empty
        // entries have just been erased.
        if (w->carrying || w->carryingWeapon || w->moving) continue;
        if (const playerWeaponSystem* firearm = w->weaponSystemManager.get();
            firearm && !firearm->componentsInitialized)
            continue;
        placeInKeepPosition(*w, firstPerson);
    }
    // A dead player cannot move whatever the controller says. Without a controller canMove keeps
    // its earlier value.
    if (playerController* controller = playerControllerManager.get())
        canMove = !playerIsDead && controller->canMove;
    if (storePickedWeaponsOnInventory) {
        // The inventory equips the owned ones later.
        for (const Ref<IKWeaponSystem>& w : weaponsList) setOwned(*w, false);
        return;
    }
    // Without templates the method ends here, so the loop that enables weapons and hands out
    // number keys does not run.
    if (!useUsableWeaponPrefabInfoList) return;
    // Running the set-up again creates no second copy of a weapon already in the list, because
    // instantiateWeaponInRunTime skips names it finds there. New weapons arrive unowned and are
    // enabled by the loop below.
    for (const usableWeaponPrefabInfo& info : usableWeaponPrefabInfoList)
        instantiateWeaponInRunTime(info.Name);
    // Keys follow list order from 1, and a weapon without a firearm still uses up its number: if
    // the second of three weapons has none, the first gets key 1 and the third gets key 3.
    int key = 1;
    for (const Ref<IKWeaponSystem>& w : weaponsList) {
        if (!w) continue;
        w->setWeaponEnabledState(true);
        if (playerWeaponSystem* firearm = w->weaponSystemManager.get()) firearm->setNumberKey(key);
        ++key;
    }
    weaponListCount = static_cast<int>(weaponsList.size());
}

bool playerWeaponsManager::checkIfUsableWeaponsPrefabListActive() const {
    return useUsableWeaponPrefabInfoList && !usableWeaponPrefabInfoList.empty();
}

// Creates the named weapon from its template, unowned, and does nothing if templates are off, the
// name has no usable template or the weapon is already listed. Callers can therefore call it
// before every lookup.
void playerWeaponsManager::instantiateWeaponInRunTime(const std::string& weaponName) {
    if (!useUsableWeaponPrefabInfoList) return;
    // Names are compared exactly, letter case included, and the first matching entry wins.
    const auto entry =
        std::find_if(usableWeaponPrefabInfoList.begin(), usableWeaponPrefabInfoList.end(),
                     [&](const usableWeaponPrefabInfo& info) { return info.Name == weaponName; });
    if (entry == usableWeaponPrefabInfoList.end() || !entry->usableWeaponPrefab) return;
    // This test goes by the weapon's own name, not by the template entry's Name. The two have to
    // agree for a repeated call to recognise the weapon created earlier.
    if (checkIfWeaponExists(weaponName)) return;
    addWeaponToListInRunTime(*entry->usableWeaponPrefab, false, true, false);
}

// Brings a weapon under this manager's control. With addingOnRunTime the object passed in is a
// template and a copy of it is wired up; without it, the object itself is wired and listed, and
// weaponEnabledState is not used.
void playerWeaponsManager::addWeaponToListInRunTime(SceneObject& weaponObject, bool showDebugInfo,
                                                    bool addingOnRunTime, bool weaponEnabledState) {
    SceneObject* created = &weaponObject;
    Transform& self = transform();
    if (addingOnRunTime) {
        getAnimatorElements();
        // Without a weapons root the copy hangs directly under this manager's transform.
        Transform* parent = weaponsParent ? weaponsParent.get() : &self;
        created = &engine::instantiate(weaponObject, self.position(), self.rotation(), parent);
        created->transform().setLocalPosition(Vector3::zero());
        created->transform().setLocalRotation(Quaternion::identity());
        // A copy that comes out inactive is switched on here, so a template may be kept inactive
        // in the scene.
        if (!created->activeSelf()) created->setActive(true);
    } else {
        animatorInfoAssigned = false;
        getAnimatorElements();
    }
    auto* weapon = created->getComponent<IKWeaponSystem>();
    // The held-weapon component may sit on the object itself or deeper in its hierarchy; the
    // object itself is tried first.
    if (!weapon) weapon = created->getComponentInChildren<IKWeaponSystem>(true);
    if (!weapon) {
        Debug::logWarning("WARNING: the weapon " + created->name() +
                              " has no held-weapon component and wasn't added",
                          this);
        return;
    }
    // Wire the new weapon to this character: who carries it, its hands, the bone it hangs from,
    // its firearm and that firearm's references.
    SceneObject* character = playerGameObject ? playerGameObject.get() : &sceneObject();
    playerCamera* camera = getPlayerCamera();
    weapon->player = character;
    playerWeaponSystem* firearm = weapon->weaponSystemManager.get();
    // The firearm link may not be set yet, so the hierarchy is searched as a fallback, to let the
    // character and weapon parent reach the firearm before setWeaponSystemManager runs.
    if (!firearm) firearm = created->getComponentInChildren<playerWeaponSystem>(true);
    if (firearm) firearm->setCharacter(character, camera ? &camera->sceneObject() : nullptr);
    weapon->setHandTransform(rightHandTransform.get(), leftHandTransform.get(),
                             rightHandMountPoint.get(), leftHandMountPoint.get());
    if (firearm) firearm->setWeaponParent(temporalWeaponsParent.get(), mainCharacterAnimator.get());
    weapon->setWeaponSystemManager();
    weapon->weaponsManager = this;
    weapon->checkWeaponBuilder();
    // The link is read again after setWeaponSystemManager. From here on the firearm is the one the
    // held weapon itself refers to, not the one found by the search.
    firearm = weapon->weaponSystemManager.get();
    if (firearm) firearm->getWeaponComponents();
    // The throw preview aims from this character's camera; the firearm then collects its
    // components again, so it finds the preview as it is now.
    if (auto* preview = created->getComponentInChildren<launchTrayectory>(true)) {
        preview->character = character;
        // The camera's stored view transform is preferred, then the transform of its main camera.
        // With no player camera the preview gets null.
        Transform* view = camera ? camera->mainCameraTransform.get() : nullptr;
        if (!view && camera && camera->mainCamera) view = &camera->mainCamera->transform();
        preview->mainCameraTransform = view;
    }
    if (firearm) firearm->getWeaponComponents();
    // Weapons mounted on its attachments take their references from this manager; its
    // attachment system, when it has one, is the held weapon's.
    for (weaponSystem* mounted : created->getComponentsInChildren<weaponSystem>(true))
        mounted->getWeaponComponents(this);
    if (auto* attachments = created->getComponentInChildren<weaponAttachmentSystem>(true))
        weapon->setWeaponAttachmentSystem(attachments);
    else
        weapon->removeAttachmentSystem();
    // New weapons go to the end, so indices already held, such as choosedWeapon, keep pointing at
    // the same weapons.
    weaponsList.emplace_back(weapon);
    weaponListCount = static_cast<int>(weaponsList.size());
    if (addingOnRunTime) {
        // The new weapon sits where the other weapons of the current view sit.
        const bool firstPerson = camera && camera->isFirstPersonActive();
        placeInKeepPosition(*weapon, firstPerson);
        weapon->setWeaponEnabledState(weaponEnabledState);
        // Pockets may list the template object, while the pocket rule compares objects and not
        // names. Without this swap findWeaponSubPocket would not find the new weapon and it would
        // escape the rule.
        addWeaponToPocketByPrefab(created->name(), *created);
        setWeaponsParent(firstPerson, false, true);
        weapon->initializeComponents();
        if (firearm) firearm->initializeComponents();
    }
    if (showDebugInfo || showDebugLog)
        Debug::log("Weapon " + weapon->getWeaponName() + " added to the weapon list", this);
}

// Redirects a pocket entry to the newly created object, matching by scene object name. The first
// match is replaced and the search stops; with no match the pockets stay unchanged.
void playerWeaponsManager::addWeaponToPocketByPrefab(const std::string& newWeaponName,
                                                     SceneObject& newWeaponObject) {
    for (weaponPocket& pocket : weaponPocketList)
        for (weaponListOnPocket& sub : pocket.weaponOnPocketList)
            for (Ref<SceneObject>& entry : sub.weaponList)
                if (entry && entry->name() == newWeaponName) {
                    entry = &newWeaponObject;
                    return;
                }
}

// The two names are looked up differently: weaponToGetPocket is compared with scene object names
// in the pockets, newWeaponName with the weapon names in the weapon list. If either lookup fails,
// a message is logged and no pocket changes.
void playerWeaponsManager::addWeaponToSamePocket(const std::string& newWeaponName,
                                                 const std::string& weaponToGetPocket) {
    Debug::log("Adding weapon  " + newWeaponName + " to same pocket as " + weaponToGetPocket, this);
    weaponListOnPocket* target = nullptr;
    for (weaponPocket& pocket : weaponPocketList) {
        for (weaponListOnPocket& sub : pocket.weaponOnPocketList)
            for (const Ref<SceneObject>& entry : sub.weaponList)
                if (entry && entry->name() == weaponToGetPocket) target = &sub;
        // The search ends at the first pocket that holds the weapon. Within that pocket the last
        // matching sub-pocket is taken, as in findWeaponSubPocket.
        if (target) break;
    }
    if (!target) {
        Debug::log("WARNING: Pocket of weapon " + weaponToGetPocket + " hasn't been found", this);
        return;
    }
    IKWeaponSystem* weapon = getIKWeaponSystem(newWeaponName);
    if (!weapon) {
        Debug::log("WARNING: Weapon " + newWeaponName + " not found on weapon list", this);
        return;
    }
    target->weaponList.emplace_back(&weapon->sceneObject());
    Debug::log("Weapon " + newWeaponName + " added to pocket " + target->Name, this);
}

// Matches by object identity, so two weapons with equal names are not confused. A null result
// means the weapon belongs to no pocket, and pickWeapon and equipWeapon then remove nothing to
// make room for it.
playerWeaponsManager::weaponListOnPocket* playerWeaponsManager::findWeaponSubPocket(
    IKWeaponSystem& weapon) {
    SceneObject* object = &weapon.sceneObject();
    for (weaponPocket& pocket : weaponPocketList) {
        weaponListOnPocket* found = nullptr;
        for (weaponListOnPocket& sub : pocket.weaponOnPocketList)
            for (const Ref<SceneObject>& entry : sub.weaponList)
                if (entry.get() == object) found = &sub;  // the last match within the pocket
        if (found) return found;
    }
    return nullptr;
}

// Both weapons must be in one sub-pocket: sharing a pocket but sitting in different sub-pockets
// gives false. An unknown name also gives false.
bool playerWeaponsManager::checkIfWeaponIsOnSamePocket(const std::string& firstWeaponName,
                                                       const std::string& secondWeaponName) {
    IKWeaponSystem* first = getIKWeaponSystem(firstWeaponName);
    IKWeaponSystem* second = getIKWeaponSystem(secondWeaponName);
    if (!first || !second) return false;
    for (const weaponPocket& pocket : weaponPocketList)
        for (const weaponListOnPocket& sub : pocket.weaponOnPocketList) {
            auto lists = [&](IKWeaponSystem* w) {
                return std::any_of(
                    sub.weaponList.begin(), sub.weaponList.end(),
                    [&](const Ref<SceneObject>& e) { return e.get() == &w->sceneObject(); });
            };
            if (lists(first) && lists(second)) return true;
        }
    return false;
}

// This is more than a query: with templates in use it first creates the weapon. That matters to
// pickWeapon, which searches only the weapons already in the list. An owned weapon gives false.
bool playerWeaponsManager::checkIfWeaponCanBePicked(const std::string& weaponName) {
    if (useUsableWeaponPrefabInfoList) instantiateWeaponInRunTime(weaponName);
    IKWeaponSystem* weapon = getIKWeaponSystem(weaponName);
    return weapon && !weapon->weaponEnabled;
}

// Makes one weapon the selected one by rewriting the current flag of every listed weapon, so at
// most the given one keeps it, and by storing its index in choosedWeapon. Null changes nothing. It
// selects only; drawing is up to the caller.
void playerWeaponsManager::setWeaponByElement(IKWeaponSystem* weaponToConfigure) {
    if (!weaponToConfigure) return;
    for (size_t i = 0; i < weaponsList.size(); ++i) {
        IKWeaponSystem* w = weaponsList[i].get();
        if (!w) continue;
        w->setCurrentWeaponState(w == weaponToConfigure);
        if (w == weaponToConfigure) choosedWeapon = static_cast<int>(i);
    }
    // Cleared before getCurrentWeapon runs, so that the lookup starts from no weapon and not from
    // the former selection.
    currentIKWeapon = nullptr;
    getCurrentWeapon();
}

// Makes a listed weapon owned and returns whether it is owned at the end, so an already owned
// weapon gives true with nothing changed. False means the name is not in the list or the weapon
// blocking its sub-pocket could not be dropped.
bool playerWeaponsManager::pickWeapon(const std::string& weaponName) {
    // World pickups name weapons in any letter case.
    const std::string wanted = lowered(weaponName);
    IKWeaponSystem* picked = nullptr;
    int pickedIndex = -1;
    for (size_t i = 0; i < weaponsList.size() && !picked; ++i)
        if (IKWeaponSystem* w = weaponsList[i].get(); w && lowered(w->getWeaponName()) == wanted) {
            picked = w;
            pickedIndex = static_cast<int>(i);
        }
    if (!picked) return false;
    if (picked->weaponEnabled) return true;

    // The pocket rule: the first other owned weapon of the picked weapon's sub-pocket goes.
    bool droppedCurrent = false;
    if (weaponListOnPocket* sub = findWeaponSubPocket(*picked)) {
        for (const Ref<SceneObject>& entry : sub->weaponList) {
            auto* other = entry ? entry->getComponent<IKWeaponSystem>() : nullptr;
            if (!other || other == picked || !other->weaponEnabled) continue;
            IKWeaponSystem* currentBefore = currentIKWeapon.get();
            // Dropping a weapon can move the selection, so the selected weapon is noted first and
            // put back afterwards.
            IKWeaponSystem* remembered = currentBefore;
            bool dropped = false;
            // Three cases: the other weapon is in the hands, it is selected but not carried, or it
            // is merely owned. In the second case the selection itself leaves, so there is nothing
            // to put back and remembered becomes null.
            if (other->carrying) {
                dropped = dropCurrentWeapon(other, false, setWeaponWhenPicked, false, false);
            } else if (other->currentWeapon) {
                dropped = dropCurrentWeapon(other, false, false, false, false);
                if (dropped) other->setCurrentWeaponState(false);
                remembered = nullptr;
            } else {
                dropped = dropCurrentWeapon(other, false, !isPlayerCarringWeapon(), false, false);
            }
            if (!dropped) {
                showObjectMessage(other->getWeaponName() + " " + cantPickWeaponMessage,
                                  weaponMessageDuration, weaponsMessageWindow.get());
                // Returning here comes before any change to the picked weapon, so a refused drop
                // leaves it unowned.
                return false;
            }
            // Compared with the pointer taken before the drop, because currentIKWeapon may be
            // different by now.
            droppedCurrent = other == currentBefore;
            if (remembered && remembered != other) setWeaponByElement(remembered);
            break;
        }
    }

    // Both answers are taken after the pocket drop but before the picked weapon is enabled, so
    // they describe what the player has without it.
    const bool ownedBefore = checkIfWeaponsAvailable();
    const bool drawnBefore = isPlayerCarringWeapon();
    // A new weapon starts with its hands off it: the draw puts them on.
    picked->setHandsIKTargetValue(0, 0);
    picked->setIKWeight(0, 0);
    picked->setWeaponEnabledState(true);
    if (isThirdPersonView)
        showMesh(*picked, !checkIfHideWeaponMeshWhenNotUsed(picked->hideWeaponIfKeptInThirdPerson));
    getCurrentWeaponRotation(picked);
    anyWeaponAvailable = checkIfWeaponsAvailable();

    if (setWeaponWhenPicked) {
        IKWeaponSystem* previous = currentIKWeapon.get();
        setWeaponByElement(picked);
        // With a weapon already drawn, the picked one cannot simply be drawn. The old weapon is
        // made current again so that it can be put away first.
        if (weaponsModeActive && drawnBefore) {
            if (previous && previous != picked) {
                // Holster what is drawn, then draw the picked weapon (the change sequence).
                setWeaponByElement(previous);
                previous->setCurrentWeaponState(false);
                // Has to follow setWeaponByElement(previous), which overwrites choosedWeapon. With
                // the old weapon at index 0 and the picked one at 2, the value goes 2, 0, 2, so
                // the change ends on the picked weapon while currentIKWeapon was last resolved for
                // the old one.
                choosedWeapon = pickedIndex;
                keepingWeapon = false;
                startChangeToChosenWeapon(*this);
            }
        } else if (weaponsModeActive) {
            drawOrKeepWeapon(true);
        }
    } else {
        // Without automatic selection the picked weapon becomes the selected one only if nothing
        // was drawn or nothing was owned; otherwise the weapon in use stays selected.
        if (!(drawnBefore && ownedBefore)) setWeaponByElement(picked);
        // The drawn weapon was the one dropped, yet the player still counted as carrying. The
        // picked weapon takes over the selection and both views' carrying states are cleared,
        // since it has not been drawn.
        if (drawnBefore && ownedBefore && droppedCurrent) {
            setWeaponByElement(picked);
            setCarryingWeaponInThirdPersonState(false);
            setCarryingWeaponInFirstPersonState(false);
        }
    }
    return true;
}

// With the inventory storing weapons the request goes through it and not straight to pickWeapon,
// so the pocket and selection steps of pickWeapon are not run from here.
void playerWeaponsManager::enableWeaponByName(const std::string& weaponName) {
    if (storePickedWeaponsOnInventory && mainInventoryManager)
        mainInventoryManager->tryToPickUpObjectByName(weaponName);
    else
        pickWeapon(weaponName);
}

// Makes a weapon owned and, depending on the options, selects or draws it, alone or as half of a
// pair. The returned pointer only says that the weapon exists: several paths return it without
// selecting or drawing it. Null means the name is neither listed nor available as a template.
IKWeaponSystem* playerWeaponsManager::equipWeapon(const std::string& weaponName,
                                                  bool initializingInventory,
                                                  bool equippingDualWeapon,
                                                  const std::string& rightWeaponName,
                                                  const std::string& lefWeaponName) {
    checkTypeView();
    instantiateWeaponInRunTime(weaponName);
    IKWeaponSystem* weapon = getIKWeaponSystem(weaponName);
    if (!weapon) return nullptr;
    // A pair goes on even when this weapon is already owned, because the linking of the two halves
    // still has to be done.
    if (weapon->weaponEnabled && !equippingDualWeapon) return weapon;

    // The pocket rule, for a single equip only: the other weapon of the sub-pocket is unequipped.
    bool brokeCarriedPair = false;
    IKWeaponSystem* removed = nullptr;
    if (!equippingDualWeapon)
        if (weaponListOnPocket* sub = findWeaponSubPocket(*weapon))
            for (const Ref<SceneObject>& entry : sub->weaponList) {
                auto* other = entry ? entry->getComponent<IKWeaponSystem>() : nullptr;
                if (!other || other == weapon || !other->weaponEnabled) continue;
                if (usingDualWeapon) {
                    if (other == currentRightIKWeapon.get() || other == currentLeftIkWeapon.get()) {
                        // disableCurrentWeapon acts on the manager's current weapon, so with a
                        // pair in use the half to be removed has to be made current first.
                        setWeaponByElement(other);
                        disableCurrentWeapon();
                    }
                    currentIKWeaponLocated = static_cast<bool>(currentIKWeapon);
                } else if (other == currentIKWeapon.get()) {
                    disableCurrentWeapon();
                }
                removed = other;
                setOwned(*other, false);
                showMesh(*other, false);
                if (mainInventoryManager)
                    mainInventoryManager->unEquipObjectByName(other->getWeaponName());
                if (other->isWeaponConfiguredAsDualWeapon()) {
                    // Kept as a copy because the link is cleared a few lines below, while the name
                    // is still needed for the inventory slot.
                    const std::string linkedName = other->getLinkedDualWeaponName();
                    if (IKWeaponSystem* linked = getIKWeaponSystem(linkedName)) {
                        linked->setWeaponConfiguredAsDualWeaponState(false, "");
                        linked->setUsingDualWeaponState(false);
                    }
                    other->setWeaponConfiguredAsDualWeaponState(false, "");
                    other->setUsingDualWeaponState(false);
                    // The partner's quick-access slot shows it alone again.
                    if (storePickedWeaponsOnInventory && mainInventoryManager) {
                        mainInventoryManager->updateSingleWeaponSlotInfoWithoutAddingAnotherSlot(
                            linkedName);
                        updateCurrentChoosedDualWeaponIndex();
                    }
                    const std::string name = other->getWeaponName();
                    // True only if the removed weapon was linked to a partner and is one of the
                    // halves named as the current pair. It later keeps the selection untouched
                    // until the pair has been taken apart.
                    brokeCarriedPair =
                        name == currentRighWeaponName || name == currentLeftWeaponName;
                }
                break;
            }

    // Read after the pocket rule, so a weapon unequipped just above is no longer counted, and
    // before the new weapon is enabled, so that one is not counted either.
    const bool drawnBefore = isPlayerCarringWeapon();
    const bool ownedBefore = checkIfWeaponsAvailable();
    weapon->setHandsIKTargetValue(0, 0);
    weapon->setIKWeight(0, 0);
    weapon->setWeaponEnabledState(true);
    if (initializingInventory) checkTypeView();
    if (isThirdPersonView)
        showMesh(*weapon, !checkIfHideWeaponMeshWhenNotUsed(weapon->hideWeaponIfKeptInThirdPerson));
    else if (initializingInventory)
        showMesh(*weapon, false);
    getCurrentWeaponRotation(weapon);
    anyWeaponAvailable = checkIfWeaponsAvailable();

    // The quiet path, taken when neither option asks for a change or draw, and always while the
    // inventory is initializing: with drawWeaponWhenPicked on, a normal equip goes past this
    // block, but the same equip during initialization stays in it.
    if (!(changeToNextWeaponWhenEquipped || drawWeaponWhenPicked) || initializingInventory) {
        if (drawnBefore && ownedBefore) return weapon;
        if (!equippingDualWeapon) {
            setWeaponByElement(weapon);
            // Even the quiet path can draw, provided the hands are empty, weapons mode is on and
            // this option is set.
            if (!drawnBefore && drawPickedWeaponOnlyItNotPreviousWeaponEquipped &&
                weaponsModeActive)
                drawOrKeepWeapon(true);
            return weapon;
        }
        // The old halves lose their link before the right and left references are replaced below;
        // afterwards they could no longer be reached through them.
        for (IKWeaponSystem* w : {currentRightIKWeapon.get(), currentLeftIkWeapon.get()})
            if (w) w->setWeaponConfiguredAsDualWeaponState(false, "");
        currentRighWeaponName = rightWeaponName;
        currentLeftWeaponName = lefWeaponName;
        setCurrentRightIkWeaponByName(rightWeaponName);
        setCurrentLeftIKWeaponByName(lefWeaponName);
        // Each half stores the other's name: with A on the right and B on the left, A is linked to
        // B and B to A. A half that is not in the list is skipped.
        if (IKWeaponSystem* right = getIKWeaponSystem(rightWeaponName))
            right->setWeaponConfiguredAsDualWeaponState(true, lefWeaponName);
        if (IKWeaponSystem* left = getIKWeaponSystem(lefWeaponName))
            left->setWeaponConfiguredAsDualWeaponState(true, rightWeaponName);
        return weapon;
    }

    // A different weapon is already in the hands and must stay there, so the new one is owned but
    // not selected.
    if (drawPickedWeaponOnlyItNotPreviousWeaponEquipped && drawnBefore &&
        equippingPickedWeaponActive && weapon != currentIKWeapon.get())
        return weapon;
    // Noted before setWeaponByElement replaces the current weapon, since the change sequence at
    // the end needs the weapon to put away.
    IKWeaponSystem* previous = currentIKWeapon.get();
    if (!equippingDualWeapon && !brokeCarriedPair) setWeaponByElement(weapon);
    if (!weaponsModeActive) {
        // Covers the case skipped just above: if a pair was broken, the weapon has not been
        // selected yet, and with weapons mode off no change sequence will do it.
        if (!equippingDualWeapon) setWeaponByElement(weapon);
        return weapon;
    }
    if (equippingDualWeapon) {
        equippingDualWeaponsFromInventoryMenu = true;
        // A current weapon that belongs to neither side of the new pair loses its current flag
        // before the change to the pair starts.
        if (IKWeaponSystem* current = currentIKWeapon.get();
            current && current->getWeaponName() != rightWeaponName &&
            current->getWeaponName() != lefWeaponName)
            current->setCurrentWeaponState(false);
        changeDualWeapons(rightWeaponName, lefWeaponName);
    } else if (!drawnBefore) {
        weapon->setCurrentWeaponState(true);
        // The draw takes the manager's current weapon: it must be this one.
        if ((ownedBefore && !removed) || currentIKWeapon.get() != weapon)
            setWeaponByElement(weapon);
        drawOrKeepWeapon(true);
    } else if (usingDualWeapon) {
        // A drawn pair broken by the pocket rule: the removed half lets go of its hand.
        if (brokeCarriedPair) {
            if (removed) {
                removed->setHandsIKTargetValue(0, 0);
                removed->setIKWeight(0, 0);
            }
            for (IKWeaponSystem* w : {currentRightIKWeapon.get(), currentLeftIkWeapon.get()})
                if (w) w->setWeaponConfiguredAsDualWeaponState(false, "");
        }
        // The single weapon replacing the pair is announced through these two fields before
        // changeSingleWeapon is called.
        settingSingleWeaponFromNumberKeys = true;
        singleWeaponNameToChangeFromNumberkeys = weapon->getWeaponName();
        changeSingleWeapon(weapon->getWeaponName());
    } else if (previous && previous != weapon) {
        setWeaponByElement(previous);
        previous->setCurrentWeaponState(false);
        // As in pickWeapon, the index is written after setWeaponByElement(previous), which has
        // just set it to the old weapon's position.
        choosedWeapon = getWeaponIndexByName(weapon->getWeaponName());
        keepingWeapon = false;
        startChangeToChosenWeapon(*this);
    }
    return weapon;
}

// Takes a weapon out of ownership. For a single weapon the selection may move on to another owned
// one; for half of a pair in use, the pair is taken apart and the other half is equipped again
// alone, at once or later.
void playerWeaponsManager::unequipWeapon(const std::string& weaponName, bool unequippingDualWeapon,
                                         bool equipSingleWeaponDirectlyIfUsed) {
    IKWeaponSystem* weapon = getIKWeaponSystem(weaponName);
    if (!weapon) return;
    // An unowned weapon needs no work here, but the inventory is still told, so that its entry
    // does not stay marked as equipped.
    if (!weapon->weaponEnabled) {
        if (mainInventoryManager) mainInventoryManager->unEquipObjectByName(weaponName);
        return;
    }
    // The half that stays, noted before the pair is taken apart. With A on the right and B on the
    // left, removing A keeps B and removing B keeps A.
    IKWeaponSystem* keep = currentRightIKWeapon.get();
    if (weaponName == currentRighWeaponName) {
        keep = currentLeftIkWeapon.get();
        setRightWeaponAsCurrentSingleWeapon = false;
    }
    bool inUse = false;
    if (usingDualWeapon) {
        inUse = weapon == currentRightIKWeapon.get() || weapon == currentLeftIkWeapon.get();
        setWeaponByElement(weapon);
        disableCurrentWeapon();
        currentIKWeaponLocated = static_cast<bool>(currentIKWeapon);
    } else if (weapon == currentIKWeapon.get()) {
        inUse = true;
        disableCurrentWeapon();
    }
    setOwned(*weapon, false);
    showMesh(*weapon, false);
    if (mainInventoryManager) mainInventoryManager->unEquipObjectByName(weaponName);
    weapon->setHandsIKTargetValue(0, 0);
    weapon->setIKWeight(0, 0);

    if (!unequippingDualWeapon) {
        // The next owned weapon by number key becomes the selected one.
        if (checkIfWeaponsAvailable() && inUse) {
            chooseNextWeapon(true, false);
            // Keeps the quick-access index in step with the weapon just selected, using its number
            // key.
            if (currentWeaponSystem)
                chooseDualWeaponIndex = currentWeaponSystem->weaponSettings.numberKey;
        }
        if (!checkIfWeaponsAvailable()) {
            anyWeaponAvailable = false;
            if (mainInventoryManager) mainInventoryManager->disableCurrentlySelectedIcon();
            return;
        }
        // The next weapon is drawn only if the removed one was in use and the hands are now empty;
        // removing a weapon that was merely owned never causes a draw here.
        if (changeToNextWeaponWhenUnequipped && weaponsModeActive && inUse &&
            !isPlayerCarringWeapon())
            drawOrKeepWeapon(true);
        return;
    }
    if (!weaponsModeActive) return;
    if (!inUse) {
        // The partner is looked up through this weapon's stored link, so its side is cleared
        // before the weapon's own link is erased.
        if (IKWeaponSystem* linked = getIKWeaponSystem(weapon->getLinkedDualWeaponName()))
            linked->setWeaponConfiguredAsDualWeaponState(false, "");
        weapon->setWeaponConfiguredAsDualWeaponState(false, "");
        return;
    }
    usingDualWeaponsPreviously = true;
    // Both views count as carrying so the pair is taken out of the hands whatever the view.
    setCarryingWeaponInThirdPersonState(true);
    setCarryingWeaponInFirstPersonState(true);
    disableCurrentDualWeapon();
    setCarryingWeaponInThirdPersonState(false);
    setCarryingWeaponInFirstPersonState(false);
    for (IKWeaponSystem* w : {currentRightIKWeapon.get(), currentLeftIkWeapon.get()})
        if (w) {
            w->setWeaponConfiguredAsDualWeaponState(false, "");
            w->setDisablingDualWeaponState(false);
            w->disableWeaponConfiguredAsDualWeaponPreviously();
        }
    if (mainInventoryManager) mainInventoryManager->setActivatingDualWeaponSlotState(false);
    if (!keep) return;
    // The remaining half is made unowned on purpose: equipWeapon returns at once for an owned
    // weapon on a single equip, so it would otherwise not be set up again as a single weapon.
    setOwned(*keep, false);
    showMesh(*keep, false);
    if (equipSingleWeaponDirectlyIfUsed && mainInventoryManager) {
        mainInventoryManager->equipObjectByNameWithoutCheckIfEquipped(keep->getWeaponName());
    } else {
        // The equip is left for checkEquipSingleWeaponAfterRemovingDualWeapon, which reads this
        // name and flag. This path is also taken when no inventory is set.
        weaponNameToEquipAfterRemovingDualWeapon = keep->getWeaponName();
        equipSingleWeaponAfterRemovingDualWeaponActive = true;
    }
}

// Carries out the equip that unequipWeapon left pending. The request is used up by this call
// whether or not an equip took place, so a second call does nothing. The name is cleared last
// because the field itself is passed to the inventory.
void playerWeaponsManager::checkEquipSingleWeaponAfterRemovingDualWeapon() {
    if (equipSingleWeaponAfterRemovingDualWeaponActive &&
        !weaponNameToEquipAfterRemovingDualWeapon.empty() && mainInventoryManager)
        mainInventoryManager->equipObjectByNameWithoutCheckIfEquipped(
            weaponNameToEquipAfterRemovingDualWeapon);
    equipSingleWeaponAfterRemovingDualWeaponActive = false;
    weaponNameToEquipAfterRemovingDualWeapon.clear();
}

bool playerWeaponsManager::checkIfWeaponExists(const std::string& weaponName) const {
    return getIKWeaponSystem(weaponName) != nullptr;
}

bool playerWeaponsManager::checkIfWeaponIsAvailable(const std::string& weaponName) const {
    IKWeaponSystem* weapon = getIKWeaponSystem(weaponName);
    return weapon && weapon->weaponEnabled;
}

// The match is exact, letter case included, unlike the one in pickWeapon. Empty entries are
// skipped and the first match is returned, so of two weapons with one name the later is not
// reachable this way.
IKWeaponSystem* playerWeaponsManager::getIKWeaponSystem(const std::string& weaponName) const {
    for (const Ref<IKWeaponSystem>& w : weaponsList)
        if (w && w->getWeaponName() == weaponName) return w.get();
    return nullptr;
}

// Returns the position in weaponsList as used by choosedWeapon, or -1 if no weapon has the name.
int playerWeaponsManager::getWeaponIndexByName(const std::string& weaponName) const {
    for (size_t i = 0; i < weaponsList.size(); ++i)
        if (weaponsList[i] && weaponsList[i]->getWeaponName() == weaponName)
            return static_cast<int>(i);
    return -1;
}

// Clears the link on every owned weapon with this key. A partner that has another key keeps its
// own side of the link.
void playerWeaponsManager::removeWeaponConfiguredAsDualWeaponState(int keyNumberToSearch) {
    for (const Ref<IKWeaponSystem>& w : weaponsList)
        if (w && w->weaponEnabled && getWeaponSystemKeyNumber(*w) == keyNumberToSearch)
            w->setWeaponConfiguredAsDualWeaponState(false, "");
}

// Changes only the enabled state. Unlike setOwned it leaves the current-weapon flags alone, and it
// applies no pocket rule.
void playerWeaponsManager::enableOrDisableWeaponsListInRuntime(bool value) {
    for (const Ref<IKWeaponSystem>& w : weaponsList)
        if (w) w->setWeaponEnabledState(value);
}
