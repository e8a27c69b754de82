// The weapon list, the selected weapon, the start-up choice and the change sequence of the
// fire-weapon manager, with the requests a computer-run character leaves for it.
#pragma once

#include <string>
#include <vector>

#include "src/prelude.h"

class playerWeaponSystem;
class IKWeaponSystem;

struct playerWeaponsManagerSelectionState {
    // ---- weapon list and selection ----
    std::vector<Ref<IKWeaponSystem>> weaponsList;
    int weaponListCount = 0;
    int choosedWeapon = 0;
    Ref<IKWeaponSystem> currentIKWeapon;
    Ref<playerWeaponSystem> currentWeaponSystem;
    bool currentIKWeaponLocated = false;
    // The carried weapon's name; may be empty.
    std::string currentWeaponName;
    bool anyWeaponAvailable = false;
    // The highest number key for next and previous; 9 or less is raised by one on the first frame.
    int weaponsSlotsAmount = 0;
    int chooseDualWeaponIndex = -1;
    bool usingDualWeapon = false;
    // Every weapon draws and holsters a dual pair without its path.
    bool forceWeaponToUseQuickDrawKeepWeaponActive = false;

    // ---- start-up choice ----
    bool startGameWithCurrentWeapon = false;
    bool startWithFirstWeaponAvailable = false;
    bool startWithRandomWeapon = false;
    bool drawInitialWeaponSelected = true;
    // Start with the pair of these two weapons.
    bool startGameWithDualWeapons = false;
    std::string rightWeaponToStartName;
    std::string leftWeaponToStartName;
    std::string weaponToStartName;
    std::vector<std::string> avaliableWeaponList;
    bool loadCurrentPlayerWeaponsFromSaveFile = false;
    // The weapons save section gave the weapons their saved selection: the first frame and the
    // start weapon choice keep the weapon that was current at the save.
    bool currentWeaponLoadedFromSave = false;
    bool storePickedWeaponsOnInventory = false;
    // The fire weapons save section: saving at all, saving the weapon list (with attachments),
    // loading attachments.
    bool saveCurrentPlayerWeaponsToSaveFile = false;
    bool saveWeaponAttachmentsInfoToSaveFile = false;
    bool loadWeaponAttachmentsInfoFromSaveFile = false;

    // ---- change sequence ----
    bool changingWeapon = false;
    bool keepingWeapon = false;
    // The change ends in a pair, or in a single weapon after a pair.
    bool changingDualWeapon = false;
    bool changingSingleWeapon = false;
    // What was drawn when the change began.
    bool carryingSingleWeaponPreviously = false;
    bool carryingDualWeaponsPreviously = false;
    Ref<IKWeaponSystem> previousSingleIKWeapon;
    Ref<IKWeaponSystem> previousRightIKWeapon;
    Ref<IKWeaponSystem> previousLeftIKWeapon;

    // ---- computer-run requests ----
    bool drawWeaponRequested = false;
    bool keepWeaponRequested = false;
    bool aimWeaponRequested = false;
    bool stopAimWeaponRequested = false;

    bool weaponsAreMoving() const { return changingWeapon || keepingWeapon; }
    const std::string& getCurrentWeaponName() const { return currentWeaponName; }
    void setChangingWeaponState(bool state) { changingWeapon = state; }
    void setUsingDualWeaponsState(bool state) { usingDualWeapon = state; }
    void setSelectingWeaponState(bool state) { usingDualWeapon = state; }
    const std::vector<Ref<IKWeaponSystem>>& getPlayerWeaponList() const { return weaponsList; }
    void setForceWeaponToUseQuickDrawKeepWeaponActiveState(bool state) {
        forceWeaponToUseQuickDrawKeepWeaponActive = state;
    }
    bool isForceWeaponToUseQuickDrawKeepWeaponActive() const {
        return forceWeaponToUseQuickDrawKeepWeaponActive;
    }
    bool isUsingDualWeapons() const { return usingDualWeapon; }
};
