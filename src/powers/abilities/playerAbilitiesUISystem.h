// The character's abilities HUD: the abilities wheel (a radial menu, or a grid, with one slot per
// ability, opened by its input action or a long press on the touch panel, in which the pointed
// slot's ability becomes current), the d-pad of quick-access ability icons (pressing a direction
// makes its ability current and presses it), the cool-down and time-limit displays on the icons,
// and the copy of the powers' energy bar.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/core/audio/AudioElement.h"
#include "src/prelude.h"

// The members below hold these types through references, pointers or function signatures, so
// declarations are enough, and files that include this header need not include theirs.
class menuPause;
class playerAbilitiesSystem;
class playerController;
class playerInputManager;
class timeBullet;
namespace engine {
class Image;
class MessageTable;
class RawImage;
class RectTransform;
class Slider;
class Task;
class Text;
}  // namespace engine

// Settings and scene references are public fields, and the run-time state sits beside them. The
// input methods are also reachable by message name through messageTable, so changing a signature
// affects those senders as well as direct callers.
class playerAbilitiesUISystem : public engine::Behaviour {
  public:
    enum class dpadDirection { up = 0, down = 1, left = 2, right = 3 };

    // One quick-access icon together with its running displays. The cool-down and the time limit
    // have separate handles, so one can be stopped without the other.
    struct dpadIconInfo {
        std::string Name;
        std::string abilityName;
        Ref<engine::Image> icon;
        Ref<engine::RawImage> backgroundIcon;
        Ref<SceneObject> iconActiveGameObject;
        Ref<SceneObject> limitTextGameObject;
        Ref<engine::Text> limitText;
        Ref<SceneObject> dpadIconGameObject;
        dpadDirection currentDpadDirection = dpadDirection::up;
        bool iconActive = false;
        int abilitySlotIndex = 0;
        bool dpadIconAssigned = false;
        int dpadAbilityIndex = 0;
        bool setInitialAbilityIndex = false;
        int initialAbilityIndex = 0;
        engine::TaskHandle coolDownCoroutine;
        engine::TaskHandle limitCoroutine;
    };

    // The record of one slot, kept inside the slot's abilitySlotElement component and pointed to
    // from abilitySlotInfoList. start fills in the slot, the name, the description and the index;
    // the other references are used as they come with the copied slot and may be empty.
    struct abilitySlotInfo {
        std::string Name;
        std::string abilityDescription;
        // True while the last layout shows the slot; updateSlotsInfo clears it on all slots before
        // setting it again.
        bool slotActive = false;
        Ref<SceneObject> slot;
        Ref<engine::RectTransform> slotRectTransform;
        // Position in the ability system's list, not on the ring: if abilities 0, 2 and 5 are
        // shown, they may stand at 0, 120 and 240 degrees but keep these indices.
        int abilityIndex = 0;
        bool slotVisible = true;
        Ref<engine::RawImage> abilityIcon;
        Ref<SceneObject> currentAbilitySelectedIcon;
        // Scaled and moved by the layout according to how many slots are shown, whereas innerSlot
        // is scaled by changeSlotSize. Two transforms keep one from overwriting the other.
        Ref<engine::RectTransform> slotCenter;
        Ref<Transform> innerSlot;
        // Handle of the gradual size change, kept so that changeSlotSize can stop it before
        // starting another.
        engine::TaskHandle sizeCoroutine;
        dpadDirection currentDpadDirection = dpadDirection::up;
        Ref<SceneObject> dpadIcon;
        Ref<SceneObject> upDpadIcon;
        Ref<SceneObject> downDpadIcon;
        Ref<SceneObject> leftDpadIcon;
        Ref<SceneObject> rightDpadIcon;
    };

