#include "src/devices/terminals/computerDevice.h"

#include <algorithm>
#include <cctype>

#include "engine/audio/audioSource.h"
#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/uiRaycaster.h"
#include "src/core/audio/AudioPlayer.h"
#include "src/devices/electronicDevice.h"
#include "src/devices/terminals/deviceScreenColors.h"
#include "src/devices/terminals/deviceScreenTouches.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/inputManager.h"
#include "src/input/touch/touchJoystick.h"

namespace {

std::string lowered(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string raised(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

}  // namespace

void computerDevice::start() {
    // A screen shown only while the computer is used is hidden now: its keys count all the same.
    if (keyboard)
        for (engine::Image* key : keyboard->getComponentsInChildren<engine::Image>(true))
            keysList.push_back(key);
    touchPlatform = touchJoystick::checkTouchPlatform();
    if (!locked) {
        if (computerLockedContent) computerLockedContent->setActive(false);
        if (computerUnlockedContent) computerUnlockedContent->setActive(true);
    }
    if (!audioSource) audioSource = getComponent<AudioSource>();
    auto wire = [&](Trelvik::Audio::AudioElement& element, const Ref<AudioClip>& clip) {
        if (audioSource) element.audioSource = audioSource;
        if (clip) element.clip = clip;
    };
    wire(wrongPassAudioElement, wrongPassSound);
    wire(corretPassAudioElement, corretPassSound);
    wire(keyPressAudioElement, keyPressSound);
    deviceManager = getComponent<electronicDevice>();
    if (!input) input = inputManager::Instance();
    if (currentCode) originalCurrentCodePosition = currentCode->transform().localPosition();
}

void computerDevice::activateComputer() {
    usingDevice = !usingDevice;
    if (showDebugPrint)
        Debug::log(std::string("Setting using computer state ") + (usingDevice ? "True" : "False"));
    if (disableUseDeviceActionButton) {
        if (!currentPlayer && deviceManager) {
            currentPlayer = deviceManager->getCurrentPlayer();
            if (currentPlayer)
                usingDevicesManager = currentPlayer->getComponent<usingDevicesSystem>();
        }
        if (usingDevicesSystem* user = usingDevicesManager.get())
            user->setUseDeviceButtonEnabledState(!usingDevice);
    }
    if (usingDevice) lastTimeComputerActive = Time::time();
}

void computerDevice::update() {
    if (unlocked) {
        if (!changedColor) {
            bool arrived = true;
            if (wallPaper)
                arrived =
                    deviceScreenColors::fadeToward(wallPaper->color, unlockedColor) && arrived;
            if (stateText)
                arrived =
                    deviceScreenColors::fadeToward(stateText->color, unlockedColor) && arrived;
            if (arrived) changedColor = true;
        } else if (changeScreen) {
            if (computerLockedContent) computerLockedContent->setActive(false);
            if (computerUnlockedContent) computerUnlockedContent->setActive(true);
            changeScreen = false;
        }
        return;
    }
    if (usingDevice && locked) {
        for (const engine::Touch& touch : deviceScreenTouches::current(touchPlatform)) {
            if (touch.phase != engine::TouchPhase::Began) continue;
            std::vector<engine::RaycastResult> hits;
            engine::UiRaycaster::raycastAll(touch.position, hits);
            for (const engine::RaycastResult& hit : hits) {
                SceneObject* element = hit.gameObject.get();
                if (!element) continue;
                auto* image = element->getComponent<engine::Image>();
                if (!image) continue;
                for (const Ref<engine::Image>& key : keysList)
                    if (key.get() == image) {
                        checkKeyPressed(element->name());
                        break;
                    }
                if (unlocked) return;
            }
        }
    }
    // Physical keys count from 0.3 s after the use started, so the use key itself types nothing.
    if (allowToUseKeyboard && usingDevice && locked && input &&
        Time::time() > lastTimeComputerActive + 0.3f) {
        const std::string pressed =
            input->getKeyPressed(inputManager::buttonType::getKeyDown, false);
        if (!pressed.empty()) checkKeyPressed(pressed);
        const std::string released =
            input->getKeyPressed(inputManager::buttonType::getKeyUp, false);
        if (lowered(released) == leftShiftKey) capsLockActivated = !capsLockActivated;
    }
}

void computerDevice::checkKeyPressed(const std::string& keyPressed) {
    std::string key = lowered(keyPressed);
    if (std::find(allowedKeysList.begin(), allowedKeysList.end(), key) == allowedKeysList.end())
        return;
    letterAdded = true;
    if (printKeysPressed && showDebugPrint) Debug::log(key);
    if (totalKeysPressed == 0 && currentCode) currentCode->text.clear();
    std::string field = currentCode ? currentCode->text : std::string();
    if (key.find(numberKey) != std::string::npos && !key.empty()) key = key.substr(key.size() - 1);
    if (key == spaceKey) {
        field += " ";
    } else if (key == deleteKey || key == backSpaceKey) {
        if (!field.empty()) {
            field.pop_back();
            letterAdded = false;
        }
    } else if (key == enterKey || key == returnKey) {
        submit();
        return;
    } else if (key == capsLockKey || key == leftShiftKey) {
        capsLockActivated = !capsLockActivated;
        return;
    } else {
        field += capsLockActivated ? raised(key) : key;
    }
    if (currentCode) currentCode->text = field;
    totalKeysPressed = static_cast<int>(field.size());
    playSound(keyPressAudioElement);
    if (totalKeysPressed > numberLetterToStartToMovePasswordText && currentCode) {
        Vector3 position = currentCode->transform().localPosition();
        position.x +=
            letterAdded ? -passwordTextMoveDistacePerLetter : passwordTextMoveDistacePerLetter;
        currentCode->transform().setLocalPosition(position);
    }
}

void computerDevice::submit() {
    const std::string field = currentCode ? currentCode->text : std::string();
    if (field == code && currentCode) {
        unlock();
        return;
    }
    playSound(wrongPassAudioElement);
    if (currentCode) {
        currentCode->text = passwordText;
        currentCode->transform().setLocalPosition(originalCurrentCodePosition);
    }
    totalKeysPressed = 0;
}

void computerDevice::unlockComputerWithUsb() {
    changeScreen = true;
    unlock();
}

void computerDevice::unlock() {
    playSound(corretPassAudioElement);
    if (stateText) stateText->text = unlockedText;
    unlocked = true;
    if (deviceManager) deviceManager->unlockObject();
    if (useEventOnComputerUnlocked) eventOnComputerUnlocked.invoke();
}

void computerDevice::playSound(Trelvik::Audio::AudioElement& element) {
    if (element.clip) Trelvik::Audio::AudioPlayer::PlayOneShot(&element, &sceneObject(), 1);
}

const engine::MessageTable* computerDevice::messageTable() const {
    using self = computerDevice;
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("activateComputer", &self::activateComputer)
            .add("checkKeyPressed", &self::checkKeyPressed)
            .add("unlockComputer", &self::unlockComputer)
            .add("unlockComputerWithUsb", &self::unlockComputerWithUsb);
    return &table;
}
