/*
 * Looks up templates in a two-level list of categories and entries, and places copies of them in
 * the scene. Spawning by name or by object first turns the request into a pair of indexes, and
 * placePrefabInScene does the checking and creating for both. Lookups and searches for templates
 * ignore letter case, while the path lookup compares names exactly. The edit-time methods change
 * the same list, so indexes and entry pointers obtained earlier may no longer fit after an
 * insertion.
 */
#include "src/core/managers/prefabsManager.h"

#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/sceneObject.h"
#include "src/core/utils/textCase.h"

// The pointer leads into the list itself and must not be kept across edits. With duplicate names
// the first entry wins, even if its template is empty, in which case getPrefabGameObject returns
// null.
prefabsManager::prefabInfo* prefabsManager::findPrefab(const std::string& prefabName) {
    const std::string wanted = toLowerText(prefabName);
    for (prefabTypeInfo& category : prefabTypeInfoList)
        for (prefabInfo& info : category.prefabInfoList)
            if (toLowerText(info.Name) == wanted) return &info;
    return nullptr;
}

SceneObject* prefabsManager::getPrefabGameObject(const std::string& prefabName) {
    prefabInfo* info = findPrefab(prefabName);
    return info ? info->prefabGameObject.get() : nullptr;
}

float prefabsManager::getPrefabSpawnOffset(const std::string& prefabName) {
    prefabInfo* info = findPrefab(prefabName);
    return info ? info->positionToSpawnOffset : 0.0f;
}

void prefabsManager::spawnPrefabByName(const std::string& prefabName) {
    const std::string wanted = toLowerText(prefabName);
    // Walks by index instead of using findPrefab, because placePrefabInScene needs the position of
    // the entry and not its address. The first match ends the search even if it has no template to
    // place.
    for (std::size_t type = 0; type < prefabTypeInfoList.size(); ++type) {
        const std::vector<prefabInfo>& entries = prefabTypeInfoList[type].prefabInfoList;
        for (std::size_t entry = 0; entry < entries.size(); ++entry)
            if (toLowerText(entries[entry].Name) == wanted) {
                placePrefabInScene(static_cast<int>(type), static_cast<int>(entry));
                return;
            }
    }
    engine::Debug::logWarning("WARNING: No prefab found with the name " + wanted +
                              ". Make sure to configure one with that name to use it");
}

void prefabsManager::placePrefabInScene(int typeIndex, int prefabIndex) {
    // While the game runs there is no editor camera to aim with: the base is the world origin.
    const Vector3 basePosition = Vector3::zero();

    // Negative indexes are refused as well as those past the end.
    if (typeIndex < 0 || typeIndex >= static_cast<int>(prefabTypeInfoList.size()) ||
        prefabIndex < 0 ||
        prefabIndex >= static_cast<int>(prefabTypeInfoList[typeIndex].prefabInfoList.size())) {
        engine::Debug::logWarning(
            "WARNING: prefab gameObject is empty or not assigned properly, make sure it is "
            "assigned correctly");
        return;
    }
    const prefabInfo& info = prefabTypeInfoList[typeIndex].prefabInfoList[prefabIndex];
    // An entry may exist without a template, as a fresh one from addPrefab does, so valid indexes
    // alone are not enough.
    SceneObject* prefab = info.prefabGameObject.get();
    if (!prefab) {
        engine::Debug::logWarning(
            "WARNING: prefab gameObject is empty, make sure it is assigned correctly");
        return;
    }
    // An offset of 0.5 puts the copy half a unit above the origin; a negative one puts it below.
    const Vector3 position = basePosition + Vector3::up() * info.positionToSpawnOffset;
    SceneObject& created = engine::instantiate(*prefab, position, Quaternion::identity());
    created.setName(prefab->name());
    engine::Debug::log(info.Name + " prefab added to the scene");
    lastPrefabCreated = &created;
}

void prefabsManager::placePrefabInSceneByGameObject(SceneObject* objectToSearch) {
    // A null argument would otherwise equal the first entry that has no template.
    if (!objectToSearch) return;
    for (std::size_t type = 0; type < prefabTypeInfoList.size(); ++type) {
        const std::vector<prefabInfo>& entries = prefabTypeInfoList[type].prefabInfoList;
        for (std::size_t entry = 0; entry < entries.size(); ++entry)
            if (entries[entry].prefabGameObject.get() == objectToSearch) {
                placePrefabInScene(static_cast<int>(type), static_cast<int>(entry));
                return;
            }
    }
}

