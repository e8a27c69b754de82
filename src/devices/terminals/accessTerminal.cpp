/*
 * Runs a keypad screen that compares entered digits with a code and switches between unlocked and
 * locked. Turning the terminal on starts `refreshTask`, which calls `refresh` repeatedly while
 * `usingDevice` holds; `refresh` turns touches and digit keys into `press` and `enterDigit` calls
 * and fades the screen's colours. A full entry that matches reaches `setLockedState`, which
 * changes the flags, text, screens and device and fires the events. `unlockAccessTerminal` takes
 * the same path from a script. The entry points that depend on `setUp` call it themselves, and it
 * does its work once.
 */
#include "src/devices/terminals/accessTerminal.h"

#include "engine/audio/audioSource.h"
#include "engine/core/messageTable.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "engine/ui/uiRaycaster.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/core/audio/AudioPlayer.h"
#include "src/core/managers/gameManager.h"
#include "src/devices/electronicDevice.h"
#include "src/devices/terminals/deviceScreenColors.h"
#include "src/devices/terminals/deviceScreenTouches.h"
#include "src/devices/terminals/hackTerminal.h"
#include "src/input/touch/touchJoystick.h"

namespace {

// Decides by object name which images are digit keys. "7", "-1" and "+12" pass; an empty name, a
// lone sign and "1a" don't.
bool parsesAsInteger(const std::string& name) {
    if (name.empty()) return false;
    std::size_t i = (name[0] == '-' || name[0] == '+') ? 1 : 0;
    if (i == name.size()) return false;
    for (; i < name.size(); ++i)
        if (name[i] < '0' || name[i] > '9') return false;
    return true;
}

}  // namespace

void accessTerminal::start() {
    setUp();
}

void accessTerminal::setUp() {
    // Lets other entry points run the setup before `start` has, without looking everything up
    // again later.
    if (setUpDone) return;
    setUpDone = true;
    touchPlatform = touchJoystick::checkTouchPlatform();
    if (hackPanel) {
        if (!hackTerminalManager) hackTerminalManager = hackPanel->getComponent<hackTerminal>();
        if (useMoveCameraToDevice && hackTerminalManager)
            hackTerminalManager->hasMoveCameraToDevice();
    }
    if (!audioSource) audioSource = getComponent<AudioSource>();
    // Overwrites only what is set on the terminal: with no audio source or no clip, the element
    // keeps the one it already has.
    auto wire = [&](Trelvik::Audio::AudioElement& element, const Ref<AudioClip>& clip) {
        if (audioSource) element.audioSource = audioSource;
        if (clip) element.clip = clip;
    };
    wire(wrongPassAudioElement, wrongPassSound);
    wire(corretPassAudioElement, corretPassSound);
    wire(keyPressAudioElement, keyPressSound);
    deviceManager = getComponent<electronicDevice>();
    if (!mainGameManager) mainGameManager = gameManager::Instance();
    // The code's length is known from the start, so a scripted or hacked unlock works before the
    // terminal was ever used.
    length = static_cast<int>(code.size());
}

void accessTerminal::initializeKeys() {
    if (keysInitialized) return;
    keysInitialized = true;
    // The keypad may still be hidden, as a screen shown only while the terminal is used is.
    if (keys)
        for (engine::Image* key : keys->getComponentsInChildren<engine::Image>(true))
            if (parsesAsInteger(key->sceneObject().name())) keysList.push_back(key);
    length = static_cast<int>(code.size());
    // Shows a row of zeros as long as the code, "0000" for four characters. It isn't an entry: the
    // first press clears it.
    enteredCode = std::string(code.size(), '0');
    if (currectCode) currectCode->text = enteredCode;
}

// ---- use ----

void accessTerminal::activateTerminal() {
    setUp();
    // A toggle, so a second call turns the terminal off. `enableTerminal` and `disableTerminal`
    // set a definite state instead.
    usingDevice = !usingDevice;
    // Ends the earlier refresh loop before another can start, so a single loop handles input and a
    // press isn't counted twice.
    stopUpdateCoroutine();
    // Drops a half-typed entry; at zero the next digit starts afresh.
    totalKeysPressed = 0;
    initializeKeys();
    if (usingDevice) {
        getCurrentUser();
        startRefresh();
    } else if (hackingTerminal) {
        if (hackTerminalManager) hackTerminalManager->stopHacking();
        hackingTerminal = false;
    }
}

void accessTerminal::enableTerminal() {
    setUp();
    // Calling this on a terminal already in use keeps it on and restarts the loop and the entry.
    usingDevice = true;
    stopUpdateCoroutine();
    startRefresh();
    initializeKeys();
    totalKeysPressed = 0;
    getCurrentUser();
}

// Ends use and any hacking, but leaves the lock flags as they are, so an unlocked terminal stays
// unlocked.
void accessTerminal::disableTerminal() {
    usingDevice = false;
    stopUpdateCoroutine();
    if (hackingTerminal) {
        if (hackTerminalManager) hackTerminalManager->stopHacking();
        hackingTerminal = false;
    }
}

