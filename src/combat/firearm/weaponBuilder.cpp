/*
 * Turns a copied weapon object into a new weapon by a fixed run of steps over the part and
 * settings lists held on the builder. The part steps change the mesh hierarchy first, then the
 * settings callbacks run, and the result is named and registered with the weapons manager. A part
 * may already have a preview mesh in the scene: a build adopts it as the real mesh, while
 * cancelling destroys it and shows the old meshes again. Steps whose references are null mostly
 * skip their work, so a partly filled builder still runs to the end.
 */
#include "src/combat/firearm/weaponBuilder.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/render/texture.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

// The order matters. Transforms to keep must leave the old meshes before adjustWeaponParts
// destroys those, and the preview references may be cleared only after that step has adopted them.
// The name is set before the ammo and template steps run.
void weaponBuilder::buildWeapon() {
    moveWeaponPartsToMoveToNewParent();
    adjustWeaponParts();
    checkArmsToReplace();
    resetTemporalWeaponParts();
    adjustWeaponSettings();
    completeWeaponBuild();
    checkIfCreateInventoryWeapon();
    checkIfCreateInventoryWeaponAmmo();
    checkIfCreateUsableWeaponTemplate();
    if (IKWeaponSystem* held = mainIKWeaponSystem.get()) held->removeWeaponRegularPickup();
}

// Runs ahead of the mesh swap so that a listed transform hanging under an old part mesh is not
// destroyed with it. The list is kept, so a second build parents the same transforms again.
void weaponBuilder::moveWeaponPartsToMoveToNewParent() {
    Transform* parent = newWeaponMeshParent.get();
    for (const Ref<Transform>& t : weaponPartsToMoveToNewParentList)
        if (t) t->setParent(parent, true);
}

// Handles each part in one of three ways: removed, replaced, or left as it is when neither the
// removal flag nor a new mesh is set.
void weaponBuilder::adjustWeaponParts() {
    Transform* meshParent = weaponMeshParent ? &weaponMeshParent->transform() : nullptr;
    for (partInfo& part : weaponPartInfoList) {
        // The IK transforms leave the old mesh first so that they survive its removal.
        if (part.containsIKTransform)
            for (const Ref<Transform>& ik : part.IKPositionsListOnMesh)
                if (ik) ik->setParent(meshParent, true);
        bool removed = false;
        // Shared by the removal and replacement branches. The extras list is emptied because its
        // objects are gone; a replacement mesh stands in for the current mesh and all its extras.
        auto destroyOld = [&part] {
            if (SceneObject* current = part.currentWeaponMesh.get())
                SceneObject::destroyImmediate(current);
            for (const Ref<SceneObject>& extra : part.extraWeaponPartMeshesList)
                if (SceneObject* e = extra.get()) SceneObject::destroyImmediate(e);
            part.extraWeaponPartMeshesList.clear();
        };
        // Tested before newWeaponMesh, so a part with this flag set takes the removal branch even
        // when a new mesh is assigned.
        if (part.removeWeaponPartIfNoNewMesh) {
            destroyOld();
            removed = true;
        } else if (SceneObject* fresh = part.newWeaponMesh.get()) {
            destroyOld();
            // A preview counts only when its flag is set and the object still exists. It is then
            // kept with the pose it has in the scene; otherwise a fresh copy is made at the origin
            // of the part's own parent.
            SceneObject* mesh =
                part.temporalWeaponMeshInstantiated ? part.temporalWeaponMesh.get() : nullptr;
            if (!mesh) {
                mesh = &engine::instantiate(*fresh, part.weaponMeshParent.get());
                mesh->transform().setLocalPosition(Vector3::zero());
                mesh->transform().setLocalRotation(Quaternion::identity());
            }
            part.currentWeaponMesh = mesh;
            // Completes the detour of the IK transforms, which waited under the builder's
            // weaponMeshParent while the old mesh was destroyed. On the other paths they stay
            // there.
            if (part.containsIKTransform)
                for (const Ref<Transform>& ik : part.IKPositionsListOnMesh)
                    if (ik) ik->setParent(&mesh->transform(), true);
        }
        // Uses up the request, so a second build does not swap in the same mesh again.
        part.newWeaponMesh = nullptr;
        if (removed && part.useEventOnUseWeaponPartDisabled)
            part.eventOnUseWeaponPartDisabled.invoke();
        // Also fires for a part that was left unchanged: with no removal flag and no new mesh,
        // removed is still false here.
        if (!removed && part.useEventOnUseWeaponPartEnabled)
            part.eventOnUseWeaponPartEnabled.invoke();
    }
}

