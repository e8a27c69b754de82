/*
 * Dresses a character by showing and hiding mesh objects and keeping two lists of names, worn
 * pieces and worn accessories, in step with them. Requests come in by object name, by single
 * option or as a whole template, and end in the same small helpers that spawn a mesh on first use,
 * toggle it and update the lists. Base-body parts give way to the pieces that replace them. In
 * first person the lists are the record of what is worn, since the meshes are hidden. Blend shapes
 * go straight to the renderers.
 */
#include "src/character/appearance/characterCustomizationManager.h"
#include "src/character/appearance/nameLists.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/render/skinnedMeshRenderer.h"
#include "src/core/utils/QRN_Utils.h"

using appearance_names::contains;
using appearance_names::text;

namespace {}  // namespace

void characterCustomizationManager::print(const std::string& message) const {
    if (showDebugPrint) engine::Debug::log(message, this);
}

bool characterCustomizationManager::visible(const characterObjectInfo& info) {
    return info.elementObject && info.elementObject->activeSelf();
}

void characterCustomizationManager::show(characterObjectInfo& info, bool state) {
    if (SceneObject* o = info.elementObject.get()) o->setActive(state);
}

// Follows the order of the object groups, not the order in which pieces were put on: with two
// equipped pieces of one type, the earlier entry in the groups is the answer.
characterCustomizationManager::characterObjectInfo*
characterCustomizationManager::firstEquippedPieceOfType(const std::string& typeName) {
    for (characterObjectTypeInfo& group : characterObjectTypeInfoList)
        for (characterObjectInfo& info : group.characterObjectInfoList)
            if (info.typeName == typeName && contains(currentPiecesList, info.Name)) return &info;
    return nullptr;
}

void characterCustomizationManager::hideBasePartOfType(const characterObjectInfo& piece) {
    for (characterObjectInfo& part : mainCharacterBaseInfo.characterObjectInfoList) {
        if (part.typeName != piece.typeName) continue;
        checkElementObjectInitialized(part);
        // A piece may use the very object of the base part as its mesh; hiding that part would
        // hide the piece itself.
        if (part.elementObject && part.elementObject == piece.elementObject) continue;
        if (visible(part)) show(part, false);
    }
}

// ---- Setup ----

void characterCustomizationManager::setCharacterTransform(Transform* newTransform) {
    if (characterTransform) return;
    characterTransform = newTransform;
    if (!mainAnimator && newTransform)
        mainAnimator = newTransform->sceneObject().getComponent<engine::Animator>();
}

void characterCustomizationManager::checkElementObjectInitialized(characterObjectInfo& info) {
    if (!info.spawnElementObject || info.objectInstantiated) return;
    Transform* parent = nullptr;
    if (Transform* character = characterTransform.get())
        parent = QRN_Utils::getMountPointTransformByName(info.objectMountPointName, character);
    if (!parent)
        if (engine::Animator* animator = mainAnimator.get())
            parent =
                animator->getBoneTransform(static_cast<engine::HumanBodyBones>(info.humanBodyBone));
    if (characterTransform && info.objectToSpawn) {
        SceneObject& spawned = engine::instantiate(*info.objectToSpawn, parent);
        const bool custom = info.useCustomSpawnPositionRotation;
        spawned.transform().setLocalPosition(custom ? info.customSpawnPosition
                                                    : engine::Vector3::zero());
        spawned.transform().setLocalEulerAngles(custom ? info.customSpawnRotation
                                                       : engine::Vector3::zero());
        info.elementObject = &spawned;
    }
    // Goes up whether or not a mesh was spawned, so the character transform has to be set before
    // an entry is first used. It also keeps later calls from spawning a second copy.
    info.objectInstantiated = true;
}

// ---- Equipping ----

