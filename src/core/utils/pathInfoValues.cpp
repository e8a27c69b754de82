// Fixed asset locations used by the level-editing tools.
#include "src/core/utils/pathInfoValues.h"

// The two adjacent literals join into one text, so the space after "and" has to stay inside the
// quotes; without it the path would read "andVendor" and name a different file.
std::string pathInfoValues::getMainInventoryManagerPath() {
    return "Assets/Trelvik/Prefabs/Inventory/Main Inventory Manager (Inventory, Bank and "
           "Vendor).prefab";
}

// The folder ends with a slash, so a file name can be appended directly. The folder results of
// this class differ here: getMeleeShieldObjectPath has no slash at its end, so look at the text
// before joining anything to it.
std::string pathInfoValues::getMeleeWeaponObjectPath() {
    return "Assets/Trelvik/Prefabs/Melee Combat System/Melee Weapons/";
}

std::string pathInfoValues::getPhysicalObjectsPath() {
    return "Assets/Trelvik/Prefabs/Objects To Grab Physically/Templates/Regular Objects "
           "Templates/";
}

// No slash closes this folder: appending "A.prefab" directly would give "Melee ShieldsA.prefab",
// so the separator has to be added when a file path is built from it.
std::string pathInfoValues::getInventoryMeshShieldPath() {
    return "Assets/Trelvik/Prefabs/Inventory/Mesh/Melee Shields";
}

std::string pathInfoValues::getMeleeShieldObjectPath() {
    return "Assets/Trelvik/Prefabs/Melee Combat System/Melee Shields";
}

// Names one template file with its extension; it lies beside the folder that
// getMeleeShieldObjectPath returns, not inside it.
std::string pathInfoValues::getMeleeShieldObjectPrefabPath() {
    return "Assets/Trelvik/Prefabs/Melee Combat System/Melee Shield Object Template.prefab";
}

std::string pathInfoValues::getInventoryInfoCapturesPath() {
    return "Assets/Trelvik/Prefabs/Inventory/Captures";
}

// The engine registers scenes by name with a build function and keeps no scene files, so the
// scene is named without a file extension.
std::string pathInfoValues::getTransparentInventoryCaptureToolScenePath() {
    return "Assets/Trelvik/Scenes/Inventory Icon Creator/Create Inventory Transparent Icon";
}

std::string pathInfoValues::getSliceObjectsPrefabsPath() {
    return "Assets/Trelvik/Prefabs/Others/Slice System";
}

std::string pathInfoValues::getUsableWeaponsPrefabsPath() {
    return "Assets/Trelvik/Prefabs/Weapons/Usable Weapons";
}

std::string pathInfoValues::getPrefabsManagerPrefabPath() {
    return "Assets/Trelvik/Prefabs/Prefabs Manager/Prefabs Manager.prefab";
}

std::string pathInfoValues::getWeaponPickupsPrefabsPath() {
    return "Assets/Trelvik/Prefabs/Weapons/Weapons Pickups";
}

std::string pathInfoValues::getWeaponMeshInventoryPrefabsPath() {
    return "Assets/Trelvik/Prefabs/Inventory/Mesh/Weapons";
}

std::string pathInfoValues::getWeaponAmmoMeshInventoryPrefabsPath() {
    return "Assets/Trelvik/Prefabs/Inventory/Mesh/Ammo";
}

std::string pathInfoValues::getGenericCharacterPrefabsPath() {
    return "Assets/Trelvik/Prefabs/Generic Model System/Generic Model Controllers Prefabs/";
}

std::string pathInfoValues::getVehiclePrefabsPath() {
    return "Assets/Trelvik/Prefabs/Vehicles/Vehicles/";
}

// The file lies under Animals/Template/ below the folder of getVehiclePrefabsPath. The path is
// written out in full, so renaming that folder means editing both texts.
std::string pathInfoValues::getGenericCharacterToRidePrefabPath() {
    return "Assets/Trelvik/Prefabs/Vehicles/Vehicles/Animals/Template/Generic Model Vehicle "
           "Template.prefab";
}

std::string pathInfoValues::getRegularActionSystemPrefabPath() {
    return "Assets/Trelvik/Prefabs/Action System/Regular Action System Template.prefab";
}

std::string pathInfoValues::getMeleeActionSystemPrefabPath() {
    return "Assets/Trelvik/Prefabs/Action System/Melee Attack Action System Template.prefab";
}

// Unlike the prefab paths that name a file, this is a folder under Scriptable Objects; its closing
// slash lets an asset name follow directly.
std::string pathInfoValues::getArmorClothPrefabPath() {
    return "Assets/Trelvik/Scriptable Objects/Character Customization/Armor Cloth Templates/";
}

std::string pathInfoValues::getFullSetsCharacterCreationTemplatesPrefabPath() {
    return "Assets/Trelvik/Scriptable Objects/Character Customization/Character Creation "
           "Templates/Full Sets/";
}

std::string pathInfoValues::getArmorClothMeshInventoryPrefabsPath() {
    return "Assets/Trelvik/Prefabs/Inventory/Mesh/Armor Cloth Pieces";
}

std::string pathInfoValues::getCraftingBlueprintPrefabsPath() {
    return "Assets/Trelvik/Scriptable Objects/Crafting System";
}

// Lies inside the folder of getCraftingBlueprintPrefabsPath and repeats its text, with neither a
// closing slash nor an extension.
std::string pathInfoValues::getCraftingBlueprintDataPrefabsPath() {
    return "Assets/Trelvik/Scriptable Objects/Crafting System/Main Blueprint List";
}

std::string pathInfoValues::getMainPrefabsFolderPath() {
    return "Assets/Trelvik/Prefabs/";
}

// A fragment that is no path by itself: getMainPrefabsFolderPath, this text and
// getMainPlayerPrefabName joined in that order give "Assets/Trelvik/Prefabs/Player
// Controller/Player And Game Management". The slashes at the ends of the first two pieces make
// that work.
std::string pathInfoValues::getMainPlayerPrefabSubFolderPath() {
    return "Player Controller/";
}

std::string pathInfoValues::getMainPlayerPrefabName() {
    return "Player And Game Management";
}

std::string pathInfoValues::getMainAIPrefabSubFolderPath() {
    return "AI/";
}

// Carries no extension. Joined after getMainPrefabsFolderPath and getMainAIPrefabSubFolderPath it
// gives "Assets/Trelvik/Prefabs/AI/AI Main Template Prefab".
std::string pathInfoValues::getMainAIPrefabName() {
    return "AI Main Template Prefab";
}

// Lies below getMainScriptsPath and repeats its text, so moving the scripts folder means changing
// both.
std::string pathInfoValues::getEditorResourcesPath() {
    return "Assets/Trelvik/Scripts/Editor/Resources/";
}

std::string pathInfoValues::getMainScriptsPath() {
    return "Assets/Trelvik/Scripts/";
}
