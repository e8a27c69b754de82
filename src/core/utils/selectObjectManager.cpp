// The selection shortcuts of a character. Selecting reaches the editor's selection hook, which
// does nothing while the game runs; the search works on the list alone.
#include "src/core/utils/selectObjectManager.h"

#include <algorithm>
#include <cctype>

#include "src/core/utils/QRN_Utils.h"

namespace {

std::string lowerCase(std::string text) {
    // std::tolower is undefined for negative values other than EOF, and a plain char can be
    // negative for non-ASCII bytes, hence the cast to unsigned char first.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

void selectObjectManager::showObjectsBySearchName() {
    if (objectSearcherName.empty()) return;
    // Clearing comes after the empty-text check, so an empty search keeps the earlier results and
    // the active flag as they were.
    objectSearchResultList.clear();
    searchObjectsActive = true;
    const std::string searched = lowerCase(objectSearcherName);
    // Tests one text but stores the entry's name, so a tag hit lists its owner. With the name
    // "Head" and the tag "skull", searching "SKU" adds "Head"; a second matching tag adds nothing
    // more.
    auto addIfFound = [&](const std::string& text, const std::string& name) {
        if (lowerCase(text).find(searched) == std::string::npos) return;
        if (std::find(objectSearchResultList.begin(), objectSearchResultList.end(), name) ==
            objectSearchResultList.end())
            objectSearchResultList.push_back(name);
    };
    for (const objectToSelectInfo& entry : objectToSelectInfoList) {
        // An entry without a name is skipped together with its tags, since there would be no name
        // to list.
        if (entry.Name.empty()) continue;
        addIfFound(entry.Name, entry.Name);
        if (entry.useMoreNameTagsToSearch)
            for (const std::string& tag : entry.moreNameTagsToSearchList)
                addIfFound(tag, entry.Name);
    }
}

void selectObjectManager::clearObjectsSearcResultList() {
    objectSearchResultList.clear();
    objectSearcherName.clear();
    searchObjectsActive = false;
}

void selectObjectManager::selectObjectByName(const std::string& objectName) {
    // Stops at the first exact, case-sensitive match; a later entry with the same name is not
    // reached this way.
    for (size_t i = 0; i < objectToSelectInfoList.size(); ++i) {
        if (objectToSelectInfoList[i].Name == objectName) {
            selectObjectByIndex(static_cast<int>(i));
            return;
        }
    }
}

void selectObjectManager::selectObjectByIndex(int index) {
    // The size is cast to int so that the comparison stays signed; an index outside the list does
    // nothing.
    if (index < 0 || index >= static_cast<int>(objectToSelectInfoList.size())) return;
    const objectToSelectInfo& entry = objectToSelectInfoList[index];
    if (entry.useComponentSelection || !entry.objectToSelect) return;
    QRN_Utils::setActiveGameObjectInEditor(entry.objectToSelect.get());
}
