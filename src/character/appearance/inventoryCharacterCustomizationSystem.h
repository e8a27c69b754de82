// Armor and cloth pieces on a character: equips and unequips them by name and category on the
// character's customization manager (through the aspect menu when the pieces are inventory
// items), applies each piece's and each complete set's effects to stats, skills, damage types,
// abilities and remote events, keeps a durability record per worn piece, puts initial pieces on,
// drops pieces on request, and runs the inventory's customization mode (the camera on the
// character, who can be turned).
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "src/character/appearance/characterCustomizationTemplates.h"
#include "src/prelude.h"

// Declares the component that holds which pieces are worn and what they have added to the
// character. Equipping and unequipping share one entry point, whose result decides whether the
// effect methods run. Those methods read the piece and set templates copied into the component and
// keep three lists in step: worn names, durability records and added stat amounts. The lists and
// the active set's name are public, but they depend on one another, so changes should go through
// the methods.
class characterAspectCustomizationUISystem;
class characterCustomizationManager;
class headTrack;
class health;
class inventoryManager;
class inventoryQuickAccessSlotsSystem;
class menuPause;
class playerInventoryCategoriesListManager;
class playerSkillsSystem;
class playerStatsSystem;
class remoteEventSystem;
namespace engine {
class Task;
}

// The other components are held as Ref members, and the effect code tests what get() returns
// before using it. A character lacking one of them, such as the skills system, just goes without
// that group of effects.
class inventoryCharacterCustomizationSystem : public engine::Behaviour {
  public:
    // The durability record of one worn piece; -1: the piece has no durability.
    struct pieceInfo {
        // The key by which the record is found and erased; it equals the piece's entry in
        // currentPiecesList.
        std::string Name;
        std::string categoryName;
        float durabilityAmount = -1;
    };
    // One stat amount a piece or a set added.
    struct temporalStatValue {
        // The stat's name, not the piece's.
        std::string Name;
        // The piece whose equipping added the amount. For a set amount it is the piece that
        // completed the set, which removal does not compare.
        std::string objectName;
        bool isFullSetActive = false;
        // The final amount, after any random draw or multiplier.
        float statValue = 0;
    };
    struct initialArmorClothInfo {
        std::string Name;
        std::vector<std::string> initialArmorClothPieceList;
    };

