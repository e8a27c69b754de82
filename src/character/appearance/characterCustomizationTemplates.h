// The authored appearance templates: full aspects (lists of options the aspect menu and the
// customization manager apply), the effects of wearing an armor or cloth piece, and full sets.
// Shared, read-only data at run time.
#pragma once

#include <string>
#include <vector>

#include "engine/math/vector2.h"

// One option of an aspect: an object, group or blend shape by name, with its value.
struct characterCustomizationInfo {
    std::string Name;
    // One of the manager's three option types (objects, blend shapes, accessories).
    std::string typeName;
    std::string categoryName;
    int ID = 0;
    float floatValue = 0;
    bool useRandomFloatValue = false;
    bool boolValue = false;
    bool useRandomBoolValue = false;
    bool useRandomObjectFromCategoryName = false;
    bool multipleElements = false;
};

struct characterCustomizationTypeInfo {
    std::string Name;
    std::vector<characterCustomizationInfo> characterCustomizationInfoList;
};

// A full aspect.
struct characterAspectCustomizationTemplate {
    std::string Name;
    int characterAspectTemplateID = 0;
    std::vector<characterCustomizationTypeInfo> characterCustomizationTypeInfoList;
};

struct characterAspectCustomizationTemplateData {
    std::string Name;
    int ID = 0;
    std::vector<characterAspectCustomizationTemplate> characterAspectCustomizationTemplateList;
};

// One effect of wearing a piece or a full set.
struct armorClothStatsInfo {
    // The character stat to change; empty for none.
    std::string Name;
    bool statIsAmount = true;
    float statAmount = 0;
    bool useStatMultiplier = false;
    bool useRandomRange = false;
    engine::Vector2 randomRange;
    bool newBoolState = false;

    bool useAbilitiesListToEnable = false;
    std::vector<std::string> abilitiesListToEnable;
    bool activateAbility = false;
    std::string abilityToActivateName;

    bool unlockSkill = false;
    std::string skillNameToUnlock;

    bool setDamageTypeState = false;
    std::string damageTypeName;
    bool damageTypeState = false;
    bool increaseDamageType = false;
    float extraDamageType = 0;
    bool setObtainHealthOnDamageType = false;
    bool obtainHealthOnDamageType = false;

    bool useRemoteEvent = false;
    std::vector<std::string> remoteEventNameListOnEquip;
    std::vector<std::string> remoteEventNameListOnUnequip;
};

struct armorClothPieceTemplate {
    // The piece's name (its inventory item's).
    std::string Name;
    std::string fullSetName;
    int ID = 0;
    std::vector<armorClothStatsInfo> armorClothStatsInfoList;
};

struct armorClothPieceTemplateData {
    std::string Name;
    int ID = 0;
    std::vector<armorClothPieceTemplate> armorClothPieceTemplateList;
};

// A full set: its effects apply while every piece it names is worn.
struct fullArmorClothTemplate {
    std::string Name;
    int ID = 0;
    std::vector<std::string> fullArmorPiecesList;
    std::vector<armorClothStatsInfo> armorClothStatsInfoList;
};

struct fullArmorClothTemplateData {
    std::string Name;
    int ID = 0;
    std::vector<fullArmorClothTemplate> fullArmorClothTemplateList;
};
