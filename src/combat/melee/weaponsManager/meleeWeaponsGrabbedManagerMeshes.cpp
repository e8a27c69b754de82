// The melee weapons manager's sheathed copies: a visual copy of each carried weapon's mesh on
// the body (at its mount point or bone, or where the weapon lies when it is thrown), created
// once per carried entry and shown or hidden as the weapon leaves or comes into the hand.
#include <string>

#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/character/controller/playerController.h"
#include "src/combat/grab/grabPhysicalObjectSystem.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/weapons/grabPhysicalObjectMeleeAttackSystem.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "src/core/utils/QRN_Utils.h"

using engine::Debug;

namespace {
// Returns a plain char pointer, so callers wrap the result in std::string before adding text to
// it, because two char pointers can't be joined with +.
const char* onOff(bool state) {
    return state ? "True" : "False";
}
}  // namespace

// Runs in three stages: create the copy if the entry has none, set its active state, then place
// it. A copy is created even when the call asks for hiding, and then goes on to the placing stage.
// That matters because the show and hide methods further down only switch existing copies on or
// off and never position them.
void meleeWeaponsGrabbedManager::checkObjectMeshToEnableOrDisable(bool enableWeaponMesh,
                                                                  meleeWeaponGrabbedInfo& entry) {
    SceneObject* stored = entry.weaponStored.get();
    // The settings that choose the mesh and its place live on the weapon's melee component, so an
    // entry whose object is missing or lacks that component is left untouched.
    auto* weapon = stored ? stored->getComponent<grabPhysicalObjectMeleeAttackSystem>() : nullptr;
    if (!weapon) return;
    bool created = false;
    // The reference kept in the entry is what prevents duplicates: while it is set, later calls
    // reuse the same copy and skip this block.
    if (!entry.weaponMesh) {
        SceneObject* source = weapon->useCustomWeaponMeshToInstantiate
                                  ? weapon->customWeaponMeshToInstantiate.get()
                                  : weapon->weaponMesh.get();
        if (source) {
            SceneObject& copy =
                engine::instantiate(*source, Vector3(), engine::Quaternion::identity());
            if (SceneObject* mesh = weapon->weaponMesh.get())
                copy.transform().setLocalScale(mesh->transform().localScale());
            entry.weaponMesh = &copy;
            created = true;
        }
    }
    SceneObject* copy = entry.weaponMesh.get();
    // Reached with no copy when the weapon supplies no mesh to instantiate; there is then nothing
    // to show or place.
    if (!copy) return;
    // Comparing first avoids a redundant switch and a misleading log line. A copy made just above
    // with enableWeaponMesh false is normally switched off here.
    if (copy->activeSelf() != enableWeaponMesh) {
        copy->setActive(enableWeaponMesh);
        if (showDebugPrint)
            Debug::log(
                std::string(onOff(enableWeaponMesh)) + " " + std::to_string(engine::Time::time()),
                this);
    }
    // Hiding an existing copy leaves it where it is.
    if (!created && !enableWeaponMesh) return;

    auto* grabbable = stored->getComponent<grabPhysicalObjectSystem>();
    // The thrown flag is taken from the weapon only when the copy is being shown. The methods that
    // switch all copies on the body read this stored flag and skip thrown entries, so a copy lying
    // out in the world isn't toggled along with the ones on the body.
    if (enableWeaponMesh) entry.objectThrown = weapon->objectThrown;
    const bool thrown = enableWeaponMesh && entry.objectThrown;
    // The mount point is searched by name under the player object, or under the manager's own
    // transform when no player object is assigned.
    Transform* root = playerGameObject ? &playerGameObject->transform() : &transform();
    Transform* mount = nullptr;
    if (grabbable && grabbable->useMountPointToKeepObject)
        mount =
            QRN_Utils::getMountPointTransformByName(grabbable->mountPointTokeepObjectName, root);
    // The bone is the fallback: it is asked for only if mount points are turned off or the named
    // one wasn't found. Without a grabbable component or a controller, mount stays null.
    if (!mount && grabbable)
        if (const playerController* controller = mainPlayerController.get())
            mount = controller->getCharacterHumanBone(grabbable->boneToKeepObject);

    // This character's profile may give the copy its own place on the body.
    if (enableWeaponMesh)
        if (grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get())
            runner->checkUpdateCustomReferencePositionsToKeepMeshValues(weapon);
    Vector3 position;
    engine::Quaternion rotation = engine::Quaternion::identity();
    // Read only after the runner call above, which may change these values. Custom position and
    // angles win over the reference transform; with neither, the copy gets the default position
    // and identity rotation relative to the mount.
    if (weapon->useCustomReferencePositionToKeepObjectMesh) {
        position = weapon->customReferenceToKeepObjectMeshPosition;
        rotation = engine::Quaternion::euler(weapon->customReferenceToKeepObjectMeshEuler);
    } else if (const Transform* reference = weapon->referencePositionToKeepObjectMesh.get()) {
        position = reference->localPosition();
        rotation = reference->localRotation();
    }

    // The flag can be true only while showing, so a copy being created hidden is placed on the
    // body even if its entry was last recorded as thrown.
    if (thrown) {
        // The copy sits exactly where the thrown weapon lies.
        if (Transform* parent = grabbable ? grabbable->lastParentAssigned.get() : nullptr)
            stored->transform().setParent(parent);
        // The weapon's mesh serves as a temporary parent: with zero offset and identity rotation
        // under it, the copy takes over the mesh's pose before being moved to its final parent.
        if (SceneObject* mesh = weapon->weaponMesh.get()) {
            copy->transform().setParent(&mesh->transform(), false);
            copy->transform().setLocalPosition(Vector3());
            copy->transform().setLocalRotation(engine::Quaternion::identity());
        }
        // The grabbable's parent is read after the weapon was put back under its last assigned
        // parent, so the copy ends up beside the weapon in the hierarchy and not beneath it.
        // Swapping the two steps would attach the copy to the previous parent.
        copy->transform().setParent(grabbable ? grabbable->transform().parent() : nullptr);
    } else {
        // Attaching comes first, since the position and rotation that follow are local values
        // measured from the mount.
        copy->transform().setParent(mount, false);
        copy->transform().setLocalPosition(position);
        copy->transform().setLocalRotation(rotation);
    }
    copy->transform().setLocalScale(Vector3(1, 1, 1));

    const playerController* controller = mainPlayerController.get();
    // A copy that already existed and was just shown is hidden again in first person. The call
    // goes by name, so it takes effect only for an entry that is marked as carried.
    if (!created && controller && controller->firstPersonActive)
        enableOrDisableMeleeWeaponMeshOnCharacterBodyByName(false, entry.Name);
}

