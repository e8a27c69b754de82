/*
 * Switches, searches and deletes the optional objects of a character, all held in one list of
 * named entries. The name and index variants of switching end in `setEntryState`, and deletion
 * ends in `removeObjectByIndex`, so changes to either behaviour belong there.
 */
#include "src/character/body/nonEssentialCharacterElementsManager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/sceneObject.h"

namespace {

std::string lower(std::string s) {
    // `std::tolower` needs a value in the unsigned char range; a negative char passed directly
    // would be undefined behaviour.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

void nonEssentialCharacterElementsManager::setEntryState(objectToSelectInfo& entry, bool state) {
    if (SceneObject* o = entry.objectToSelect.get()) o->setActive(state);
    // The events depend on the entry, not the object: they fire even when the object is gone or
    // already in the wanted state.
    if (entry.useEventsOnEnableDisableObject) {
        if (state)
            entry.eventOnEnableObject.invoke();
        else
            entry.eventOnDisableObject.invoke();
    }
    updateComponent();
}

void nonEssentialCharacterElementsManager::enableOrDisableObjectByName(const std::string& name,
                                                                       bool state) {
    for (objectToSelectInfo& entry : objectToSelectInfoList)
        if (entry.Name == name) {
            // Only the first entry with the name is switched; later duplicates stay as they are.
            setEntryState(entry, state);
            return;
        }
}

void nonEssentialCharacterElementsManager::enableOrDisableObjectByIndex(int index, bool state) {
    if (index >= 0 && index < static_cast<int>(objectToSelectInfoList.size()))
        setEntryState(objectToSelectInfoList[size_t(index)], state);
}

void nonEssentialCharacterElementsManager::enableOrDisableAllObjects(bool state) {
    for (objectToSelectInfo& entry : objectToSelectInfoList) setEntryState(entry, state);
}

void nonEssentialCharacterElementsManager::showObjectsBySearchName() {
    objectSearchResultList.clear();
    const std::string wanted = lower(objectSearcherName);
    for (const objectToSelectInfo& entry : objectToSelectInfoList) {
        // Matches any part of the name without regard to case: "hat" finds "Red Hat". Entries
        // without a name are left out.
        if (entry.Name.empty() || lower(entry.Name).find(wanted) == std::string::npos) continue;
        if (std::find(objectSearchResultList.begin(), objectSearchResultList.end(), entry.Name) ==
            objectSearchResultList.end())
            objectSearchResultList.push_back(entry.Name);
    }
    searchObjectsActive = true;
}

void nonEssentialCharacterElementsManager::removeObjectByIndex(int index) {
    if (index < 0 || index >= static_cast<int>(objectToSelectInfoList.size())) return;
    if (SceneObject* o = objectToSelectInfoList[size_t(index)].objectToSelect.get())
        engine::Object::destroyImmediate(o);
    // The entry goes even when its object is already gone. Later entries move down one, so an
    // index kept from before now points one too far.
    objectToSelectInfoList.erase(objectToSelectInfoList.begin() + index);
}

void nonEssentialCharacterElementsManager::removeObjectByName(const std::string& name) {
    for (size_t i = 0; i < objectToSelectInfoList.size(); ++i)
        if (objectToSelectInfoList[i].Name == name) {
            removeObjectByIndex(static_cast<int>(i));
            return;
        }
}

// Ends because index 0 is valid while the list has entries, and each call erases one.
void nonEssentialCharacterElementsManager::destroyAllObjects() {
    while (!objectToSelectInfoList.empty()) removeObjectByIndex(0);
}

void nonEssentialCharacterElementsManager::updateObjectNames() {
    // An entry whose object is gone keeps its old name.
    for (objectToSelectInfo& entry : objectToSelectInfoList)
        if (SceneObject* o = entry.objectToSelect.get()) entry.Name = o->name();
}
