/*
 * Copies local poses from named lists of transforms into a shared store and applies them again
 * later, pairing lists by exact name and poses by their place in the list. The store carries one
 * weapon id at a time: copying takes it over for this component's `weaponID`, pasting refuses a
 * different id, and cleaning sets it back to -1. Other methods build such lists from a hierarchy,
 * or move a collected group of transforms by a world offset. A group has to be collected before it
 * is shifted, because the shift walks only the references gathered earlier.
 */
#include "src/combat/heldWeapon/weaponTransformInfoSystem.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/heldWeapon/weaponTransformData.h"
#include "src/core/utils/QRN_Utils.h"

namespace {

// A vector written with 7 decimals per component: "(0.1000000, 1.0000000, 0.0000000)". A zero
// reads "0.0000000" whatever its sign.
std::string fixed7(Vector3 v) {
    // Ordinary coordinates fit easily. For extreme values snprintf cuts the text at 127 characters
    // and still terminates it, so the log line gets shorter and nothing is overrun.
    char buffer[128];
    // Adding 0.0f turns a negative zero into a positive one, which drops the minus sign. A tiny
    // negative such as -0.00000001 is not zero, so it still prints as "-0.0000000".
    std::snprintf(buffer, sizeof(buffer), "(%.7f, %.7f, %.7f)", v.x + 0.0f, v.y + 0.0f,
                  v.z + 0.0f);
    return buffer;
}

// Every transform below `parent`, depth first, the parent itself excluded.
void collectBelow(Transform& parent, std::vector<Ref<Transform>>& into) {
    // A child is added before its own descendants: children A (with child B) and C give A, B, C.
    // Lists built by addNewList keep this order, and pasting relies on it because poses are
    // matched by index.
    for (Transform* child : parent.children()) {
        into.emplace_back(child);
        collectBelow(*child, into);
    }
}

// Gathers the transforms below each parent, in the order of `parents`. Parents are compared by
// address, so one listed parent lying under another is left out itself, while the transforms below
// it are still gathered.
void collectGroup(const std::vector<Ref<Transform>>& parents, std::vector<Ref<Transform>>& into) {
    // Collecting again replaces the earlier group instead of adding to it.
    into.clear();
    auto isParent = [&parents](Transform* t) {
        for (const Ref<Transform>& p : parents)
            if (p.get() == t) return true;
        return false;
    };
    for (const Ref<Transform>& parent : parents) {
        Transform* p = parent.get();
        // An unset slot among the parents is passed over; the others are still collected.
        if (!p) continue;
        std::vector<Ref<Transform>> below;
        collectBelow(*p, below);
        for (const Ref<Transform>& t : below) {
            if (isParent(t.get())) continue;
            engine::Debug::log(t->sceneObject().name());
            into.push_back(t);
        }
    }
}

// Reads and writes world positions, so the offset ignores how the parents are rotated. The move is
// relative: calling twice with (0, 0.1, 0) asks for that step twice. Empty references are skipped.
void shift(const std::vector<Ref<Transform>>& group, Vector3 offset) {
    for (const Ref<Transform>& t : group)
        if (Transform* moved = t.get()) moved->setPosition(moved->position() + offset);
}

}  // namespace

// Refreshes one store entry per list from the live transforms. Entries of this weapon whose name
// matches none of the current lists stay in the store until it changes weapon or is cleaned.
void weaponTransformInfoSystem::copyTransformValuesToBuffer() {
    weaponTransformData* data = mainWeaponTransformData.get();
    if (!data) return;
    // Old entries must go before the id changes. If weapon 3's lists stayed under id 5, the id
    // check in pasteTransformValuesToBuffer would let them through for weapon 5.
    if (data->weaponID != weaponID) {
        data->objectsTransformInfoList.clear();
        data->weaponID = weaponID;
    }
    for (const weaponsTransformInfo& list : weaponsTransformInfoList) {
        const int index = getListIndex(list.Name);
        objectsTransformInfo fresh;
        fresh.Name = list.Name;
        // `entry` refers either to the stored element or to the local `fresh`. The store's vector
        // grows only after the last use of `entry`, so no reallocation can leave the reference
        // dangling while it is written.
        objectsTransformInfo& entry =
            index >= 0 ? data->objectsTransformInfoList[static_cast<size_t>(index)] : fresh;
        entry.objectTransformInfoList.clear();
        for (const Ref<Transform>& t : list.objectTransformInfoList) {
            Transform* source = t.get();
            if (!source) continue;
            objectTransformInfo pose;
            pose.objectPosition = source->localPosition();
            pose.objectRotation = source->localRotation();
            entry.objectTransformInfoList.push_back(pose);
            engine::Debug::log("Copied transform values of " + source->sceneObject().name() + ": " +
                               fixed7(pose.objectPosition) + "_" +
                               fixed7(source->localEulerAngles()));
        }
        if (index < 0) data->objectsTransformInfoList.push_back(std::move(fresh));
    }
    QRN_Utils::updateComponent(data);
}

