/*
 * Lets a melee weapon's placement be tuned while the game runs and then kept. While editing is on,
 * update picks the weapon in hand, or the current weapon's sheathed copy when none is held, reads
 * its placement once and from then on writes the edited values to it. Copying puts the placements
 * into two shared records together with a weapon type name, and pasting finds its targets by that
 * name, so a paste acts on whatever the records last received. Value editing and the gizmo share
 * the same target fields, and switching one turns the other off.
 */
#include "src/combat/melee/weapons/meleeWeaponTransformInfoSystem.h"

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/weapons/grabPhysicalObjectMeleeAttackSystem.h"
#include "src/combat/melee/weapons/meleeWeaponTransformData.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"

using engine::Debug;

Transform* meleeWeaponTransformInfoSystem::heldWeaponTransform() const {
    const grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get();
    // A weapon counts as held only while the runner is carrying an object; a weapon reference
    // alone is not enough.
    if (!runner || !runner->carryingObject) return nullptr;
    grabPhysicalObjectMeleeAttackSystem* weapon =
        runner->getCurrentGrabPhysicalObjectMeleeAttackSystem();
    return weapon ? &weapon->transform() : nullptr;
}

SceneObject* meleeWeaponTransformInfoSystem::currentSheathedCopy() const {
    const meleeWeaponsGrabbedManager* manager = mainMeleeWeaponsGrabbedManager.get();
    if (!manager) return nullptr;
    const std::string name = manager->getCurrentWeaponActiveName();
    // An empty name means there is no current weapon, so no copy is looked up.
    return name.empty() ? nullptr : manager->getCurrentWeaponMeshByName(name);
}

void meleeWeaponTransformInfoSystem::update() {
    if (!editWeaponTransformValuesIngame) return;
    Transform* edited = nullptr;
    if (Transform* held = heldWeaponTransform()) {
        // A target that is already picked takes the edited values on each update. An empty one
        // marks the first update, which goes on to read the placement instead of writing it.
        if (Transform* t = currentWeaponObjectTransform.get()) {
            t->setLocalPosition(weaponPosition);
            t->setLocalEulerAngles(weaponRotation);
            return;
        }
        currentWeaponObjectTransform = held;
        edited = held;
    } else {
        const meleeWeaponsGrabbedManager* manager = mainMeleeWeaponsGrabbedManager.get();
        if (!manager || manager->getCurrentWeaponActiveName().empty()) return;
        // The copy's object tells whether a sheathed copy was already picked. Once it is set, this
        // branch only writes values and never searches again until the field is cleared.
        if (currentWeaponMeshGameObject) {
            if (Transform* t = currentWeaponObjectTransform.get()) {
                t->setLocalPosition(weaponPosition);
                t->setLocalEulerAngles(weaponRotation);
            }
            return;
        }
        SceneObject* copy = currentSheathedCopy();
        if (!copy) return;
        currentWeaponMeshGameObject = copy;
        currentWeaponObjectTransform = &copy->transform();
        edited = &copy->transform();
    }
    // Editing starts from the placement the object has.
    weaponPosition = edited->localPosition();
    // The next update writes both values to the object, so a value left unread here would make it
    // jump to the one edited before.
    weaponRotation = edited->localEulerAngles();
}

void meleeWeaponTransformInfoSystem::setEditWeaponTransformValuesIngameState(bool state) {
    editWeaponTransformValuesIngame = state;
    // Cleared when switching on as well as off, so the next edit picks its target again and starts
    // from that object's placement, not from values left by an earlier edit.
    currentWeaponObjectTransform = nullptr;
    currentWeaponMeshGameObject = nullptr;
    showGizmo = false;
}

void meleeWeaponTransformInfoSystem::toggleEditWeaponTransformValuesIngameStateState() {
    setEditWeaponTransformValuesIngameState(!editWeaponTransformValuesIngame);
}

// The weapon in hand goes before the sheathed copy. When neither is found the target fields keep
// what they had. Unlike update, this does not read the placement into the edited values.
void meleeWeaponTransformInfoSystem::selectCurrentWeaponObjectInGame() {
    if (Transform* held = heldWeaponTransform()) {
        currentWeaponObjectTransform = held;
        return;
    }
    if (SceneObject* copy = currentSheathedCopy()) {
        currentWeaponMeshGameObject = copy;
        currentWeaponObjectTransform = &copy->transform();
    }
}

void meleeWeaponTransformInfoSystem::copyTransformValuesToBuffer() {
    grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get();
    // The hand and sheathed placements are stored independently: with nothing in hand the hand
    // record keeps its earlier contents, and the sheathed copy can still be stored.
    if (Transform* held = heldWeaponTransform())
        if (meleeWeaponTransformData* hand = mainMeleeWeaponHandTransformData.get()) {
            hand->mainObjectTransformInfo = {held->localPosition(), held->localRotation()};
            // A held transform is only returned when there is a runner, so the empty name is not
            // reached here.
            hand->meleeWeaponName = runner ? runner->getCurrentMeleeWeaponTypeName() : "";
            Debug::log("Copying melee weapon main positions for " + hand->meleeWeaponName, this);
        }
    const meleeWeaponsGrabbedManager* manager = mainMeleeWeaponsGrabbedManager.get();
    const std::string name = manager ? manager->getCurrentWeaponActiveName() : "";
    // A missing manager also gives an empty name, so the manager can be used without a check after
    // this line.
    if (name.empty()) return;
    SceneObject* copy = manager->getCurrentWeaponMeshByName(name);
    meleeWeaponTransformData* mesh = mainMeleeWeaponMeshTransformData.get();
    if (!copy || !mesh) return;
    mesh->mainObjectTransformInfo = {copy->transform().localPosition(),
                                     copy->transform().localRotation()};
    // The type name is stored, not the weapon's own name, because pasting compares it with the
    // names of the runner's profiles.
    mesh->meleeWeaponName = getMeleeWeaponTypeNameByRegularWeaponName(name);
    Debug::log("Copying melee weapon mesh positions for type " + mesh->meleeWeaponName, this);
}

