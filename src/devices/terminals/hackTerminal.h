// The hacking panel: a screen that slides out of a terminal or an enemy, shows a row of
// direction symbols and a time bar, and asks for the row in order with the arrow keys, the
// movement stick or swipes before the bar is full. The whole row hacks the panel; a wrong symbol
// or a full bar fails, and a new try draws a new row. While a hack runs the panel's camera mover
// brings the camera to it and back.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "engine/math/color.h"
#include "src/prelude.h"

namespace engine {
class Task;
class Animation;
class Image;
class RawImage;
class Text;
class Slider;
}  // namespace engine

class moveCameraToDevice;
class playerInputManager;

class hackTerminal : public engine::Behaviour {
  public:
    bool resetAfterIncorrectHack = false;
    float timerSpeed = 10;
    float typeTime = 0;
    float minSwipeDist = 50;
    std::string hackingAnimation;
    Ref<SceneObject> electronicDeviceGameObject;
    Ref<Transform> hackTerminalTargetTransform;
    // The symbols: 0 left, 1 right, 2 up, 3 down. Their number is the row's length.
    std::vector<Ref<Object>> icons;
    Event<> correctHackedlyFunction;
    Event<> incorrectlyHackedFunction;
    bool usingPanel = false;
    bool showGizmo = false;
    Ref<SceneObject> hackHud;
    Ref<SceneObject> hackText;
    Ref<SceneObject> content;
    Ref<SceneObject> objectToHack;
    Ref<engine::Image> backGround;
    Ref<engine::Text> currentPasswordText;
    Color hackedColor = Color(0, 1, 0, 1);
    Ref<engine::Slider> timeSlider;

    // ---- run-time state ----
    Vector3 originalHackTerminalPosition;
    Quaternion originalHackTerminalRotation = Quaternion::identity();
    bool hackTerminalMoving = false;
    Vector3 hackTerminalTargetPosition;
    Quaternion hackTerminaTargetRotation = Quaternion::identity();
    std::vector<int> order;
    std::vector<Ref<engine::RawImage>> iconsImage;
    int currentButtonIndex = 0;
    int j = 0;
    float typeRate = 0;
    float time = 0;
    float characterChangeRate = 0.1f;
    float characterTime = 0;
    std::string finalText;
    std::string randomCharacter;
    bool hackTextComplete = true;
    float hackTimer = 0;
    bool checkHackState = false;
    bool disableHud = false;
    bool setSliderToZero = false;
    bool changeColor = false;
    bool swiping = false;
    Vector2 swipeStartPos;
    Vector2 swipeFinalPos;
    bool touchPlatform = false;
    bool keyPressed = false;
    bool hackTerminalOpened = false;
    bool panelClosed = false;
    bool hacked = false;
    Color alpha = Color(1, 1, 1, 0.5f);
    Ref<engine::Animation> hackHudAnimation;
    Ref<moveCameraToDevice> cameraMovementManager;
    Ref<playerInputManager> playerInput;

    void start() override;
    void update() override;

    void activeHack();
    void stopHacking();
    void disableHack(bool state);
    void moveHackTerminal(bool state);
    void hasMoveCameraToDevice();
    void setCurrentPlayer();
    void setTextContent(const std::string& newText);
    void setHackText(const std::string& newText);
    void checkButton(int pressedButton);
    // The text the panel's message shows now.
    std::string shownHackText() const;

    const engine::MessageTable* messageTable() const override;

  private:
    engine::TaskHandle hackTerminalMovementCoroutine;
    engine::TaskHandle cameraReturnCoroutine;
    bool setUpDone = false;
    void setUp();
    void closingSteps();
    void returnCameraAfterOneSecond();
    engine::Task cameraReturnTask();
    engine::Task slideTask();
    bool takeInput();
    void typeMessage();
    engine::Text* messageText() const;
};