    bool characterCustomizationEnabled = true;
    std::vector<std::string> currentCategoryListToUseActive;
    std::string characterCustomizationMenuName = "Character Aspect Customization Menu";
    std::string regularInventoryPanelName = "Default";
    std::string customizationInventoryPanelName = "Armor-Cloth Customization";
    bool checkAvailableArmorClothQuickAccessSlotsWhenEquippingObjectsEnabled = true;
    Vector3 cameraPositionOffset;
    Vector3 cameraEulerOffset;
    bool rotateCharacterEnabled = true;
    float characterRotationSpeed = 10;
    bool setUnscaledTimeOnAnimator = false;
    bool setNewAnimatorIdle = false;
    int animatorIdle = 0;
    bool setInitialArmorClothPieceList = false;
    std::string initialArmorClothPieceListName;
    std::vector<initialArmorClothInfo> initialArmorClothInfoList;
    bool useCharacterAspectCustomizationTemplate = false;
    characterAspectCustomizationTemplate initialCharacterAspectCustomizationTemplate;
    bool useRandomCharacterAspectCustomizationTemplate = false;
    std::vector<characterAspectCustomizationTemplate> characterAspectCustomizationTemplateList;
    // Chooses the route for equipping: through the aspect menu when true, directly on the
    // customization manager when false. Durability records are created only when it is true.
    bool useInventoryManager = true;
    bool dropArmorClothPiecesExternallyEnabled = true;
    bool instantiatePiecesDroppedExternallyEnabled = true;
    bool addForceToDroppedObject = false;
    int forceModeForDroppedObject = 0;
    float forceAmountToDroppedObject = 0;
    // This flag and the next three each gate one group of effects, on equipping and on removal
    // alike. Changing one while a piece is worn means its removal no longer mirrors its equipping.
    bool upgradeAbilitiesEnabled = true;
    bool upgradeStatsEnabled = true;
    bool upgradeSkillsEnabled = true;
    bool upgradeDamageResistanceValuesEnabled = true;
    bool useEventOnDurabilityAffectedEnabled = false;
    // Read both when a piece goes on and when it comes off, so a record made while this was true
    // is erased on removal only if it is still true.
    bool storeDurabilityValuesOfPiecesEnabled = true;
    bool showDebugPrint = false;
    bool menuOpened = false;
    // Goes together with the name below: on removal the flag is tested first, then the name is
    // used to find the set whose effects are to be undone.
    bool fullArmorClothActive = false;
    std::string currentFullArmorClothActiveName;
    // While false, an equip or unequip request first calls assignCustomizationComponents.
    bool mainCharacterAspectCustomizationUISystemAssigned = false;
    bool mainCharacterCustomizationManagerAssigned = false;
    bool rotationInputActive = false;
    bool keepAllCharacterMeshesDisabledActive = false;
    // The names of the worn pieces, each at most once when changed through the effect methods. The
    // full set check relies on this, since it counts entries: a name held twice would count as two
    // pieces of a set.
    std::vector<std::string> currentPiecesList;
    std::vector<pieceInfo> currentPiecesInfoList;
    // Holds at most one record for a given stat, piece and set flag. An entry lives from equipping
    // until the matching removal.
    std::vector<temporalStatValue> temporalStatValueList;
    // Searched by piece name, first match first, so of two templates with the same name the later
    // one has no effect.
    armorClothPieceTemplateData mainArmorClothPieceTemplateData;
    fullArmorClothTemplateData mainFullArmorClothTemplateData;
    Event<> eventOnOpenMenu;
    Event<> eventOnCloseMenu;
    Ref<inventoryManager> mainInventoryManager;
    Ref<inventoryQuickAccessSlotsSystem> mainInventoryQuickAccessSlotsSystem;
    Ref<menuPause> pauseManager;
    Ref<Transform> mainCameraTransform;
    Ref<Transform> mainCameraParent;
    Ref<Transform> playerTransform;
    Ref<headTrack> mainHeadTrack;
    Ref<characterAspectCustomizationUISystem> mainCharacterAspectCustomizationUISystem;
    Ref<characterCustomizationManager> mainCharacterCustomizationManager;
    Ref<playerInventoryCategoriesListManager> mainPlayerInventoryCategoriesListManager;
    Ref<remoteEventSystem> mainRemoteEventSystem;
    Ref<playerStatsSystem> mainPlayerStatsSystem;
    Ref<playerSkillsSystem> mainPlayerSkillsSystem;
    Ref<health> mainHealth;
    engine::TaskHandle menuCoroutine;
    Ref<Transform> originalCameraParent;
    Vector2 axisValues;
    float previousIdleID = -1;
    // A copy of the set last examined while equipping. It need not be the active set, nor even a
    // complete one; currentFullArmorClothActiveName tells which set is active.
    fullArmorClothTemplate currentFullArmorClothTemplate;
    bool previousKeepAllCharacterMeshesDisabledActiveValue = false;

    void start() override;

    // ---- Equipping ----
    bool equipObject(const std::string& objectName, const std::string& categoryName) {
        // The result is true when the piece's state was changed and its effects were considered,
        // and false when the change was refused or the component in charge is absent.
        return equipOrUnequipObject(true, objectName, categoryName);
    }
    bool unequipObject(const std::string& objectName, const std::string& categoryName) {
        return equipOrUnequipObject(false, objectName, categoryName);
    }
    // With state true the piece goes on, with false it comes off. Asking for a piece that is
    // already on applies no effects again, even when the call reports success.
    bool equipOrUnequipObject(bool state, const std::string& objectName,
                              const std::string& categoryName);
    // The manager's answer for a piece in an occupied body type (empty without a manager).
    std::vector<std::string> checkIfArmorPartCanBeEquippedOnSameBodyPart(
        const std::string& objectName);
    bool isCheckAvailableArmorClothQuickAccessSlotsWhenEquippingObjectsEnabled() const {
        return checkAvailableArmorClothQuickAccessSlotsWhenEquippingObjectsEnabled;
    }

