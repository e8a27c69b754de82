// The customization manager's views (first and third person, the head shown for a while), its
// saved lists, its queries and its list upkeep.
#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/render/skinnedMeshRenderer.h"
#include "src/character/appearance/characterCustomizationManager.h"
#include "src/character/appearance/nameLists.h"

using appearance_names::contains;
using appearance_names::text;

namespace {

// Adding a name already there, or removing an absent one, changes nothing, so callers may repeat a
// request. New names go to the end.
void addOrRemove(std::vector<std::string>& list, const std::string& name, bool add) {
    const auto at = std::find(list.begin(), list.end(), name);
    if (add && at == list.end()) list.push_back(name);
    if (!add && at != list.end()) list.erase(at);
}

}  // namespace

// ---- View states ----

void characterCustomizationManager::checkCameraViewToFirstOrThirdPerson(bool state) {
    if (!characterCustomizationEnabled) return;
    // Going to third person, the order builds up the outfit: the whole body on, each worn piece on
    // and the body part it replaces off, then accessories on and covered ones off. Showing the
    // body any later would bring back parts the pieces have just hidden. The worn lists are only
    // read here, so they survive the stay in first person.
    if (!state) setMainCharacterBaseInfoFullActiveState(true);
    forEachEquippedPiece([&](characterObjectInfo& piece) {
        checkElementObjectInitialized(piece);
        if (visible(piece) == state) show(piece, !state);
        if (!state && !piece.ignoreDisableSameTypeName) hideBasePartOfType(piece);
    });
    for (characterObjectTypeInfo& group : characterAccessoriesTypeInfoList)
        for (characterObjectInfo& accessory : group.characterObjectInfoList) {
            if (!contains(currentAccessoriesList, accessory.Name)) continue;
            checkElementObjectInitialized(accessory);
            if (visible(accessory) == state) show(accessory, !state);
            if (!state) checkDisableAccessoryByNameAndCategory(group.categoryName, accessory.Name);
        }
    if (state) setMainCharacterBaseInfoFullActiveState(false);
    keepAllCharacterMeshesDisabledActive = state;
}

void characterCustomizationManager::enableOrDisableHeadTemporaly(bool state) {
    // A repeated request has to stop here: a second true would record the head this method itself
    // turned on as one that was visible before, and the later false would then leave it on.
    if (state == headActiveTemporaly) return;
    headActiveTemporaly = state;
    for (characterObjectInfo& part : mainCharacterBaseInfo.characterObjectInfoList) {
        if (part.typeName != headObjectName) continue;
        checkElementObjectInitialized(part);
        if (state) {
            // Remembered so that the end of the request hides the head only if the request had
            // shown it. Only the first base part of the head type takes part.
            headActivePreviously = visible(part);
            if (!headActivePreviously) show(part, true);
        } else if (!headActivePreviously && visible(part)) {
            show(part, false);
        }
        break;
    }
    // With no piece worn on the head there is nothing to swap, and the accessories keep their
    // state.
    if (!isObjectTypeOnCurrentPiecesList(headObjectName)) return;
    // While the head is shown the pieces on it are hidden, and they come back at the end, except
    // in first person, where they stay hidden.
    if (!(firstPerson() && !state)) {
        forEachEquippedPiece([&](characterObjectInfo& piece) {
            if (piece.typeName != headObjectName) return;
            checkElementObjectInitialized(piece);
            if (visible(piece) == state) show(piece, !state);
        });
    }
    if (state && firstPerson()) return;
    for (characterObjectTypeInfo& group : characterAccessoriesTypeInfoList) {
        if (!contains(objectsOnHeadList, group.Name)) continue;
        for (characterObjectInfo& accessory : group.characterObjectInfoList) {
            if (!contains(currentAccessoriesList, accessory.Name)) continue;
            checkElementObjectInitialized(accessory);
            // When the request ends in third person, an accessory is shown only if the custom list
            // of the piece covering its type leaves its category out. The other branch shows it
            // for a third-person head and hides it when the request ends in first person.
            if (!firstPerson() && !state)
                show(accessory,
                     checkIfAccessoryCanRemainActive(accessory.typeName, group.categoryName));
            else if (visible(accessory) != state)
                show(accessory, state);
        }
    }
}

// ---- Saving and loading ----

