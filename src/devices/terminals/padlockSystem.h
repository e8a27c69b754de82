// A combination padlock with number wheels. While it is used the player turns the wheels by
// tapping, holding or swiping them, by the movement stick, the mouse wheel or digit keys; when
// the numbers read left to right equal `correctCode` the padlock opens, raises its unlock list,
// tells the device adapter to unlock what it guards and ends the use.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/core/audio/AudioElement.h"
#include "src/prelude.h"

namespace engine {
class Task;
}

class electronicDevice;
class examineObjectSystem;
class playerInputManager;
class padlockSystemPlayerManagement;

class padlockSystem : public engine::Behaviour {
  public:
    struct wheelInfo {
        std::string name;
        int currentNumber = 0;
        Ref<Transform> wheelTransform;
        bool wheelRotating = false;
    };

    std::string currentCodeOnWheels;
    std::string correctCode;
    float rotateWheelSpeed = 4;
    int numbersPerWheel = 10;
    float waitDelayAfterUnlock = 0;
    bool allowToUseKeyboard = false;
    bool useSwipeToRotateWheels = false;
    float minSwipeDist = 0;
    bool useSwipeAndClickForWheels = false;
    bool allowKeyboardControls = false;
    bool useMouseWheelToRotateActive = true;
    std::vector<wheelInfo> wheels;
    bool usingDevice = false;
    bool useEventsOnUnlock = false;
    Event<> eventOnUnlock;
    bool callEventsAfterActivateUnlock = false;
    Ref<SceneObject> resetButton;
    Ref<SceneObject> resolveButton;
    Ref<AudioClip> corretPassSound;
    Trelvik::Audio::AudioElement corretPassAudioElement;
    Ref<AudioClip> keyPressSound;
    Trelvik::Audio::AudioElement keyPressAudioElement;
    Ref<Transform> currentWheelMark;
    Vector3 currentWheelMarkOffset;
    Ref<AudioSource> audioSource;
    Ref<electronicDevice> deviceManager;
    Ref<examineObjectSystem> examineObjectManager;

    // ---- run-time state ----
    bool unlocked = false;
    float anglePerWheel = 0;
    bool touching = false;
    int currentWheelIndex = 0;
    int currentWheelRotationDirection = 1;
    bool resetingPadlock = false;
    bool pressingHorizontalRight = false;
    bool pressingHorizontalLeft = false;
    Ref<playerInputManager> playerInput;
    Ref<SceneObject> currentPlayer;
    Ref<padlockSystemPlayerManagement> currentPadlockSystemPlayerManagement;
    bool touchPlatform = false;
    Ref<SceneObject> currentCaptured;
    Vector2 swipeStartPos;
    Vector2 swipeFinalPos;

    void start() override;
    void update() override;

    void activatePadlock();
    void setNextNumber();
    void setPreviousNumber();
    void resetPadLock();
    void setCorrectCode();
    void checkNumber(int wheel, int wheelNumber);
    void checkNumberByKeyboard(int number);
    void setCurrentWheelIndex(int amount);
    void inputRotateWheel(bool directionUp);
    void checkRotateWheel(int direction, int wheel, int number);
    std::string getCurrentCodeOnWheels() const;
    void setLockedState(bool state);
    void checkStopUsingDevice();
    void changeExamineObjectState(bool state);
    // The wheel being touched or turned, or -1 (`currentWheelInfo`).
    int currentWheel() const { return currentWheelInfoIndex; }

    const engine::MessageTable* messageTable() const override;

  private:
    int currentWheelInfoIndex = -1;
    std::vector<engine::TaskHandle> wheelTasks;
    engine::TaskHandle stopUsingCoroutine;
    bool setUpDone = false;
    void setUp();
    void stepCurrentWheel(int direction);
    void setAll(const std::string& digits);
    engine::Task turnWheel(int direction, int wheel, int number);
    engine::Task stopUsingAfterDelay();
    void playSound(Trelvik::Audio::AudioElement& element);
};