void weaponTransformInfoSystem::pasteTransformValuesToBuffer() {
    weaponTransformData* data = mainWeaponTransformData.get();
    if (!data) return;
    // A cleaned store has id -1, so for a weapon with an id of 0 or more the paste also stops
    // here, before a transform is touched.
    if (data->weaponID != weaponID) {
        engine::Debug::log(
            "WARNING: You are trying to use the stored positions from another weapon, make sure "
            "to make a note of the positions of this weapon before pasting the new values.");
        return;
    }
    numberOfElements = 0;
    for (const weaponsTransformInfo& list : weaponsTransformInfoList) {
        const int index = getListIndex(list.Name);
        // A list that was never copied under this name keeps its present pose.
        if (index < 0) continue;
        currentListName = list.Name;
        const objectsTransformInfo& entry =
            data->objectsTransformInfoList[static_cast<size_t>(index)];
        // Poses beyond the list's transforms have nowhere to go: the walk stops at the shorter.
        const size_t count =
            std::min(entry.objectTransformInfoList.size(), list.objectTransformInfoList.size());
        // With 4 stored poses and 3 slots the walk covers indices 0 to 2. The counter rises before
        // the target is tested, so an empty slot counts in `numberOfElements` although nothing is
        // written to it.
        for (size_t i = 0; i < count; ++i) {
            ++numberOfElements;
            Transform* target = list.objectTransformInfoList[i].get();
            if (!target) continue;
            const objectTransformInfo& pose = entry.objectTransformInfoList[i];
            target->setLocalPosition(pose.objectPosition);
            target->setLocalRotation(pose.objectRotation);
            engine::Debug::log("Pasted transform values to " + target->sceneObject().name() + ": " +
                               fixed7(pose.objectPosition) + "_" +
                               fixed7(pose.objectRotation.eulerAngles()));
        }
    }
    if (auto* held = sceneObject().getComponent<IKWeaponSystem>()) QRN_Utils::updateComponent(held);
    QRN_Utils::updateDirtyScene("Update Weapon Positions " + std::to_string(weaponID),
                                &sceneObject());
}

// Id and lists are reset together, so the store never claims a weapon while holding another's
// poses.
void weaponTransformInfoSystem::cleanPositionsOnScriptable() {
    weaponTransformData* data = mainWeaponTransformData.get();
    if (!data) return;
    data->weaponID = -1;
    data->objectsTransformInfoList.clear();
    QRN_Utils::updateComponent(data);
}

// The comparison is case-sensitive and the first match wins. The index is good only until the
// store's list changes.
int weaponTransformInfoSystem::getListIndex(const std::string& listName) const {
    const weaponTransformData* data = mainWeaponTransformData.get();
    if (!data) return -1;
    for (size_t i = 0; i < data->objectsTransformInfoList.size(); ++i)
        if (data->objectsTransformInfoList[i].Name == listName) return static_cast<int>(i);
    return -1;
}