void weaponBuilder::checkArmsToReplace() {
    if (!replaceArmsModel) return;
    SceneObject* arms = newArmsModel.get();
    if (!arms) {
        Debug::logWarning(
            "WARNING: no new arms were found, please, drop an arms model into the new arms field "
            "to assign it");
        // replaceArmsModel stays true on this path, so the next build tries again once a model is
        // assigned.
        return;
    }
    Transform* parent = weaponMeshParent ? &weaponMeshParent->transform() : nullptr;
    // The copy is made before the old arms are destroyed, so the source model may even be the
    // current arms object.
    SceneObject& copy = engine::instantiate(*arms, parent);
    copy.transform().setLocalPosition(Vector3::zero());
    copy.transform().setLocalRotation(Quaternion::identity());
    if (SceneObject* old = currentArmsModel.get()) SceneObject::destroyImmediate(old);
    currentArmsModel = &copy;
    if (IKWeaponSystem* held = mainIKWeaponSystem.get()) held->setNewFirstPersonArms(&copy);
    // Clearing the request and its model makes the replacement happen once per request, not on
    // every build.
    replaceArmsModel = false;
    newArmsModel = nullptr;
    if (playerWeaponsManager* manager = mainPlayerWeaponsManager.get())
        manager->setWeaponPartLayerFromCameraView(copy, true);
}

// Drops the preview references without destroying anything, since a preview may by now be the
// part's currentWeaponMesh. Use removeTemporalWeaponParts to discard previews instead.
void weaponBuilder::resetTemporalWeaponParts() {
    for (partInfo& part : weaponPartInfoList) {
        part.temporalWeaponMesh = nullptr;
        part.temporalNewWeaponMesh = nullptr;
        part.temporalWeaponMeshInstantiated = false;
        part.newWeaponMeshPositionOffset = Vector3::zero();
        part.newWeaponMeshEulerOffset = Vector3::zero();
    }
}

// An entry can send both values, the bool first. Nothing is cleared, so every call sends all
// enabled settings again and the listeners must accept repeats.
void weaponBuilder::adjustWeaponSettings() {
    for (settingsInfo& s : weaponSettingsInfoList) {
        if (s.useBoolState) s.eventToSetBoolState.invoke(s.boolState);
        if (s.useFloatValue) s.eventToSetFloatValue.invoke(s.floatValue);
    }
}

void weaponBuilder::completeWeaponBuild() {
    playerWeaponSystem* firearm = mainPlayerWeaponSystem.get();
    if (firearm) firearm->weaponSettings.Name = weaponName;
    sceneObject().setName(weaponName);
    if (playerWeaponsManager* manager = mainPlayerWeaponsManager.get()) {
        // The copy joins the character's weapon list and the pocket of the weapon it was made
        // from.
        if (IKWeaponSystem* held = mainIKWeaponSystem.get()) {
            std::vector<Ref<IKWeaponSystem>>& list = manager->weaponsList;
            // The search keeps a repeated build from listing the same weapon twice.
            if (std::find(list.begin(), list.end(), held) == list.end()) list.emplace_back(held);
        }
        // Depends on previousWeaponName, which setNewWeaponName fills in; without that call the
        // manager gets whatever name was stored there before.
        manager->addWeaponToSamePocket(weaponName, previousWeaponName);
        if (SceneObject* meshes = weaponMeshParent.get()) manager->setWeaponPartLayer(*meshes);
    }
    Debug::log("New Weapon Built: " + (firearm ? firearm->weaponSettings.Name : weaponName));
}

