// The asset locations that the level-editing tools read: folders and template files of the
// project's asset tree. A component without fields; every operation is static and only answers
// a fixed text, so calling one while the game runs changes nothing.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class pathInfoValues : public engine::Behaviour {
  public:
    static std::string getMainInventoryManagerPath();
    static std::string getMeleeWeaponObjectPath();
    static std::string getPhysicalObjectsPath();
    static std::string getInventoryMeshShieldPath();
    static std::string getMeleeShieldObjectPath();
    static std::string getMeleeShieldObjectPrefabPath();
    static std::string getInventoryInfoCapturesPath();
    static std::string getTransparentInventoryCaptureToolScenePath();
    static std::string getSliceObjectsPrefabsPath();
    static std::string getUsableWeaponsPrefabsPath();
    static std::string getPrefabsManagerPrefabPath();
    static std::string getWeaponPickupsPrefabsPath();
    static std::string getWeaponMeshInventoryPrefabsPath();
    static std::string getWeaponAmmoMeshInventoryPrefabsPath();
    static std::string getGenericCharacterPrefabsPath();
    static std::string getVehiclePrefabsPath();
    static std::string getGenericCharacterToRidePrefabPath();
    static std::string getRegularActionSystemPrefabPath();
    static std::string getMeleeActionSystemPrefabPath();
    static std::string getArmorClothPrefabPath();
    static std::string getFullSetsCharacterCreationTemplatesPrefabPath();
    static std::string getArmorClothMeshInventoryPrefabsPath();
    static std::string getCraftingBlueprintPrefabsPath();
    static std::string getCraftingBlueprintDataPrefabsPath();
    static std::string getMainPrefabsFolderPath();
    static std::string getMainPlayerPrefabSubFolderPath();
    static std::string getMainPlayerPrefabName();
    static std::string getMainAIPrefabSubFolderPath();
    static std::string getMainAIPrefabName();
    static std::string getEditorResourcesPath();
    static std::string getMainScriptsPath();
};
