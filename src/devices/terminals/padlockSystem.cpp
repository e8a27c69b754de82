/*
 * Every way of turning a wheel ends in checkNumber, which changes the stored number at once,
 * starts turnWheel to bring the mesh after it and compares the joined numbers with correctCode.
 * Two indexes choose the wheel: currentWheelInfoIndex is the one a step acts on, with -1 for none,
 * and currentWheelIndex is the one that digit keys, the stick, the mouse wheel and the mark use.
 * activatePadlock switches use on and off, and update reads input only while it is on. A match
 * goes to setLockedState, after which update and checkNumber both return early.
 */
#include "src/devices/terminals/padlockSystem.h"

#include "engine/audio/audioSource.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "engine/render/camera.h"
#include "engine/ui/uiRaycaster.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/core/audio/AudioPlayer.h"
#include "src/devices/electronicDevice.h"
#include "src/devices/examine/examineObjectSystem.h"
#include "src/devices/terminals/deviceScreenTouches.h"
#include "src/devices/terminals/padlockSystemPlayerManagement.h"
#include "src/input/playerInputManager.h"
#include "src/input/touch/touchJoystick.h"

void padlockSystem::start() {
    setUp();
}

// Runs once, from start or from whichever entry point is called first, so a padlock used before
// its start still has its tasks, sounds and device. Changes to wheels or numbersPerWheel after
// that are not picked up here.
void padlockSystem::setUp() {
    if (setUpDone) return;
    setUpDone = true;
    // Whole degrees between two numbers, as the wheels' meshes are cut.
    anglePerWheel = numbersPerWheel > 0 ? static_cast<float>(360 / numbersPerWheel) : 0;
    touchPlatform = touchJoystick::checkTouchPlatform();
    if (!audioSource) audioSource = getComponent<AudioSource>();
    // Fills in only what is set, so an element that already has its own source or clip keeps it
    // when the padlock has none to give.
    auto wire = [&](Trelvik::Audio::AudioElement& element, const Ref<AudioClip>& clip) {
        if (audioSource) element.audioSource = audioSource;
        if (clip) element.clip = clip;
    };
    wire(corretPassAudioElement, corretPassSound);
    wire(keyPressAudioElement, keyPressSound);
    deviceManager = getComponent<electronicDevice>();
    if (!examineObjectManager) examineObjectManager = getComponent<examineObjectSystem>();
    // One task slot per wheel, with the same index. checkRotateWheel checks its index against
    // wheels only, so wheels must not grow after this.
    wheelTasks.resize(wheels.size());
    currentCodeOnWheels = getCurrentCodeOnWheels();
}

// ---- use ----

void padlockSystem::activatePadlock() {
    setUp();
    // Each call flips the state, so the same call begins and ends the use. The player is looked up
    // only on the way in.
    usingDevice = !usingDevice;
    if (usingDevice && deviceManager) {
        currentPlayer = deviceManager->getCurrentPlayer();
        if (currentPlayer)
            if (auto* registry = currentPlayer->getComponent<playerComponentsManager>()) {
                playerInput = registry->mainPlayerInputManager.get();
                currentPadlockSystemPlayerManagement = registry->getPadlockSystemPlayerManagement();
                if (currentPadlockSystemPlayerManagement)
                    currentPadlockSystemPlayerManagement->setCurrentPadlockSystem(this);
            }
    }
    // Leaving reports to the relay kept from the time of entry, since the lookup above is skipped
    // then.
    if (padlockSystemPlayerManagement* relay = currentPadlockSystemPlayerManagement.get()) {
        relay->usingPadlock = usingDevice;
        relay->checkEventsOnStateChange(usingDevice);
    }
}

// ---- wheels ----

void padlockSystem::stepCurrentWheel(int direction) {
    // No wheel is selected, so setNextNumber and setPreviousNumber have nothing to act on.
    if (currentWheelInfoIndex < 0) return;
    // Must be set before the call: with -1 as its number, checkNumber takes the step from this
    // field.
    currentWheelRotationDirection = direction;
    checkNumber(currentWheelInfoIndex, -1);
}

// Lowers the selected wheel's number by one; with ten numbers, 0 goes to 9.
void padlockSystem::setNextNumber() {
    stepCurrentWheel(-1);
}

void padlockSystem::setPreviousNumber() {
    stepCurrentWheel(1);
}