// Walks from the device to its player, controller, camera rig and camera, and stops at the first
// missing link, leaving `mainCamera` unchanged. Without a camera, keys still respond; only the
// pointer isn't moved.
void accessTerminal::getCurrentUser() {
    if (!deviceManager) return;
    currentPlayer = deviceManager->getCurrentPlayer();
    if (!currentPlayer) return;
    if (auto* controller = currentPlayer->getComponent<playerController>())
        if (playerCamera* rig = controller->getPlayerCameraManager())
            mainCamera = rig->getMainCamera();
}

void accessTerminal::startRefresh() {
    mainCoroutine = startTask(refreshTask());
}

void accessTerminal::stopUpdateCoroutine() {
    stopTask(mainCoroutine);
}

engine::Task accessTerminal::refreshTask() {
    // A real-time wait, so the keypad keeps working while the time scale is 0.
    while (usingDevice) {
        // Yields on every pass; without it the loop would hold up the frame. `usingDevice` may
        // turn false during the wait, which is why `refresh` tests it again before taking input.
        co_await engine::waitForSecondsRealtime(0.00001f);
        refresh();
    }
}

void accessTerminal::refresh() {
    // A missing game manager counts as not paused.
    const bool paused = mainGameManager && mainGameManager->gamePaused;
    // Until the code is accepted, input is open. Once unlocked, it stays open only if toggling is
    // allowed, so that the code can lock the terminal again.
    const bool acceptsInput =
        usingDevice && !paused && (!unlocked || (allowToToggleLockedState && !locked));
    if (acceptsInput) {
        for (const engine::Touch& touch : deviceScreenTouches::current(touchPlatform)) {
            std::vector<engine::RaycastResult> hits;
            engine::UiRaycaster::raycastAll(touch.position, hits);
            for (const engine::RaycastResult& hit : hits) {
                SceneObject* element = hit.gameObject.get();
                if (!element) continue;
                currentCaptured = element;
                // Touching the background casts a ray from the camera through the touch and moves
                // the pointer to the surface it meets. A hit on a trigger collider leaves the
                // pointer where it was.
                if (element->name() == backgroundPanelName && mainCamera && pointer) {
                    engine::RaycastHit world;
                    const engine::Ray ray = mainCamera->screenPointToRay(
                        Vector3(touch.position.x, touch.position.y, 0));
                    if (engine::Physics::raycast(ray, world, engine::Physics::infinity,
                                                 layer.value) &&
                        world.collider && !world.collider->isTrigger())
                        pointer->setPosition(world.point);
                }
                // Acts only in the phase where the touch begins, so a finger held on a key enters
                // one digit, not one per refresh.
                if (touch.phase == engine::TouchPhase::Began) press(*element);
                if (checkPressedButton) press(*element);
            }
            // Cleared after the first touch's hits, so one request doesn't carry over to the next
            // touch. With no touch in this pass it stays set.
            checkPressedButton = false;
        }
        if (allowToUseKeyboard)
            for (char digit = '0'; digit <= '9'; ++digit)
                if (engine::Input::getKeyDown(std::string_view(&digit, 1)))
                    enterDigit(std::string(1, digit));
    }
    if (unlocked && !changedColor) {
        // A missing wallpaper or text counts as arrived. `arrived` stands last in each `&&` so
        // that the second fade still runs while the first is under way. Fading doesn't depend on
        // `acceptsInput` and so goes on during a pause.
        bool arrived = true;
        if (wallPaper)
            arrived = deviceScreenColors::fadeToward(wallPaper->color, unlockedColor) && arrived;
        if (stateText)
            arrived = deviceScreenColors::fadeToward(stateText->color, unlockedColor) && arrived;
        if (arrived) changedColor = true;
    } else if (locked && !changedColor) {
        // Same scheme toward the locked colour. With neither flag set, no branch runs and the
        // colours stay as they were.
        bool arrived = true;
        if (wallPaper)
            arrived = deviceScreenColors::fadeToward(wallPaper->color, lockedColor) && arrived;
        if (stateText)
            arrived = deviceScreenColors::fadeToward(stateText->color, lockedColor) && arrived;
        if (arrived) changedColor = true;
    }
}

// A digit key is recognised by its image being in `keysList`, and its object name is the text
// entered. The return keeps a key from also being tried as the hack button.
void accessTerminal::press(SceneObject& element) {
    if (auto* image = element.getComponent<engine::Image>())
        for (const Ref<engine::Image>& key : keysList)
            if (key.get() == image) {
                enterDigit(element.name());
                return;
            }
    if (hackActiveButton && &element == hackActiveButton.get() && hackTerminalManager) {
        hackTerminalManager->activeHack();
        hackingTerminal = true;
    }
}