    // ---- wheel settings ----
    bool openMenuEnabled = true;
    // Cleared by start when the ability system is missing or disabled, after which requests to
    // open the menu are refused.
    bool abilityListManagerEnabled = false;
    int numberOfAbilitySlots = 8;
    // When set, closing the menu makes the slot in closestSlot the current ability.
    bool selectAbilityOnMenuClose = false;
    float timeToShowAbilitySlotsWheel = 1;
    bool useBlurUIPanel = true;
    bool slowDownTimeWhenMenuActive = false;
    // Passed to the slow-motion component while the menu is open, if slowDownTimeWhenMenuActive is
    // set; closing passes 1 instead.
    float timeScaleWhenMenuActive = 0;
    Vector2 abilityWheelMenuRotationRange{5, 3};
    float rotationHUDSpeed = 20;
    // Chooses which count of abilities divides the circle into angles; the test applied to each
    // slot during layout does not read it.
    bool showOnlyEnabledAbilitySlots = false;
    bool changeCurrentSlotSize = false;
    // slotSizeTask multiplies this by the frame time, so there it is a speed: at 4, a frame of
    // 0.02 seconds moves the scale by at most 0.08.
    float changeCurrentSlotMultiplier = 0;
    float distanceFromCenterToSelectAbility = 10;
    bool useSlotsChangeScale = false;
    // Below this number of shown slots the centres keep full size and sit at their origin; from it
    // upwards they shrink and move outwards.
    int numberOfSlotsToChangeScale = 0;
    // A divisor, not a factor: a larger value shrinks the slots less. 0 turns the shrinking off.
    float slotScale = 0;
    float minSlotScale = 0.3f;
    // Also a divisor: a larger value pushes the slots out less. 0 places them at the full
    // wheelRadius.
    float slotHeightOffset = 0;
    float wheelRadius = 880;
    // Read by start to pick the template and parent of the slots. Changing it later does not
    // rebuild them.
    bool useWheelMenu = true;
    bool useSoundOnSlot = false;
    Ref<AudioClip> soundEffect;
    Ref<AudioSource> mainAudioSource;
    // start gives it the clip from soundEffect, replacing one set here, and the source from
    // mainAudioSource if there is one.
    Trelvik::Audio::AudioElement soundEffectAudioElement;
    bool playerCanMoveStatePausedOnMenuOpened = true;
    // Has to be set before start runs to keep the slots from being built; setting it later does
    // not remove them.
    bool usedByAI = false;
    Event<> eventOnOpenAbilitiesWheel;
    Event<> eventOnCloseAbilitiesWheel;
    bool showDebugPrint = false;

    // ---- d-pad settings ----
    bool useDpadPanel = true;
    // Holds the records by value, while the display tasks take a pointer to a record. Growing or
    // reordering the list while a display runs would leave its pointer dangling.
    std::vector<dpadIconInfo> dpadIconInfoList;
    bool useCurrentAbilityIcon = false;
    // A separate record outside dpadIconInfoList. selectAbility refreshes it when both
    // useDpadPanel and useCurrentAbilityIcon are set.
    dpadIconInfo currentAbilityIcon;
    Ref<engine::Text> currentAbilityInputText;
    std::string abilityInputName;
    Event<> eventOnAbilitiesAssignedOnDpad;
    Event<> eventOnAbilitiesNotAssignedOnDpad;
    Ref<SceneObject> dpadPanel;
    Ref<engine::Slider> mainEnerySlider;
    Ref<engine::Slider> abilitiesEnergySlider;

    // ---- scene references ----
    Ref<SceneObject> abilitySlotsMenu;
    Ref<SceneObject> wheelAbilityListElement;
    Ref<Transform> abilitySlotsWheel;
    Ref<engine::Text> currentAbilityNameText;
    Ref<engine::Text> abilityDescriptionText;
    Ref<SceneObject> completeAbilityWheel;
    Ref<engine::RectTransform> completeAbilityWheelRectTransform;
    Ref<SceneObject> slotArrow;
    Ref<Transform> slotArrowIcon;
    Ref<engine::RectTransform> slotArrowRectTransform;
    Ref<SceneObject> wheelBackground;
    Ref<Transform> slotsGridTransformParent;
    Ref<SceneObject> slotsGridPanelGameObject;
    Ref<SceneObject> gridAbilityListElement;
    Ref<SceneObject> slotsGridBackground;
    Ref<menuPause> pauseManager;
    Ref<playerAbilitiesSystem> mainPlayerAbilitiesSystem;
    Ref<playerController> playerControllerManager;
    Ref<timeBullet> timeBulletManager;
    Ref<playerInputManager> playerInput;

