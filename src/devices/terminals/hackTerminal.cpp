#include "src/devices/terminals/hackTerminal.h"

#include <algorithm>

#include "engine/animation/animation.h"
#include "engine/animation/animationState.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/ui/image.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/devices/electronicDevice.h"
#include "src/devices/moveCameraToDevice.h"
#include "src/devices/terminals/accessTerminal.h"
#include "src/devices/terminals/deviceScreenColors.h"
#include "src/devices/terminals/deviceScreenTouches.h"
#include "src/input/playerInputManager.h"
#include "src/input/touch/touchJoystick.h"

void hackTerminal::start() {
    setUp();
}

void hackTerminal::setUp() {
    if (setUpDone) return;
    setUpDone = true;
    alpha = Color(1, 1, 1, 0.5f);
    if (SceneObject* hud = hackHud.get()) {
        hud->setActive(true);
        for (engine::RawImage* slot : hud->getComponentsInChildren<engine::RawImage>())
            iconsImage.push_back(slot);
        hud->setActive(false);
        hackHudAnimation = hud->getComponent<engine::Animation>();
    }
    touchPlatform = touchJoystick::checkTouchPlatform();
    if (currentPasswordText && objectToHack)
        if (auto* terminal = objectToHack->getComponent<accessTerminal>())
            currentPasswordText->text = std::string(terminal->code.size(), '#');
    if (content) {
        content->setActive(false);
        originalHackTerminalPosition = content->transform().localPosition();
        originalHackTerminalRotation = content->transform().localRotation();
    }
    if (!cameraMovementManager) cameraMovementManager = getComponent<moveCameraToDevice>();
}

void hackTerminal::hasMoveCameraToDevice() {
    if (!cameraMovementManager) cameraMovementManager = getComponent<moveCameraToDevice>();
    if (moveCameraToDevice* mover = cameraMovementManager.get())
        mover->hasSecondMoveCameraToDevice();
}

void hackTerminal::setCurrentPlayer() {
    if (!electronicDeviceGameObject) return;
    auto* device = electronicDeviceGameObject->getComponent<electronicDevice>();
    SceneObject* player = device ? device->getCurrentPlayer() : nullptr;
    if (!player) return;
    playerInput = player->getComponent<playerInputManager>();
    if (moveCameraToDevice* mover = cameraMovementManager.get()) mover->setCurrentPlayer(player);
}

// ---- a hack ----

void hackTerminal::activeHack() {
    setUp();
    if (usingPanel || hacked) return;
    if (content) content->setActive(true);
    moveHackTerminal(true);
    setCurrentPlayer();
    if (moveCameraToDevice* mover = cameraMovementManager.get()) mover->moveCamera(true);

    currentButtonIndex = 0;
    order.clear();
    if (hackHud) hackHud->setActive(true);
    if (engine::Animation* clips = hackHudAnimation.get()) {
        // The HUD's clip played backward from its end opens the HUD.
        if (engine::AnimationState* state = clips->state(hackingAnimation)) {
            state->speed = -1;
            state->time = state->length();
        }
        clips->play(hackingAnimation);
    }
    hackTimer = 0;
    setHackText("Hacking...");
    if (timeSlider) timeSlider->setValue(0);
    const int count = static_cast<int>(icons.size());
    for (int k = 0; k < count; ++k) {
        const int symbol = engine::Random::range(0, count);
        if (k < static_cast<int>(iconsImage.size()))
            if (engine::RawImage* slot = iconsImage[k].get()) {
                slot->texture = icons[symbol];
                slot->color = alpha;
            }
        order.push_back(symbol);
    }
    checkHackState = true;
    usingPanel = true;
}

void hackTerminal::checkButton(int pressedButton) {
    if (currentButtonIndex < static_cast<int>(order.size()) &&
        pressedButton == order[currentButtonIndex]) {
        if (currentButtonIndex < static_cast<int>(iconsImage.size()))
            if (engine::RawImage* slot = iconsImage[currentButtonIndex].get())
                slot->color = Color(1, 1, 1, 1);
        ++currentButtonIndex;
        if (currentButtonIndex < static_cast<int>(icons.size())) return;
        setHackText("Hacked Successfully!");
        correctHackedlyFunction.invoke();
        closingSteps();
        returnCameraAfterOneSecond();
        currentButtonIndex = 0;
        checkHackState = false;
        changeColor = true;
        hacked = true;
        return;
    }
    setHackText("Hack failed!");
    incorrectlyHackedFunction.invoke();
    if (resetAfterIncorrectHack) {
        disableHack(false);
        return;
    }
    closingSteps();
    returnCameraAfterOneSecond();
    currentButtonIndex = 0;
    checkHackState = false;
}