void weaponBuilder::checkIfCreateInventoryWeapon() {
    if (!createWeaponInventoryActive) return;
    Debug::log("\n");
    Debug::log("Create inventory weapon\n\n");
}

// Needs both the flag and a held weapon; the ammo item itself is made by the held weapon.
void weaponBuilder::checkIfCreateInventoryWeaponAmmo() {
    if (!createWeaponAmmoInventoryActive) return;
    if (IKWeaponSystem* held = mainIKWeaponSystem.get()) held->createInventoryWeaponAmmo();
}

// Accepts a name only if it stays a single path component. "Rifle" and "Rifle.v2" pass; "", ".",
// "a/b", "a\b" and "Rifle..v2" are refused, the last because two dots in a row are rejected
// anywhere. An embedded null character is refused too, as C file functions would cut the name
// there.
bool weaponBuilder::isSafeTemplateName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    return name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos && name.find('\0') == std::string::npos;
}

void weaponBuilder::checkIfCreateUsableWeaponTemplate() {
    if (!createUsableWeaponTemplateActive) {
        lastUsableWeaponTemplate = nullptr;
        return;
    }
    // Saving templates is the editor's; the name is checked so that it never leaves its folder.
    if (!isSafeTemplateName(weaponName)) {
        Debug::logWarning("WARNING: the weapon name \"" + weaponName +
                          "\" cannot name a template file; no template was saved");
        lastUsableWeaponTemplate = nullptr;
    }
}

// Cancels pending part changes: previews are destroyed, the current meshes and extras are made
// active again, and the swap and removal requests are cleared so that a later build leaves these
// parts alone. Must run before resetTemporalWeaponParts, which would lose the references to the
// previews.
void weaponBuilder::removeTemporalWeaponParts() {
    for (partInfo& part : weaponPartInfoList) {
        if (SceneObject* preview = part.temporalWeaponMesh.get())
            SceneObject::destroyImmediate(preview);
        part.temporalWeaponMesh = nullptr;
        part.temporalNewWeaponMesh = nullptr;
        part.temporalWeaponMeshInstantiated = false;
        part.newWeaponMeshPositionOffset = Vector3::zero();
        part.newWeaponMeshEulerOffset = Vector3::zero();
        if (SceneObject* current = part.currentWeaponMesh.get()) current->setActive(true);
        for (const Ref<SceneObject>& extra : part.extraWeaponPartMeshesList)
            if (SceneObject* e = extra.get()) e->setActive(true);
        part.newWeaponMesh = nullptr;
        part.removeWeaponPartIfNoNewMesh = false;
    }
}

void weaponBuilder::checkWeaponsPartsToRemoveOnAI() {
    for (const Ref<SceneObject>& part : weaponPartsNotUsedOnAIList)
        if (SceneObject* p = part.get()) SceneObject::destroyImmediate(p);
    // With the list emptied, a repeated call does nothing.
    weaponPartsNotUsedOnAIList.clear();
}

void weaponBuilder::checkWeaponBuilder(playerWeaponsManager* newPlayerWeaponsManager) {
    // A null manager leaves the earlier manager and weaponParent in place.
    if (!newPlayerWeaponsManager) return;
    mainPlayerWeaponsManager = newPlayerWeaponsManager;
    weaponParent = newPlayerWeaponsManager->weaponsParent;
}

void weaponBuilder::toogleArmsMeshActiveState() {
    if (SceneObject* arms = currentArmsModel.get()) arms->setActive(!arms->activeSelf());
}