// The checks come before the first change, so a refused call leaves the lists and both input
// fields as they were.
void weaponTransformInfoSystem::addNewList() {
    Transform* parent = newListToAddParent.get();
    if (!parent) {
        engine::Debug::log(
            "WARNING: Please, configure a list name and set a parent to get it's child transform "
            "data.");
        return;
    }
    std::string name = newListToAddName;
    if (name.empty()) {
        name = parent->sceneObject().name();
        engine::Debug::log("No name for the list used, using the name of the parent, called " +
                           name);
    }
    // Names must differ because the store finds an entry by name alone; two lists sharing a name
    // would share one entry.
    for (const weaponsTransformInfo& list : weaponsTransformInfoList)
        if (list.Name == name) {
            engine::Debug::log("WARNING: A list called '" + name +
                               "' already exists! Configure a new list name and set a parent to "
                               "get the child transform data.");
            return;
        }
    weaponsTransformInfo list;
    list.Name = name;
    collectBelow(*parent, list.objectTransformInfoList);
    // Emptying the inputs makes a repeated call end in the missing-parent warning instead of
    // building the list again.
    newListToAddName.clear();
    newListToAddParent = nullptr;
    weaponsTransformInfoList.push_back(std::move(list));
    QRN_Utils::updateComponent(this);
}

void weaponTransformInfoSystem::addNewEmptyList() {
    weaponsTransformInfo list;
    list.Name = "New List";
    weaponsTransformInfoList.push_back(std::move(list));
    QRN_Utils::updateComponent(this);
}

// Later slots move up by one. Removing index 1 from A, B, C puts C in slot 1, so poses copied
// before the removal no longer line up and need a new copy.
void weaponTransformInfoSystem::removeElementFromWeaponsTransformInfoList(
    std::vector<Ref<Transform>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    list.erase(list.begin() + index);
    QRN_Utils::updateComponent(this);
    QRN_Utils::updateDirtyScene("Remove element from list " + std::to_string(index),
                                &sceneObject());
}

void weaponTransformInfoSystem::getMainWeaponPositionChildsThirdPerson() {
    collectGroup(mainWeaponPositionsParentThirdPerson, mainWeaponPositionChildsThirdPerson);
    QRN_Utils::updateComponent(this);
}

void weaponTransformInfoSystem::getMainWeaponPositionChildsFirstPerson() {
    collectGroup(mainWeaponPositionsParentFirstPerson, mainWeaponPositionChildsFirstPerson);
    QRN_Utils::updateComponent(this);
}

void weaponTransformInfoSystem::setCurrentOffsetParentOnThirdPerson() {
    setCurrentOffsetParentOnThirdPersonWithOffsetValue(currentOffsetParentThirdPerson);
}

void weaponTransformInfoSystem::setCurrentOffsetParentOnThirdPersonWithOffsetValue(
    Vector3 newOffset) {
    shift(mainWeaponPositionChildsThirdPerson, newOffset);
    checkMainWeaponTransformNull();
    if (Transform* weapon = mainWeaponTransform.get())
        weapon->setPosition(weapon->position() + newOffset);
    QRN_Utils::updateComponent(this);
}

void weaponTransformInfoSystem::setCurrentOffsetParentOnFirstPerson() {
    shift(mainWeaponPositionChildsFirstPerson, currentOffsetParentFirstPerson);
    QRN_Utils::updateComponent(this);
}

void weaponTransformInfoSystem::adjustDrawKeepPositionToWeaponPosition() {
    auto* held = sceneObject().getComponent<IKWeaponSystem>();
    if (!held) return;
    checkMainWeaponTransformNull();
    Transform* weapon = mainWeaponTransform.get();
    if (!weapon) return;
    for (IKWeaponSystem::IKWeaponInfo* info :
         {&held->thirdPersonWeaponInfo, &held->firstPersonWeaponInfo})
        if (Transform* keep = info->keepPosition.get()) {
            // World values are used, so the keep position matches the weapon even when the two
            // have different parents.
            keep->setPosition(weapon->position());
            keep->setRotation(weapon->rotation());
        }
    QRN_Utils::updateComponent(held);
    QRN_Utils::updateDirtyScene("Adjust Draw Keep Position To Weapon Position ", &sceneObject());
}

// The lookup runs only while the reference is empty, so a weapon assigned by hand is kept. It can
// still be empty afterwards when no firearm is found, which is why callers test it again.
void weaponTransformInfoSystem::checkMainWeaponTransformNull() {
    if (mainWeaponTransform) return;
    if (auto* firearm = sceneObject().getComponentInChildren<playerWeaponSystem>(true))
        mainWeaponTransform = &firearm->transform();
}