// A wheelNumber of -1 steps the wheel by currentWheelRotationDirection; a value from 0 to
// numbersPerWheel - 1 sets it directly. Other values leave the wheel as it is, though the key
// sound still plays.
void padlockSystem::checkNumber(int wheel, int wheelNumber) {
    setUp();
    if (wheel < 0 || wheel >= static_cast<int>(wheels.size()) || unlocked) return;
    wheelInfo& info = wheels[wheel];
    // Drops input while the wheel turns. This is what holds a resting finger or a held stick to
    // one number per turn, as both ask again each frame.
    if (info.wheelRotating && !resetingPadlock) return;
    playSound(keyPressAudioElement);
    if (wheelNumber == -1) {
        info.currentNumber += currentWheelRotationDirection;
        // Wraps at both ends: with ten numbers, 9 + 1 = 10 becomes 0, and 0 - 1 = -1 becomes 9.
        if (info.currentNumber >= numbersPerWheel) info.currentNumber = 0;
        if (info.currentNumber < 0) info.currentNumber = numbersPerWheel - 1;
        checkRotateWheel(currentWheelRotationDirection, wheel, info.currentNumber);
    } else if (wheelNumber >= 0 && wheelNumber < numbersPerWheel) {
        info.currentNumber = wheelNumber;
        checkRotateWheel(currentWheelRotationDirection, wheel, info.currentNumber);
    }
    currentCodeOnWheels = getCurrentCodeOnWheels();
    // Compares the stored numbers, not the meshes, so the lock can open while the last wheel is
    // still turning.
    if (currentCodeOnWheels == correctCode) setLockedState(true);
}

void padlockSystem::checkNumberByKeyboard(int number) {
    setUp();
    if (currentWheelIndex < 0 || currentWheelIndex >= static_cast<int>(wheels.size())) return;
    if (wheels[currentWheelIndex].wheelRotating && !resetingPadlock) return;
    checkNumber(currentWheelIndex, number);
    // Moves on to the next wheel even if the number was out of range, and from the last wheel back
    // to the first.
    setCurrentWheelIndex(1);
}

// Going past either end lands on the opposite end, whatever the size of amount. An amount of 0
// keeps the wheel and just puts the mark back on it.
void padlockSystem::setCurrentWheelIndex(int amount) {
    if (wheels.empty()) return;
    currentWheelIndex += amount;
    if (currentWheelIndex >= static_cast<int>(wheels.size())) currentWheelIndex = 0;
    if (currentWheelIndex < 0) currentWheelIndex = static_cast<int>(wheels.size()) - 1;
    // Both positions are local, so the mark lines up only if it has the same parent as the wheels.
    if (currentWheelMark && wheels[currentWheelIndex].wheelTransform)
        currentWheelMark->setLocalPosition(
            wheels[currentWheelIndex].wheelTransform->localPosition() + currentWheelMarkOffset);
}

void padlockSystem::inputRotateWheel(bool directionUp) {
    if (!useMouseWheelToRotateActive) return;
    currentWheelInfoIndex = currentWheelIndex;
    stepCurrentWheel(directionUp ? -1 : 1);
}

void padlockSystem::checkRotateWheel(int direction, int wheel, int number) {
    setUp();
    if (wheel < 0 || wheel >= static_cast<int>(wheels.size())) return;
    // Ends a turn still under way, so that two tasks never write the same wheel's rotation.
    stopTask(wheelTasks[wheel]);
    wheelTasks[wheel] = startTask(turnWheel(direction, wheel, number));
}

// Turns the mesh over 1 / rotateWheelSpeed seconds, a quarter of a second at 4. A wheel without a
// transform finishes without waiting for a frame.
engine::Task padlockSystem::turnWheel(int direction, int wheel, int number) {
    wheels[wheel].wheelRotating = true;
    Transform* t = wheels[wheel].wheelTransform.get();
    if (t) {
        const Quaternion start = t->localRotation();
        const Vector3 angles = start.eulerAngles();
        // The angle comes from the number and not from the present rotation, so a turn cut short
        // adds no drift. While direction equals currentWheelRotationDirection the signs cancel to
        // -1: number 3 at 36 degrees per number gives 36 * -3 = -108 either way round.
        const Quaternion target = Quaternion::euler(
            angles.x, angles.y,
            anglePerWheel *
                static_cast<float>(number * direction * -currentWheelRotationDirection));
        float progress = 0;
        while (progress < 1) {
            progress += Time::deltaTime() * rotateWheelSpeed;
            t->setLocalRotation(Quaternion::slerp(start, target, progress));
            co_await engine::nextFrame();
        }
    }
    wheels[wheel].wheelRotating = false;
    resetingPadlock = false;
    currentWheelRotationDirection = 1;
}

