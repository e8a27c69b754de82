// The player's radial weapon selector: a wheel of slots, one per owned fire weapon, opened by
// holding its touch button or by an input action and steered by dragging a finger or the mouse
// away from where the press began. An arrow points at the finger; the slot nearest the arrow's
// tip is highlighted and selected (at once, or when the wheel closes). With dual weapons allowed
// a right-hand and a left-hand weapon can be chosen.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/core/audio/AudioElement.h"
#include "src/prelude.h"

class playerWeaponsManager;
class playerWeaponSystem;
class playerController;
class menuPause;
class timeBullet;
namespace engine {
class MessageTable;
class Task;
class Text;
class RawImage;
class RectTransform;
}  // namespace engine

class weaponListManager : public engine::Behaviour {
  public:
    // One slot of the wheel.
    struct weaponSlotInfo {
        std::string Name;
        bool slotActive = false;
        Ref<SceneObject> slot;
        Ref<playerWeaponSystem> weaponSystem;
        Ref<SceneObject> ammoAmountIcon;
        Ref<engine::Text> weaponAmmoText;
        Ref<engine::RawImage> weaponIcon;
        Ref<Texture> weaponTexture;
        Ref<SceneObject> currentWeaponSelectedIcon;
        // The part that is scaled when highlighted.
        Ref<Transform> slotCenter;
        engine::TaskHandle sizeCoroutine;
    };

    bool weaponListManagerEnabled = false;
    // Maximum tilt in degrees: y about the horizontal axis, x about the vertical one.
    Vector2 range{5, 3};
    float rotationHUDSpeed = 20;
    float timeToShowWeaponSlotsWheel = 1;
    int numberOfWeaponSlots = 8;
    bool useBlurUIPanel = true;
    bool drawSelectedWeapon = false;
    bool slowDownTimeWhenMenuActive = false;
    float timeScaleWhenMenuActive = 0;
    bool selectWeaponOnMenuClose = false;
    bool useSoundOnSlot = false;
    Ref<AudioClip> soundEffect;
    Trelvik::Audio::AudioElement soundEffectAudioElement;
    Ref<AudioSource> mainAudioSource;
    bool changeCurrentSlotSize = false;
    // Not read by the wheel.
    float changeCurrentSlotSpeed = 0;
    // The highlighted slot's scale, and the speed (units per second) of the scale change.
    float changeCurrentSlotMultiplier = 0;
    float distanceFromCenterToSelectWeapon = 10;
    bool playerCanMoveStatePausedOnMenuOpened = true;
    bool showDebugPrint = false;
    bool usedByAI = false;

    // ---- UI ----
    Ref<SceneObject> weaponSlotsMenu;
    Ref<SceneObject> weaponsListElement;
    Ref<Transform> weaponsSlotsWheel;
    Ref<engine::Text> currentWeaponNameText;
    Ref<SceneObject> completeWeaponsWheel;
    Ref<engine::RectTransform> slotArrow;
    Ref<Transform> slotArrowIcon;
    Ref<engine::RectTransform> rightHandWheelPosition;
    Ref<engine::RectTransform> leftHandWheelPosition;
    Ref<Transform> dualHandIcon;

    // ---- links ----
    Ref<Camera> mainCamera;
    Ref<menuPause> pauseManager;
    Ref<playerWeaponsManager> weaponsManager;
    Ref<playerController> playerControllerManager;
    Ref<timeBullet> timeBulletManager;

    // ---- run-time state ----
    bool selectingWeapon = false;
    bool usingDualWepaon = false;
    bool selectingRightWeapon = false;
    std::vector<weaponSlotInfo*> weaponSlotInfoList;
    int weaponSlotInfoListCount = 0;
    weaponSlotInfo* closestSlot = nullptr;
    weaponSlotInfo* previousClosestSlot = nullptr;
    weaponSlotInfo* closestRightSlot = nullptr;
    weaponSlotInfo* closestLeftSlot = nullptr;
    float screenWidth = 0;
    float screenHeight = 0;
    bool touchPlatform = false;
    bool touching = false;
    bool fingerPressingTouchPanel = false;
    Vector2 mRot;
    Quaternion mStart;
    int numberOfCurrentWeapons = 0;
    float anglePerSlot = 0;
    float currentAngle = 0;
    float lastTimeTouching = 0;
    bool isFirstWeaponSelected = false;
    Vector2 initialTouchPosition;
    Vector2 currentTouchPosition;
    // Radians.
    float currentArrowAngle = 0;
    float currentDistance = 0;

    void start() override;
    void update() override;
    const engine::MessageTable* messageTable() const override;

    void inputOpenOrCloseWeaponsWheel(bool openWeaponsWheel) {
        selectWeaponsSlots(openWeaponsWheel);
    }
    void inputOpenWeaponsWheel() { selectWeaponsSlots(true); }
    void inputCloseWeaponsWheel() { selectWeaponsSlots(false); }
    void selectWeaponsSlots(bool state);
    // Finger on (true) or off the wheel's touch button.
    void setTouchingMenuPanelState(bool state);
    void setRightOrLeftWeapon(bool state);
    void selectWeapon(weaponSlotInfo& slotInfo);
    void updateSlotsInfo();
    void udpateSlotsInfo() { updateSlotsInfo(); }
    void changeSlotSize(weaponSlotInfo& slotInfo, bool setRegularSize, float sizeMultiplier,
                        bool smoothSizeChange);
    bool canBeOpened() const;
    void playSound(Trelvik::Audio::AudioElement& sound);
    void setSelectingWeaponState(bool state) { usingDualWepaon = state; }
    void setUsedByAIState(bool state) { usedByAI = state; }
    void setWeaponListManagerEnabledState(bool state) { weaponListManagerEnabled = state; }
    void setWeaponListManagerEnabledStateFromEditor(bool state) {
        setWeaponListManagerEnabledState(state);
    }
    bool isSelectingWeapon() const { return selectingWeapon; }

  private:
    // The slots' records live on their slot components; the slot objects outlive none of them.
    std::vector<Ref<SceneObject>> slotObjects;
    bool pressTracked = false;
    bool startDone = false;
    // The finger moved away from the press point and steers the wheel.
    void steerWheel(Vector2 position);
    engine::Task slotSizeTask(weaponSlotInfo* slotInfo, Vector3 target);
    void setSlowMotion(bool state);
};