    // ---- Effects ----
    void checkArmorClothPieceStatsValues(bool state, const std::string& objectName,
                                         bool checkArmorClothPieceResult,
                                         const std::string& categoryName);
    // Applies or undoes the piece's own effects; it does not look at the worn list, so the caller
    // has to make sure that the piece really changed state.
    void checkArmorClothPieceToUse(const std::string& objectName, bool state);
    // On equipping, call this after the piece has entered currentPiecesList, or the set it
    // completes would be found one piece short.
    void checkFullArmorClothState(const std::string& objectName, bool state);
    // The last argument marks amounts as belonging to a set and has to be the same when applying
    // and undoing, because the stat records are matched by it.
    void configureStats(bool state, const std::vector<armorClothStatsInfo>& list,
                        const std::string& objectName, bool isFullSetActive);
    // Adds a record when state is true and erases one when false; statValue is ignored when
    // erasing. The stat itself is not changed here, that is left to configureStats.
    void addOrRemoveTemporalStatValueList(bool state, const std::string& statName, float statValue,
                                          const std::string& objectName, bool isFullSetActive);
    // Gives -1 when there is no record.
    float getTemporalStatValue(const std::string& statName, const std::string& objectName,
                               bool isFullSetActive) const;

    // ---- Durability ----
    void initializeDurabilityValue(float newAmount, const std::string& objectName,
                                   int currentObjectIndex);
    float getDurabilityAmountStateOnObjectByName(const std::string& objectName) const;
    void updateDurabilityAmountStateOnAllObjects();
    void updateDurabilityAmountStateOnObjectByName(const std::string& objectName);
    void repairObjectFully(const std::string& objectName);
    void addOrRemoveDurabilityAmountToObjectByCategoryName(const std::string& categoryName,
                                                           float newAmount,
                                                           bool setAmountAsCurrentValue);

    // ---- Drops ----
    void dropArmorClothPieceByCategoryName(const std::string& categoryName);
    void dropArmorClothPieceByName(const std::string& pieceName);
    void setForceToDroppedObject(SceneObject* droppedObject);

    // ---- Customization mode ----
    void openOrCloseCustomizationMenu(bool state);
    // The table is a shared static object, so the caller must not delete it.
    const engine::MessageTable* messageTable() const override;
    // Registered by its name as a string in messageTable, so renaming the method does not rename
    // what scene data binds to.
    void inputSetRotationInputActive(bool state);
    void stopMenuCoroutineUpdate();
    void checkCameraViewToFirstOrThirdPerson(bool state);
    // One step of the mode's task: turns the character by the pointer, ends with the inventory.
    void updateMenu();

    // ---- Initial pieces ----
    void setInitialArmorClothList();

    // ---- Data setters and edit-time hooks ----
    void setNewArmorClothPieceTemplateData(const armorClothPieceTemplateData& data) {
        // Replaces the data without touching pieces already worn. Recorded stat amounts are still
        // undone as recorded: a piece that added 5 gives back 5, even if its new template says 8.
        // Effects without a record are undone from the new template.
        mainArmorClothPieceTemplateData = data;
    }
    void setNewFullArmorClothTemplateData(const fullArmorClothTemplateData& data) {
        // An active set is looked up by name in this data when one of its pieces comes off, so its
        // name has to be present in the new data for its effects to be undone.
        mainFullArmorClothTemplateData = data;
    }
    // These edit-time hooks have empty bodies; calling them at run time changes nothing.
    void checkCameraViewToFirstOrThirdPersonOnEditor(bool) {}
    void setKeepAllCharacterMeshesDisabledActiveStateOnEditor(bool) {}
    void setStoreDurabilityValuesOfPiecesEnabledValueOnEditor(bool) {}
    void updateComponent() {}

  private:
    void print(const std::string& message) const;
    void assignCustomizationComponents();
    bool inventoryCase() const { return useInventoryManager; }
    pieceInfo* recordOf(const std::string& objectName);
    void writeDurabilityBack(const pieceInfo& record);
    engine::Task menuTask();
    // The step is a member function without arguments, so a call that needs one has to be wrapped,
    // as hideMeshesInFirstPerson does with the value true.
    engine::Task afterDelay(float seconds, void (inventoryCharacterCustomizationSystem::*step)());
    void hideMeshesInFirstPerson() { checkCameraViewToFirstOrThirdPerson(true); }
};