// Adds one press to the entry and checks it at full length. With the code "4821", the presses 4, 8
// and 2 return early at counts 1 to 3; the 1 makes the count 4 and "4821" is compared.
void accessTerminal::enterDigit(const std::string& digits) {
    // The first press of an attempt removes the zeros or the previous entry left on the display.
    if (totalKeysPressed == 0) enteredCode.clear();
    enteredCode += digits;
    if (currectCode) currectCode->text = enteredCode;
    playSound(keyPressAudioElement);
    ++totalKeysPressed;
    if (totalKeysPressed != length) return;
    // Every complete entry starts a new attempt, right or wrong, so the keypad never goes dead.
    totalKeysPressed = 0;
    if (enteredCode == code) {
        // The argument is false only when toggling is allowed and the terminal is already
        // unlocked; otherwise a right code unlocks.
        setLockedState(!(allowToToggleLockedState && unlocked));
        return;
    }
    playSound(wrongPassAudioElement);
}

void accessTerminal::unlockAccessTerminal() {
    setUp();
    enteredCode.clear();
    if (currectCode) currectCode->text.clear();
    // Makes the whole code count as the last press: for "4821" the count is set to 3, `enterDigit`
    // adds all four characters at once, and the count reaches 4 and triggers the comparison.
    totalKeysPressed = length - 1;
    enterDigit(code);
}

// ---- locked state ----

void accessTerminal::setLockedState(bool state) {
    playSound(corretPassAudioElement);
    if (state) {
        if (setLockedStateTextEnabled && stateText) stateText->text = unlockedStateString;
        // Lets `refresh` start a new fade; while this is true, both colour branches are skipped.
        changedColor = false;
        unlocked = true;
        locked = false;
        // With `unlockThisTerminal` set, the device isn't unlocked here and the delayed closing
        // below doesn't start.
        if (!unlockThisTerminal) {
            if (deviceManager) deviceManager->unlockObject();
            // Cancels a wait left from an earlier unlock, so the delay counts from the latest one
            // and the terminal is closed once.
            stopTask(waitAfterUnlockCoroutine);
            waitAfterUnlockCoroutine = startTask(waitAfterUnlock());
        }
        if (hackTerminalManager) {
            hackTerminalManager->moveHackTerminal(false);
            hackingTerminal = false;
        }
        if (disableCodeScreenAfterUnlock) {
            if (codeScreen) codeScreen->setActive(false);
            if (unlockedScreen) unlockedScreen->setActive(true);
        }
        if (useEventOnDeviceUnlocked) eventOnDeviceUnlocked.invoke();
        return;
    }
    if (setLockedStateTextEnabled && stateText) stateText->text = lockedStateString;
    changedColor = false;
    unlocked = false;
    locked = true;
    if (useEventOnDeviceLocked) eventOnDeviceLocked.invoke();
}

engine::Task accessTerminal::waitAfterUnlock() {
    co_await engine::waitForSeconds(waitDelayAfterUnlock);
    if (deviceManager) deviceManager->stopUsindDevice();
    // `activateTerminal` toggles, so the test is needed: if use has already ended, for instance
    // during the delay, a bare call would turn the terminal back on.
    if (usingDevice) activateTerminal();
}

// Acts only at the exact ends of the switch: 0 locks, 1 unlocks, and 0.5 does nothing. It works on
// the device and leaves the terminal's own flags alone.
void accessTerminal::setLockState(engine::Scrollbar* lockSwitch) {
    if (!lockSwitch || !deviceManager) return;
    if (lockSwitch->value() == 0)
        deviceManager->lockObject();
    else if (lockSwitch->value() == 1)
        deviceManager->unlockObject();
}

void accessTerminal::showPasswordOnHackPanel() {
    if (hackTerminalManager) hackTerminalManager->setTextContent(code);
}

void accessTerminal::activateHackButton() {
    if (hackActiveButton) hackActiveButton->setActive(true);
}

void accessTerminal::setNewCode(const std::string& newCode) {
    code = newCode;
    // The length has to follow the code, because `enterDigit` compares only when the number of
    // presses equals it.
    length = static_cast<int>(code.size());
    enteredCode = std::string(code.size(), '0');
    if (currectCode) currectCode->text = enteredCode;
}

// An element without a clip is silent, so callers needn't check for one.
void accessTerminal::playSound(Trelvik::Audio::AudioElement& element) {
    if (element.clip) Trelvik::Audio::AudioPlayer::PlayOneShot(&element, &sceneObject(), 1);
}

const engine::MessageTable* accessTerminal::messageTable() const {
    using self = accessTerminal;
    // Built on the first call and kept for the program's life, so the returned pointer stays
    // valid.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("activateTerminal", &self::activateTerminal)
            .add("enableTerminal", &self::enableTerminal)
            .add("disableTerminal", &self::disableTerminal)
            .add("pressButtonOnScreen", &self::pressButtonOnScreen)
            .add("setLockedState", &self::setLockedState)
            .add("unlockAccessTerminal", &self::unlockAccessTerminal)
            .add("showPasswordOnHackPanel", &self::showPasswordOnHackPanel)
            .add("activateHackButton", &self::activateHackButton)
            .add("setNewCode", &self::setNewCode);
    return &table;
}