// Finds the type name through the weapon's template: an entry named "Axe 2" whose template has
// `weaponInfoName` "Axe" gives "Axe". A matching entry without a template or without the melee
// component does not end the search, so a later entry of the same name can still answer. The
// result is empty when none does.
std::string meleeWeaponTransformInfoSystem::getMeleeWeaponTypeNameByRegularWeaponName(
    const std::string& weaponName) {
    const meleeWeaponsGrabbedManager* manager = mainMeleeWeaponsGrabbedManager.get();
    if (!manager) return "";
    for (const auto& prefab : manager->meleeWeaponPrefabInfoList) {
        if (prefab.Name != weaponName || !prefab.weaponPrefab) continue;
        if (const auto* weapon =
                prefab.weaponPrefab->getComponent<grabPhysicalObjectMeleeAttackSystem>())
            return weapon->weaponInfoName;
    }
    return "";
}

void meleeWeaponTransformInfoSystem::pasteTransformValuesToBuffer() {
    grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get();
    const meleeWeaponTransformData* hand = mainMeleeWeaponHandTransformData.get();
    const meleeWeaponTransformData* mesh = mainMeleeWeaponMeshTransformData.get();
    if (runner) {
        // Each profile is tested against both records, so one profile can take a hand and a
        // sheathed placement in the same pass, and profiles sharing a name are all changed.
        for (auto& profile : runner->grabbedWeaponInfoList) {
            if (hand && profile.Name == hand->meleeWeaponName) {
                const objectTransformInfo& h = hand->mainObjectTransformInfo;
                // A profile keeps its hand placement either as plain values or in a reference
                // transform, and only the form it uses is written. A profile that uses a transform
                // but has none set is left unchanged.
                if (profile.useGrabbedWeaponReferenceValues) {
                    profile.grabbedWeaponReferenceValuesPosition = h.objectPosition;
                    // The record holds a quaternion and the profile holds Euler angles, so the
                    // rotation is converted here; the transform branch takes the quaternion
                    // directly.
                    profile.grabbedWeaponReferenceValuesEuler = h.objectRotation.eulerAngles();
                } else if (Transform* t = profile.customGrabbedWeaponReferencePosition.get()) {
                    t->setLocalPosition(h.objectPosition);
                    t->setLocalRotation(h.objectRotation);
                }
            }
            if (mesh && profile.Name == mesh->meleeWeaponName) {
                const objectTransformInfo& m = mesh->mainObjectTransformInfo;
                // The sheathed placement follows the same choice, with its own flag, so a profile
                // may use values for one placement and a transform for the other.
                if (profile.useReferenceToKeepObjectMeshValues) {
                    profile.referenceToKeepObjectMeshValuesPosition = m.objectPosition;
                    profile.referenceToKeepObjectMeshValuesEuler = m.objectRotation.eulerAngles();
                } else if (Transform* t = profile.customReferencePositionToKeepObjectMesh.get()) {
                    t->setLocalPosition(m.objectPosition);
                    t->setLocalRotation(m.objectRotation);
                }
            }
        }
    }
    if (mesh)
        if (meleeWeaponsGrabbedManager* manager = mainMeleeWeaponsGrabbedManager.get())
            for (auto& prefab : manager->meleeWeaponPrefabInfoList) {
                if (prefab.Name != mesh->meleeWeaponName || !prefab.weaponPrefab) continue;
                if (auto* weapon =
                        prefab.weaponPrefab->getComponent<grabPhysicalObjectMeleeAttackSystem>())
                    weapon->setReferencePositionToKeepObjectMeshPositionFromEditor(
                        mesh->mainObjectTransformInfo.objectPosition,
                        mesh->mainObjectTransformInfo.objectRotation);
            }
    // The log names what the records hold, not what was matched, and a missing record shows as an
    // empty name.
    Debug::log("Adjusting melee weapon main positions for " + (hand ? hand->meleeWeaponName : ""),
               this);
    Debug::log(
        "Adjusting melee weapon mesh positions for type " + (mesh ? mesh->meleeWeaponName : ""),
        this);
}

// Resets only the two records; profiles and templates that took their values earlier keep them.
// Either record may be missing.
void meleeWeaponTransformInfoSystem::cleanPositionsOnScriptable() {
    const objectTransformInfo empty{Vector3(), Quaternion::identity()};
    for (meleeWeaponTransformData* data :
         {mainMeleeWeaponHandTransformData.get(), mainMeleeWeaponMeshTransformData.get()})
        if (data) {
            data->meleeWeaponName.clear();
            data->mainObjectTransformInfo = empty;
        }
}

void meleeWeaponTransformInfoSystem::toggleShowHandleGizmo() {
    // Value editing stops first, so update no longer writes to the transform while the gizmo is in
    // use.
    editWeaponTransformValuesIngame = false;
    showGizmo = !showGizmo;
    if (showGizmo) {
        selectCurrentWeaponObjectInGame();
    } else {
        // Hiding the gizmo lets go of the target, so neither field keeps referring to the weapon.
        currentWeaponObjectTransform = nullptr;
        currentWeaponMeshGameObject = nullptr;
    }
}

// The runner does the whole refresh over its own profiles; without a runner the call does nothing.
void meleeWeaponTransformInfoSystem::updateGrabbedWeaponReferenceValuesOnAllWeaponInfoList() {
    if (grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get())
        runner->updateGrabbedWeaponReferenceValuesOnAllWeaponInfoList();
}