void hackTerminal::stopHacking() {
    setHackText("Hack failed!");
    incorrectlyHackedFunction.invoke();
    closingSteps();
    currentButtonIndex = 0;
    checkHackState = false;
    if (moveCameraToDevice* mover = cameraMovementManager.get()) mover->stopMovement();
}

void hackTerminal::disableHack(bool state) {
    closingSteps();
    currentButtonIndex = 0;
    checkHackState = false;
    if (state) {
        returnCameraAfterOneSecond();
    } else if (moveCameraToDevice* mover = cameraMovementManager.get()) {
        mover->moveCamera(false);
    }
}

void hackTerminal::closingSteps() {
    hackTextComplete = false;
    setSliderToZero = true;
}

void hackTerminal::returnCameraAfterOneSecond() {
    stopTask(cameraReturnCoroutine);
    cameraReturnCoroutine = startTask(cameraReturnTask());
}

engine::Task hackTerminal::cameraReturnTask() {
    co_await engine::waitForSeconds(1);
    if (moveCameraToDevice* mover = cameraMovementManager.get()) mover->moveCamera(false);
}

// ---- the content's slide ----

void hackTerminal::moveHackTerminal(bool state) {
    if (!content) return;
    if (state) {
        if (hackTerminalOpened) return;
        if (hackTerminalTargetTransform) {
            hackTerminalTargetPosition = hackTerminalTargetTransform->localPosition();
            hackTerminaTargetRotation = hackTerminalTargetTransform->localRotation();
        }
        stopTask(hackTerminalMovementCoroutine);
        hackTerminalMovementCoroutine = startTask(slideTask());
        hackTerminalOpened = true;
        return;
    }
    if (!hackTerminalOpened) return;
    hackTerminalTargetPosition = originalHackTerminalPosition;
    hackTerminaTargetRotation = originalHackTerminalRotation;
    stopTask(hackTerminalMovementCoroutine);
    hackTerminalMovementCoroutine = startTask(slideTask());
    panelClosed = true;
}

engine::Task hackTerminal::slideTask() {
    hackTerminalMoving = true;
    float t = 0;
    do {
        t += Time::deltaTime();
        if (SceneObject* moved = content.get()) {
            Transform& pose = moved->transform();
            pose.setLocalPosition(
                Vector3::lerp(pose.localPosition(), hackTerminalTargetPosition, t));
            pose.setLocalRotation(
                Quaternion::slerp(pose.localRotation(), hackTerminaTargetRotation, t));
        }
        co_await engine::nextFrame();
    } while (t < 1);
    hackTerminalMoving = false;
}

// ---- each frame ----

bool hackTerminal::takeInput() {
    // Stick and arrow keys: one symbol per push; the stick must come back to centre between two.
    const Vector2 axis = playerInput ? playerInput->getPlayerRawMovementAxis() : Vector2::zero();
    bool axisFree = true;
    if (keyPressed) {
        if (axis == Vector2::zero())
            keyPressed = false;
        else
            axisFree = false;
    }
    if (axisFree) {
        int pressed = -1;
        if (axis.x < 0 || engine::Input::getKeyDown(engine::KeyCode::LeftArrow))
            pressed = 0;
        else if (axis.x > 0 || engine::Input::getKeyDown(engine::KeyCode::RightArrow))
            pressed = 1;
        else if (axis.y > 0 || engine::Input::getKeyDown(engine::KeyCode::UpArrow))
            pressed = 2;
        else if (axis.y < 0 || engine::Input::getKeyDown(engine::KeyCode::DownArrow))
            pressed = 3;
        if (pressed >= 0) {
            checkButton(pressed);
            keyPressed = true;
            return true;
        }
    }
    for (const engine::Touch& touch : deviceScreenTouches::current(touchPlatform)) {
        if (touch.phase == engine::TouchPhase::Began && !swiping) {
            swiping = true;
            swipeStartPos = touch.position;
        }
        if ((touch.phase == engine::TouchPhase::Ended ||
             touch.phase == engine::TouchPhase::Canceled) &&
            swiping) {
            swiping = false;
            swipeFinalPos = touch.position;
            const Vector2 swipe = swipeFinalPos - swipeStartPos;
            if (swipe.magnitude() <= minSwipeDist) continue;
            const Vector2 direction = swipe.normalized();
            const Vector2 axes[] = {Vector2(0, 1), Vector2(0, -1), Vector2(-1, 0), Vector2(1, 0)};
            const int symbols[] = {2, 3, 0, 1};
            for (int a = 0; a < 4; ++a) {
                if (Vector2::dot(direction, axes[a]) <= 0.906f) continue;
                checkButton(symbols[a]);
                return true;
            }
        }
    }
    hackTimer += Time::deltaTime() * timerSpeed;
    if (engine::Slider* bar = timeSlider.get()) {
        bar->setValue(hackTimer);
        if (hackTimer >= bar->maxValue()) checkButton(-1);
    }
    return false;
}