    // ---- run-time state ----
    bool selectingAbility = false;
    // Points to records owned by the slots' components, so nothing may be deleted through it.
    std::vector<abilitySlotInfo*> abilitySlotInfoList;
    // The slot being pointed at, or null. It is reset at the end of each completed opening and
    // closing.
    abilitySlotInfo* closestSlot = nullptr;
    abilitySlotInfo* previousClosestSlot = nullptr;
    bool touchPlatform = false;
    bool touching = false;
    bool fingerPressingTouchPanel = false;
    float lastTimeTouching = 0;
    Vector2 initialTouchPosition;
    Vector2 currentTouchPosition;
    float currentArrowAngle = 0;
    float currentDistance = 0;
    float screenWidth = 0;
    float screenHeight = 0;
    Vector2 mRot;
    // The wheel's local rotation as start found it; identity if there is no wheel.
    Quaternion mStart = Quaternion::identity();
    int numberOfCurrentAbilities = 0;
    float anglePerSlot = 0;
    float currentAngle = 0;
    bool isFirstAbilitySelected = false;
    // -1 while no ability is pressed; another value keeps selectAbilitySlots from acting.
    int currentAbilityPressedIndex = -1;
    bool inputPaused = false;
    bool pauseCheckUsingDeviceOnAbilityInput = false;
    bool touchPressHoldActive = false;
    bool dpadInitialized = false;
    bool dpadDirectionsAssigned = false;
    bool currentAbilityIconChecked = false;
    bool dpadEventsChecked = false;
    bool dpadEventsInitialized = false;

    void start() override;
    void update() override;
    const engine::MessageTable* messageTable() const override;

    // ---- the wheel ----
    void inputOpenOrCloseAbilityWheel(bool openAbilityWheel);
    // The pair below makes a held press: pressing asks for the menu, releasing asks to close it,
    // and both go through the same checks.
    void inputStartToPressAbilityWheelPanel() { inputOpenOrCloseAbilityWheel(true); }
    void inputStopToPressAbilityWheelPanel() { inputOpenOrCloseAbilityWheel(false); }
    void selectAbilitySlots(bool state);
    bool canBeOpened();
    // May close the menu when no slot qualifies, so a caller that relies on it being open has to
    // test selectingAbility again afterwards.
    void updateSlotsInfo();
    // Forwards to the method above, so callers using either spelling get the same layout.
    void udpateSlotsInfo() { updateSlotsInfo(); }
    void selectAbility(abilitySlotInfo& slot);
    void selectAbilityByName(const std::string& abilityName);
    void changeSlotSize(abilitySlotInfo& slotInfo, bool setRegularSize, float sizeMultiplier,
                        bool smoothSizeChange);
    void updateAbilityText(const std::string& abilityName, const std::string& abilityDescription);
    void playSound(Trelvik::Audio::AudioElement& sound);
    void enableOrDisableExtraElementsOnAbilitiesUI(bool state);
    void setTouchingMenuPanelState(bool state);
    bool isUseWheelMenuActive() const { return useWheelMenu; }
    bool isSelectingAbilityActive() const { return selectingAbility; }
    void setOpenMenuEnabled(bool state) { openMenuEnabled = state; }
    // Does not close an open menu; it makes later requests through the input methods be dropped.
    void setInputPausedState(bool state) { inputPaused = state; }
    bool canUseInput() const;
    bool playerIsBusy() const;
    void setUsedByAIState(bool state) { usedByAI = state; }
    // Takes effect at the next updateSlotsInfo, as no layout is triggered here.
    void setNumberOfAbilitySlotsValue(int value) { numberOfAbilitySlots = value; }
    void updateNumberOfAbilitySlotsWithAbilitiesAmount();
    void setPauseCheckUsingDeviceOnAbilityInputState(bool state) {
        pauseCheckUsingDeviceOnAbilityInput = state;
    }
    void togglePauseCheckUsingDeviceOnAbilityInputState() {
        pauseCheckUsingDeviceOnAbilityInput = !pauseCheckUsingDeviceOnAbilityInput;
    }
    // Returns the live list, not a copy, and the records behind its pointers can be changed by the
    // caller.
    const std::vector<abilitySlotInfo*>& getAbilitySlotInfoList() const {
        return abilitySlotInfoList;
    }
    // Returns -1 when the name is unknown or there is no ability system, so check the result
    // before indexing with it.
    int getAbilityIndexByName(const std::string& abilityName) const;

