// A blueprint: how one inventory object is crafted (its cost per unit, the units one craft
// yields, whether it takes time), placed, repaired and taken apart, which player stats it needs
// and what processing turns it into. A shared, read-only data asset.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/vector3.h"
#include "src/items/crafting/craftingIngredientObjectInfo.h"
#include "src/items/crafting/craftingStatInfo.h"
#include "src/items/stations/processMaterialInfo.h"
#include "src/prelude.h"

class craftingBlueprintInfoTemplate : public engine::Object {
  public:
    craftingBlueprintInfoTemplate() : engine::Object("Crafting Blueprint") {}

    std::string Name;
    int ID = 0;
    int amountObtained = 1;
    bool isRawMaterial = false;
    bool useObjectToPlace = false;
    Ref<SceneObject> objectToPlace;
    Vector3 objectToPlacePositionOffset;
    bool useCustomLayerMaskToPlaceObject = false;
    int customLayerMaskToPlaceObject = 0;
    int layerMaskToAttachObject = 0;
    bool objectCanBeRotatedOnYAxis = true;
    bool objectCanBeRotatedOnXAxis = false;
    bool craftObjectInTime = false;
    float timeToCraftObject = 0;
    std::vector<craftingIngredientObjectInfo> craftingIngredientObjectInfoList;
    std::vector<craftingIngredientObjectInfo> repairIngredientObjectInfoList;
    std::vector<craftingIngredientObjectInfo> brokenIngredientObjectInfoList;
    std::vector<craftingIngredientObjectInfo> disassembleIngredientObjectInfoList;
    bool checkStatsInfoToCraft = false;
    std::vector<craftingStatInfo> craftingStatInfoToCraftList;
    std::vector<processMaterialInfo> processMaterialInfoList;

    // The stats text shown in the menu: per stat a line break, " -", the name, ": " and the
    // minimum, then a final line break.
    std::string statsText() const;
};