// ---- edit-time tooling ----

void prefabsManager::addPrefab(int typeIndex) {
    if (typeIndex < 0 || typeIndex >= static_cast<int>(prefabTypeInfoList.size())) return;
    prefabInfo entry;
    entry.Name = "New Prefab";
    // The new entry has a name but no template, so placing it only warns until one is assigned.
    prefabTypeInfoList[typeIndex].prefabInfoList.push_back(std::move(entry));
}

void prefabsManager::addPrefabType() {
    prefabTypeInfo category;
    category.Name = "New Type";
    prefabTypeInfoList.push_back(std::move(category));
}

void prefabsManager::addPrefabType(int typeIndex) {
    if (typeIndex < 0 || typeIndex >= static_cast<int>(prefabTypeInfoList.size())) return;
    prefabTypeInfo category;
    category.Name = "New Type";
    // Goes in right behind the given category: with three categories and index 1, the new one
    // lands at 2 and the former 2 moves to 3.
    prefabTypeInfoList.insert(prefabTypeInfoList.begin() + typeIndex + 1, std::move(category));
}

std::string prefabsManager::getPrefabPath(const std::string& prefabType,
                                          const std::string& prefabName) {
    // The last match wins.
    std::string path;
    // No separator is put between prefabsUrl and the category url, so the former has to end in a
    // slash. A category url of "Props" and a urlName of "Crate" add "Props/Crate" to the prefix.
    // Without a match the path is empty.
    for (const prefabTypeInfo& category : prefabTypeInfoList)
        if (category.Name == prefabType)
            for (const prefabInfo& info : category.prefabInfoList)
                if (info.Name == prefabName) path = prefabsUrl + category.url + "/" + info.urlName;
    return path;
}

void prefabsManager::updatePrefabsListToPlaceOnScene() {
    // A full copy: later edits of the catalog do not show in it until this is called again.
    prefabTypeInfoListToPlaceOnScene = prefabTypeInfoList;
}

void prefabsManager::makePrefabsSearchByName() {
    prefabSearchResultList.clear();
    const std::string wanted = toLowerText(prefabNameToSearch);
    // Matches any part of the name, so "ox" finds "Box"; an empty search text lists each entry.
    for (const prefabTypeInfo& category : prefabTypeInfoList)
        for (const prefabInfo& info : category.prefabInfoList)
            if (toLowerText(info.Name).find(wanted) != std::string::npos)
                prefabSearchResultList.push_back(info.Name);
    searchComplete = true;
}

void prefabsManager::makePrefabsSearchByCategory() {
    prefabSearchResultList.clear();
    const std::string wanted = toLowerText(prefabCategoryNameToSearch);
    // The text is compared with the category name alone, and a match lists all of that category's
    // entries.
    for (const prefabTypeInfo& category : prefabTypeInfoList)
        if (toLowerText(category.Name).find(wanted) != std::string::npos)
            for (const prefabInfo& info : category.prefabInfoList)
                prefabSearchResultList.push_back(info.Name);
    searchComplete = true;
}

void prefabsManager::cleanSearchResults() {
    prefabSearchResultList.clear();
    prefabNameToSearch.clear();
    prefabCategoryNameToSearch.clear();
    searchComplete = false;
}

void prefabsManager::setURLWithNames(int typeIndex) {
    if (typeIndex < 0 || typeIndex >= static_cast<int>(prefabTypeInfoList.size())) return;
    prefabTypeInfo& category = prefabTypeInfoList[typeIndex];
    for (prefabInfo& info : category.prefabInfoList) {
        SceneObject* prefab = info.prefabGameObject.get();
        if (!prefab) {
            engine::Debug::logWarning(
                "WARNING: there is a prefab which hasn't a gameObject assigned, make sure to "
                "assign it on the category " +
                category.Name);
            // One missing template does not stop the rest; its entry keeps the names it had.
            continue;
        }
        info.Name = prefab->name();
        info.urlName = prefab->name();
    }
}