    // ---- the d-pad ----
    void inputUseDpadDirectionPressDown(int dpadIndex);
    void inputUseDpadDirectionPressHold();
    void inputUseDpadDirectionPressUp();
    void inputTouchPressDown(int dpadIndex);
    void inputTouchPressUp();
    void updateDpadIconsOnAbilitiesDeactivated();
    void setCurrentAbilityIconAssignedByName(const std::string& abilityName);
    void checkIfAssignActivatedAbilitiesToFreeDpadSlots(const std::string& currentAbilityName,
                                                        int abilityIndexToCheck,
                                                        bool addingAbilityToWheel);
    void activateAbilityCoolDown(const std::string& abilityName);
    void activateAbilityLimit(const std::string& abilityName);
    void resetCurrentAbilityPressedIndexByName(const std::string& abilityName);
    void updateEnergySlider();
    void setUseDpadPanelState(bool state);
    void setDpadIconsInfo();
    void setDpadIconInfo(dpadIconInfo& info, int abilityIndex);
    void updateCurrentAbilityInputText();
    void checkEventsOnAbilitiesAssignedOnDpad(bool state);
    void updateDpadIconsOnWheelMenu();
    int getDpadIconInfoListIndexByAbilityIndex(int abilityIndex) const;
    int getDpadIconInfoListIndexByAbilityName(const std::string& abilityName) const;
    void stopActivateAbilityLimit(dpadIconInfo& info);
    void enableOrDisableDpadPanel(bool state);

    // The limit text's number: one decimal, no leading zero below 1 (0.4 shows as ".4").
    static std::string formatLimitTime(float seconds);

  private:
    // Set as the last step of start, so it stays false after each of the early returns there.
    bool startDone = false;
    bool debug() const { return showDebugPrint; }
    void log(const std::string& line) const;
    void handlePointers();
    void pointWheel();
    void pointGrid();
    void onSlotPointed();
    void checkCurrentAbilityIcon();
    bool menuHubPaused() const;
    void setSlowMotion(bool state);
    engine::Task slotSizeTask(abilitySlotInfo* slotInfo, Vector3 target);
    // The name is taken by value because a coroutine outlives the call that starts it; a reference
    // could point to a string that is gone by the next frame. The record is a plain pointer and
    // has to outlive the task.
    engine::Task coolDownDisplayTask(dpadIconInfo* info, std::string abilityName);
    engine::Task limitDisplayTask(dpadIconInfo* info, std::string abilityName);
    // An ordinary function, so a reference to the name is enough here; the task it is meant for
    // takes its own copy.
    void startCoolDownDisplay(dpadIconInfo& info, const std::string& abilityName);
    void startLimitDisplay(dpadIconInfo& info, const std::string& abilityName);
    void pressDpadAbility(int dpadIndex);
};
