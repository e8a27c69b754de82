// The player's power wheel and slot editor. The wheel is a ring of slots, each showing an
// assigned power; a pointer moved away from where it started turns an arrow from the screen
// centre and the slot nearest the arrow's tip becomes the candidate, selected at once or when the
// wheel closes. The slot editor shows the wheel plus the list of every power the character has:
// a power dragged from the list onto a slot is assigned there, one dragged between slots moves,
// one dragged off the wheel leaves it. The records live on the powers component; a slot points
// at the record it shows.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/core/audio/AudioElement.h"
#include "src/powers/energyPowers/otherPowers.h"
#include "src/prelude.h"

class menuPause;
class playerController;
class timeBullet;
namespace engine {
class MessageTable;
class Task;
class Text;
class RawImage;
class RectTransform;
class Scrollbar;
}  // namespace engine

class powersListManager : public engine::Behaviour {
  public:
    // One slot of the wheel or one element of the power list.
    struct powerSlotInfo {
        std::string Name;
        bool slotWithPowerAssigned = false;
        bool slotActive = false;
        Ref<SceneObject> slot;
        Ref<SceneObject> powerIconSlot;
        // The record shown: one of the powers component's records, or an empty record of the
        // slot's own after a power was taken out of it.
        otherPowers::Powers* powerInfo = nullptr;
        std::shared_ptr<otherPowers::Powers> emptyPowerInfo;
        Ref<Transform> powerNumberKeyIcon;
        int numberKey = 0;
        Ref<engine::Text> powerNumberKeyText;
        Ref<engine::RawImage> powerIcon;
        Ref<Texture> powerTexture;
        Ref<SceneObject> currentPowerSelectedIcon;
        Ref<Transform> slotCenter;
        engine::TaskHandle sizeCoroutine;
    };

    bool powerListManagerEnabled = false;
    // Tilt toward the pointer in degrees: x about the vertical axis, y about the horizontal one.
    Vector2 range{5, 3};
    float rotationHUDSpeed = 20;
    float doubleTapTime = 0.5f;
    float holdTapTime = 0.7f;
    int numberOfPowerSlots = 8;
    bool adjustSlotNumberToAmountOfPowers = false;
    bool useBlurUIPanel = true;
    bool slowDownTimeWhenMenuActive = false;
    float timeScaleWhenMenuActive = 0;
    bool selectPowerOnMenuClose = false;
    bool useSoundOnSlot = false;
    Ref<AudioClip> soundEffect;
    Trelvik::Audio::AudioElement soundEffectAudioElement;
    bool changeCurrentSlotSize = false;
    // The candidate's scale, and the speed (scale units per second) of the smooth change.
    float changeCurrentSlotMultiplier = 0;
    // Not read by the wheel.
    float changeCurrentSlotSpeed = 0;
    float distanceFromCenterToSelectPower = 10;
    bool showDebugPrint = false;
    bool playerCanMoveStatePausedOnMenuOpened = true;
    bool usedByAI = false;

    // ---- UI ----
    Ref<SceneObject> powersSlotsMenu;
    Ref<Transform> powersListContent;
    Ref<SceneObject> powersListElement;
    Ref<Transform> powersSlotsWheel;
    Ref<SceneObject> powerListWheelElement;
    Ref<SceneObject> completePowersWheel;
    Ref<SceneObject> completePowersList;
    Ref<engine::Text> currentPowerNameText;
    Ref<engine::RectTransform> slotArrow;
    Ref<Transform> slotArrowIcon;
    Ref<engine::Scrollbar> powerListScrollBar;
    Ref<AudioSource> mainAudioSource;

    // ---- links ----
    Ref<menuPause> pauseManager;
    Ref<playerController> playerControllerManager;
    Ref<otherPowers> powersManager;
    Ref<timeBullet> timeBulletManager;