bool meleeWeaponsGrabbedManager::checkIfHideWeaponMeshWhenNotUsedByName(
    const std::string& weaponName) const {
    // The first entry with the name decides. A weapon that isn't carried, has no copy yet or is
    // unknown gives false, so true means there is a copy that the hide option applies to.
    for (const meleeWeaponGrabbedInfo& entry : meleeWeaponGrabbedInfoList)
        if (entry.Name == weaponName) {
            if (!entry.carryingWeapon || !entry.weaponMesh) return false;
            return checkIfHideWeaponMeshWhenNotUsed(entry.hideWeaponMeshWhenNotUsed);
        }
    return false;
}

// Only switches a copy that already exists. An uncarried weapon, a missing copy or one already in
// the wanted state is left alone without a log entry, and the search stops at the first matching
// name.
void meleeWeaponsGrabbedManager::enableOrDisableMeleeWeaponMeshOnCharacterBodyByName(
    bool state, const std::string& weaponName) {
    for (meleeWeaponGrabbedInfo& entry : meleeWeaponGrabbedInfoList) {
        if (entry.Name != weaponName) continue;
        SceneObject* copy = entry.weaponMesh.get();
        if (!entry.carryingWeapon || !copy || copy->activeSelf() == state) return;
        copy->setActive(state);
        if (showDebugPrint)
            Debug::log("enableOrDisableMeleeWeaponMeshOnCharacterBodyByName " +
                           std::string(onOff(state)) + " " + weaponName,
                       this);
        return;
    }
}

void meleeWeaponsGrabbedManager::
    enableOrDisableMeleeWeaponMeshOnCharacterBodyByNameAndInstantiateMesh(
        bool state, const std::string& weaponName) {
    for (meleeWeaponGrabbedInfo& entry : meleeWeaponGrabbedInfoList)
        if (entry.Name == weaponName) {
            // The hide option turns a request to show into a request to hide, yet the call is
            // still made so that a missing copy is created. For example, state true with the
            // option in force passes false: the first call creates and places a hidden copy, and
            // later calls only keep it hidden.
            checkObjectMeshToEnableOrDisable(
                state && !checkIfHideWeaponMeshWhenNotUsed(entry.hideWeaponMeshWhenNotUsed), entry);
            return;
        }
}

void meleeWeaponsGrabbedManager::enableOrDisableMeleeWeaponMeshesOnCharacterBody(bool state) {
    const playerController* controller = mainPlayerController.get();
    // Only showing is blocked while a generic model is active; hiding still goes through.
    if (state && controller && controller->isUsingGenericModelActive()) return;
    for (meleeWeaponGrabbedInfo& entry : meleeWeaponGrabbedInfoList) {
        SceneObject* copy = entry.weaponMesh.get();
        if (!entry.carryingWeapon || entry.objectThrown || !copy) continue;
        // The weapon in use must not appear on the body as well. With state true, a current sword
        // and a carried axe get false and true; with state false, both get false.
        const bool target = state && !entry.isCurrentWeapon;
        if (copy->activeSelf() == target) continue;
        copy->setActive(target);
        if (showDebugPrint)
            Debug::log("enableOrDisableMeleeWeaponMeshesOnCharacterBody " +
                           std::string(onOff(state)) + " " + entry.Name,
                       this);
    }
}

void meleeWeaponsGrabbedManager::enableOrDisableAllMeleeWeaponMeshesOnCharacterBody(bool state) {
    for (meleeWeaponGrabbedInfo& entry : meleeWeaponGrabbedInfoList) {
        SceneObject* copy = entry.weaponMesh.get();
        if (!entry.carryingWeapon || entry.objectThrown || !copy) continue;
        // Here the current weapon is skipped when showing, so its copy keeps whatever state it
        // has, whereas the method above actively hides it. Hiding covers the current weapon too.
        if (state && entry.isCurrentWeapon) continue;
        if (copy->activeSelf() == state) continue;
        copy->setActive(state);
        if (showDebugPrint)
            Debug::log("enableOrDisableAllMeleeWeaponMeshesOnCharacterBody " +
                           std::string(onOff(state)) + " " + entry.Name,
                       this);
    }
}

// Null can mean either that no entry has the name or that its copy hasn't been created yet;
// callers can't tell the two apart.
SceneObject* meleeWeaponsGrabbedManager::getCurrentWeaponMeshByName(
    const std::string& weaponName) const {
    for (const meleeWeaponGrabbedInfo& entry : meleeWeaponGrabbedInfoList)
        if (entry.Name == weaponName) return entry.weaponMesh.get();
    return nullptr;
}
