// A character shown as a 2-D sprite: the 3-D animator and meshes are off, the motor moves by
// physics only, and a sprite animator is fed from the controller's state. The sprite faces the
// camera, flips with the input and reports the camera's angle band for eight-way sprites.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "src/prelude.h"

class playerCamera;
class playerController;
class playerWeaponsManager;
namespace engine {
class Animator;
}

class spriteAnimatorSystem : public engine::Behaviour {
  public:
    bool spriteAnimatorEnabled = true;
    bool spriteAnimatorActive = false;
    bool adjustSpriteToRotationToCameraDirection = false;
    std::string groundState = "Grounded";
    std::string movingState = "Moving";
    std::string airSpeedState = "Air Speed Y";
    std::string jumpState = "Jump";
    std::string runState = "Run";
    std::string cameraAngleState = "Camera Angle";
    float jumpAnimationDuration = 1;
    bool jumpActive = false, runActive = false, playerIsMoving = false,
         jumpPreviouslyActive = false, playerOnGround = false, playerHasJumped = false;
    float airSpeed = 0;
    Vector2 axisValues;
    float currentCameraAngle = 0;
    float currentCameraAngleValue = 0;
    Event<> eventOnSpriteEnabled;
    Event<> eventOnSpriteDisabled;
    Ref<playerController> mainPlayerController;
    Ref<playerWeaponsManager> mainPlayerWeaponsManager;
    Ref<playerCamera> mainPlayerCamera;
    Ref<Transform> mainCameraTransform;
    Ref<engine::Animator> mainAnimator;
    Ref<engine::Animator> mainSpriteAnimator;
    Ref<SceneObject> playerSprite;
    Ref<Transform> playerSpriteTransform;
    Ref<Transform> movementLastDirection;
    Vector3 originalSpriteScale = Vector3::one();
    bool movingToRightActive = false, movingToLeftActive = false;
    float lastTimeOnAir = 0, lastTimeMoving = 0;
    int groundID = 0, movingID = 0, airSpeedID = 0, jumpID = 0, runID = 0, cameraAngleID = 0;

    void start() override;
    void update() override;

    void setSpriteAnimatorActiveState(bool state);
    void setSpriteAnimatorActiveStateFromEditor(bool state) { setSpriteAnimatorActiveState(state); }
    void checkEventState(bool state);
    void updateAnimator();
    // The band of a camera-to-movement angle: 0 under 30 degrees, 1 to 60, 2 to 150 (60 and
    // 120 themselves excepted), 3 beyond.
    static float cameraAngleBand(float angle);
};