std::string padlockSystem::getCurrentCodeOnWheels() const {
    std::string code;
    // Zeros count, as the numbers are joined as text: wheels at 0, 4 and 2 give "042".
    for (const wheelInfo& wheel : wheels) code += std::to_string(wheel.currentNumber);
    return code;
}

void padlockSystem::setAll(const std::string& digits) {
    // Lets the numbers through to wheels that are still turning; turnWheel clears it when it ends.
    resetingPadlock = true;
    // The code is compared after each wheel, so the lock can open early: with wheels at 000 and
    // the code 120, the second digit already matches and the loop stops.
    for (std::size_t i = 0; i < wheels.size() && !unlocked; ++i) {
        currentWheelIndex = static_cast<int>(i);
        // Wheels beyond the end of the text get 0.
        const int digit = i < digits.size() ? digits[i] - '0' : 0;
        checkNumberByKeyboard(digit);
    }
    currentWheelIndex = 0;
    // Adds nothing to the index; it moves the mark back to the first wheel.
    setCurrentWheelIndex(0);
}

void padlockSystem::resetPadLock() {
    setAll(std::string(wheels.size(), '0'));
}

void padlockSystem::setCorrectCode() {
    setAll(correctCode);
}

// ---- each frame ----

void padlockSystem::update() {
    if (!usingDevice || unlocked || (playerInput && playerInput->isGameManagerPaused())) return;

    for (const engine::Touch& touch : deviceScreenTouches::current(touchPlatform)) {
        // The element under the touch: a screen widget, else a wheel seen by the user's camera.
        SceneObject* captured = nullptr;
        std::vector<engine::RaycastResult> hits;
        engine::UiRaycaster::raycastAll(touch.position, hits);
        if (!hits.empty()) captured = hits.front().gameObject.get();
        if (!captured) {
            Camera* view = nullptr;
            if (currentPlayer)
                if (auto* controller = currentPlayer->getComponent<playerController>())
                    if (playerCamera* rig = controller->getPlayerCameraManager())
                        view = rig->getMainCamera();
            // Used when there is no player, or the player has no camera of its own.
            if (!view) view = Camera::main();
            engine::RaycastHit hit;
            if (view &&
                engine::Physics::raycast(
                    view->screenPointToRay(Vector3(touch.position.x, touch.position.y, 0)), hit) &&
                hit.collider)
                captured = &hit.collider->sceneObject();
        }
        if (captured) currentCaptured = captured;

        if (touch.phase == engine::TouchPhase::Began && captured) {
            for (std::size_t i = 0; i < wheels.size(); ++i)
                if (wheels[i].wheelTransform.get() == &captured->transform()) {
                    currentWheelInfoIndex = static_cast<int>(i);
                    touching = true;
                }
            if (touching) changeExamineObjectState(false);
            swipeStartPos = touch.position;
            // captured is not null in this branch, so a button left unset cannot match.
            if (captured == resetButton.get()) resetPadLock();
            if (captured == resolveButton.get()) setCorrectCode();
        } else if (touch.phase == engine::TouchPhase::Ended ||
                   touch.phase == engine::TouchPhase::Canceled) {
            if (touching && useSwipeToRotateWheels) {
                swipeFinalPos = touch.position;
                const Vector2 swipe = swipeFinalPos - swipeStartPos;
                if (swipe.magnitude() > minSwipeDist) {
                    const Vector2 direction = swipe.normalized();
                    // The dot product of two unit vectors is the cosine of the angle between them,
                    // so only swipes within about 25 degrees of vertical count. A swipe of (10,
                    // 100) gives 0.995 and passes; (60, 80) gives 0.8 and does not.
                    if (Vector2::dot(direction, Vector2(0, 1)) > 0.906f)
                        stepCurrentWheel(-1);
                    else if (Vector2::dot(direction, Vector2(0, -1)) > 0.906f)
                        stepCurrentWheel(1);
                }
                // Also reached by a tap too short to be a swipe. A finished turn leaves the
                // direction at 1, so such a tap raises the number.
                if (useSwipeAndClickForWheels) stepCurrentWheel(currentWheelRotationDirection);
            }
            changeExamineObjectState(true);
            touching = false;
            // Cleared last, because the steps above need the wheel chosen when the touch began.
            currentWheelInfoIndex = -1;
        } else if (touching && !useSwipeToRotateWheels) {
            // Holding a finger on a wheel turns it one number per turn.
            stepCurrentWheel(currentWheelRotationDirection);
        }
    }

    // Each digit goes to the wheel at currentWheelIndex, so a code can be typed from left to right
    // without choosing wheels.
    if (allowToUseKeyboard)
        for (char digit = '0'; digit <= '9'; ++digit)
            if (engine::Input::getKeyDown(std::string_view(&digit, 1)))
                checkNumberByKeyboard(digit - '0');

    if (allowKeyboardControls && playerInput) {
        const Vector2 axis = playerInput->getPlayerMovementAxis();
        if (axis.y < 0) {
            currentWheelInfoIndex = currentWheelIndex;
            stepCurrentWheel(-1);
        } else if (axis.y > 0) {
            currentWheelInfoIndex = currentWheelIndex;
            stepCurrentWheel(1);
        }
        // One push moves one wheel, and the same side works again only once the axis reads exactly
        // 0. Each side has its own flag, so going straight from right to left still counts.
        if (axis.x > 0 && !pressingHorizontalRight) {
            setCurrentWheelIndex(1);
            pressingHorizontalRight = true;
        } else if (axis.x < 0 && !pressingHorizontalLeft) {
            setCurrentWheelIndex(-1);
            pressingHorizontalLeft = true;
        } else if (axis.x == 0) {
            pressingHorizontalRight = false;
            pressingHorizontalLeft = false;
        }
    }
}