std::vector<characterCustomizationManager::temporalBlendshapeInfo>&
characterCustomizationManager::getTemporalBlendshapeInfoList() {
    // The weights come from the renderers, not from the stored blendShapeValue fields, so the list
    // holds the character as it is now; a shape without a renderer is recorded as 0. The member is
    // rebuilt on each call, so a reference kept from an earlier call sees the new content.
    temporalBlendshapeInfoList.clear();
    for (const characterBlendShapeTypeInfo& group : characterBlendShapeTypeInfoList) {
        const engine::SkinnedMeshRenderer* mesh = group.mainSkinnedMeshRenderer.get();
        for (const characterBlendShapeInfo& shape : group.characterBlendShapeInfoList)
            temporalBlendshapeInfoList.push_back(
                {shape.Name, mesh ? mesh->getBlendShapeWeight(shape.blendShapeIndex) : 0.0f});
    }
    return temporalBlendshapeInfoList;
}

void characterCustomizationManager::setBlendshapeList(
    const std::vector<temporalBlendshapeInfo>& list) {
    // Saved weights are raw, hence -1 for no slider. They are still clamped to the shape's present
    // limits, and a name the character does not have is passed over.
    for (const temporalBlendshapeInfo& saved : list)
        setBlendShapeValue(saved.Name, saved.blendShapeValue, false, -1);
}

void characterCustomizationManager::setCurrentAccessoriesList(std::vector<std::string> list) {
    currentAccessoriesList = std::move(list);
    for (characterObjectTypeInfo& group : characterAccessoriesTypeInfoList)
        for (characterObjectInfo& accessory : group.characterObjectInfoList) {
            if (!contains(currentAccessoriesList, accessory.Name)) continue;
            checkElementObjectInitialized(accessory);
            if (visible(accessory)) continue;
            if (!firstPerson()) show(accessory, true);
            // The pieces have to be on currentPiecesList before this call, because the cover check
            // reads it: an accessory shown a line earlier is hidden again when an equipped piece
            // covers it, and keeps its place on the list.
            checkDisableAccessoryByNameAndCategory(group.categoryName, accessory.Name);
        }
}

// ---- Queries ----

bool characterCustomizationManager::checkIfObjectAlreadyOnCurrentPiecesList(
    const std::string& pieceName) const {
    return contains(currentPiecesList, pieceName);
}

std::string characterCustomizationManager::getArmorClothPieceByName(
    const std::string& categoryName) {
    const characterObjectInfo* piece = firstEquippedPieceOfType(categoryName);
    return piece ? piece->Name : std::string();
}

std::string characterCustomizationManager::getArmorClothCategoryByName(
    const std::string& objectName) const {
    for (const characterObjectTypeInfo& group : characterObjectTypeInfoList)
        for (const characterObjectInfo& info : group.characterObjectInfoList)
            if (info.Name == objectName) return info.typeName;
    return {};
}

std::vector<std::string> characterCustomizationManager::getArmorClothPieceListByCategoryName(
    const std::string& categoryName) {
    std::vector<std::string> names;
    forEachEquippedPiece([&](characterObjectInfo& piece) {
        if (piece.typeName == categoryName) names.push_back(piece.Name);
    });
    return names;
}

characterCustomizationManager::characterObjectInfo*
characterCustomizationManager::getcharacterObjectInfoByName(const std::string& objectName) {
    for (characterObjectTypeInfo& group : characterObjectTypeInfoList)
        for (characterObjectInfo& info : group.characterObjectInfoList)
            if (info.Name == objectName) return &info;
    return nullptr;
}

bool characterCustomizationManager::isObjectTypeOnCurrentPiecesList(
    const std::string& categoryName) {
    return firstEquippedPieceOfType(categoryName) != nullptr;
}

bool characterCustomizationManager::isObjectActiveOnMainCharacterBaseInfo(
    const std::string& categoryName) {
    for (characterObjectInfo& part : mainCharacterBaseInfo.characterObjectInfoList)
        if (part.typeName == categoryName) {
            checkElementObjectInitialized(part);
            return visible(part);
        }
    return false;
}

SceneObject* characterCustomizationManager::getMainCharacterBaseInfoObjectByTypeName(
    const std::string& typeName) {
    for (characterObjectInfo& part : mainCharacterBaseInfo.characterObjectInfoList)
        if (part.typeName == typeName) {
            checkElementObjectInitialized(part);
            return part.elementObject.get();
        }
    return nullptr;
}

// A matching name without useExtraTypeNameList does not end the search; a later entry of that
// name, accessories included, can still supply the list. The pointer refers to the manager's own
// entry, and null means no list is in use.
const std::vector<std::string>* characterCustomizationManager::getExtraTypeNameListObjectByName(
    const std::string& objectName) const {
    for (const auto* groups : {&characterObjectTypeInfoList, &characterAccessoriesTypeInfoList})
        for (const characterObjectTypeInfo& group : *groups)
            for (const characterObjectInfo& info : group.characterObjectInfoList)
                if (info.Name == objectName && info.useExtraTypeNameList)
                    return &info.extraTypeNameList;
    return nullptr;
}