bool characterCustomizationManager::setObjectState(bool boolValue, const std::string& objectName,
                                                   bool disableOtherObjects,
                                                   const std::string& categoryOfObjectsToDisable,
                                                   bool equippingObject) {
    print("sending toggle value " + objectName + " " + text(boolValue) + " " +
          text(disableOtherObjects) + " " + categoryOfObjectsToDisable);
    // Clears the category in pieces and accessories alike. The named object may itself be in that
    // category: it is then hidden here and shown again below when the request turns it on, so this
    // step has to come first.
    if (disableOtherObjects) {
        auto clear = [&](std::vector<characterObjectTypeInfo>& groups,
                         std::vector<std::string>& worn) {
            for (characterObjectTypeInfo& group : groups) {
                if (group.categoryName != categoryOfObjectsToDisable) continue;
                for (characterObjectInfo& info : group.characterObjectInfoList) {
                    checkElementObjectInitialized(info);
                    // First-person meshes are hidden even while worn, so there the list tells what
                    // is on; in third person the mesh itself does.
                    const bool on = firstPerson() ? contains(worn, info.Name) : visible(info);
                    if (!on) continue;
                    show(info, false);
                    worn.erase(std::remove(worn.begin(), worn.end(), info.Name), worn.end());
                }
            }
        };
        clear(characterObjectTypeInfoList, currentPiecesList);
        clear(characterAccessoriesTypeInfoList, currentAccessoriesList);
    }

    bool found = false;
    for (characterObjectTypeInfo& group : characterObjectTypeInfoList) {
        for (characterObjectInfo& info : group.characterObjectInfoList) {
            if (info.Name != objectName) continue;
            found = true;
            checkElementObjectInitialized(info);
            // In first person only the list changes; the mesh is left for the switch back to third
            // person, which works from the list.
            if (firstPerson()) {
                if (checkIfObjectAlreadyOnCurrentPiecesList(info.Name) || boolValue)
                    checkCurrentPieceList(info.Name, boolValue);
            } else if (equippingObject) {
                // An equip request writes the list even when the mesh is already in the wanted
                // state. Without the flag, a visible piece missing from the list would stay
                // missing, because the branch below acts only on a change of visibility.
                show(info, boolValue);
                checkCurrentPieceList(info.Name, boolValue);
            } else if (visible(info) != boolValue) {
                show(info, boolValue);
                checkCurrentPieceList(info.Name, boolValue);
            }
        }
    }
    if (found) return true;

    for (characterObjectTypeInfo& group : characterAccessoriesTypeInfoList) {
        for (characterObjectInfo& info : group.characterObjectInfoList) {
            if (info.Name != objectName) continue;
            found = true;
            checkElementObjectInitialized(info);
            if (firstPerson()) {
                if (contains(currentAccessoriesList, info.Name) || boolValue)
                    checkCurrentAccessoriesList(info.Name, boolValue);
            } else if (visible(info) != boolValue) {
                show(info, boolValue);
                checkCurrentAccessoriesList(info.Name, boolValue);
            }
        }
    }
    return found;
}

void characterCustomizationManager::checkEquippedStateOnObject(bool state,
                                                               const std::string& objectName,
                                                               const std::string& categoryName) {
    characterObjectInfo* piece = nullptr;
    // The match is by containment, so an object called "Boots Red" finds a piece named "Boots",
    // provided the type agrees too. With several matches the last one in group order is used.
    for (characterObjectTypeInfo& group : characterObjectTypeInfoList)
        for (characterObjectInfo& info : group.characterObjectInfoList)
            if (objectName.find(info.Name) != std::string::npos && info.typeName == categoryName)
                piece = &info;
    if (piece) checkElementObjectInitialized(*piece);
    const bool coversAccessories = piece && piece->disableAccesoriesSameTypeName;
    const bool customList = piece && piece->useCustomAccessoryTypeListToDisable &&
                            !piece->customAccessoryTypeListToDisable.empty();
    const bool ignoreBase = piece && piece->ignoreDisableSameTypeName;
    SceneObject* pieceMesh = piece ? piece->elementObject.get() : nullptr;

    if (coversAccessories) {
        for (characterObjectTypeInfo& group : characterAccessoriesTypeInfoList) {
            // The custom list narrows what gets covered, not what gets uncovered: on removal, worn
            // accessories of the type are considered in all groups, whatever the list says.
            if (state && customList &&
                !contains(piece->customAccessoryTypeListToDisable, group.categoryName))
                continue;
            for (characterObjectInfo& accessory : group.characterObjectInfoList) {
                if (accessory.typeName != categoryName ||
                    !contains(currentAccessoriesList, accessory.Name))
                    continue;
                checkElementObjectInitialized(accessory);
                // Covering (state true) hides a visible accessory in either view. Uncovering shows
                // a hidden one in third person only, since first person keeps meshes off. The
                // accessory stays on the worn list throughout, which is what allows it to return.
                if (visible(accessory) == state && (state || !firstPerson()))
                    show(accessory, !state);
            }
        }
    }

    // True means the base part has to give way. A piece that ignores its own type gives false even
    // while being equipped, so in third person the loops below bring hidden base parts back
    // instead of hiding them.
    const bool target = state && !ignoreBase;
    for (characterObjectInfo& part : mainCharacterBaseInfo.characterObjectInfoList) {
        if (part.typeName != categoryName) continue;
        checkElementObjectInitialized(part);
        print(std::string("checking to enable or disable base mesh ") + text(target) + "  " +
              categoryName + "  " + objectName);
        if (visible(part) != target || !(target || !firstPerson())) continue;
        if (!target)
            show(part, true);
        else if (!part.elementObject || part.elementObject.get() != pieceMesh)
            show(part, false);
    }

    // This lookup wants the exact object name, unlike the containment match above. The listed
    // types follow the same target, so one piece can hide several body parts, such as a suit of
    // type "Torso" listing "Arms" and "Legs".
    const std::vector<std::string>* extra = getExtraTypeNameListObjectByName(objectName);
    if (extra && !extra->empty()) {
        for (characterObjectInfo& part : mainCharacterBaseInfo.characterObjectInfoList) {
            if (!contains(*extra, part.typeName)) continue;
            checkElementObjectInitialized(part);
            if (visible(part) == target && (target || !firstPerson())) show(part, !target);
        }
    }
}