// ---- opening ----

void padlockSystem::setLockedState(bool state) {
    // Works in one direction and once: false is ignored, and a second match does nothing.
    if (!state || unlocked) return;
    playSound(corretPassAudioElement);
    // Set before the events and the device are called, so a listener that calls back into the
    // padlock finds it already open.
    unlocked = true;
    if (auto* own = getComponent<Collider>()) own->setEnabled(false);
    // The flag decides whether the end of use is asked for before or after the unlock calls. With
    // a delay set, the request only starts a timer.
    if (callEventsAfterActivateUnlock) {
        checkStopUsingDevice();
        if (useEventsOnUnlock) eventOnUnlock.invoke();
        if (deviceManager) deviceManager->unlockObject();
        return;
    }
    if (useEventsOnUnlock) eventOnUnlock.invoke();
    if (deviceManager) deviceManager->unlockObject();
    checkStopUsingDevice();
}

void padlockSystem::checkStopUsingDevice() {
    if (waitDelayAfterUnlock > 0) {
        // A new request restarts the wait, so the device is told to stop once and not once per
        // request.
        stopTask(stopUsingCoroutine);
        stopUsingCoroutine = startTask(stopUsingAfterDelay());
        return;
    }
    if (deviceManager) deviceManager->stopUsindDevice();
}

engine::Task padlockSystem::stopUsingAfterDelay() {
    co_await engine::waitForSeconds(waitDelayAfterUnlock);
    if (deviceManager) deviceManager->stopUsindDevice();
}

void padlockSystem::changeExamineObjectState(bool state) {
    if (examineObjectManager) examineObjectManager->setExamineDeviceState(state);
}

void padlockSystem::playSound(Trelvik::Audio::AudioElement& element) {
    if (element.clip) Trelvik::Audio::AudioPlayer::PlayOneShot(&element, &sceneObject(), 1);
}

const engine::MessageTable* padlockSystem::messageTable() const {
    using self = padlockSystem;
    // Built on the first call and shared by all padlocks. The keys are plain strings, so renaming
    // a method does not rename its message.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("activatePadlock", &self::activatePadlock)
            .add("setNextNumber", &self::setNextNumber)
            .add("setPreviousNumber", &self::setPreviousNumber)
            .add("resetPadLock", &self::resetPadLock)
            .add("setCorrectCode", &self::setCorrectCode)
            .add("checkNumberByKeyboard", &self::checkNumberByKeyboard)
            .add("setCurrentWheelIndex", &self::setCurrentWheelIndex)
            .add("inputRotateWheel", &self::inputRotateWheel)
            .add("setLockedState", &self::setLockedState)
            .add("checkStopUsingDevice", &self::checkStopUsingDevice)
            .add("changeExamineObjectState", &self::changeExamineObjectState);
    return &table;
}
