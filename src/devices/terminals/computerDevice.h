// A computer whose screen shows a password field and an on-screen keyboard. While it is used,
// keys tapped on the screen or typed on a keyboard build a text; Enter compares it with `code`.
// The right password unlocks the computer and tells the device adapter to unlock what it
// controls; the screen fades to `unlockedColor` and can switch to its unlocked content. A USB
// item (or any callback list) can unlock it without typing.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "src/core/audio/AudioElement.h"
#include "src/prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class electronicDevice;
class inputManager;
class usingDevicesSystem;

class computerDevice : public engine::Behaviour {
  public:
    bool locked = false;
    std::string code;
    Color unlockedColor = Color(0, 1, 0, 1);
    int numberLetterToStartToMovePasswordText = 0;
    float passwordTextMoveDistacePerLetter = 0;
    bool allowToUseKeyboard = false;
    bool disableUseDeviceActionButton = false;
    Ref<AudioClip> wrongPassSound;
    Trelvik::Audio::AudioElement wrongPassAudioElement;
    Ref<AudioClip> corretPassSound;
    Trelvik::Audio::AudioElement corretPassAudioElement;
    Ref<AudioClip> keyPressSound;
    Trelvik::Audio::AudioElement keyPressAudioElement;
    std::vector<std::string> allowedKeysList;
    std::string passwordText = "Password";
    std::string unlockedText = "Unlocked";
    std::string leftShiftKey = "leftshift";
    std::string numberKey = "alpha";
    std::string spaceKey = "space";
    std::string deleteKey = "delete";
    std::string backSpaceKey = "backspace";
    std::string enterKey = "enter";
    std::string returnKey = "return";
    std::string capsLockKey = "capslock";
    bool showDebugPrint = false;
    bool printKeysPressed = false;
    bool usingDevice = false;
    std::vector<Ref<engine::Image>> keysList;
    bool useEventOnComputerUnlocked = false;
    Event<> eventOnComputerUnlocked;
    Ref<SceneObject> keyboard;
    Ref<engine::Text> currentCode;
    Ref<engine::Text> stateText;
    Ref<SceneObject> computerLockedContent;
    Ref<SceneObject> computerUnlockedContent;
    Ref<engine::Image> wallPaper;
    Ref<AudioSource> audioSource;
    Ref<electronicDevice> deviceManager;
    Ref<::inputManager> input;

    // ---- run-time state ----
    int totalKeysPressed = 0;
    bool changeScreen = false;
    bool unlocked = false;
    bool changedColor = false;
    bool letterAdded = false;
    Vector3 originalCurrentCodePosition;
    bool capsLockActivated = false;
    Ref<SceneObject> currentPlayer;
    Ref<usingDevicesSystem> usingDevicesManager;
    float lastTimeComputerActive = 0;
    bool touchPlatform = false;

    void start() override;
    void update() override;

    void activateComputer();
    void checkKeyPressed(const std::string& keyPressed);
    void unlockComputer() { changeScreen = true; }
    void unlockComputerWithUsb();
    void playSound(Trelvik::Audio::AudioElement& element);

    const engine::MessageTable* messageTable() const override;

  private:
    void unlock();
    void submit();
};