void hackTerminal::update() {
    const bool hudClipPlaying = hackHudAnimation && hackHudAnimation->isPlaying();
    if (checkHackState && !hudClipPlaying) takeInput();

    if (setSliderToZero) {
        float value = 0;
        if (engine::Slider* bar = timeSlider.get()) {
            value = std::max(0.0f, bar->value() - 15 * Time::deltaTime());
            bar->setValue(value);
        }
        if (value <= 0) {
            setSliderToZero = false;
            disableHud = true;
            if (engine::Animation* clips = hackHudAnimation.get()) {
                if (engine::AnimationState* state = clips->state(hackingAnimation)) {
                    state->speed = 1;
                    state->time = 0;
                }
                clips->play(hackingAnimation);
            }
        }
    }
    if (disableHud && !(hackHudAnimation && hackHudAnimation->isPlaying())) {
        disableHud = false;
        usingPanel = false;
    }

    if (!hackTextComplete && hackHud && hackHud->activeInHierarchy()) typeMessage();

    if (changeColor && backGround)
        if (deviceScreenColors::fadeToward(backGround->color, hackedColor)) changeColor = false;

    if (hacked && panelClosed && !hackTerminalMoving) sceneObject().setActive(false);
}

// ---- messages ----

engine::Text* hackTerminal::messageText() const {
    return hackText ? hackText->getComponentInChildren<engine::Text>(true) : nullptr;
}

std::string hackTerminal::shownHackText() const {
    engine::Text* text = messageText();
    return text ? text->text : std::string();
}

void hackTerminal::setTextContent(const std::string& newText) {
    if (currentPasswordText) currentPasswordText->text = newText;
}

void hackTerminal::setHackText(const std::string& newText) {
    finalText = newText;
    if (engine::Text* text = messageText()) text->text.clear();
    typeRate = finalText.empty() ? 0 : typeTime / static_cast<float>(finalText.size());
    j = 0;
    time = 0;
    characterTime = 0;
    hackTextComplete = false;
}

void hackTerminal::typeMessage() {
    engine::Text* text = messageText();
    const float dt = Time::deltaTime();
    characterTime += dt;
    if (characterTime >= characterChangeRate || randomCharacter.empty()) {
        characterTime = 0;
        // A random printable character runs ahead of the typed part.
        randomCharacter = std::string(
            1, static_cast<char>(static_cast<int>(engine::Random::range(41.0f, 127.0f))));
    }
    time += dt;
    if (time >= typeRate) {
        time = 0;
        ++j;
        while (j < static_cast<int>(finalText.size()) && finalText[j] == ' ') ++j;
    }
    const int typed = std::min(j, static_cast<int>(finalText.size()));
    const std::string shown = finalText.substr(0, typed) + randomCharacter;
    if (static_cast<int>(shown.size()) > static_cast<int>(finalText.size())) {
        if (text) text->text = finalText;
        j = 0;
        time = 0;
        hackTextComplete = true;
        return;
    }
    if (text) text->text = shown;
}

const engine::MessageTable* hackTerminal::messageTable() const {
    using self = hackTerminal;
    static const engine::MessageTable table = engine::MessageTable(Behaviour::messageTable())
                                                  .add("activeHack", &self::activeHack)
                                                  .add("stopHacking", &self::stopHacking)
                                                  .add("disableHack", &self::disableHack)
                                                  .add("moveHackTerminal", &self::moveHackTerminal)
                                                  .add("setTextContent", &self::setTextContent)
                                                  .add("setHackText", &self::setHackText);
    return &table;
}