// ---- Options and templates ----

void characterCustomizationManager::applyOptionObject(characterObjectInfo& info, bool value,
                                                      bool accessory) {
    // Turning something on in first person skips the mesh and records the name only; turning it
    // off still hides the mesh in either view.
    if (!(firstPerson() && value)) {
        checkElementObjectInitialized(info);
        if (visible(info) != value) show(info, value);
    }
    if (accessory)
        checkCurrentAccessoriesList(info.Name, value);
    else
        checkCurrentPieceList(info.Name, value);
    if (!accessory && !info.ignoreDisableSameTypeName) hideBasePartOfType(info);
}

void characterCustomizationManager::setCustomizationFromOptionInfo(
    const characterCustomizationInfo& option, bool isFullSet) {
    const bool objects = option.typeName == objectCategoryName;
    const bool accessories = option.typeName == accessoriesCategoryName;
    print(option.Name);
    print(std::string("isObjectCategory ") + text(objects) + " isAccessoriesCategory " +
          text(accessories));
    if (objects || accessories) {
        std::vector<characterObjectTypeInfo>& groups =
            objects ? characterObjectTypeInfoList : characterAccessoriesTypeInfoList;
        std::vector<std::string>& worn = objects ? currentPiecesList : currentAccessoriesList;
        for (characterObjectTypeInfo& group : groups) {
            // Outside a full set an option replaces what its category shows, so the visible
            // entries are taken off first. In a full set the template has already reset the
            // character, and clearing here would remove what earlier options of the same category
            // put on.
            if (!isFullSet && group.categoryName == option.categoryName) {
                for (characterObjectInfo& info : group.characterObjectInfoList) {
                    checkElementObjectInitialized(info);
                    if (!visible(info)) continue;
                    show(info, false);
                    worn.erase(std::remove(worn.begin(), worn.end(), info.Name), worn.end());
                }
            }
            bool value = option.boolValue;
            // The draw is 0 or 1, the upper bound being left out, so either outcome has an even
            // chance. It is made afresh for each group, before any name is compared.
            if (option.useRandomBoolValue) {
                value = engine::Random::range(0, 2) == 0;
                print(std::string("Random bool value is ") + text(value));
            }
            // The option's name is read in one of three ways: as a group whose entries all get the
            // value, as one entry inside a group, or as a group from which one entry is drawn. A
            // draw from three entries gives index 0, 1 or 2.
            if (option.multipleElements) {
                if (group.Name == option.Name)
                    for (characterObjectInfo& info : group.characterObjectInfoList)
                        applyOptionObject(info, value, accessories);
            } else if (!option.useRandomObjectFromCategoryName) {
                for (characterObjectInfo& info : group.characterObjectInfoList)
                    if (info.Name == option.Name) applyOptionObject(info, value, accessories);
            } else if (group.Name == option.Name && !group.characterObjectInfoList.empty()) {
                const int pick =
                    engine::Random::range(0, int(group.characterObjectInfoList.size()));
                applyOptionObject(group.characterObjectInfoList[size_t(pick)], value, accessories);
            }
        }
    } else if (option.typeName == blendShapesCategoryName) {
        setBlendShapeValue(option.Name, option.floatValue, option.useRandomFloatValue, -1);
    }
    // The loop may have shown an accessory that an equipped piece covers; this hides it again and
    // leaves it on the list.
    if (accessories) checkDisableAccessoryByNameAndCategory(option.categoryName, option.Name);
}

