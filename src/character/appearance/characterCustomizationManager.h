// The appearance of one character: its base body (one mesh object per body type), armor and
// cloth pieces that stand in for a body type or lie over it, accessories worn besides, blend
// shapes with their limits, and the first-person state in which every character mesh stays
// hidden while the lists of what is worn still change. It only shows, hides and keeps lists:
// the inventory side, the aspect menu and the save section drive it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "src/character/appearance/characterCustomizationTemplates.h"
#include "src/prelude.h"

namespace engine {
class Animator;
class SkinnedMeshRenderer;
}  // namespace engine

class characterCustomizationManager : public engine::Behaviour {
  public:
    // One piece, accessory or base-body part.
    struct characterObjectInfo {
        std::string Name;
        // The body type (slot); for a piece also its inventory category.
        std::string typeName;
        Ref<SceneObject> elementObject;
        bool ignoreDisableSameTypeName = false;
        bool disableAccesoriesSameTypeName = false;
        bool useCustomAccessoryTypeListToDisable = false;
        std::vector<std::string> customAccessoryTypeListToDisable;
        bool useExtraTypeNameList = false;
        std::vector<std::string> extraTypeNameList;
        bool spawnElementObject = false;
        std::string objectMountPointName;
        int humanBodyBone = 0;
        Ref<SceneObject> objectToSpawn;
        bool useCustomSpawnPositionRotation = false;
        engine::Vector3 customSpawnPosition;
        engine::Vector3 customSpawnRotation;
        bool objectInstantiated = false;
    };

    struct characterObjectTypeInfo {
        std::string Name;
        std::string categoryName;
        std::vector<characterObjectInfo> characterObjectInfoList;
    };

    struct characterBlendShapeInfo {
        std::string Name;
        int blendShapeIndex = 0;
        float blendShapeValue = 0;
        // x the lowest weight, y the highest.
        engine::Vector2 blendShapeLimits;
    };

    struct characterBlendShapeTypeInfo {
        std::string Name;
        Ref<engine::SkinnedMeshRenderer> mainSkinnedMeshRenderer;
        std::vector<characterBlendShapeInfo> characterBlendShapeInfoList;
    };

    struct temporalBlendshapeInfo {
        std::string Name;
        float blendShapeValue = 0;
    };

    struct durabilityPartInfo {
        std::string Name;
        Event<> eventOnDurabilityAffectedEnabled;
    };

    struct multipleBodyPartsInfo {
        std::string Name;
        bool listEnabled = false;
        std::vector<std::string> armorPartsAllowedTogetherList;
    };

    // ---- Settings and state ----
    bool characterCustomizationEnabled = true;
    std::string objectCategoryName = "Object";
    std::string blendShapesCategoryName = "BlendShapes";
    std::string accessoriesCategoryName = "Accessories";
    characterObjectTypeInfo mainCharacterBaseInfo;
    std::vector<characterObjectTypeInfo> characterObjectTypeInfoList;
    std::vector<characterObjectTypeInfo> characterAccessoriesTypeInfoList;
    std::vector<characterBlendShapeTypeInfo> characterBlendShapeTypeInfoList;
    std::string headObjectName = "Head";
    std::vector<std::string> objectsOnHeadList;
    bool useMultipleBodyPartsInfoList = false;
    std::vector<multipleBodyPartsInfo> multipleBodyPartsInfoList;
    bool showDebugPrint = false;
    bool keepAllCharacterMeshesDisabledActive = false;
    bool headActiveTemporaly = false;
    std::vector<std::string> currentPiecesList;
    std::vector<std::string> currentAccessoriesList;
    std::vector<temporalBlendshapeInfo> temporalBlendshapeInfoList;
    std::string armorSetToCreatePieceMeshesObjects;  // edit-time only
    bool useEventOnDurabilityAffectedEnabled = false;
    std::vector<durabilityPartInfo> durabilityPartInfoList;
    Ref<Transform> characterTransform;
    Ref<engine::Animator> mainAnimator;
    bool headActivePreviously = false;

    // ---- Setup ----
    // Stores the character root once (later calls change nothing); takes its animator when none
    // is set.
    void setCharacterTransform(Transform* newTransform);
    // Spawns a piece's mesh on its first use.
    void checkElementObjectInitialized(characterObjectInfo& info);

    // ---- Equipping ----
    // Shows or hides one piece or accessory by name; true when one of that name exists.
    bool setObjectState(bool boolValue, const std::string& objectName, bool disableOtherObjects,
                        const std::string& categoryOfObjectsToDisable, bool equippingObject);
    // After an equip change: hides or shows the base-body parts and accessories the piece
    // covers.
    void checkEquippedStateOnObject(bool state, const std::string& objectName,
                                    const std::string& categoryName);

