// A wall terminal with a numeric keypad on a screen in the world. While it is used the player
// taps or clicks the digit keys, or types digits; a complete entry equal to `code` unlocks the
// terminal (or, when allowed, locks it again) and tells the device adapter to unlock what it
// guards. A button on the screen can open a hacking panel instead.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "engine/math/color.h"
#include "src/core/audio/AudioElement.h"
#include "src/prelude.h"

namespace engine {
class Task;
class Image;
class Text;
class Scrollbar;
class RectTransform;
}  // namespace engine

class electronicDevice;
class hackTerminal;
class gameManager;

class accessTerminal : public engine::Behaviour {
  public:
    std::string code;
    LayerMask layer = LayerMask(~0);
    Color unlockedColor = Color(0, 1, 0, 1);
    Color lockedColor = Color(1, 0, 0, 1);
    bool allowToUseKeyboard = false;
    bool useMoveCameraToDevice = false;
    bool unlockThisTerminal = false;
    bool disableCodeScreenAfterUnlock = false;
    float waitDelayAfterUnlock = 0;
    bool setLockedStateTextEnabled = true;
    bool allowToToggleLockedState = false;
    std::string backgroundPanelName = "terminal";
    std::string unlockedStateString = "Unlocked";
    std::string lockedStateString = "Locked";
    Ref<AudioClip> wrongPassSound;
    Trelvik::Audio::AudioElement wrongPassAudioElement;
    Ref<AudioClip> corretPassSound;
    Trelvik::Audio::AudioElement corretPassAudioElement;
    Ref<AudioClip> keyPressSound;
    Trelvik::Audio::AudioElement keyPressAudioElement;
    bool useEventOnDeviceUnlocked = false;
    Event<> eventOnDeviceUnlocked;
    bool useEventOnDeviceLocked = false;
    Event<> eventOnDeviceLocked;
    bool usingDevice = false;
    bool unlocked = false;
    bool locked = false;
    Ref<Transform> pointer;
    Ref<SceneObject> keys;
    Ref<engine::Text> currectCode;
    Ref<engine::Text> stateText;
    Ref<engine::Image> wallPaper;
    Ref<SceneObject> hackPanel;
    Ref<SceneObject> hackActiveButton;
    Ref<SceneObject> codeScreen;
    Ref<SceneObject> unlockedScreen;
    Ref<AudioSource> audioSource;
    Ref<electronicDevice> deviceManager;
    Ref<hackTerminal> hackTerminalManager;
    Ref<gameManager> mainGameManager;

    // ---- run-time state ----
    std::vector<Ref<engine::Image>> keysList;
    int totalKeysPressed = 0;
    int length = 0;
    bool changedColor = false;
    bool checkPressedButton = false;
    bool touchPlatform = false;
    bool hackingTerminal = false;
    bool keysInitialized = false;
    Ref<SceneObject> currentPlayer;
    Ref<Camera> mainCamera;
    Ref<SceneObject> currentCaptured;
    std::string enteredCode;  // the digits entered so far, as `currectCode` shows them

    void start() override;

    void activateTerminal();
    void enableTerminal();
    void disableTerminal();
    void getCurrentUser();
    void stopUpdateCoroutine();
    void pressButtonOnScreen() { checkPressedButton = true; }
    void setLockedState(bool state);
    void setLockState(engine::Scrollbar* lockSwitch);
    void unlockAccessTerminal();
    void showPasswordOnHackPanel();
    void activateHackButton();
    void setNewCode(const std::string& newCode);
    // One digit (or a whole code at once) entered on the keypad.
    void enterDigit(const std::string& digits);

    const engine::MessageTable* messageTable() const override;

  private:
    engine::TaskHandle mainCoroutine;
    engine::TaskHandle waitAfterUnlockCoroutine;
    bool setUpDone = false;
    void setUp();
    void initializeKeys();
    void startRefresh();
    engine::Task refreshTask();
    void refresh();
    void press(SceneObject& element);
    engine::Task waitAfterUnlock();
    void playSound(Trelvik::Audio::AudioElement& element);
};