void characterCustomizationManager::setCustomizationFromTemplate(
    const characterAspectCustomizationTemplate& aspect, bool isFullSet) {
    // Only a full set starts from the bare body. Anything else is laid over what is worn, with
    // each object or accessory option clearing its own category.
    if (isFullSet) resetAllCharacterObjectstoMainBaseModel();
    for (const characterCustomizationTypeInfo& type : aspect.characterCustomizationTypeInfoList)
        for (const characterCustomizationInfo& option : type.characterCustomizationInfoList)
            setCustomizationFromOptionInfo(option, isFullSet);
}

void characterCustomizationManager::setBlendShapeValue(const std::string& blendShapeName,
                                                       float value, bool useRandomFloatValue,
                                                       float sliderMaxValue) {
    for (characterBlendShapeTypeInfo& group : characterBlendShapeTypeInfoList) {
        for (characterBlendShapeInfo& shape : group.characterBlendShapeInfoList) {
            const bool match = shape.Name == blendShapeName;
            print(shape.Name + " " + text(match) + " " + std::to_string(value) + " " +
                  std::to_string(sliderMaxValue));
            if (!match) continue;
            // Slider units become a weight by the upper limit: with limits 0 to 100 and a slider
            // maximum of 10, the value 5 becomes 100 / 10 * 5 = 50. A maximum of -1 means no
            // slider, and 0 is left out to avoid dividing by zero.
            if (sliderMaxValue > -1 && sliderMaxValue != 0)
                value = shape.blendShapeLimits.y / sliderMaxValue * value;
            const float low = shape.blendShapeLimits.x, high = shape.blendShapeLimits.y;
            // A random request ignores the given value and draws between the limits. Otherwise the
            // value is clamped: 15 on that slider would be 150 and ends as 100.
            value = useRandomFloatValue ? engine::Random::range(low, high)
                                        : engine::Mathf::clamp(value, low, high);
            if (engine::SkinnedMeshRenderer* mesh = group.mainSkinnedMeshRenderer.get())
                mesh->setBlendShapeWeight(shape.blendShapeIndex, value);
        }
    }
}

float characterCustomizationManager::getBlendShapeValue(const std::string& blendShapeName,
                                                        float sliderMaxValue) const {
    for (const characterBlendShapeTypeInfo& group : characterBlendShapeTypeInfoList) {
        for (const characterBlendShapeInfo& shape : group.characterBlendShapeInfoList) {
            if (shape.Name != blendShapeName) continue;
            const engine::SkinnedMeshRenderer* mesh = group.mainSkinnedMeshRenderer.get();
            const float weight = mesh ? mesh->getBlendShapeWeight(shape.blendShapeIndex) : 0.0f;
            // A shape with no range (or a slider without one) reads 0 rather than a NaN.
            const float scale = sliderMaxValue != 0 ? shape.blendShapeLimits.y / sliderMaxValue : 0;
            // Undoes the slider scaling of setBlendShapeValue: weight 50 with an upper limit of
            // 100 and a slider maximum of 10 has scale 10 and reads 5. The first shape of the name
            // decides, and a missing renderer counts as weight 0.
            return scale != 0 ? weight / scale : 0.0f;
        }
    }
    return -1;
}

// The base body has to come last: a piece can share its object with a base part, and taking the
// pieces off afterwards would hide that part again.
void characterCustomizationManager::resetAllCharacterObjectstoMainBaseModel() {
    disableAndClearAccessoriesList();
    disableAndClearAllCharacterObjectList();
    setMainCharacterBaseInfoFullActiveState(true);
}

void characterCustomizationManager::disableAndClearAccessoriesList() {
    for (characterObjectTypeInfo& group : characterAccessoriesTypeInfoList)
        for (characterObjectInfo& info : group.characterObjectInfoList) {
            if (!contains(currentAccessoriesList, info.Name)) continue;
            checkElementObjectInitialized(info);
            if (visible(info)) show(info, false);
        }
    currentAccessoriesList.clear();
}

void characterCustomizationManager::disableAndClearAllCharacterObjectList() {
    for (characterObjectTypeInfo& group : characterObjectTypeInfoList)
        for (characterObjectInfo& info : group.characterObjectInfoList) {
            if (!contains(currentPiecesList, info.Name)) continue;
            checkElementObjectInitialized(info);
            if (visible(info)) show(info, false);
            checkCurrentPieceList(info.Name, false);
        }
}

void characterCustomizationManager::setMainCharacterBaseInfoFullActiveState(bool state) {
    for (characterObjectInfo& part : mainCharacterBaseInfo.characterObjectInfoList) {
        checkElementObjectInitialized(part);
        if (visible(part) != state) show(part, state);
    }
}