    // ---- Options and templates ----
    void setCustomizationFromTemplate(const characterAspectCustomizationTemplate& newTemplate,
                                      bool isFullSet);
    void setCustomizationFromOptionInfo(const characterCustomizationInfo& info, bool isFullSet);
    // `sliderMaxValue` above -1 reads the value in slider units (0..sliderMaxValue).
    void setBlendShapeValue(const std::string& blendShapeName, float blendShapeValue,
                            bool useRandomFloatValue, float sliderMaxValue);
    // The weight in slider units, or -1 for an unknown name.
    float getBlendShapeValue(const std::string& blendShapeName, float sliderMaxValue) const;
    void resetAllCharacterObjectstoMainBaseModel();
    void disableAndClearAccessoriesList();
    void disableAndClearAllCharacterObjectList();
    void setMainCharacterBaseInfoFullActiveState(bool state);

    // ---- View states ----
    // true: first person.
    void checkCameraViewToFirstOrThirdPerson(bool state);
    void enableOrDisableHeadTemporaly(bool state);

    // ---- Saving and loading ----
    std::vector<temporalBlendshapeInfo>& getTemporalBlendshapeInfoList();
    void setBlendshapeList(const std::vector<temporalBlendshapeInfo>& list);
    void setCurrentAccessoriesList(std::vector<std::string> list);
    std::vector<std::string>& getCurrentPiecesList() { return currentPiecesList; }
    std::vector<std::string>& getCurrentAccessoriesList() { return currentAccessoriesList; }

    // ---- Queries ----
    bool checkIfObjectAlreadyOnCurrentPiecesList(const std::string& pieceName) const;
    std::string getArmorClothPieceByName(const std::string& categoryName);
    std::string getArmorClothCategoryByName(const std::string& objectName) const;
    std::vector<std::string> getArmorClothPieceListByCategoryName(const std::string& categoryName);
    characterObjectInfo* getcharacterObjectInfoByName(const std::string& objectName);
    bool isObjectTypeOnCurrentPiecesList(const std::string& categoryName);
    bool isObjectActiveOnMainCharacterBaseInfo(const std::string& categoryName);
    SceneObject* getMainCharacterBaseInfoObjectByTypeName(const std::string& typeName);
    const std::vector<std::string>* getExtraTypeNameListObjectByName(
        const std::string& objectName) const;
    bool checkIfAccessoryCanRemainActive(const std::string& typeName,
                                         const std::string& accessoryCategoryName);
    // One entry: allowed together; two or more: the non-empty ones are to be unequipped first.
    std::vector<std::string> checkIfArmorPartCanBeEquippedOnSameBodyPart(
        const std::string& objectName);

    // ---- List upkeep ----
    void checkCurrentPieceList(const std::string& pieceName, bool checkToAdd);
    void checkCurrentAccessoriesList(const std::string& pieceName, bool checkToAdd);
    void checkDisableAccessoryByNameAndCategory(const std::string& categoryName,
                                                const std::string& objectName);

    // ---- Durability ----
    void checkEventOnDurabilityAffected(const std::string& bodyPartName);

    // ---- Edit-time hooks (nothing at run time) ----
    void setEditActiveState(bool) {}
    void updateComponent() {}
    void checkCameraViewToFirstOrThirdPersonOnEditor(bool state) {
        keepAllCharacterMeshesDisabledActive = state;
        updateComponent();
    }

  private:
    void print(const std::string& message) const;
    bool firstPerson() const { return keepAllCharacterMeshesDisabledActive; }
    static bool visible(const characterObjectInfo& info);
    static void show(characterObjectInfo& info, bool state);
    // The equipped pieces found in the object groups, in group order.
    template <typename F>
    void forEachEquippedPiece(F&& f) {
        for (characterObjectTypeInfo& group : characterObjectTypeInfoList)
            for (characterObjectInfo& info : group.characterObjectInfoList)
                if (isEquipped(info.Name)) f(info);
    }
    bool isEquipped(const std::string& name) const {
        return checkIfObjectAlreadyOnCurrentPiecesList(name);
    }
    characterObjectInfo* firstEquippedPieceOfType(const std::string& typeName);
    void hideBasePartOfType(const characterObjectInfo& piece);
    void applyOptionObject(characterObjectInfo& info, bool value, bool accessory);
};
