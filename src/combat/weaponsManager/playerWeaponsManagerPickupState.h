// What the fire-weapon manager's character owns and how it picks up, equips and drops weapons.
#pragma once

#include <string>
#include <vector>

#include "src/prelude.h"

class IKWeaponSystem;
class playerScreenObjectivesSystem;
class ragdollActivator;

struct playerWeaponsManagerPickupState {
    // ---- owning, picking and dropping ----
    // A body place (a holster, the back) with its sub-pockets; each sub-pocket holds at most
    // one owned weapon.
    struct weaponListOnPocket {
        std::string Name;
        std::vector<Ref<SceneObject>> weaponList;
    };
    struct weaponPocket {
        std::string Name;
        Ref<Transform> pocketTransform;
        std::vector<weaponListOnPocket> weaponOnPocketList;
    };
    // A weapon created from its template the first time it is needed.
    struct usableWeaponPrefabInfo {
        std::string Name;
        Ref<SceneObject> usableWeaponPrefab;
    };
    std::vector<weaponPocket> weaponPocketList;
    bool useUsableWeaponPrefabInfoList = false;
    std::vector<usableWeaponPrefabInfo> usableWeaponPrefabInfoList;
    bool setWeaponWhenPicked = false;
    bool drawWeaponWhenPicked = false;
    bool drawPickedWeaponOnlyItNotPreviousWeaponEquipped = false;
    bool changeToNextWeaponWhenEquipped = false;
    bool changeToNextWeaponWhenUnequipped = false;
    bool changeToNextWeaponWhenDrop = false;
    bool canStoreAnyNumberSameWeapon = true;
    bool overrideOptionToHideWeaponMeshWhenNotUsed = false;
    bool hideWeaponMeshWhenNotUsed = false;
    bool canDropWeapons = false;
    float dropWeaponForceThirdPerson = 0;
    float dropWeaponForceFirstPerson = 0;
    bool throwWeaponInCameraDirectionEnabled = false;
    bool holdDropButtonToIncreaseForce = false;
    float dropIncreaseForceSpeed = 0;
    float maxDropForce = 0;
    bool holdingDropButtonToIncreaseForce = false;
    float currentDropForce = 0;
    float lastTimeHoldDropButton = 0;
    bool dropWeaponInventoryObjectsPickups = false;
    bool checkAimOnThrowWeaponStateEnabled = false;
    float headTrackBodyWeightOnAimOnThrowWeapon = 1;
    std::string customAimReticleName = "Reticle 1";
    bool checkBodyAimThrowWeaponStateActive = false;
    std::string cantPickWeaponMessage;
    std::string cantDropCurrentWeaponMessage;
    std::string cantPickAttachmentMessage;
    float weaponMessageDuration = 0;
    // A panel with a text under it.
    Ref<SceneObject> weaponsMessageWindow;

    // ---- marking targets ----
    bool canMarkTargets = false;
    bool currentWeaponCanMarkTargets = false;
    Ref<playerScreenObjectivesSystem> playerScreenObjectivesManager;
    float lastTimeDropWeapon = 0;
    Ref<SceneObject> lastWeaponDroppedObject;
    bool ignoreInstantiateDroppedWeaponActive = false;
    Ref<IKWeaponSystem> IKWeaponToDrop;
    Ref<IKWeaponSystem> currentIKWeaponBeforeCheckPockets;
    bool equippingPickedWeaponActive = false;
    bool equipSingleWeaponAfterRemovingDualWeaponActive = false;
    std::string weaponNameToEquipAfterRemovingDualWeapon;
    // Collisions the dropped weapons ignore.
    Ref<engine::Collider> mainCollider;
    Ref<ragdollActivator> ragdollManager;
    // The layer of weapon meshes in first person ("Default" in third person).
    std::string weaponsLayer;

    void setCurrentWeaponCanMarkTargetsState(bool state) { currentWeaponCanMarkTargets = state; }
    void setEquippingPickedWeaponActiveState(bool state) { equippingPickedWeaponActive = state; }
    bool checkIfHideWeaponMeshWhenNotUsed(bool currentValue) const {
        return overrideOptionToHideWeaponMeshWhenNotUsed ? hideWeaponMeshWhenNotUsed : currentValue;
    }
    bool canStoreAnyNumberSameWeaponState() const { return canStoreAnyNumberSameWeapon; }
};