    // ---- run-time state ----
    bool editingPowers = false;
    bool selectingPower = false;
    bool touching = false;
    bool touchingScreenCenter = false;
    bool fingerPressingTouchPanel = false;
    std::vector<powerSlotInfo*> powerSlotInfoList;
    std::vector<powerSlotInfo> powersListElements;
    // List elements shown, counted up and down as powers are enabled and disabled.
    int numberOfEnabledPowers = 0;
    int numberOfCurrentPowers = 0;
    float anglePerSlot = 0;
    float currentAngle = 0;
    powerSlotInfo* closestSlot = nullptr;
    powerSlotInfo* previousClosestSlot = nullptr;
    bool isFirstPowerSelected = false;
    Vector2 initialTouchPosition;
    Vector2 currentTouchPosition;
    // Radians.
    float currentArrowAngle = 0;
    float lastTimeTouching = 0;
    float lastButtonTime = 0;
    int tapCount = 0;
    Vector2 mRot;
    Quaternion mStart;
    // The drag of the slot editor.
    Ref<SceneObject> buttonToMove;
    Ref<engine::RectTransform> buttonToMoveRectTransform;
    powerSlotInfo* slotSelected = nullptr;
    powerSlotInfo* slotFound = nullptr;
    Ref<SceneObject> currentPowerSlotSelected;
    Ref<SceneObject> currentPowerSlotFound;
    otherPowers::Powers* previousPower = nullptr;
    bool slotDraggedFromWheel = false;
    bool slotDroppedOnWheel = false;
    float screenWidth = 0;
    float screenHeight = 0;
    bool touchPlatform = false;
    bool initializingPowerSlots = true;

    void start() override;
    void update() override;
    const engine::MessageTable* messageTable() const override;

    // Open or close the wheel, and the slot editor; the two screens exclude each other.
    void selectPowersSlots();
    void editPowersSlots();
    void inputOpenOrClosePowersWheel(bool openPowersWheel);
    void inputEditPowerSlots();
    // The touch panel pressed (true) or released: a double tap toggles the slot editor, a hold
    // opens the wheel.
    void setTouchingMenuPanelState(bool state);
    bool canBeOpened() const;
    void closePowerListManagerMenus();
    void updateSlotsInfo(bool isEditingPowers);
    void assignPowerToSlot(otherPowers::Powers& currentPowerToAssign, powerSlotInfo& powerSlotToUse,
                           bool slotWithPowerAssigned);
    void updateCurrentSelectedPowerSlotIcon(const otherPowers::Powers& currentPowerOnPowersManager);
    void selectPower(powerSlotInfo& slotInfo);
    void changeSlotSize(powerSlotInfo& slotInfo, bool setRegularSize, float sizeMultiplier,
                        bool smoothSizeChange);
    void playSound(Trelvik::Audio::AudioElement& sound);

    // Shows or hides every list element whose object has the power's name.
    void enableOrDisablePowerSlot(const std::string& powerName, bool state);
    // Index of the first enabled power with that number key on the powers component, else -1.
    int getPowerByNumberKeyIndex(int numberKeyToSearch) const;
    // True when some slot shows the power of that name.
    bool checkDuplicatedSlot(const std::string& powerName) const;
    bool isEditingPowers() const { return editingPowers; }
    void setUsedByAIState(bool state) { usedByAI = state; }
    void setPowerListManagerEnabledState(bool state) { powerListManagerEnabled = state; }
    void setPowerListManagerEnabledStateFromEditor(bool state) {
        setPowerListManagerEnabledState(state);
    }
    void updateComponent() {}

  private:
    bool startDone = false;
    // The power shown as current on the powers component, or an empty record.
    otherPowers::Powers currentPowerOrEmpty() const;
    void setPowerIcon(powerSlotInfo& slot, const otherPowers::Powers& power);
    void setNumberText(powerSlotInfo& slot, const std::string& text);
    void steerWheel();
    void pickUpIcon();
    void dropIcon();
    void destroyDragIcon();
    void setSlowMotion(bool state);
    engine::Task slotSizeTask(powerSlotInfo* slotInfo, Vector3 target);
};
