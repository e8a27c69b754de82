/*
 * Hides a character's parts in two ways and remembers them for a later reset. The scale path goes
 * through `currentBodyPartToHide` and obeys `hideBodyPartEnabled`; the mount point path switches
 * objects or colliders directly and does not read that flag. Both hiding paths share one list of
 * parts, filled only while `storeHiddenBodyPartsEnabled` is set.
 */
#include "src/character/body/hideBodyPartOnCharacterSystem.h"

#include <algorithm>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "src/core/utils/QRN_Utils.h"

Transform* hideBodyPartOnCharacterSystem::mountPoint(const std::string& name) const {
    Transform* character = characterTransform.get();
    return character ? QRN_Utils::getHumanBoneMountPointTransformByName(name, character) : nullptr;
}

void hideBodyPartOnCharacterSystem::remember(Transform& part) {
    if (!storeHiddenBodyPartsEnabled) return;
    // A part hidden twice is listed once, so the reset handles it a single time.
    if (std::find(storedHiddentBodyPartsList.begin(), storedHiddentBodyPartsList.end(), &part) ==
        storedHiddentBodyPartsList.end())
        storedHiddentBodyPartsList.push_back(&part);
}

void hideBodyPartOnCharacterSystem::setBodyPartScale() {
    Transform* part = currentBodyPartToHide.get();
    if (!hideBodyPartEnabled || !part) return;
    // Zero scale also collapses everything parented below the bone, so hiding an upper arm takes
    // the hand with it.
    part->setLocalScale(Vector3::zero());
    remember(*part);
}

void hideBodyPartOnCharacterSystem::hideBodyPart(Transform* newBodyPart) {
    currentBodyPartToHide = newBodyPart;
    hideBodyPart();
}

void hideBodyPartOnCharacterSystem::hideBodyPart() {
    if (useTimeBullet) QRN_Utils::activateTimeBulletXSeconds(timeBulletDuration, timeScale);
    setBodyPartScale();
}

void hideBodyPartOnCharacterSystem::hideBodyPartFromMountPoint(const std::string& name) {
    // The lookup comes first, so a name that finds nothing starts no slow motion and leaves the
    // current part unchanged.
    if (Transform* part = mountPoint(name)) hideBodyPart(part);
}

void hideBodyPartOnCharacterSystem::hideBodyPartWithoutBulletTimeCheck(Transform* newBodyPart) {
    currentBodyPartToHide = newBodyPart;
    setBodyPartScale();
}

void hideBodyPartOnCharacterSystem::hideBodyPartWithoutBulletTimeCheck() {
    setBodyPartScale();
}

void hideBodyPartOnCharacterSystem::hideBodyPartFromMountPointWithoutBulletTimeCheck(
    const std::string& name) {
    if (Transform* part = mountPoint(name)) hideBodyPartWithoutBulletTimeCheck(part);
}

void hideBodyPartOnCharacterSystem::setActiveStateBodyPartFromMountPoint(const std::string& name,
                                                                         bool state) {
    Transform* part = mountPoint(name);
    if (!part) return;
    SceneObject& o = part->sceneObject();
    if (o.activeSelf() != state) o.setActive(state);
    // Remembered even if the object was already off, so the reset will switch that one on too.
    if (!state) remember(*part);
}

// Collider changes are not remembered: the reset leaves them alone, and the caller must switch
// them back by name.
void hideBodyPartOnCharacterSystem::setColliderStateFromMountPoint(const std::string& name,
                                                                   bool state) {
    Transform* part = mountPoint(name);
    if (!part) return;
    if (auto* collider = part->sceneObject().getComponent<Collider>())
        if (collider->enabled() != state) collider->setEnabled(state);
}

void hideBodyPartOnCharacterSystem::resetHiddenBodyPartsList() {
    if (!storeHiddenBodyPartsEnabled) return;
    for (const Ref<Transform>& stored : storedHiddentBodyPartsList) {
        Transform* part = stored.get();
        if (!part) continue;
        // The squared length is compared, so this catches scales shorter than about 0.00001. A
        // part that was only switched off, say at scale 0.5, gives 0.75 and keeps its scale.
        if (part->localScale().sqrMagnitude() < 1e-10f) part->setLocalScale(Vector3::one());
        if (!part->sceneObject().activeSelf()) part->sceneObject().setActive(true);
    }
    storedHiddentBodyPartsList.clear();
}