bool characterCustomizationManager::checkIfAccessoryCanRemainActive(
    const std::string& typeName, const std::string& accessoryCategoryName) {
    const characterObjectInfo* covering = nullptr;
    // The first equipped piece of the type that covers accessories decides. Its custom list names
    // the categories it hides, so a category left off the list may stay; a covering piece without
    // a custom list lets none stay.
    forEachEquippedPiece([&](characterObjectInfo& piece) {
        if (!covering && piece.typeName == typeName && piece.disableAccesoriesSameTypeName)
            covering = &piece;
    });
    if (!covering || !covering->useCustomAccessoryTypeListToDisable) return false;
    return !contains(covering->customAccessoryTypeListToDisable, accessoryCategoryName);
}

std::vector<std::string> characterCustomizationManager::checkIfArmorPartCanBeEquippedOnSameBodyPart(
    const std::string& objectName) {
    const std::string category = getArmorClothCategoryByName(objectName);
    // An unknown name or a free body type gives an empty result: nothing stands in the way.
    if (category.empty() || !isObjectTypeOnCurrentPiecesList(category)) return {};
    const std::string equipped = getArmorClothPieceByName(category);
    if (equipped.empty() || !getcharacterObjectInfoByName(equipped)) return {};
    std::vector<std::string> result;
    if (useMultipleBodyPartsInfoList) {
        for (const multipleBodyPartsInfo& together : multipleBodyPartsInfoList)
            if (together.listEnabled &&
                contains(together.armorPartsAllowedTogetherList, objectName) &&
                contains(together.armorPartsAllowedTogetherList, equipped))
                result.push_back(equipped);
        if (!result.empty()) return result;
    }
    result = getArmorClothPieceListByCategoryName(category);
    // The empty entry keeps a refusal apart from a permission, since the count carries the answer.
    // With only "Vest" worn, one list that allows both returns {"Vest"}, one entry; without such a
    // list the result is {"Vest", ""}, two entries, and "Vest" is the one to take off.
    result.emplace_back();
    return result;
}

// ---- List upkeep ----

void characterCustomizationManager::checkCurrentPieceList(const std::string& pieceName,
                                                          bool checkToAdd) {
    addOrRemove(currentPiecesList, pieceName, checkToAdd);
}

void characterCustomizationManager::checkCurrentAccessoriesList(const std::string& pieceName,
                                                                bool checkToAdd) {
    addOrRemove(currentAccessoriesList, pieceName, checkToAdd);
}

void characterCustomizationManager::checkDisableAccessoryByNameAndCategory(
    const std::string& categoryName, const std::string& objectName) {
    characterObjectInfo* accessory = nullptr;
    const characterObjectTypeInfo* accessoryGroup = nullptr;
    for (characterObjectTypeInfo& group : characterAccessoriesTypeInfoList) {
        if (group.categoryName != categoryName) continue;
        for (characterObjectInfo& info : group.characterObjectInfoList)
            if (info.Name == objectName) {
                accessory = &info;
                accessoryGroup = &group;
            }
    }
    if (!accessory || accessory->typeName.empty()) return;
    forEachEquippedPiece([&](characterObjectInfo& piece) {
        // One covering piece is enough to hide the accessory. A piece with a custom list covers
        // only the categories on it; without one it covers accessories of its type in every
        // category. Only the mesh is hidden, so the name stays on the list and the accessory can
        // return.
        if (piece.typeName != accessory->typeName || !piece.disableAccesoriesSameTypeName) return;
        if (piece.useCustomAccessoryTypeListToDisable &&
            !contains(piece.customAccessoryTypeListToDisable, accessoryGroup->categoryName))
            return;
        checkElementObjectInitialized(*accessory);
        if (visible(*accessory)) show(*accessory, false);
    });
}

// ---- Durability ----

void characterCustomizationManager::checkEventOnDurabilityAffected(
    const std::string& bodyPartName) {
    if (!useEventOnDurabilityAffectedEnabled) return;
    print("checking event on durability on body part " + bodyPartName);
    for (durabilityPartInfo& part : durabilityPartInfoList)
        if (part.Name == bodyPartName) {
            part.eventOnDurabilityAffectedEnabled.invoke();
            // Only the first entry of that name fires its event, and a body part with no entry is
            // passed over silently.
            return;
        }
}
